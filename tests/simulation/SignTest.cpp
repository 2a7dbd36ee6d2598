// Signs: the read-outs and link labels a sign displays, link parsing, and the label box.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "graphics/Graphics.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
}

// Checks the text a sign displays and the place of its label box, running tables of inputs through
// a sign built for each row. getText is handed the world because read-outs such as {p} look up the
// grids and particles at the sign's position, while link labels come from the sign's own text. pos
// is handed the text to display, since the width of the box depends on it.
TEST(Sign, ReadOutsShowTheWorldUnderTheSign)
{
	auto sim = NewWorld();
	sim->pressure[25][25] = 1.5f;
	sim->ambientHeat[25][25] = 373.15f;
	// One row below the first sign position, so that a sign at (100, 100) finds its cell's air
	// values but no particle.
	int i = sim->create_part(-3, 100, 101, PT_DUST);
	sim->parts[i].temp = 293.15f;
	sim->create_part(-3, 100, 102, PT_PHOT);

	struct Case
	{
		const char *text;
		int x, y;
		const char *shown;
	};
	// Cells are 4 pixels wide, so pixel 100 reads cell 25. Column 700 is outside the field: its
	// ambient heat counts as 0 K and shows as -273.15, whereas a missing particle shows 0.00. The
	// trailing space in "{p} " is enough to make it ordinary text.
	const Case cases[] = {
		{"{p}", 100, 100, "Pressure: 1.50"},
		{"{p}", 700, 100, "Pressure: 0.00"},
		{"{aheat}", 100, 100, "100.00"},
		{"{aheat}", 700, 100, "-273.15"},
		{"{t}", 100, 100, "Temp: 0.00"},
		{"{t}", 100, 101, "Temp: 20.00"},
		{"{t}", 100, 102, "Temp: 0.00"},  // energy particles are not read
		{"{t}", -5, 101, "Temp: 0.00"},
		{"{p} ", 100, 100, "{p} "},
		{"plain text", 100, 100, "plain text"},
	};
	for (const Case &c : cases)
	{
		sign s(c.text, c.x, c.y, sign::Left);
		EXPECT_EQ(s.getText(sim.get()), c.shown) << c.text << " at " << c.x << "," << c.y;
	}
}

TEST(Sign, LinkSignsShowTheirLabel)
{
	auto sim = NewWorld();
	struct Case
	{
		const char *text;
		int split;
		char kind;
		const char *shown;
	};
	// split is the index of the first bar: in "{c:123|Open}" it is 6, and in "{s:a|b|c}" it is 4,
	// leaving "b|c" as the label. A bar can never be at index 0, so 0 is free to mean that the
	// text is no link.
	const Case cases[] = {
		{"{c:123|Open}", 6, 'c', "Open"},
		{"{t:9|Thread}", 4, 't', "Thread"},
		{"{b|Button}", 2, 'b', "Button"},
		{"{s:sand|Find}", 7, 's', "Find"},
		{"{s:a|b|c}", 4, 's', "b|c"},
		{"{b|}", 2, 'b', ""},
		{"{c:|Open}", 0, 0, "{c:|Open}"},
		{"{s:|x}", 0, 0, "{s:|x}"},
		{"{b|x", 0, 0, "{b|x"},
		{"{x|y}", 0, 0, "{x|y}"},
		{"{c:12a|Open}", 0, 0, "{c:12a|Open}"},
		{"{t:5}", 0, 0, "{t:5}"},
		{"{b:|x}", 0, 0, "{b:|x}"},
		{"{s:", 0, 0, "{s:"},
		{"{c", 0, 0, "{c"},
		{"", 0, 0, ""},
	};
	for (const Case &c : cases)
	{
		char kind = 0;
		EXPECT_EQ(sign::splitsign(c.text, &kind), c.split) << c.text;
		EXPECT_EQ(kind, c.kind) << c.text;
		EXPECT_EQ(sign::splitsign(c.text), c.split) << c.text;
		sign s(c.text, 100, 100, sign::Middle);
		EXPECT_EQ(s.getText(sim.get()), c.shown) << c.text;
	}
}

TEST(Sign, LongTextsAreShownCutTo255Characters)
{
	auto sim = NewWorld();
	std::string text(300, 'a');
	sign s(text, 10, 10, sign::Left);
	EXPECT_EQ(s.getText(sim.get()), std::string(255, 'a'));
	// A link whose closing brace lies beyond the cut is shown as typed.
	std::string link = "{b|" + std::string(260, 'x') + "}";
	// The text is 3 + 260 + 1 = 264 characters long, which puts the brace at index 263.
	sign l(link, 10, 10, sign::Left);
	EXPECT_EQ(l.getText(sim.get()), link.substr(0, 255));
	// Only the display is cut; the stored text keeps its full length.
	EXPECT_EQ(s.text.size(), 300u);
}

// A sign from a save may sit at any int position: the box stops at the int limits.
TEST(Sign, LabelBoxOfASignNearTheIntLimitsSaturates)
{
	int width = Graphics::textwidth("Hello") + 5;
	struct Case
	{
		int x, y;
		sign::Justification ju;
		int x0, y0;
	};
	// Subtracting the width, or half of it, from an x this close to INT_MIN would overflow, so x0
	// stays at INT_MIN.
	const Case cases[] = {
		{INT_MIN, INT_MIN, sign::Right, INT_MIN, INT_MIN + 4},
		{INT_MIN + 1, 18, sign::Middle, INT_MIN, 22},
		{INT_MAX, INT_MAX, sign::Right, INT_MAX - width, INT_MAX - 18},
		{INT_MAX, 10, sign::Left, INT_MAX, 14},
	};
	for (const Case &c : cases)
	{
		sign s("Hello", c.x, c.y, c.ju);
		int x0, y0, w, h;
		EXPECT_EQ(s.pos("Hello", x0, y0, w, h), width);
		EXPECT_EQ(x0, c.x0) << c.x;
		EXPECT_EQ(y0, c.y0) << c.y;
	}
}

TEST(Sign, LabelBoxFollowsJustificationAndHangsBelowNearTheTop)
{
	int width = Graphics::textwidth("Hello") + 5;
	struct Case
	{
		sign::Justification ju;
		int y;
		int x0, y0;
	};
	// Above 18 the box starts 18 pixels higher than the sign, so 100 gives 82 and 19 gives 1. From
	// 18 down that would reach 0 or less, so the box starts 4 pixels below instead: 18 gives 22.
	// None is placed like Middle.
	const Case cases[] = {
		{sign::Left, 100, 200, 82},
		{sign::Middle, 100, 200 - width / 2, 82},
		{sign::Right, 100, 200 - width, 82},
		{sign::None, 100, 200 - width / 2, 82},
		{sign::Left, 10, 200, 14},
		{sign::Left, 18, 200, 22},
		{sign::Left, 19, 200, 1},
	};
	for (const Case &c : cases)
	{
		sign s("Hello", 200, c.y, c.ju);
		int x0, y0, w, h;
		EXPECT_EQ(s.pos("Hello", x0, y0, w, h), width);
		EXPECT_EQ(x0, c.x0) << c.ju << " " << c.y;
		EXPECT_EQ(y0, c.y0) << c.ju << " " << c.y;
		EXPECT_EQ(w, width);
		EXPECT_EQ(h, 15);
	}
}
