// TRON: heads run straight, turn away from what blocks them, die when boxed in, and leave trails
// that fade after as many frames as the trail is long.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RuleHarness.h"
#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/CircuitWorld.h"
#include "simulation/elements/TRON.h"

namespace
{
// tmp packs the whole state: flags in the low bits, with 0x2 stopping growth, the direction in
// bits 5 and 6, the colour in bits 11 to 15, and NoRandom just above them.
constexpr int Head = 0x1;
constexpr int Lasting = 0x8;
constexpr int Dead = 0x10;
constexpr int NoRandom = 0x10000;
// Numbered clockwise, so adding 1 modulo 4 turns a head clockwise; the values go straight into the
// direction bits.
enum { Left, Up, Right, Down };

// The argument extra replaces NoRandom rather than adding to it, so a caller passing another flag
// must repeat NoRandom. With the defaults, Right gives 64 + 1 + 10240 + 65536 = 75841. In a head,
// tmp2 is the trail length and life the growth counter.
int MakeHead(Simulation &sim, int x, int y, int dir, int extra = NoRandom, int colour = 5)
{
	int i = Place(sim, PT_TRON, x, y);
	sim.parts[i].tmp = dir << 5 | Head | colour << 11 | extra;
	sim.parts[i].tmp2 = 4;
	sim.parts[i].life = 5;
	return i;
}

// The one head in the world, or -1.
int FindHead(const Simulation &sim)
{
	int found = -1;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type == PT_TRON && (sim.parts[i].tmp & Head))
		{
			// A second head is reported as a failure but does not stop the search, which then
			// returns the last one found.
			EXPECT_EQ(found, -1) << "more than one head";
			found = i;
		}
	return found;
}

int PixelX(const Particle &p)
{
	// The cast drops the fraction, so adding 0.5 rounds to the nearest pixel: 109.6 gives 110.
	// This holds for positions that are not negative.
	return (int)(p.x + 0.5f);
}

int PixelY(const Particle &p)
{
	return (int)(p.y + 0.5f);
}

class Tron : public rules::ElementWorld
{
};
} // namespace

TEST_F(Tron, HeadRunsStraightAndLeavesATrailOfItsLength)
{
	MakeHead(*sim, 100, 100, Right);
	Frames(*sim, 10);
	int head = FindHead(*sim);
	ASSERT_GE(head, 0);
	EXPECT_EQ(PixelX(sim->parts[head]), 110);
	EXPECT_EQ(PixelY(sim->parts[head]), 100);
	EXPECT_EQ((sim->parts[head].tmp >> 5) & 3, Right);
	EXPECT_EQ((sim->parts[head].tmp >> 11) & 0x1F, 5) << "the trail keeps its hue";
	for (int x = 100; x < 110; x++)
	{
		// The head is at 110 with a length of 4, so pixels 106 to 109 remain, with 1 to 4 frames
		// left; older ones have faded.
		bool trail = x >= 106;
		EXPECT_EQ(TypeAt(*sim, x, 100), trail ? PT_TRON : 0) << x;
		if (trail)
		{
			const Particle &p = sim->parts[ID(sim->pmap[100][x])];
			EXPECT_EQ(p.life, x - 105) << "frames left before it fades, " << x;
			EXPECT_FALSE(p.tmp & Head);
		}
	}
}

TEST_F(Tron, TrailGrowsWhenTheGrowthCounterReachesAHundred)
{
	MakeHead(*sim, 20, 100, Right);
	// The counter starts at 5 and gains 1 a frame (2 per new head, less the frame's countdown).
	for (int f = 1; f <= 98; f++)
	{
		Frames(*sim);
		int head = FindHead(*sim);
		ASSERT_GE(head, 0);
		// After frame 96 the counter stands at 101. Frame 97 counts it down to 100, which
		// lengthens the trail and restarts it at 5, and the new head's 2 makes 7.
		EXPECT_EQ(sim->parts[head].tmp2, f < 97 ? 4 : 5) << "frame " << f;
		if (f == 97)
		{
			EXPECT_EQ(sim->parts[head].life, 7) << "the counter starts again";
		}
	}
}

TEST_F(Tron, NoGrowthBitKeepsTheTrailLength)
{
	MakeHead(*sim, 20, 100, Right, NoRandom | 0x2);
	// Longer than the 97 frames after which a head without this bit grows.
	Frames(*sim, 110);
	int head = FindHead(*sim);
	ASSERT_GE(head, 0);
	EXPECT_EQ(sim->parts[head].tmp2, 4);
}

TEST_F(Tron, HeadTurnsAwayFromAWallAhead)
{
	const struct
	{
		const char *name;
		bool blockBelow;
		int expectDir;
		int endX, endY;
	} cases[] = {
		{"open both ways: prefers the clockwise side", false, Down, 103, 104},
		// Seen from one pixel further back the way down already looks narrow, so it turns early.
		{"blocked below: goes up", true, Up, 102, 95},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		MakeHead(*sim, 100, 100, Right);
		// The wall reaches 20 rows either way, so within 7 frames the head cannot get round it. In
		// the open case it makes 3 steps right and 4 down; in the blocked case 2 right and 5 up.
		for (int y = 80; y <= 120; y++)
			Place(*sim, PT_DMND, 104, y);
		if (c.blockBelow)
			Place(*sim, PT_DMND, 103, 101);
		Frames(*sim, 7);
		int head = FindHead(*sim);
		ASSERT_GE(head, 0);
		EXPECT_EQ((sim->parts[head].tmp >> 5) & 3, c.expectDir);
		EXPECT_EQ(PixelX(sim->parts[head]), c.endX);
		EXPECT_EQ(PixelY(sim->parts[head]), c.endY);
	}
}

TEST_F(Tron, BoxedInHeadDiesGlowsAndFades)
{
	int head = MakeHead(*sim, 100, 100, Right);
	Place(*sim, PT_DMND, 99, 100);
	Place(*sim, PT_DMND, 101, 100);
	Place(*sim, PT_DMND, 100, 99);
	Place(*sim, PT_DMND, 100, 101);
	Frames(*sim);
	// A reference, so it shows the slot as it is after later frames too; the drawing below gets a
	// copy.
	const Particle &p = sim->parts[head];
	EXPECT_EQ(p.type, PT_TRON);
	EXPECT_TRUE(p.tmp & Dead);
	EXPECT_FALSE(p.tmp & Head);
	EXPECT_EQ(p.life, 4);
	EXPECT_EQ(FindHead(*sim), -1);

	auto ren = std::make_unique<Renderer>(nullptr, sim.get());
	Particle copy = p;
	rules::Drawn d = rules::Draw(*ren, copy);
	EXPECT_TRUE(d.pixelMode & PixelMode::Flare);
	EXPECT_TRUE(d.pixelMode & PixelMode::FireAdd);
	EXPECT_EQ(d.firea, 255);

	// Life falls from 4 to 1 in three frames, and the fourth ends it.
	Frames(*sim, 3);
	EXPECT_EQ(sim->parts[head].type, PT_TRON);
	Frames(*sim);
	EXPECT_EQ(sim->parts[head].type, 0) << "gone after as many frames as its trail length";
}

TEST_F(Tron, LastingTrailNeverFades)
{
	int t = Place(*sim, PT_TRON, 100, 100);
	// The lasting bit stops the countdown, so a life of 3 is still 3 after 50 frames.
	sim->parts[t].tmp = Lasting | 3 << 11;
	sim->parts[t].tmp2 = 4;
	sim->parts[t].life = 3;
	Frames(*sim, 50);
	EXPECT_EQ(sim->parts[t].type, PT_TRON);
	EXPECT_EQ(sim->parts[t].life, 3);
}

TEST_F(Tron, PixelsCountAsFreeWhenTheyWillBeGoneInTime)
{
	const struct
	{
		const char *name;
		int type, life, tmp2;
		// Moves the head needs to get there. A trail pixel is free if its life is smaller than
		// this: 2 against 3 is free, 3 against 3 is not.
		int steps;
		int free;
	} cases[] = {
		{"switch on", PT_SWCH, 10, 0, 1, 1},
		{"switch off", PT_SWCH, 9, 0, 1, 0},
		{"open invisible wall", PT_INVIS, 0, 1, 1, 1},
		{"closed invisible wall", PT_INVIS, 0, 0, 1, 0},
		{"trail gone before the head arrives", PT_TRON, 2, 0, 3, 1},
		{"trail still there", PT_TRON, 3, 0, 3, 0},
		{"armed gravity bomb runs out", PT_GBMB, 5, 0, 6, 1},
		{"unarmed gravity bomb stays", PT_GBMB, 0, 0, 6, 0},
		{"diamond", PT_DMND, 0, 0, 100, 0},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		int i = Place(*sim, c.type, 200, 200);
		sim->parts[i].life = c.life;
		sim->parts[i].tmp2 = c.tmp2;
		EXPECT_EQ(Element_TRON::canmovetron(sim.get(), sim->pmap[200][200], c.steps), c.free);
		// Clears the pixel so that the next case can be placed there.
		sim->kill_part(i);
	}
	// A map entry of 0 is an empty pixel, free whatever the number of steps.
	EXPECT_EQ(Element_TRON::canmovetron(sim.get(), 0, 0), 1);
}

TEST_F(Tron, OpenSpaceScoreGrowsWithTheSquareOfTheLength)
{
	for (int len = 0; len <= 8; len++)
	{
		// A length of 4 scores 3 * 3 + 1 = 10, a length of 1 scores 1, and no length scores 0.
		int expect = len < 1 ? 0 : (len - 1) * (len - 1) + 1;
		for (int dir = 0; dir < 4; dir++)
			EXPECT_EQ(Element_TRON::trymovetron(sim.get(), 200, 200, dir, 0, len), expect) << len << " " << dir;
	}
	// Next to the field edge nothing counts.
	EXPECT_EQ(Element_TRON::trymovetron(sim.get(), 5, 200, Left, 0, 4), 0);
}

TEST_F(Tron, HueTableIsFixed)
{
	EXPECT_EQ(Element_TRON::tron_colour(0), 0xFF0000u);
	// Each index is 16 degrees of hue, so 15 is 240, pure blue.
	EXPECT_EQ(Element_TRON::tron_colour(15), 0x0000FFu);
	// Hues of 368 and above repeat the last full one.
	for (int k = 23; k < 32; k++)
		EXPECT_EQ(Element_TRON::tron_colour(k), Element_TRON::tron_colour(22)) << k;
	// Index 22 is hue 352: full red and no green. The mask leaves the small blue part unchecked.
	EXPECT_EQ(Element_TRON::tron_colour(22) & 0xFFFF00u, 0xFF0000u);
}

// A trail's opacity is its share of life left: 2 of 4 gives 127 and 1 of 4 gives 63, rounded down.
// A length of 0 has no such share and is drawn solid. Colour 15 is pure blue, hence the fixed red,
// green and blue values.
TEST_F(Tron, GraphicsShowHueGlowAndFade)
{
	Renderer ren(nullptr, sim.get());
	const struct
	{
		const char *name;
		int tmp, life, tmp2;
		int mode, cola;
	} cases[] = {
		{"head glows", Head | 15 << 11, 50, 4, PixelMode::Flat | PixelMode::Glow, 255},
		{"fresh trail", 15 << 11, 4, 4, PixelMode::Flat, 255},
		{"fading trail", 15 << 11, 2, 4, PixelMode::Blend, 127},
		{"almost gone", 15 << 11, 1, 4, PixelMode::Blend, 63},
		{"trail without length does not fade", 15 << 11, 0, 0, PixelMode::Flat, 255},
		{"dead head flares", Dead | 15 << 11, 4, 4, PixelMode::Flat | PixelMode::Flare | PixelMode::FireAdd, 255},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		Particle p = rules::Make(PT_TRON, c.life, 0, c.tmp);
		p.tmp2 = c.tmp2;
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_EQ(d.result, 0);
		EXPECT_EQ(d.pixelMode, c.mode);
		EXPECT_EQ(d.cola, c.cola);
		EXPECT_EQ(d.colr, 0);
		EXPECT_EQ(d.colg, 0);
		EXPECT_EQ(d.colb, 255);
		bool dead = c.tmp & Dead;
		EXPECT_EQ(d.firea, dead ? 255 : 0);
		EXPECT_EQ(d.fireb, dead ? 255 : 0);
	}
}
