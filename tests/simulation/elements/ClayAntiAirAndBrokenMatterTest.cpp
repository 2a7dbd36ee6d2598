// Clay dust, anti-air, broken electronics, broken metal and the velocity-coloured dust GRAV:
// the zovuzis with rules of their own, and the colours the zovuzis are drawn in.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RuleHarness.h"
#include "simulation/ElementIds.h"

using namespace rules;

namespace
{
class ClayAntiAirAndBrokenMatterTest : public ElementWorld
{
};

// Anti-air.

TEST_F(ClayAntiAirAndBrokenMatterTest, ColdFlameSpreadsThroughAntiAir)
{
	// A ceiling for the rising dust to gather under.
	Block(*sim, PT_DMND, 250, 197, 350, 200);
	Block(*sim, PT_ANAR, 290, 201, 310, 206);
	int anar = CountOf(*sim, PT_ANAR);
	Place(*sim, PT_HFLM, 300, 207);
	Frames(*sim, 300);
	// One flame is enough: each anti-air grain it takes becomes a new flame.
	EXPECT_LT(CountOf(*sim, PT_ANAR), anar / 10);
}

TEST_F(ClayAntiAirAndBrokenMatterTest, AntiAirTouchingColdFlameBecomesColdFlame)
{
	int anar = Place(*sim, PT_ANAR, X, Y);
	int a = Place(*sim, PT_HFLM, X - 1, Y + 1);
	int b = Place(*sim, PT_HFLM, X + 1, Y);
	sim->parts[a].temp = sim->parts[b].temp = 100.0f;
	for (int k = 0; k < 50 && sim->parts[anar].type == PT_ANAR; k++)
		EXPECT_EQ(rules::Update(*sim, anar), 0);
	ASSERT_EQ(sim->parts[anar].type, PT_HFLM);
	EXPECT_EQ(sim->parts[anar].temp, 0.0f);
	EXPECT_GE(sim->parts[anar].life, 50);
	EXPECT_LT(sim->parts[anar].life, 200);
	// Each flame that took it (one or both) was chilled to 0 K and drew off half a unit of pressure.
	int took = (sim->parts[a].temp == 0.0f) + (sim->parts[b].temp == 0.0f);
	EXPECT_GE(took, 1);
	EXPECT_EQ(sim->pressure[CY][CX], -0.5f * took);
}

// Broken electronics and broken metal.

TEST_F(ClayAntiAirAndBrokenMatterTest, SparkedBrokenElectronicsHeatUpUnderPressure)
{
	struct Case
	{
		const char *name;
		int life;
		float pressure;
		float heat;
	};
	const Case cases[] = {
		{"sparked under pressure", 4, 20.0f, 2.5f},
		{"not sparked", 0, 20.0f, 0.0f},
		{"pressure too low", 4, 10.0f, 0.0f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		int brec = Place(*sim, PT_BREC, X, Y);
		sim->parts[brec].life = c.life;
		sim->pressure[CY][CX] = c.pressure;
		EXPECT_EQ(rules::Update(*sim, brec), 0);
		EXPECT_EQ(sim->parts[brec].temp, 295.15f + c.heat);
		EXPECT_EQ(sim->parts[brec].type, PT_BREC);
	}
}

TEST_F(ClayAntiAirAndBrokenMatterTest, VeryHotCompressedBrokenElectronicsTurnIntoExot)
{
	int brec = Place(*sim, PT_BREC, X, Y);
	sim->pressure[CY][CX] = 40.0f;
	int updates = 0;
	while (sim->parts[brec].type == PT_BREC && updates < 5000)
	{
		sim->parts[brec].life = 4;
		sim->parts[brec].temp = 9500.0f;
		EXPECT_EQ(rules::Update(*sim, brec), 0);
		updates++;
	}
	EXPECT_EQ(sim->parts[brec].type, PT_EXOT);
	EXPECT_EQ(sim->parts[brec].life, 1000);
	// It is still heated in the update that changed it.
	EXPECT_EQ(sim->parts[brec].temp, 9505.0f);
}

TEST_F(ClayAntiAirAndBrokenMatterTest, HotBrokenMetalAndBrokenElectronicsMakeThermite)
{
	struct Case
	{
		float temp;
		bool reacts;
	};
	for (Case c : {Case{600.0f, true}, Case{1200.0f, true}, Case{523.15f, false}})
	{
		SCOPED_TRACE(c.temp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int brmt = Place(*sim, PT_BRMT, X, Y);
		int brec = Place(*sim, PT_BREC, X, Y + 1);
		sim->parts[brmt].temp = c.temp;
		for (int k = 0; k < 50000 && sim->parts[brmt].type == PT_BRMT && sim->parts[brec].type == PT_BREC; k++)
			EXPECT_EQ(rules::Update(*sim, brmt), 0);
		// One of the two becomes thermite in its own slot.
		EXPECT_EQ((sim->parts[brmt].type == PT_THRM) + (sim->parts[brec].type == PT_THRM), c.reacts ? 1 : 0);
	}
}

// Clay.

TEST_F(ClayAntiAirAndBrokenMatterTest, ClayAndNitroglycerinMakeTnt)
{
	int clst = Place(*sim, PT_CLST, X, Y);
	int nitr = Place(*sim, PT_NITR, X + 2, Y - 2);
	EXPECT_EQ(rules::Update(*sim, clst), 0);
	EXPECT_EQ(sim->parts[clst].type, PT_BANG);
	EXPECT_EQ(sim->parts[nitr].type, PT_BANG);
}

TEST_F(ClayAntiAirAndBrokenMatterTest, ClayAndWaterSetIntoSolidPaste)
{
	int clst = Place(*sim, PT_CLST, X, Y);
	int water = Place(*sim, PT_WATR, X - 2, Y + 1);
	for (int k = 0; k < 20000 && sim->parts[clst].type == PT_CLST; k++)
		EXPECT_EQ(rules::Update(*sim, clst), 0);
	EXPECT_EQ(sim->parts[clst].type, PT_PSTS);
	EXPECT_EQ(sim->parts[water].type, 0);
}

TEST_F(ClayAntiAirAndBrokenMatterTest, ClayClumpsTowardsClayMoreStronglyWhenCold)
{
	struct Case
	{
		float temp, pull;
	};
	const Case cases[] = {{100.0f, 0.05f}, {195.0f, 0.015f}, {295.0f, 0.01f}, {349.0f, 0.01f}, {350.0f, 0.005f}};
	for (Case c : cases)
	{
		SCOPED_TRACE(c.temp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int clst = Place(*sim, PT_CLST, X, Y);
		Place(*sim, PT_CLST, X + 2, Y + 1);
		Place(*sim, PT_CLST, X + 1, Y - 1);
		sim->parts[clst].temp = c.temp;
		rules::Update(*sim, clst);
		EXPECT_FLOAT_EQ(sim->parts[clst].vx, 3 * c.pull);
		EXPECT_FLOAT_EQ(sim->parts[clst].vy, 0.0f);
	}
}

// GRAV.

TEST_F(ClayAntiAirAndBrokenMatterTest, MovingGravDustFlashesNowAndThen)
{
	int moving = Place(*sim, PT_GRAV, X, Y);
	int resting = Place(*sim, PT_GRAV, X + 10, Y);
	bool flashed = false;
	for (int k = 0; k < 20000 && !flashed; k++)
	{
		sim->parts[moving].vx = 0.3f;
		sim->parts[moving].vy = 0.1f;
		rules::Update(*sim, moving);
		rules::Update(*sim, resting);
		flashed = sim->parts[moving].life != 0;
	}
	EXPECT_TRUE(flashed);
	EXPECT_EQ(sim->parts[moving].life, 48);
	EXPECT_EQ(sim->parts[resting].life, 0);
}

// Graphics.

TEST_F(ClayAntiAirAndBrokenMatterTest, ZovuziGraphicsGiveTheirColours)
{
	Renderer ren(nullptr, sim.get());
	struct Case
	{
		const char *name;
		int tick;
		Particle part;
		int pixelMode, cola, colr, colg, colb, firea, firer, fireg, fireb;
	};
	auto grav = [](float vx, float vy, int life) {
		Particle p = Make(PT_GRAV, life);
		p.vx = vx;
		p.vy = vy;
		return p;
	};
	const Case cases[] = {
		// CLST 0xE4A4A4 in one of seven shades.
		{"darkest clay", 0, Make(PT_CLST, 0, 0, 0), 0x1, 255, 0xE4 - 80, 0xA4 - 80, 0xA4 - 80, 0, 0, 0, 0},
		{"middle clay", 0, Make(PT_CLST, 0, 0, 5), 0x1, 255, 0xE4, 0xA4, 0xA4, 0, 0, 0, 0},
		{"lightest clay", 0, Make(PT_CLST, 0, 0, 6), 0x1, 255, 0xE4 + 16, 0xA4 + 16, 0xA4 + 16, 0, 0, 0, 0},
		// GRAV: grey 20 plus the colour cycle by direction of motion.
		{"resting grav", 0, grav(0, 0, 0), 0x80, 255, 20, 20, 20, 0, 0, 0, 0},
		{"grav moving right", 0, grav(1, 0, 0), 0x80, 255, 80, 20, 80, 0, 0, 0, 0},
		{"grav moving right and up", 10, grav(0.5f, -1, 0), 0x80, 255, 65, 35, 65, 0, 0, 0, 0},
		{"grav moving left and down", 10, grav(-2, 1.5f, 0), 0x80, 255, 135, 195, 115, 0, 0, 0, 0},
		{"fractions are dropped", 10, grav(0.25f, 0.3f, 0), 0x80, 255, 35, 37, 47, 0, 0, 0, 0},
		{"flashing grav", 0, grav(0, 0, 10), 0x100A8, 100, 20, 20, 20, 100, 60, 60, 60},
		{"flashing grav moving", 0, grav(1, 0, 48), 0x100A8, 252, 80, 20, 80, 252, 240, 60, 240},
		{"fire colour saturates", 10, grav(-2, 1.5f, 1), 0x100A8, 64, 135, 195, 115, 64, 255, 255, 255},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->currentTick = c.tick;
		Particle p = c.part;
		Drawn d = Draw(ren, p);
		ExpectDrawn(d, {0, c.pixelMode, c.cola, c.colr, c.colg, c.colb, c.firea, c.firer, c.fireg, c.fireb});
	}
}

TEST_F(ClayAntiAirAndBrokenMatterTest, GravColoursCycleWithTheFrameCounter)
{
	Renderer ren(nullptr, sim.get());
	Particle p = Make(PT_GRAV);
	p.vx = 1;
	// Moving right, red and blue follow |tick % 120 - 60| and green is half a cycle behind.
	for (int tick : {0, 30, 60, 90, 120, 150})
	{
		SCOPED_TRACE(tick);
		sim->currentTick = tick;
		Drawn d = Draw(ren, p);
		int r1 = std::abs(tick % 120 - 60);
		EXPECT_EQ(d.colr, 20 + r1);
		EXPECT_EQ(d.colg, 20 + (60 - r1));
		EXPECT_EQ(d.colb, 20 + r1);
	}
}

TEST_F(ClayAntiAirAndBrokenMatterTest, PlainZovuzisUseTheirElementColour)
{
	// DUST has no hook at all; the others draw through the default rule, flat in their colour.
	EXPECT_EQ(sim->elements[PT_DUST].Graphics, nullptr);
	Renderer ren(nullptr, sim.get());
	for (int t : {PT_DYST, PT_CNCT, PT_BGLA, PT_ANAR, PT_BREC, PT_BRMT, PT_FRZZ})
	{
		SCOPED_TRACE(sim->elements[t].Name);
		Particle p = Make(t);
		Drawn d = Draw(ren, p);
		EXPECT_NE(d.result, 0);
		EXPECT_EQ(d.pixelMode, 0x1);
		EXPECT_EQ((uint32_t)((d.colr << 16) | (d.colg << 8) | d.colb), sim->elements[t].Colour);
	}
}
}  // namespace
