// The property tool: reading typed values for each kind of particle field, and writing the
// chosen field at a point, under a brush, along a line, over a box and by flood.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/Brush.h"
#include "game/PropertyParse.h"
#include "game/Tool.h"
#include "simulation/ElementIds.h"
#include "simulation/Particle.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
// Checks the two halves of the property tool: ParsePropertyText(), which turns typed text into a
// value or an error message, and PropertyTool, which writes a value into particles. Field() finds
// a field's description by name, and for an unknown name it records a failure and returns a
// placeholder so the test can go on. Choose() uses that description to set up the tool as if a
// field had been picked, and the drawing tests then read the particles back from a fresh world.
StructProperty Field(const std::string &name)
{
	for (const StructProperty &p : Particle::GetProperties())
		if (p.Name == name)
			return p;
	ADD_FAILURE() << "no field " << name;
	return {"", StructProperty::Removed, 0};
}

// Fills in what the tool needs to write: the field's type, its byte offset inside Particle and the
// value. The propertySet flag matters as much as the rest, since a tool without a chosen field
// leaves particles alone.
void Choose(PropertyTool &tool, const std::string &name, PropertyValue value)
{
	StructProperty field = Field(name);
	tool.propType = field.Type;
	tool.propOffset = (size_t)field.Offset;
	tool.propValue = value;
	tool.propertySet = true;
}

PropertyValue Int(int v)
{
	PropertyValue value;
	value.Integer = v;
	return value;
}
}

TEST(PropertyParse, IntegerAndElementFields)
{
	auto sim = NewWorld();
	// Element fields take a name in either case or a number, and 0x or # marks hexadecimal, so
	// "#1F" is 16 + 15 = 31. Without a mark the text is read as decimal up to the first other
	// character, so "1F" gives 1.
	struct Case
	{
		const char *field, *text;
		int value;
	} cases[] = {
		{"type", "WATR", PT_WATR},
		{"type", "watr", PT_WATR},
		{"type", "2", PT_WATR},
		{"type", "0x1", PT_DUST},
		{"ctype", "0x1F", 31},
		{"ctype", "#1F", 31},
		{"ctype", "1F", 1},
		{"ctype", "  42 and more", 42},
		{"ctype", "dust", PT_DUST},
		{"life", "-5", -5},
		{"tmp", "0x10", 16},
		{"tmp", "#ff", 255},
		{"tmp2", "-7", -7},
		{"tmp", "0x", 0},  // too short for hexadecimal: the decimal read stops at the x
	};
	for (const Case &c : cases)
	{
		// Names the failing row, since the rows share the same checks.
		SCOPED_TRACE(std::string(c.field) + " " + c.text);
		PropertyParseResult result = ParsePropertyText(sim.get(), Field(c.field), c.text);
		ASSERT_TRUE(result.ok) << result.error;
		EXPECT_EQ(result.value.Integer, c.value);
	}
}

TEST(PropertyParse, UnsignedAndFloatFields)
{
	auto sim = NewWorld();
	PropertyParseResult colour = ParsePropertyText(sim.get(), Field("dcolour"), "#FF0000FF");
	ASSERT_TRUE(colour.ok);
	// This value has its top bit set and is too large for a signed int, so it has to be read as
	// unsigned.
	EXPECT_EQ(colour.value.UInteger, 0xFF0000FFu);
	EXPECT_EQ(ParsePropertyText(sim.get(), Field("flags"), "0xffffffff").value.UInteger, 0xFFFFFFFFu);
	EXPECT_EQ(ParsePropertyText(sim.get(), Field("flags"), "12").value.UInteger, 12u);

	// Temperatures are kept in kelvin: 25C is 25 + 273.15 = 298.15, and 77F is (77 - 32) * 5 / 9 =
	// 25 degrees Celsius, the same value. A bare number is taken as kelvin already.
	struct Case
	{
		const char *field, *text;
		float value;
	} cases[] = {
		{"temp", "25C", 298.15f},
		{"temp", "77F", 298.15f},
		{"temp", "300", 300.0f},
		{"temp", "300K", 300.0f},
		{"vx", "-1.5", -1.5f},
		{"vy", "2e1", 20.0f},
		{"pavg0", "25C", 25.0f},  // only the temperature reads units
		{"x", "611.4", 611.4f},
		{"y", "0", 0.0f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::string(c.field) + " " + c.text);
		PropertyParseResult result = ParsePropertyText(sim.get(), Field(c.field), c.text);
		ASSERT_TRUE(result.ok) << result.error;
		EXPECT_FLOAT_EQ(result.value.Float, c.value);
	}
}

TEST(PropertyParse, RefusalsCarryTheirMessage)
{
	auto sim = NewWorld();
	// Turning water off makes "2" a refused type, although the same text is accepted while water
	// is enabled.
	sim->elements[PT_WATR].Enabled = false;
	// Coordinates stop short of the field's size: x 612 is refused where 611.4 is accepted, and y
	// 384 is refused too. 99999999999 does not fit a 32-bit int, and 1e999 does not fit a float.
	struct Case
	{
		const char *field, *text, *error;
	} cases[] = {
		{"type", "999", "Invalid particle type"},
		{"type", "-1", "Invalid particle type"},
		{"type", "2", "Invalid particle type"},  // disabled
		{"type", "NOSUCH", "Invalid value provided"},
		{"tmp", "WATR", "Invalid value provided"},  // names only for element fields
		{"tmp", "0xZZ", "Invalid value provided"},
		{"tmp", "#", "Invalid value provided"},
		{"tmp", "99999999999", "Invalid value provided"},
		{"flags", "#zz", "Invalid value provided"},
		{"temp", "hot", "Invalid value provided"},
		{"temp", "1e999", "Invalid value provided"},
		{"temp", "3e38F", "Invalid value provided"},
		{"x", "612", "Invalid value provided"},
		{"x", "-1", "Invalid value provided"},
		{"y", "384", "Invalid value provided"},
		{"life", "", "Invalid value provided"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::string(c.field) + " " + c.text);
		PropertyParseResult result = ParsePropertyText(sim.get(), Field(c.field), c.text);
		EXPECT_FALSE(result.ok);
		EXPECT_EQ(result.error, c.error);
	}
	// A string field, described by hand here, has no reading at all and gets a message of its own.
	PropertyParseResult other = ParsePropertyText(sim.get(), {"name", StructProperty::String, 0}, "x");
	EXPECT_FALSE(other.ok);
	EXPECT_EQ(other.error, "Invalid property");
}

TEST(PropertyTool, ChangesNothingBeforeAFieldIsChosen)
{
	auto sim = NewWorld();
	int i = Place(*sim, PT_DUST, 50, 50);
	// The copy is compared byte for byte after all five ways of applying the tool, so a write to
	// any field would show.
	Particle before = sim->parts[i];
	PropertyTool tool;
	Brush dot({0, 0});
	tool.Draw(sim.get(), &dot, {50, 50});
	tool.DrawLine(sim.get(), &dot, {50, 50}, {51, 50}, true);
	tool.DrawRect(sim.get(), &dot, {49, 49}, {51, 51});
	tool.DrawFill(sim.get(), &dot, {50, 50});
	tool.SetProperty(sim.get(), {50, 50});
	EXPECT_EQ(memcmp(&before, &sim->parts[i], sizeof(Particle)), 0);
}

TEST(PropertyTool, WritesTheFieldOfTheParticleAtThePoint)
{
	auto sim = NewWorld();
	int dust = Place(*sim, PT_DUST, 50, 50);
	int photon = Place(*sim, PT_PHOT, 60, 50);
	PropertyTool tool;
	PropertyValue hot;
	hot.Float = 1000.0f;
	Choose(tool, "temp", hot);
	tool.SetProperty(sim.get(), {50, 50});
	tool.SetProperty(sim.get(), {60, 50});
	EXPECT_FLOAT_EQ(sim->parts[dust].temp, 1000.0f);
	EXPECT_FLOAT_EQ(sim->parts[photon].temp, 1000.0f);
	// Off the field and on empty pixels nothing is written.
	tool.SetProperty(sim.get(), {-1, 50});
	tool.SetProperty(sim.get(), {612, 50});
	tool.SetProperty(sim.get(), {55, 50});

	// The colour goes through the Integer member with its bits unchanged, and the check reads them
	// as unsigned again.
	Choose(tool, "dcolour", Int((int)0xFF0000FFu));
	tool.SetProperty(sim.get(), {50, 50});
	EXPECT_EQ(sim->parts[dust].dcolour, 0xFF0000FFu);
}

// Writing the type straight into the particle would leave the map and the element counts behind.
// The test therefore checks all three: the particle, the map entry at its place, and the counts,
// which move from one dust to one water.
TEST(PropertyTool, TypeChangesGoThroughTheWorld)
{
	auto sim = NewWorld();
	int i = Place(*sim, PT_DUST, 50, 50);
	PropertyTool tool;
	Choose(tool, "type", Int(PT_WATR));
	tool.SetProperty(sim.get(), {50, 50});
	EXPECT_EQ(sim->parts[i].type, PT_WATR);
	EXPECT_EQ(TypeAt(*sim, 50, 50), PT_WATR);
	EXPECT_EQ(sim->elementCount[PT_WATR], 1);
	EXPECT_EQ(sim->elementCount[PT_DUST], 0);
}

TEST(PropertyTool, DrawsUnderTheBrushAlongALineOverABoxAndByFlood)
{
	auto sim = NewWorld();
	// Dust fills x 10 to 40 and stone x 41 to 45 in the same rows, so the two touch and the flood
	// at the end has an edge to stop at.
	Block(*sim, PT_DUST, 10, 10, 40, 20);
	Block(*sim, PT_STNE, 41, 10, 45, 20);
	PropertyTool tool;
	Choose(tool, "tmp", Int(7));
	// Looks the particle up through the map, so it is meant for pixels that hold one; the areas
	// read below lie inside the dust block.
	auto tmpAt = [&](int x, int y) { return sim->parts[ID(sim->pmap[y][x])].tmp; };
	// Draws the box, both corners included, as text with one line per row and # where tmp is 7, so
	// a failed check shows the shape that was written.
	auto touched = [&](int x0, int y0, int x1, int y1) {
		std::string text;
		for (int y = y0; y <= y1; y++)
		{
			for (int x = x0; x <= x1; x++)
				text += tmpAt(x, y) == 7 ? '#' : '.';
			text += '\n';
		}
		return text;
	};

	Brush square({1, 1});
	square.SetRadius({1, 1});
	tool.Draw(sim.get(), &square, {12, 12});
	// Radius 1 around (12, 12) covers x and y 11 to 13, and the rim of dots shows that nothing
	// beyond it was touched.
	EXPECT_EQ(touched(10, 10, 14, 14), ".....\n.###.\n.###.\n.###.\n.....\n");

	// A one-pixel line from (20, 10) to (23, 11) stays joined through its diagonal step.
	Brush dot({0, 0});
	dot.SetRadius({0, 0});
	tool.DrawLine(sim.get(), &dot, {20, 10}, {23, 11}, false);
	EXPECT_EQ(touched(20, 10, 23, 11), "##..\n.###\n");

	// The corners are given bottom right first. The box still covers x 29 to 31 and y 15 to 16.
	tool.DrawRect(sim.get(), &dot, {31, 16}, {29, 15});
	EXPECT_EQ(touched(28, 14, 32, 17), ".....\n.###.\n.###.\n.....\n");

	// A field that the earlier steps did not write, so a 3 can only come from the flood.
	Choose(tool, "tmp2", Int(3));
	tool.DrawFill(sim.get(), &dot, {15, 18});
	// The flood started at (15, 18) reaches the far corner of the dust at x 40 but not the stone
	// next to it at x 41.
	EXPECT_EQ(sim->parts[ID(sim->pmap[10][40])].tmp2, 3);
	EXPECT_EQ(sim->parts[ID(sim->pmap[10][41])].tmp2, 0);
}
