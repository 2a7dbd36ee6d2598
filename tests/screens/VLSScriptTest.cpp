// The console language on a world: word kinds and values, whole lines with their result texts
// and statuses, every command's error message, the colouring of a line, and the soap bubble's
// ring.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "game/CommandInterface.h"
#include "screens/local/console/VLSScript.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{

// The particle fields by name, as the game's command hook gives them.
int PropertyOffset(const std::string &name, int &format)
{
	// Both constructor pointers are null because this object serves only to look up a property
	// name.
	CommandInterface names(nullptr, nullptr);
	// The lookup works with a FormatType while the hook hands back a plain int, so the format
	// passes through this local and is converted on the way out.
	CommandInterface::FormatType found = CommandInterface::FormatInt;
	int offset = names.GetPropertyOffset(name, found);
	format = found;
	return offset;
}

// Each test gets its own world and a script wired to it. Lines go in through Run; what they do
// shows in the returned Outcome, in the world's particles and air, or in the three members that
// the hooks write.
class VLSScriptTest : public ::testing::Test
{
protected:
	// Declared before the script, which takes the raw pointer: members are built in order and
	// destroyed in reverse, so the world outlives its user.
	std::unique_ptr<Simulation> sim = NewWorld();
	int openedSave = 0;
	int sparkResets = 0;
	int quits = 0;
	// The hooks stand in for the game. The lambdas capture the fixture and only record the call:
	// the save ID asked for, or one more spark reset or quit.
	VLSScript script{sim.get(), VLSScript::Hooks{PropertyOffset, [this](int id) { openedSave = id; },
	                                           [this] { sparkResets++; }, [this] { quits++; }}};

	struct Outcome
	{
		int status;
		std::string text;
	};
	// Status 0 goes with a result in text and -1 with an error message in the same text, so a test
	// needs both to tell them apart.
	Outcome Run(const std::string &line)
	{
		Outcome outcome;
		outcome.status = script.Command(line, outcome.text);
		return outcome;
	}
};

struct KindCase
{
	const char *word;
	ValueType kind;
	const char *text; // the value as the line's result
};

TEST_F(VLSScriptTest, WordsHaveTheirKindAndValue)
{
	// Edge cases of word reading: "12#ff" stops at the # and gives 12, "-0x10" stops at the x and
	// gives 0, and ",5" is a point but yields 0,0. A sign after the comma, as in "3,-4", makes the
	// word a string. The "quit" row really runs the command, so it calls the quit hook.
	const KindCase cases[] = {
		{"12", TypeNumber, "12"},       {"-7", TypeNumber, "-7"},    {"", TypeNumber, "0"},
		{"-", TypeNumber, "0"},         {"#ff", TypeNumber, "255"},  {"0x1F", TypeNumber, "31"},
		{"10x5", TypeNumber, "10"},     {"12#ff", TypeNumber, "12"}, {"-0x10", TypeNumber, "0"},
		{"3,4", TypePoint, "3,4"},      {"-3,4", TypePoint, "-3,4"}, {",5", TypePoint, "0,0"},
		{"-,5", TypePoint, "0,0"},      {"1,", TypeString, "1,"},    {"1.", TypeString, "1."},
		{"0x", TypeString, "0x"},       {"#", TypeString, "#"},      {"3,-4", TypeString, "3,-4"},
		{"#fg", TypeString, "#fg"},     {"x1", TypeString, "x1"},    {"1.5.3", TypeString, "1.5.3"},
		{"hello", TypeString, "hello"}, {"quit", TypeFunction, "0"},
	};
	// Each word is checked twice: for its kind alone, then as a whole line whose result is that
	// word's value.
	for (const KindCase &c : cases)
	{
		EXPECT_EQ(VLSScript::testType(c.word), c.kind) << c.word;
		Outcome outcome = Run(c.word);
		EXPECT_EQ(outcome.status, 0) << c.word;
		EXPECT_EQ(outcome.text, c.text) << c.word;
	}
	// Floats get their kind checked only. As a whole line they fail, since a line's result is
	// converted to a string and a Float has no such conversion.
	for (const char *word : {"2.5", ".5", "-.5"})
		EXPECT_EQ(VLSScript::testType(word), TypeFloat) << word;
}

TEST_F(VLSScriptTest, NumbersNeverOverflow)
{
	// Decimal input beyond the int range sticks at the nearest limit instead of wrapping.
	EXPECT_EQ(VLSScript::parseNumber("99999999999"), INT_MAX);
	EXPECT_EQ(VLSScript::parseNumber("-99999999999"), INT_MIN);
	// Hexadecimal wraps as a 32-bit word.
	EXPECT_EQ(VLSScript::parseNumber("#FFFFFFFF"), -1);
	// Nine digits make 33 bits; the top one is dropped and the remaining FFFFFFFF reads as -1.
	EXPECT_EQ(VLSScript::parseNumber("#1FFFFFFFF"), -1);
	// Both coordinates of a point are limited in the same way as a single number.
	EXPECT_EQ(Run("99999999999,99999999999").text, "2147483647,2147483647");
	// A plain C++ cast of a float outside the int range, or of NaN, is undefined, so FloatToInt
	// has to settle these cases itself: the nearest limit, and 0 for NaN.
	EXPECT_EQ(FloatToInt(3e9f), INT_MAX);
	EXPECT_EQ(FloatToInt(-3e9f), INT_MIN);
	EXPECT_EQ(FloatToInt(std::nanf("")), 0);
	// Truncates towards zero; rounding down would give -3.
	EXPECT_EQ(FloatToInt(-2.9f), -2);
}

TEST_F(VLSScriptTest, ValuesConvertBetweenKinds)
{
	EXPECT_EQ(NumberType(FloatType(-2.9f)).Value(), -2);
	EXPECT_EQ(FloatType(NumberType(7)).Value(), 7.0f);
	EXPECT_EQ(StringType(PointType(3, -4)).Value(), "3,-4");
	// Spaces around the numbers and text after the second one are ignored, while a wrong separator
	// or a missing second number is refused in the table below.
	EXPECT_EQ(PointType(StringType(" 3 , 4tail")).Value().X, 3);
	EXPECT_EQ(PointType(StringType(" 3 , 4tail")).Value().Y, 4);
	struct Bad
	{
		AnyType value;
		ValueType to;
		const char *message;
	};
	const Bad bad[] = {
		{StringType("3;4"), TypePoint, "Invalid conversion from String to Point"},
		{StringType("3,"), TypePoint, "Invalid conversion from String to Point"},
		{FloatType(1), TypeString, "Invalid conversion from Float to String"},
		{PointType(1, 2), TypeNumber, "Invalid conversion from Point to Number"},
		{AnyType(TypeNull), TypeFloat, "Invalid conversion from Null to Float"},
		{AnyType(TypeFunction), TypeString, "Invalid conversion from Function to String"},
		{NumberType(1), TypePoint, "Invalid conversion from Number to Point"},
	};
	for (const Bad &b : bad)
	{
		try
		{
			// Building the target type from the value is what converts it, so the temporary is
			// discarded. The default branch serves the TypePoint rows.
			switch (b.to)
			{
			case TypeNumber: (void)NumberType(b.value); break;
			case TypeFloat: (void)FloatType(b.value); break;
			case TypeString: (void)StringType(b.value); break;
			default: (void)PointType(b.value); break;
			}
			// Reached only when nothing was thrown. It records the failure without leaving the
			// loop, so the remaining rows still run.
			ADD_FAILURE() << b.message;
		}
		catch (const GeneralException &e)
		{
			EXPECT_EQ(e.GetExceptionMessage(), b.message);
		}
	}
	EXPECT_EQ(TypeName((ValueType)9), "Unknown");
	// A copied string outlives its source.
	AnyType copy = StringType("kept");
	{
		// The source dies at the end of this block, after the assignment has replaced the "kept"
		// that copy held. A copy that merely shared the source's storage would be read after it
		// was gone.
		AnyType source = StringType("gone");
		copy = source;
	}
	EXPECT_EQ(StringType(copy).Value(), "gone");
}

struct LineCase
{
	const char *line;
	int status;
	const char *text;
};

TEST_F(VLSScriptTest, LinesGiveTheirResultOrError)
{
	// Two DUST and one METL give the selectors something to find; slot 5 and pixel 50,50 stay
	// empty for the "Invalid particle" rows.
	Place(*sim, PT_DUST, 10, 10);
	Place(*sim, PT_DUST, 20, 10);
	Place(*sim, PT_METL, 30, 10);
	// The rows share one world and run in order. A missing argument arrives as Null, which is why
	// a bare "set" reports a conversion from Null. Killing empty slot 5 succeeds although setting
	// a property on it fails. "hello set" gives "hello": the result is the first word's value, and
	// the rest is not run.
	const LineCase cases[] = {
		{"2.5", -1, "Invalid conversion from Float to String"},
		{"set", -1, "Invalid conversion from Null to String"},
		{"set 3,4 all 1", -1, "Invalid property"},
		{"set foo all 1", -1, "Invalid property"},
		{"set temp all hot", -1, "Invalid value for assignment"},
		{"set temp all 5K", -1, "Invalid value for assignment"},
		{"set life all CAKE", -1, "Cake is a lie, not an element"},
		{"set life all FOO", -1, "Invalid element"},
		{"set life all 3,4", -1, "Invalid value for assignment"},
		{"set life all", -1, "Invalid value for assignment"},
		{"set type all 600", -1, "Invalid element"},
		{"set temp 235008 300", -1, "Invalid particle"},
		{"set temp -1 300", -1, "Invalid particle"},
		{"set temp 5 300", -1, "Invalid particle"},
		{"set temp 50,50 300", -1, "Invalid particle"},
		{"set temp 612,0 300", -1, "Invalid position"},
		{"set temp FOO 300", -1, "Invalid particle type"},
		{"set temp NONE 300", -1, "Cannot set properties of particles that do not exist"},
		{"set temp 1.5 300", -1, "Invalid selector"},
		{"set x all 700", -1, "Invalid position"},
		{"set y 10,10 -3", -1, "Invalid position"},
		{"set temp 10,10 300", 0, "1"},
		{"set temp METL 300", 0, "1"},
		{"create DUST 612,0", -1, "Invalid position"},
		{"create DUST 0,-1", -1, "Invalid position"},
		{"create DUST", -1, "Invalid conversion from Null to Point"},
		{"create FOO 5,5", -1, "Invalid particle type"},
		{"create -1 5,5", -1, "Invalid particle type"},
		{"create 2.5 5,5", -1, "Invalid type"},
		{"kill 5", 0, "0"},
		{"kill 235008", -1, "Invalid particle index"},
		{"delete -1", -1, "Invalid particle index"},
		{"delete 700,3", -1, "Invalid position"},
		{"delete foo", -1, "Invalid particle reference"},
		{"delete", -1, "Invalid particle reference"},
		{"load 0", -1, "Invalid save ID"},
		{"load -5", -1, "Invalid save ID"},
		{"load foo", -1, "Invalid conversion from String to Number"},
		{"reset foo", -1, "Unknown reset command"},
		{"bubble 612,10", -1, "Invalid position"},
		{"bubble", -1, "Invalid conversion from Null to Point"},
		{"hello set", 0, "hello"},
		{"#10 ", 0, "16"},
	};
	for (const LineCase &c : cases)
	{
		Outcome outcome = Run(c.line);
		EXPECT_EQ(outcome.status, c.status) << c.line;
		EXPECT_EQ(outcome.text, c.text) << c.line;
	}
}

TEST_F(VLSScriptTest, SetWritesTheChosenParticles)
{
	int a = Place(*sim, PT_DUST, 10, 10);
	int b = Place(*sim, PT_DUST, 20, 10);
	int c = Place(*sim, PT_METL, 30, 10);
	// The result text of set is the number of particles written.
	EXPECT_EQ(Run("set temp all 300").text, "3");
	EXPECT_FLOAT_EQ(sim->parts[c].temp, 300.0f);
	// Both lines name the same temperature: 25 + 273.15 = 298.15, and (77 - 32) * 5 / 9 = 25.
	for (const char *line : {"set temp all 25C", "set temp all 77F"})
	{
		// Zeroes the field first, so the second line can't pass on what the first one left.
		EXPECT_EQ(Run("set temp all 0").text, "3");
		EXPECT_EQ(Run(line).text, "3") << line;
		for (int i : {a, b, c})
			EXPECT_NEAR(sim->parts[i].temp, 298.15f, 1e-3) << line;
	}
	// Temperatures are held within what the world allows.
	EXPECT_EQ(Run("set temp DUST 99999").text, "2");
	EXPECT_FLOAT_EQ(sim->parts[a].temp, 9999.0f);
	// -500C would be -226.85, so it is raised to 0.
	EXPECT_EQ(Run("set temp all -500C").text, "3");
	EXPECT_FLOAT_EQ(sim->parts[c].temp, 0.0f);
	// A number too large to represent is an error and is not cut down to the upper limit.
	EXPECT_EQ(Run("set temp all 1e999C").status, -1);

	EXPECT_EQ(Run("set ctype all DUST").text, "3");
	EXPECT_EQ(sim->parts[c].ctype, PT_DUST);
	// Starts from a nonzero speed so that the write shows: an element name given to this float
	// field stores 0, whereas ctype above took the element's number.
	sim->parts[a].vx = 3;
	EXPECT_EQ(Run("set vx all DUST").text, "3");
	EXPECT_EQ(sim->parts[a].vx, 0.0f);
	// An integer field drops the fraction, so 2.9 becomes 2; the METL particle is not selected and
	// keeps its 0.
	EXPECT_EQ(Run("set life DUST 2.9").text, "2");
	EXPECT_EQ(sim->parts[b].life, 2);
	EXPECT_EQ(sim->parts[c].life, 0);
	// A bare number selects by particle index, and the value may be hexadecimal.
	EXPECT_EQ(Run("set tmp " + std::to_string(b) + " #ff").text, "1");
	EXPECT_EQ(sim->parts[b].tmp, 255);
	EXPECT_EQ(Run("set x 20,10 100.5").text, "1");
	EXPECT_EQ(sim->parts[b].x, 100.5f);

	EXPECT_EQ(Run("set type 10,10 METL").text, "1");
	EXPECT_EQ(sim->parts[a].type, PT_METL);
	// Setting the type to NONE empties the slots, and they still count as written.
	EXPECT_EQ(Run("set type all NONE").text, "3");
	EXPECT_EQ(sim->parts[a].type, 0);
	EXPECT_EQ(sim->parts[b].type, 0);
	EXPECT_EQ(sim->parts[c].type, 0);
}

TEST_F(VLSScriptTest, SetAtAPixelTakesTheEnergyParticleFirst)
{
	int dust = Place(*sim, PT_DUST, 40, 40);
	int photon = Place(*sim, PT_PHOT, 40, 40);
	// Guards the indexing below, since a failed placement has no slot to read.
	ASSERT_GE(photon, 0);
	// The count of 1 shows that the dust under the photon was left alone.
	EXPECT_EQ(Run("set life 40,40 77").text, "1");
	EXPECT_EQ(sim->parts[photon].life, 77);
	EXPECT_NE(sim->parts[dust].life, 77);
}

TEST_F(VLSScriptTest, CreateAndDeleteParticles)
{
	Outcome made = Run("create DUST 50,60");
	// Must stop here on failure: the text would be an error message, and std::stoi throws on that.
	ASSERT_EQ(made.status, 0);
	int i = std::stoi(made.text);
	EXPECT_EQ(sim->parts[i].type, PT_DUST);
	EXPECT_EQ(PixelOf(sim->parts[i].x), 50);
	EXPECT_EQ(PixelOf(sim->parts[i].y), 60);

	EXPECT_EQ(Run("create 14 70,60").status, 0);
	EXPECT_EQ(TypeAt(*sim, 70, 60), PT_METL);
	// A taken pixel gives no particle.
	EXPECT_EQ(Run("create DUST 50,60").text, "-1");

	EXPECT_EQ(Run("kill " + std::to_string(i)).text, "0");
	EXPECT_EQ(sim->parts[i].type, 0);
	EXPECT_EQ(Run("delete 70,60").text, "0");
	EXPECT_EQ(TypeAt(*sim, 70, 60), 0);
	// Deleting at a pixel that is already empty still succeeds.
	EXPECT_EQ(Run("delete 70,60").text, "0");

	// A command's value is the argument of the one before it.
	EXPECT_EQ(Run("delete create DUST 80,80").text, "0");
	// The inner create yields its index and delete removes that particle, so no dust is left.
	EXPECT_EQ(CountOf(*sim, PT_DUST), 0);
}

TEST_F(VLSScriptTest, LoadResetAndQuitReachTheGame)
{
	// The ID is truncated to a whole number before it reaches the hook.
	EXPECT_EQ(Run("load 2.9").text, "0");
	EXPECT_EQ(openedSave, 2);
	EXPECT_EQ(Run("reset sparks").text, "0");
	EXPECT_EQ(sparkResets, 1);
	EXPECT_EQ(Run("quit").text, "0");
	EXPECT_EQ(quits, 1);

	sim->pressure[5][6] = 3;
	sim->velocityX[7][8] = 2;
	sim->velocityY[9][10] = -1;
	EXPECT_EQ(Run("reset pressure").text, "0");
	EXPECT_EQ(sim->pressure[5][6], 0.0f);
	// Resetting pressure must leave the velocities for their own command.
	EXPECT_EQ(sim->velocityX[7][8], 2.0f);
	EXPECT_EQ(Run("reset velocity").text, "0");
	EXPECT_EQ(sim->velocityX[7][8], 0.0f);
	EXPECT_EQ(sim->velocityY[9][10], 0.0f);

	int metal = Place(*sim, PT_METL, 10, 10);
	sim->parts[metal].temp = 1000;
	EXPECT_EQ(Run("reset temp").text, "0");
	EXPECT_EQ(sim->parts[metal].temp, sim->elements[PT_METL].Temperature);
}

TEST_F(VLSScriptTest, FormatCommandColoursEachWordByKind)
{
	// Each word comes out as a colour code, the word and a space: t for a function, g for a
	// string, o for a number or point, w for a float.
	EXPECT_EQ(script.FormatCommand("set temp all 300"), "\btset \bgtemp \bgall \bo300 ");
	// The double space holds an empty word, which counts as a number and so gets its own "\bo ".
	EXPECT_EQ(script.FormatCommand("bubble 3,4  2.5"), "\btbubble \bo3,4 \bo \bw2.5 ");
	EXPECT_EQ(script.FormatCommand(""), "\bo ");
}

TEST_F(VLSScriptTest, BubbleMakesALinkedRingOfSoap)
{
	ASSERT_EQ(Run("bubble 100,100").text, "0");
	std::vector<int> ring;
	// The upper bound is inclusive. Slots are gathered in ascending order, which the checks below
	// take as the order around the ring.
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_SOAP)
			ring.push_back(i);
	// Steps of 0.2 radian put the last of the 31 at 6.0, just short of a full turn. Stopping here
	// also protects the fixed indices below.
	ASSERT_EQ(ring.size(), 31u);
	// The first at the right, then every fifth of a radian around.
	EXPECT_EQ(PixelOf(sim->parts[ring[0]].x), 118);
	EXPECT_EQ(PixelOf(sim->parts[ring[0]].y), 100);
	EXPECT_EQ(PixelOf(sim->parts[ring[5]].x), 109); // 100 + 18 cos 1
	EXPECT_EQ(PixelOf(sim->parts[ring[5]].y), 115); // 100 + 18 sin 1
	EXPECT_EQ(PixelOf(sim->parts[ring[15]].x), 82); // 100 + 18 cos 3, truncated
	EXPECT_EQ(PixelOf(sim->parts[ring[15]].y), 102);
	for (size_t k = 0; k < ring.size(); k++)
	{
		const Particle &part = sim->parts[ring[k]];
		EXPECT_EQ(part.ctype, 7);
		// The links wrap around: the last particle's tmp names the first, and the first one's tmp2
		// names the last. Adding the size before subtracting 1 keeps the unsigned index from
		// wrapping at k = 0.
		EXPECT_EQ(part.tmp, ring[(k + 1) % ring.size()]);
		EXPECT_EQ(part.tmp2, ring[(k + ring.size() - 1) % ring.size()]);
	}
}

TEST_F(VLSScriptTest, BubbleLinksOnlyTheParticlesItMade)
{
	// Near the left edge part of the ring falls off the field.
	ASSERT_EQ(Run("bubble 5,100").text, "0");
	std::vector<int> ring;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_SOAP)
			ring.push_back(i);
	// Two are needed for links to exist, and fewer than 31 proves that some places were lost: the
	// ring reaches to x = 5 - 18 = -13.
	ASSERT_GE(ring.size(), 2u);
	ASSERT_LT(ring.size(), 31u);
	for (size_t k = 0; k < ring.size(); k++)
	{
		// The survivors close up across the gap, with no link to a place where nothing was made.
		EXPECT_EQ(sim->parts[ring[k]].tmp, ring[(k + 1) % ring.size()]);
		EXPECT_EQ(sim->parts[ring[k]].tmp2, ring[(k + ring.size() - 1) % ring.size()]);
	}
}

TEST_F(VLSScriptTest, BubbleWithOneParticleWritesNoLinks)
{
	// Fill the surroundings so that only the first place of the ring is free.
	Block(*sim, PT_METL, 70, 70, 130, 130);
	// The map is indexed row first, so this frees x = 118, y = 100, the ring's place at angle 0.
	sim->kill_part(ID(sim->pmap[100][118]));
	ASSERT_EQ(Run("bubble 100,100").text, "0");
	ASSERT_EQ(TypeAt(*sim, 118, 100), PT_SOAP);
	const Particle &soap = sim->parts[ID(sim->pmap[100][118])];
	EXPECT_EQ(CountOf(*sim, PT_SOAP), 1);
	// With no neighbour to link to, the lone particle does not get the 7 that linked ones carry.
	EXPECT_NE(soap.ctype, 7);
}

} // namespace
