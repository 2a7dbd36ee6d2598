// Cloners (CLNE, BCLN), the converter CONV, the holes and voids (BHOL, VOID, NBHL, NWHL) and
// the eraser's icon; the plain-looking specials (DMND, WHOL, NONE) drawn in their colours.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "graphics/VideoBuffer.h"
#include "simulation/ElementCommon.h"
#include "simulation/Gravity.h"
#include "simulation/TestWorld.h"
#include "simulation/elements/NONE.h"
#include "simulation/elements/RuleHarness.h"

namespace
{
// Places element t at (x, y) and enters it in the map, as the frame rebuild would for a stick
// figure (creation leaves figures out of the map).
int PlaceMapped(Simulation &sim, int t, int x, int y)
{
	int i = sim.create_part(-3, x, y, t);
	if (i >= 0)
		sim.pmap[y][x] = PMAP(i, t);
	return i;
}

class Cloners : public rules::ElementWorld
{
};
} // namespace

TEST_F(Cloners, LearnTheLastTouchingElementInScanOrder)
{
	const struct
	{
		const char *what;
		int left, right;  // at (x - 1, y) and (x + 1, y)
		int learned;
	} cases[] = {
		{"water left, sand right", PT_WATR, PT_SAND, PT_SAND},
		{"sand left, water right", PT_SAND, PT_WATR, PT_WATR},
		{"another cloner is never learned", PT_WATR, PT_BCLN, PT_WATR},
		{"nor a figure", PT_STKM, 0, 0},
		{"nor a powered cloner", PT_PCLN, PT_PBCN, 0},
	};
	for (int cloner : {PT_CLNE, PT_BCLN})
		for (const auto &c : cases)
		{
			sim->rng.Seed(1);
			sim = NewWorld();
			int i = Place(*sim, cloner, 100, 100);
			if (c.left)
				PlaceMapped(*sim, c.left, 99, 100);
			if (c.right)
				PlaceMapped(*sim, c.right, 101, 100);
			EXPECT_EQ(rules::Update(*sim, i), 0);
			EXPECT_EQ(sim->parts[i].ctype, c.learned) << c.what << " (element " << cloner << ")";
		}
}

TEST_F(Cloners, CloneEmitsOneParticleAtARandomNeighbour)
{
	int i = Place(*sim, PT_CLNE, 100, 100);
	sim->parts[i].ctype = PT_SAND;
	int emitted = 0;
	for (int n = 0; n < 40; n++)
	{
		int before = CountOf(*sim, PT_SAND);
		rules::Update(*sim, i);
		int after = CountOf(*sim, PT_SAND);
		// One grain, or none when the chosen pixel is taken.
		EXPECT_LE(after - before, 1);
		emitted += after - before;
	}
	// In time all eight neighbours fill up; nothing lands farther away.
	EXPECT_EQ(emitted, 8);
	for (int k = 0; k <= sim->lastActiveIndex; k++)
		if (sim->parts[k].type == PT_SAND)
		{
			EXPECT_LE(abs(rules::PixelOf(sim->parts[k].x) - 100), 1);
			EXPECT_LE(abs(rules::PixelOf(sim->parts[k].y) - 100), 1);
		}
	EXPECT_EQ(sim->parts[i].ctype, PT_SAND);
}

TEST_F(Cloners, CloneFillsTheWorldBelowItFrameByFrame)
{
	int i = Place(*sim, PT_CLNE, 300, 100);
	Place(*sim, PT_WATR, 299, 100);
	Frames(*sim, 60);
	EXPECT_EQ(sim->parts[i].type, PT_CLNE);
	EXPECT_EQ(sim->parts[i].ctype, PT_WATR);
	EXPECT_GT(CountOf(*sim, PT_WATR), 30);
}

TEST_F(Cloners, LightningIsClonedNowAndThen)
{
	int i = Place(*sim, PT_CLNE, 100, 100);
	sim->parts[i].ctype = PT_LIGH;
	int bolts = 0;
	for (int n = 0; n < 300; n++)
	{
		rules::Update(*sim, i);
		for (int k = 0; k <= sim->lastActiveIndex; k++)
			if (sim->parts[k].type == PT_LIGH)
			{
				bolts++;
				sim->kill_part(k);
			}
	}
	// About one update in thirty.
	EXPECT_GT(bolts, 2);
	EXPECT_LT(bolts, 25);
}

TEST_F(Cloners, LifeAndLavaKeepWhatTheyCarry)
{
	const struct
	{
		const char *what;
		int ctype, tmp;
		int emitted;       // element expected below the cloner
		int emittedCtype;  // its ctype
		int ctypeAfter;    // the cloner's ctype afterwards
	} cases[] = {
		{"life keeps its rule", PT_LIFE, 5, PT_LIFE, 5, PT_LIFE},
		{"lava molten from stone", PT_LAVA, PT_STNE, PT_LAVA, PT_STNE, PT_LAVA},
		{"lava from water is plain lava", PT_LAVA, PT_WATR, PT_LAVA, 0, PT_LAVA},
		{"an unknown life rule is learned again", PT_LIFE, 24, PT_DUST, 0, PT_DUST},
		{"a disabled element is learned again", 146, 0, PT_DUST, 0, PT_DUST},
	};
	for (const auto &c : cases)
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		int i = Place(*sim, PT_CLNE, 100, 100);
		sim->parts[i].ctype = c.ctype;
		sim->parts[i].tmp = c.tmp;
		// Dust fills the square but the pixel below, so an emission lands there.
		for (int dx = -1; dx <= 1; dx++)
			for (int dy = -1; dy <= 1; dy++)
				if ((dx || dy) && !(dx == 0 && dy == 1))
					Place(*sim, PT_DUST, 100 + dx, 100 + dy);
		for (int n = 0; n < 40 && !TypeAt(*sim, 100, 101); n++)
			rules::Update(*sim, i);
		int below = sim->pmap[101][100];
		ASSERT_EQ(TYP(below), c.emitted) << c.what;
		EXPECT_EQ(sim->parts[ID(below)].ctype, c.emittedCtype) << c.what;
		EXPECT_EQ(sim->parts[i].ctype, c.ctypeAfter) << c.what;
	}
}

TEST_F(Cloners, BreakableCloneBreaksAboveFourPressureAndDriftsWithTheAir)
{
	const struct
	{
		float pressure;
		bool breaks;
	} cases[] = {
		{3.0f, false},
		{4.0f, false},
		{4.01f, true},
		{5.0f, true},
	};
	for (const auto &c : cases)
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		int i = Place(*sim, PT_BCLN, 100, 100);
		sim->pressure[100 / CellSize][100 / CellSize] = c.pressure;
		sim->velocityX[100 / CellSize][100 / CellSize] = 2.0f;
		sim->velocityY[100 / CellSize][100 / CellSize] = -1.0f;
		rules::Update(*sim, i);
		if (!c.breaks)
		{
			EXPECT_EQ(sim->parts[i].life, 0) << c.pressure;
			EXPECT_EQ(sim->parts[i].vx, 0.0f) << c.pressure;
			continue;
		}
		EXPECT_GE(sim->parts[i].life, 80) << c.pressure;
		EXPECT_LE(sim->parts[i].life, 119) << c.pressure;
		EXPECT_FLOAT_EQ(sim->parts[i].vx, 0.2f) << c.pressure;
		EXPECT_FLOAT_EQ(sim->parts[i].vy, -0.1f) << c.pressure;
		// The countdown runs on its own once started.
		int life = sim->parts[i].life;
		sim->pressure[100 / CellSize][100 / CellSize] = 0;
		rules::Update(*sim, i);
		EXPECT_EQ(sim->parts[i].life, life) << c.pressure;
	}
}

TEST_F(Cloners, BrokenCloneDisappearsWhenItsCountdownEnds)
{
	// A cloner walled in by diamond so that it cannot drift away.
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
			if (dx || dy)
				Place(*sim, PT_DMND, 200 + dx, 200 + dy);
	int i = Place(*sim, PT_BCLN, 200, 200);
	sim->parts[i].life = 5;
	Frames(*sim, 4);
	EXPECT_EQ(sim->parts[i].type, PT_BCLN);
	Frames(*sim, 1);
	EXPECT_EQ(sim->parts[i].type, 0);
}

TEST(Converter, TurnsItsNeighboursIntoWhatItLearned)
{
	const struct
	{
		const char *what;
		int tmp;  // restriction, 0 for none
		int sandAfter, stoneAfter, diamondAfter, converterAfter;
	} cases[] = {
		{"everything but diamond and converters", 0, PT_WATR, PT_WATR, PT_DMND, PT_CONV},
		{"only sand", PT_SAND, PT_WATR, PT_STNE, PT_DMND, PT_CONV},
		{"a disabled restriction converts everything", 146, PT_WATR, PT_WATR, PT_DMND, PT_CONV},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = Place(*sim, PT_CONV, 100, 100);
		sim->parts[i].ctype = PT_WATR;
		sim->parts[i].tmp = c.tmp;
		int sand = Place(*sim, PT_SAND, 99, 99);
		int stone = Place(*sim, PT_STNE, 101, 101);
		int diamond = Place(*sim, PT_DMND, 99, 101);
		int other = Place(*sim, PT_CONV, 101, 99);
		int water = Place(*sim, PT_WATR, 100, 101);
		float waterTemp = sim->parts[water].temp = 350.0f;
		EXPECT_EQ(rules::Update(*sim, i), 0);
		EXPECT_EQ(sim->parts[sand].type, c.sandAfter) << c.what;
		EXPECT_EQ(sim->parts[stone].type, c.stoneAfter) << c.what;
		EXPECT_EQ(sim->parts[diamond].type, c.diamondAfter) << c.what;
		EXPECT_EQ(sim->parts[other].type, c.converterAfter) << c.what;
		// Water is already water: left as it was, not re-created.
		EXPECT_FLOAT_EQ(sim->parts[water].temp, waterTemp) << c.what;
		EXPECT_EQ(sim->parts[i].type, PT_CONV) << c.what;
		EXPECT_EQ(TypeAt(*sim, 99, 99), c.sandAfter) << c.what;
	}
}

TEST(Converter, LearnsAndPassesOnALifeRule)
{
	const struct
	{
		const char *what;
		int touching;
		int touchingCtype;
		int learned;
	} cases[] = {
		{"sand", PT_SAND, 0, PT_SAND},
		{"life with its rule", PT_LIFE, 3, (3 << 9) + PT_LIFE},
		{"a cloner is not learned", PT_CLNE, 0, 0},
		{"another converter is not learned", PT_CONV, 0, 0},
		{"a figure is not learned", PT_STKM2, 0, 0},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = Place(*sim, PT_CONV, 100, 100);
		int o = PlaceMapped(*sim, c.touching, 101, 100);
		ASSERT_GE(o, 0) << c.what;
		sim->parts[o].ctype = c.touchingCtype;
		rules::Update(*sim, i);
		EXPECT_EQ(sim->parts[i].ctype, c.learned) << c.what;
	}

	// Having learned life of rule 3, it converts sand into life of that rule.
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int i = Place(*sim, PT_CONV, 100, 100);
	sim->parts[i].ctype = (3 << 9) + PT_LIFE;
	int sand = Place(*sim, PT_SAND, 100, 99);
	rules::Update(*sim, i);
	EXPECT_EQ(sim->parts[sand].type, PT_LIFE);
	EXPECT_EQ(sim->parts[sand].ctype, 3);
	// A rule index of 24 or more is nothing to convert into: the converter learns again.
	sim->parts[i].ctype = (24 << 9) + PT_LIFE;
	int dust = Place(*sim, PT_DUST, 99, 100);
	rules::Update(*sim, i);
	EXPECT_EQ(sim->parts[dust].type, PT_DUST);
	EXPECT_EQ(sim->parts[i].ctype, (3 << 9) + PT_LIFE);
}

TEST(Holes, VacuumSwallowsWhatFallsInAndHeatsUp)
{
	for (int legacy : {0, 1})
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		sim->legacyEnable = legacy;
		// Three rows deep, since a falling grain may step over a pixel.
		int hole[3];
		for (int k = 0; k < 3; k++)
			hole[k] = Place(*sim, PT_BHOL, 100, 150 + k);
		int sand = Place(*sim, PT_SAND, 100, 140);
		sim->parts[sand].temp = 500.0f;
		Frames(*sim, 30);
		EXPECT_EQ(sim->parts[sand].type, 0) << "legacy " << legacy;
		// The hole takes in half the grain's heat (and shares it out among its own particles).
		float total = 0;
		for (int h : hole)
		{
			EXPECT_EQ(sim->parts[h].type, PT_BHOL);
			total += sim->parts[h].temp;
		}
		EXPECT_NEAR(total, 3 * 365.15f + (legacy ? 0.0f : 250.0f), 0.01f) << "legacy " << legacy;
	}
}

TEST(Holes, VoidSwallowsByItsFilter)
{
	const struct
	{
		const char *what;
		int ctype, tmp;
		bool sandSwallowed, waterSwallowed;
	} cases[] = {
		{"everything", 0, 0, true, true},
		{"only water", PT_WATR, 0, false, true},
		{"everything but water", PT_WATR, 1, true, false},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		// Two void floors, sand falling on one and water on the other; three rows deep, since
		// a falling particle may step over a pixel.
		for (int x = 95; x <= 105; x++)
			for (int y = 150; y <= 152; y++)
				for (int left : {0, 100})
				{
					int v = Place(*sim, PT_VOID, x + left, y);
					sim->parts[v].ctype = c.ctype;
					sim->parts[v].tmp = c.tmp;
				}
		int sand = Place(*sim, PT_SAND, 100, 145);
		int water = Place(*sim, PT_WATR, 200, 145);
		Frames(*sim, 20);
		EXPECT_EQ(sim->parts[sand].type == 0, c.sandSwallowed) << c.what;
		EXPECT_EQ(sim->parts[water].type == 0, c.waterSwallowed) << c.what;
	}
}

TEST(Holes, NewtonianHolesAddOrTakeMassEachFrame)
{
	const struct
	{
		const char *what;
		int t1, tmp1;
		int t2, tmp2;  // a second hole in the same cell, 0 for none
		float mass;
	} cases[] = {
		{"black hole", PT_NBHL, 0, 0, 0, 0.1f},
		{"two black holes", PT_NBHL, 0, PT_NBHL, 0, 0.2f},
		{"tmp sets the mass", PT_NBHL, 2000, 0, 0, 2.0f},
		{"small tmp is held at 0.1", PT_NBHL, 5, 0, 0, 0.1f},
		{"large tmp is held at 51.2", PT_NBHL, 100000, 0, 0, 51.2f},
		{"white hole", PT_NWHL, 0, 0, 0, -0.1f},
		{"white hole of tmp 2000", PT_NWHL, 2000, 0, 0, -2.0f},
		{"black and white cancel", PT_NBHL, 700, PT_NWHL, 700, 0.0f},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		int a = Place(*sim, c.t1, 100, 100);
		sim->parts[a].tmp = c.tmp1;
		if (c.t2)
		{
			int b = Place(*sim, c.t2, 101, 101);
			sim->parts[b].tmp = c.tmp2;
		}
		sim->UpdateParticles(0, ParticleCapacity);
		EXPECT_FLOAT_EQ(sim->gravMass[25][25], c.mass) << c.what;
		EXPECT_EQ(sim->gravMass[25][26], 0.0f) << c.what;
	}
}

TEST(Holes, WithNewtonianGravityBlackHolesPullAndWhiteHolesPush)
{
	for (int t : {PT_NBHL, PT_NWHL})
	{
		auto sim = NewWorld();
		Place(*sim, t, 302, 202);  // cell (75, 50)
		ASSERT_TRUE(sim->grav->start_grav_async());
		bool seen = false;
		for (int frame = 0; frame < 20000 && !seen; frame++)
		{
			Frames(*sim);
			seen = sim->gravX[50][76] != 0.0f;
			if (!seen)
				std::this_thread::sleep_for(std::chrono::microseconds(200));
		}
		ASSERT_TRUE(seen) << t;
		// Right of the hole: pulled back left by a black hole, pushed on right by a white one.
		if (t == PT_NBHL)
		{
			EXPECT_LT(sim->gravX[50][76], 0.0f);
			EXPECT_GT(sim->gravX[50][74], 0.0f);
			EXPECT_LT(sim->gravY[51][75], 0.0f);
		}
		else
		{
			EXPECT_GT(sim->gravX[50][76], 0.0f);
			EXPECT_LT(sim->gravX[50][74], 0.0f);
			EXPECT_GT(sim->gravY[51][75], 0.0f);
		}
		sim->grav->stop_grav_async();
	}
}

TEST(Eraser, IconIsARedCross)
{
	const struct
	{
		int width, height;
	} sizes[] = {{26, 14}, {30, 18}, {12, 12}, {11, 14}, {16, 5}, {4, 4}};
	for (const auto &s : sizes)
	{
		std::unique_ptr<VideoBuffer> icon(Element_NONE::iconGen(0, s.width, s.height));
		ASSERT_NE(icon, nullptr);
		ASSERT_EQ(icon->width, s.width);
		ASSERT_EQ(icon->height, s.height);
		// Expected: row k - 6 holds columns k, k + 1, 25 - k and 26 - k for k = 9 up to
		// 4 + (width - 4) / 2, when the icon is at least 12 wide.
		std::vector<pixel> expected((size_t)s.width * s.height, 0);
		if (s.width >= 12)
			for (int k = 9; k <= 4 + (s.width - 4) / 2; k++)
				for (int column : {k, k + 1, 25 - k, 26 - k})
				{
					int row = k - 6;
					if (column >= 0 && column < s.width && row < s.height)
						expected[(size_t)row * s.width + column] = 0xFE0000;
				}
		for (int y = 0; y < s.height; y++)
			for (int x = 0; x < s.width; x++)
				EXPECT_EQ(icon->pixels[y * s.width + x], expected[(size_t)y * s.width + x])
					<< s.width << " x " << s.height << " at " << x << ", " << y;
	}
}

TEST(Eraser, MenuSizedIconCoversRowsThreeToNine)
{
	std::unique_ptr<VideoBuffer> icon(Element_NONE::iconGen(7, 26, 14));
	const char *rows[14] = {
		"..........................",
		"..........................",
		"..........................",
		".........##.....##........",
		"..........##...##.........",
		"...........##.##..........",
		"............###...........",
		"............###...........",
		"...........##.##..........",
		"..........##...##.........",
		"..........................",
		"..........................",
		"..........................",
		"..........................",
	};
	for (int y = 0; y < 14; y++)
		for (int x = 0; x < 26; x++)
			EXPECT_EQ(icon->pixels[y * 26 + x], rows[y][x] == '#' ? 0xFE0000u : 0u) << x << ", " << y;
}

TEST(Specials, GraphicsGiveEachElementItsColour)
{
	const struct
	{
		int t;
		int pixelMode;
		int a, r, g, b;
	} cases[] = {
		{PT_CLNE, PixelMode::Flat, 255, 0xFF, 0xD0, 0x10},
		{PT_BCLN, PixelMode::Flat, 255, 0xFF, 0xD0, 0x40},
		{PT_CONV, PixelMode::Flat, 255, 0x0A, 0xAB, 0x0A},
		{PT_DMND, PixelMode::Flat, 255, 0xCC, 0xFF, 0xFF},
		{PT_BHOL, PixelMode::Flat, 255, 0x30, 0x30, 0x30},
		{PT_VOID, PixelMode::Flat, 255, 0x79, 0x0B, 0x0B},
		{PT_WHOL, PixelMode::Flat, 255, 0xEF, 0xEF, 0xEF},
		{PT_NBHL, PixelMode::Flat, 255, 0x20, 0x20, 0x20},
		{PT_NWHL, PixelMode::Flat, 255, 0xFF, 0xFF, 0xFF},
		{PT_NONE, PixelMode::Flat, 255, 0x00, 0x00, 0x00},
		{PT_STKM, PixelMode::Figure, 0, 0, 0, 0},
		{PT_STKM2, PixelMode::Figure, 0, 0, 0, 0},
		{PT_FIGH, PixelMode::Figure, 0, 0, 0, 0},
	};
	auto sim = NewWorld();
	Renderer ren(nullptr, sim.get());
	for (const auto &c : cases)
	{
		Particle p = rules::Make(c.t, 50, PT_WATR, 3);
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_NE(d.result, 0) << c.t;
		EXPECT_EQ(d.pixelMode, c.pixelMode) << c.t;
		EXPECT_EQ(d.cola, c.a) << c.t;
		EXPECT_EQ(d.colr, c.r) << c.t;
		EXPECT_EQ(d.colg, c.g) << c.t;
		EXPECT_EQ(d.colb, c.b) << c.t;
		EXPECT_EQ(d.firea, 0) << c.t;
	}
}
