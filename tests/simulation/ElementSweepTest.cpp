// The element sweep: every enabled element with each extreme value a save file can carry in each
// particle field, brought in the way a file arrives (taken from a world, written, read back and
// placed into a live world), stepped for 60 frames and drawn. A case passes when the sanitizers
// stay quiet and the world keeps its invariants. Also the files that were found to break a rule.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SoakWorld.h"
#include "TestWorld.h"
#include "WorldInvariants.h"
#include "client/GameSave.h"

namespace
{
constexpr int SweepFrames = 60;

enum class Field
{
	Life,
	Tmp,
	Ctype,
	Tmp2,
	Temp,
	Vx,
	Vy,
	Pavg0,
	Pavg1,
	Dcolour,
	AllHighest,  // every field at the top of what a file carries
	AllLowest,   // every field at the bottom
};

// One field at one value. Files store life, tmp2 and pavg in 16 bits, tmp, ctype and dcolour in
// 32, temperatures as whole kelvin 0..65535 and speeds in steps of 1/16 from -7.9375 to 8.
struct FileExtreme
{
	const char *name;
	Field field;
	double value;
	bool legacy;
};

// Test lists show the case by its name.
void PrintTo(const FileExtreme &c, std::ostream *os)
{
	*os << c.name;
}

const FileExtreme Extremes[] = {
	{"Life65535", Field::Life, 65535, false},
	{"TmpIntMin", Field::Tmp, INT_MIN, false},
	{"TmpMinusOne", Field::Tmp, -1, false},
	{"TmpIntMax", Field::Tmp, INT_MAX, false},
	{"CtypeIntMin", Field::Ctype, INT_MIN, false},
	{"CtypeMinusOne", Field::Ctype, -1, false},
	{"CtypeIntMax", Field::Ctype, INT_MAX, false},
	{"Tmp2Highest", Field::Tmp2, 65535, false},
	{"TempZero", Field::Temp, 0, false},
	{"TempHighest", Field::Temp, 65535, false},
	{"TempHighestLegacy", Field::Temp, 65535, true},
	{"VxHighest", Field::Vx, 8, false},
	{"VxLowest", Field::Vx, -7.9375, false},
	{"VyHighest", Field::Vy, 8, false},
	{"VyLowest", Field::Vy, -7.9375, false},
	{"Pavg0Highest", Field::Pavg0, 65535, false},
	{"Pavg1Highest", Field::Pavg1, 65535, false},
	{"DcolourAll", Field::Dcolour, 0xFFFFFFFFu, false},
	{"DcolourFaint", Field::Dcolour, 0x01000000u, false},
	{"AllHighest", Field::AllHighest, 0, false},
	{"AllLowest", Field::AllLowest, 0, false},
};

void Write(Particle &p, const FileExtreme &c)
{
	switch (c.field)
	{
	case Field::Life:
		p.life = (int)c.value;
		break;
	case Field::Tmp:
		p.tmp = (int)c.value;
		break;
	case Field::Ctype:
		p.ctype = (int)c.value;
		break;
	case Field::Tmp2:
		p.tmp2 = (int)c.value;
		break;
	case Field::Temp:
		p.temp = (float)c.value;
		break;
	case Field::Vx:
		p.vx = (float)c.value;
		break;
	case Field::Vy:
		p.vy = (float)c.value;
		break;
	case Field::Pavg0:
		p.pavg[0] = (float)c.value;
		break;
	case Field::Pavg1:
		p.pavg[1] = (float)c.value;
		break;
	case Field::Dcolour:
		p.dcolour = (unsigned)c.value;
		break;
	case Field::AllHighest:
		p.life = 65535;
		p.tmp = INT_MAX;
		p.ctype = INT_MAX;
		p.tmp2 = 65535;
		p.temp = 65535.0f;
		p.vx = p.vy = 8.0f;
		p.pavg[0] = p.pavg[1] = 65535.0f;
		p.dcolour = 0xFFFFFFFFu;
		break;
	case Field::AllLowest:
		p.life = 0;
		p.tmp = INT_MIN;
		p.ctype = INT_MIN;
		p.tmp2 = 0;
		p.temp = 0.0f;
		p.vx = p.vy = -7.9375f;
		p.pavg[0] = p.pavg[1] = 0.0f;
		p.dcolour = 0x01000000u;
		break;
	}
}

// Whether a placed particle holds the value as written (the file kept it).
bool Holds(const Particle &p, const FileExtreme &c)
{
	switch (c.field)
	{
	case Field::Life:
		return p.life == (int)c.value;
	case Field::Tmp:
		return p.tmp == (int)c.value;
	case Field::Ctype:
		return p.ctype == (int)c.value;
	case Field::Tmp2:
		return p.tmp2 == (int)c.value;
	case Field::Temp:
		return p.temp == (float)c.value;
	case Field::Vx:
		return p.vx == (float)c.value;
	case Field::Vy:
		return p.vy == (float)c.value;
	case Field::Pavg0:
		return p.pavg[0] == (float)c.value;
	case Field::Pavg1:
		return p.pavg[1] == (float)c.value;
	case Field::Dcolour:
		return p.dcolour == (unsigned)c.value;
	case Field::AllHighest:
		return p.tmp == INT_MAX && p.temp == 65535.0f && p.life == 65535;
	case Field::AllLowest:
		return p.tmp == INT_MIN && p.temp == 0.0f && p.vx == -7.9375f;
	}
	return false;
}

// Each element in a block of its own, the value on every other particle (so each particle with
// it has neighbours of its kind without it, and with it on the diagonals); below, a band where
// every element stands beside every other, half of them with the value.
void Build(Simulation &sim, const FileExtreme &c)
{
	const std::vector<int> ids = soak::EnabledElements(sim);
	constexpr int Side = 6, Pitch = 8;
	const int columns = (LiveAreaMaxX - LiveAreaMin - 2) / Pitch;
	for (size_t e = 0; e < ids.size(); e++)
	{
		const int bx = LiveAreaMin + 2 + (int)(e % columns) * Pitch, by = LiveAreaMin + 2 + (int)(e / columns) * Pitch;
		for (int dy = 0; dy < Side; dy++)
			for (int dx = 0; dx < Side; dx++)
			{
				int i = sim.create_part(-3, bx + dx, by + dy, ids[e]);
				if (i >= 0 && (dx + dy) % 2 == 0)
					Write(sim.parts[i], c);
			}
	}
	srand(5);
	for (int y = 200; y < 220; y++)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
		{
			int i = sim.create_part(-3, x, y, ids[rand() % ids.size()]);
			if (i >= 0 && rand() % 2)
				Write(sim.parts[i], c);
		}
}

class ElementSweep : public ::testing::TestWithParam<FileExtreme>
{
};
} // namespace

TEST_P(ElementSweep, EveryElementSurvivesTheValueFromAFile)
{
	const FileExtreme &c = GetParam();
	srand(3);
	auto source = NewWorld();
	Build(*source, c);
	std::unique_ptr<GameSave> taken(source->Save(true));
	ASSERT_NE(taken, nullptr);
	std::vector<char> bytes = taken->Serialise();
	ASSERT_FALSE(bytes.empty());
	GameSave file(bytes);

	auto world = NewWorld();
	Simulation &sim = *world;
	sim.aheatEnable = 1;
	sim.legacyEnable = c.legacy;
	ASSERT_EQ(sim.Load(&file, true), 0);
	int holding = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		holding += sim.parts[i].type && Holds(sim.parts[i], c);
	ASSERT_GT(holding, 100) << "the file did not carry the value";

	for (int f = 1; f <= SweepFrames; f++)
	{
		Frames(sim);
		if (f % 10 == 0)
		{
			std::string broken = CheckWorldInvariants(sim);
			ASSERT_EQ(broken, "") << "after frame " << f;
		}
	}
	soak::RenderAllModes(sim);
}

INSTANTIATE_TEST_SUITE_P(Values, ElementSweep, ::testing::ValuesIn(Extremes),
                         [](const ::testing::TestParamInfo<FileExtreme> &info) { return std::string(info.param.name); });

// Two carbonated water particles, one with the bubble timer 0x80000000: handing the timer on
// overflowed on the first frame after the file was placed.
TEST(ElementSweepFiles, CarbonatedWaterWithTheLowestTimer)
{
	const unsigned char file[] = {
		0x56, 0x53, 0x46, 0x31, 0x5C, 0x04, 0x1E, 0x1E, 0xEC, 0xA8, 0x00, 0x00, 0x42, 0x5A, 0x68, 0x39, 0x31, 0x41, 0x59, 0x26,
		0x53, 0x59, 0xC3, 0x3B, 0xAF, 0x4E, 0x00, 0x01, 0x6E, 0x63, 0xD5, 0xE3, 0x04, 0x40, 0x40, 0x50, 0x40, 0x20, 0x00, 0xDC,
		0x00, 0x40, 0x00, 0x00, 0x40, 0x40, 0x00, 0x00, 0x04, 0x00, 0x08, 0x20, 0x00, 0x54, 0x24, 0x94, 0x62, 0x69, 0x81, 0x32,
		0x7A, 0x08, 0x94, 0x86, 0x9A, 0x00, 0xD0, 0x7C, 0x28, 0xD2, 0x28, 0x2D, 0xF0, 0xD6, 0x5A, 0xD4, 0x41, 0x12, 0xBE, 0x51,
		0x91, 0x14, 0x4A, 0xCB, 0xC4, 0x90, 0x42, 0x11, 0x76, 0x0B, 0x7B, 0x08, 0xC0, 0xF8, 0xC5, 0xCC, 0x9B, 0xD3, 0x6C, 0xF1,
		0x3B, 0xF4, 0xEC, 0x81, 0x08, 0xE0, 0xBB, 0x92, 0x29, 0xC2, 0x84, 0x86, 0x19, 0xDD, 0x7A, 0x70,
	};
	GameSave save(std::vector<unsigned char>(file, file + sizeof(file)));
	auto world = NewWorld();
	Simulation &sim = *world;
	ASSERT_EQ(sim.Load(&save, true), 0);
	ASSERT_EQ(CountOf(sim, PT_CBNW), 2);
	int lowest = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		lowest += sim.parts[i].type == PT_CBNW && sim.parts[i].tmp == INT_MIN;
	ASSERT_EQ(lowest, 1);
	srand(1);
	Frames(sim, 3);
	EXPECT_EQ(CheckWorldInvariants(sim), "");
}
