// Pistons, frames and the repeller: a sparked piston pushes and pulls the stack in front of it,
// frames move as whole lines, RPEL pushes or pulls by its temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "RuleHarness.h"
#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/CircuitWorld.h"
#include "simulation/elements/PSTN.h"

namespace
{
// A piston of two bases at (100, 100) and (101, 100), pointing right: its arm grows from 102.
struct Piston
{
	// Particle indices, not positions. The tests set temperature, ctype, tmp and decoration on
	// left, since that is the base Trigger sparks.
	int left, right;
};

Piston MakePiston(Simulation &sim)
{
	// Braced initialisers run left to right, so the left base is created before the right one.
	return {Place(sim, PT_PSTN, 100, 100), Place(sim, PT_PSTN, 101, 100)};
}

// Sparks the left base only: (100, 98) is within the left base's reach and outside the right's.
void Trigger(Simulation &sim, int source)
{
	// A spot that is still occupied from an earlier Trigger is turned back into a spark in place,
	// so repeated triggers don't stack particles on one pixel.
	int r = sim.pmap[98][100];
	if (!r)
	{
		PlaceSpark(sim, source, 100, 98);
		return;
	}
	// The source is written as ctype whatever conductor was there before, which lets an NSCN
	// trigger follow a PSCN one. The type goes through part_change_type because the map entry
	// stores it too.
	sim.parts[ID(r)].life = 4;
	sim.parts[ID(r)].ctype = source;
	sim.part_change_type(ID(r), 100, 98, PT_SPRK);
}

// Scans the full width and returns x in ascending order, so comparing with a list also catches
// lost, extra or stray particles.
std::vector<int> RowOf(const Simulation &sim, int type, int y)
{
	std::vector<int> xs;
	for (int x = 0; x < FieldWidth; x++)
		if (TypeAt(sim, x, y) == type)
			xs.push_back(x);
	return xs;
}

int ArmLength(const Simulation &sim)
{
	int n = 0;
	// Life 1 marks an arm pixel, so the count ends at the first gap, base or other element. The
	// type test comes before the map lookup, so ID is only taken from an occupied pixel.
	for (int x = 102; x < FieldWidth && TypeAt(sim, x, 100) == PT_PSTN && sim.parts[ID(sim.pmap[100][x])].life == 1; x++)
		n++;
	return n;
}

void ExpectMapMatchesParticles(const Simulation &sim)
{
	for (int i = 0; i <= sim.lastActiveIndex; i++)
	{
		const Particle &p = sim.parts[i];
		if (!p.type)
			continue;
		int x = (int)(p.x + 0.5f), y = (int)(p.y + 0.5f);
		// The entry must hold both this particle's index and its current type. Two particles
		// rounding to one pixel fail here, as only one of them can match.
		EXPECT_EQ(sim.pmap[y][x], PMAP(i, p.type)) << "particle " << i << " at " << x << ", " << y;
	}
}

class Pistons : public rules::ElementWorld
{
};
} // namespace

TEST_F(Pistons, PushMovesTheStackAndGrowsTheArm)
{
	const struct
	{
		const char *name;
		std::vector<int> stack;  // x of each DMND on row 100
		// In kelvin: 283.15 (10 °C) moves the stack one pixel and 293.15 (20 °C) moves it two.
		float baseTemp;
		// Zero for ctype or tmp sets no limit, and wallX -1 means no wall.
		int ctype, tmp, wallX;
		// With stones at 102 and 104, the first steps into the hole at 103 and the second stays,
		// giving 103 and 104.
		std::vector<int> after;
		int arm;
	} cases[] = {
		{"three stones", {102, 103, 104}, 283.15f, 0, 0, -1, {103, 104, 105}, 1},
		{"warmer base reaches two", {102, 103, 104}, 293.15f, 0, 0, -1, {104, 105, 106}, 2},
		{"a gap is filled first", {102, 104}, 283.15f, 0, 0, -1, {103, 104}, 1},
		{"nothing in front", {}, 283.15f, 0, 0, -1, {}, 1},
		{"the piston's ctype stops it", {102, 103, 104}, 283.15f, PT_DMND, 0, -1, {102, 103, 104}, 0},
		{"more than tmp particles", {102, 103, 104}, 283.15f, 0, 2, -1, {102, 103, 104}, 0},
		{"exactly tmp particles", {102, 103}, 283.15f, 0, 2, -1, {103, 104}, 1},
		{"a wall behind the stack", {102, 103}, 283.15f, 0, 0, 104, {102, 103}, 0},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		Piston p = MakePiston(*sim);
		sim->parts[p.left].temp = c.baseTemp;
		sim->parts[p.left].ctype = c.ctype;
		sim->parts[p.left].tmp = c.tmp;
		for (int x : c.stack)
			Place(*sim, PT_DMND, x, 100);
		if (c.wallX >= 0)
			SetWall(*sim, c.wallX, 100, WL_WALL);
		Trigger(*sim, PT_PSCN);
		// A single frame, so the result shows one stroke of the piston.
		Frames(*sim);
		EXPECT_EQ(RowOf(*sim, PT_DMND, 100), c.after);
		EXPECT_EQ(ArmLength(*sim), c.arm);
		ExpectMapMatchesParticles(*sim);
	}
}

TEST_F(Pistons, SingleBaseNeverMoves)
{
	for (float temp : {283.15f, 293.15f, 373.15f})
	{
		SCOPED_TRACE(temp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int base = Place(*sim, PT_PSTN, 100, 100);
		sim->parts[base].temp = temp;
		Place(*sim, PT_DMND, 101, 100);
		PlaceSpark(*sim, PT_PSCN, 100, 98);
		Frames(*sim);
		// Even at 100 °C the stone stays at 101 and no arm pixel appears: a stroke needs a second
		// base.
		EXPECT_EQ(RowOf(*sim, PT_DMND, 100), std::vector<int>{101});
		EXPECT_EQ(RowOf(*sim, PT_PSTN, 100), std::vector<int>{100});
	}
}

TEST_F(Pistons, OtherSparkPullsTheStackBack)
{
	MakePiston(*sim);
	for (int x = 102; x <= 104; x++)
		Place(*sim, PT_DMND, x, 100);
	Trigger(*sim, PT_PSCN);
	// Eight frames outlast the life of 4 that Trigger gives a spark, so the next Trigger starts a
	// separate stroke.
	Frames(*sim, 8);
	Trigger(*sim, PT_PSCN);
	Frames(*sim, 8);
	EXPECT_EQ(RowOf(*sim, PT_DMND, 100), (std::vector<int>{104, 105, 106}));
	EXPECT_EQ(ArmLength(*sim), 2);

	Trigger(*sim, PT_NSCN);
	Frames(*sim);
	EXPECT_EQ(RowOf(*sim, PT_DMND, 100), (std::vector<int>{103, 104, 105}));
	EXPECT_EQ(ArmLength(*sim), 1);
	ExpectMapMatchesParticles(*sim);
	Frames(*sim, 8);
	Trigger(*sim, PT_NSCN);
	Frames(*sim);
	EXPECT_EQ(RowOf(*sim, PT_DMND, 100), (std::vector<int>{102, 103, 104}));
	EXPECT_EQ(ArmLength(*sim), 0);
	EXPECT_EQ(RowOf(*sim, PT_PSTN, 100), (std::vector<int>{100, 101}));
}

TEST_F(Pistons, FrameLineMovesFourteenEachSide)
{
	MakePiston(*sim);
	// A column of 40 frame pixels, rows 80 to 119, the piston meeting it at row 100, with a stone
	// resting beyond it on every row.
	for (int y = 80; y < 120; y++)
	{
		Place(*sim, PT_FRME, 102, y);
		Place(*sim, PT_DMND, 103, y);
	}
	Trigger(*sim, PT_PSCN);
	Frames(*sim);
	for (int y = 80; y < 120; y++)
	{
		// Row 100 plus and minus 14 gives 86 to 114, so 29 of the 40 rows move. The column runs
		// past both limits, and the rows beyond them keep frame and stone in place.
		bool moves = y >= 86 && y <= 114;
		EXPECT_EQ(TypeAt(*sim, moves ? 103 : 102, y), PT_FRME) << y;
		EXPECT_EQ(TypeAt(*sim, moves ? 104 : 103, y), PT_DMND) << y;
	}
	EXPECT_EQ(ArmLength(*sim), 1);
	ExpectMapMatchesParticles(*sim);
}

TEST_F(Pistons, StickyFrameBringsItsLoadBackAndLooseFrameComesAlone)
{
	for (int frameTmp : {0, 1})
	{
		SCOPED_TRACE(frameTmp ? "non-sticky" : "sticky");
		sim->rng.Seed(1);
		sim = NewWorld();
		MakePiston(*sim);
		// Five rows each side of the piston, well within the frame's reach, so the whole line
		// moves together.
		for (int y = 95; y <= 105; y++)
		{
			int f = Place(*sim, PT_FRME, 102, y);
			sim->parts[f].tmp = frameTmp;
			Place(*sim, PT_DMND, 103, y);
		}
		Trigger(*sim, PT_PSCN);
		Frames(*sim, 8);
		Trigger(*sim, PT_NSCN);
		Frames(*sim);
		for (int y = 95; y <= 105; y++)
		{
			EXPECT_EQ(TypeAt(*sim, 102, y), PT_FRME) << y;
			// The push takes the stone from 103 to 104. On the way back a sticky frame (tmp 0)
			// drags it to 103, while a loose one (tmp 1) leaves it at 104.
			EXPECT_EQ(TypeAt(*sim, frameTmp ? 104 : 103, y), PT_DMND) << y;
		}
		EXPECT_EQ(ArmLength(*sim), 0);
		ExpectMapMatchesParticles(*sim);
	}
}

TEST_F(Pistons, ArmWearsTheBaseDecorationDarker)
{
	Piston p = MakePiston(*sim);
	sim->parts[p.left].dcolour = 0xC0FF2010;
	Trigger(*sim, PT_PSCN);
	Frames(*sim);
	// Must stop here on failure, because the next line reads the particle at 102 as the arm.
	ASSERT_EQ(ArmLength(*sim), 1);
	// The top byte C0 is kept and each colour channel drops by 60, stopping at zero: FF becomes
	// C3, while 20 and 10 become 00.
	EXPECT_EQ(sim->parts[ID(sim->pmap[100][102])].dcolour, 0xC0C30000u);
}

TEST(Repeller, PushesWhenWarmPullsWhenCold)
{
	const struct
	{
		float temp;
		// Velocity added per hit along each axis: a tenth of the temperature in °C, so 100 °C
		// gives 10 and -100 °C gives -10.
		float step;
	} cases[] = {{373.15f, 10.0f}, {173.15f, -10.0f}, {273.15f, 0.0f}};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.temp);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int rpel = Place(*sim, PT_RPEL, 100, 100);
		sim->parts[rpel].temp = c.temp;
		// Water on every pixel of its reach, so every try finds a particle.
		for (int rx = -10; rx <= 10; rx++)
			for (int ry = -10; ry <= 10; ry++)
				if (rx || ry)
					Place(*sim, PT_WATR, 100 + rx, 100 + ry);
		const int calls = 20;
		// Only the repeller is updated, so the water stays on its pixels and its velocity sums the
		// pushes it received.
		for (int k = 0; k < calls; k++)
			rules::Update(*sim, rpel);
		int hits = 0;
		for (int rx = -10; rx <= 10; rx++)
			for (int ry = -10; ry <= 10; ry++)
			{
				if (!rx && !ry)
					continue;
				const Particle &w = sim->parts[ID(sim->pmap[100 + ry][100 + rx])];
				// Along each axis the push points away from the repeller (towards it when cold).
				float nx = c.step ? w.vx / (c.step * isign((float)rx)) : 0.0f;
				// Turns velocity back into a number of hits: with step 10, a particle above the
				// repeller at vy -20 gives -20 / (10 * -1) = 2. A zero step skips the division.
				float ny = c.step ? w.vy / (c.step * isign((float)ry)) : 0.0f;
				if (!rx)
				{
					EXPECT_EQ(w.vx, 0.0f);
				}
				if (!ry)
				{
					EXPECT_EQ(w.vy, 0.0f);
				}
				// Off the axes both components must agree with this one count, so a diagonal hit
				// pushes equally along x and y.
				int times = (int)lroundf(rx ? nx : ny);
				if (rx)
				{
					EXPECT_NEAR(nx, (float)times, 1e-4);
				}
				if (ry)
				{
					EXPECT_NEAR(ny, (float)times, 1e-4);
				}
				// A negative count would mean a push in the wrong direction.
				EXPECT_GE(times, 0);
				hits += times;
			}
		// Eleven tries per update; a try that picks the repeller's own pixel does nothing.
		if (c.step)
		{
			// Twenty updates make 220 tries. The repeller's own pixel is one of 441, so about half
			// a try is lost on average and five is a generous margin.
			EXPECT_LE(hits, 11 * calls);
			EXPECT_GE(hits, 11 * calls - 5);
		}
	}
}

TEST(Repeller, ActsOnlyOnItsCtypeAndNeverOnSolids)
{
	const struct
	{
		const char *name;
		int ctype, neighbour;
		bool moved;
	} cases[] = {
		{"any loose particle", 0, PT_WATR, true},
		{"its own ctype", PT_WATR, PT_WATR, true},
		{"another ctype", PT_SAND, PT_WATR, false},
		{"a solid", 0, PT_DMND, false},
		{"a photon", 0, PT_PHOT, true},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int rpel = Place(*sim, PT_RPEL, 100, 100);
		sim->parts[rpel].temp = 373.15f;
		sim->parts[rpel].ctype = c.ctype;
		std::vector<int> around;
		for (int rx = -10; rx <= 10; rx++)
			for (int ry = -10; ry <= 10; ry++)
				if (rx || ry)
				{
					int n = Place(*sim, c.neighbour, 100 + rx, 100 + ry);
					// Photons are created already moving, so velocity is cleared to make any later
					// motion the repeller's doing.
					sim->parts[n].vx = sim->parts[n].vy = 0;
					around.push_back(n);
				}
		// One update is enough: all the neighbours are of one kind, so whichever pixels the tries
		// pick give the same answer.
		rules::Update(*sim, rpel);
		bool moved = false;
		for (int n : around)
			moved |= sim->parts[n].vx != 0.0f || sim->parts[n].vy != 0.0f;
		EXPECT_EQ(moved, c.moved);
	}
}

TEST_F(Pistons, ArmAndFrameGraphics)
{
	Renderer ren(nullptr, sim.get());
	const struct
	{
		const char *name;
		// Life 1 selects the arm, which loses 60 from red and green but keeps its blue. A frame's
		// tmp selects the non-sticky look, 30 brighter in all three channels.
		int type, life, tmp;
		int r, g, b;
	} cases[] = {
		{"piston base", PT_PSTN, 0, 0, 0xAA, 0x99, 0x99},
		{"piston arm", PT_PSTN, 1, 0, 0xAA - 60, 0x99 - 60, 0x99},
		{"sticky frame", PT_FRME, 0, 0, 0x99, 0x99, 0x88},
		{"non-sticky frame", PT_FRME, 0, 1, 0x99 + 30, 0x99 + 30, 0x88 + 30},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		Particle p = rules::Make(c.type, c.life, 0, c.tmp);
		rules::ExpectDrawn(rules::Draw(ren, p), {0, PixelMode::Flat, 255, c.r, c.g, c.b, 0, 0, 0, 0});
	}
}
