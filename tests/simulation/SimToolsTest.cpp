// Simulation tools: the tool table, each tool's effect on a particle and on the air and gravity
// grids, and applying tools at a point, under a brush, along a line and over a box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "simulation/Brush.h"
#include "simulation/SimTool.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
enum ToolIndex
{
	Heat,
	Cool,
	AirTool,
	Vac,
	PGrv,
	NGrv,
	Mix,
	Cycl,
};
}

TEST(SimTools, TableHoldsTheEightToolsInOrder)
{
	struct Row
	{
		const char *identifier, *name;
		int colour;
		const char *description;
	};
	const Row rows[] = {
		{"DEFAULT_TOOL_HEAT", "HEAT", 0xFFDD00, "Heats the targeted element."},
		{"DEFAULT_TOOL_COOL", "COOL", 0x00DDFF, "Cools the targeted element."},
		{"DEFAULT_TOOL_AIR", "AIR", 0xFFFFFF, "Air, creates airflow and pressure."},
		{"DEFAULT_TOOL_VAC", "VAC", 0x303030, "Vacuum, reduces air pressure."},
		{"DEFAULT_TOOL_PGRV", "PGRV", 0xCCCCFF, "Creates a short-lasting gravity well."},
		{"DEFAULT_TOOL_NGRV", "NGRV", 0xAACCFF, "Creates a short-lasting negative gravity well."},
		{"DEFAULT_TOOL_MIX", "MIX", 0xFFD090, "Mixes particles."},
		{"DEFAULT_TOOL_CYCL", "CYCL", 0x132F5B, "Cyclone, produces swirling air currents"},
	};
	std::vector<SimTool *> tools = GetTools();
	ASSERT_EQ(tools.size(), 8u);
	for (size_t i = 0; i < tools.size(); i++)
	{
		EXPECT_STREQ(tools[i]->Identifier, rows[i].identifier) << i;
		EXPECT_STREQ(tools[i]->Name, rows[i].name) << i;
		EXPECT_EQ(tools[i]->Colour, rows[i].colour) << i;
		EXPECT_STREQ(tools[i]->Description, rows[i].description) << i;
		delete tools[i];
	}
	// The base tool does nothing.
	SimTool base;
	EXPECT_STREQ(base.Identifier, "DEFAULT_TOOL_INVALID");
	EXPECT_STREQ(base.Description, "NULL Tool, does NOTHING");
	EXPECT_EQ(base.Perform(nullptr, nullptr, 0, 0, 0, 0, 1.0f), 0);

	auto sim = NewWorld();
	ASSERT_EQ(sim->tools.size(), 8u);
	EXPECT_STREQ(sim->tools[Cycl]->Identifier, "DEFAULT_TOOL_CYCL");
}

TEST(SimTools, HeatAndCoolChangeTemperatureWithinLimits)
{
	struct Case
	{
		int t, tool;
		float before, strength, after;
	};
	const Case cases[] = {
		{PT_WATR, Heat, 300.0f, 1.0f, 302.0f},
		{PT_WATR, Heat, 300.0f, 10.0f, 320.0f},
		{PT_PUMP, Heat, 300.0f, 1.0f, 300.1f},
		{PT_GPMP, Cool, 300.0f, 1.0f, 299.9f},
		{PT_WATR, Heat, 9999.0f, 1.0f, 9999.0f},
		{PT_WATR, Heat, 9998.5f, 1.0f, 9999.0f},
		{PT_WATR, Cool, 300.0f, 0.1f, 299.8f},
		{PT_WATR, Cool, 1.0f, 1.0f, 0.0f},
		{PT_PHOT, Heat, 300.0f, 1.0f, 302.0f},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		int i = Place(*sim, c.t, 100, 100);
		sim->parts[i].temp = c.before;
		EXPECT_EQ(sim->Tool(100, 100, c.tool, 100, 100, c.strength), 1) << c.t;
		EXPECT_FLOAT_EQ(sim->parts[i].temp, c.after) << c.t << " " << c.before;
	}
	auto empty = NewWorld();
	EXPECT_EQ(empty->Tool(100, 100, Heat, 100, 100, 1.0f), 0);
	EXPECT_EQ(empty->Tool(100, 100, Cool, 100, 100, 1.0f), 0);
}

TEST(SimTools, AirAndVacuumChangeTheCellsPressure)
{
	auto sim = NewWorld();
	// All sixteen pixels of cell (2, 2), with and without particles.
	Place(*sim, PT_DMND, 9, 9);
	sim->ToolBox(8, 8, 11, 11, AirTool, 2.0f);
	// Sixteen float additions: close to, not exactly, the product.
	EXPECT_NEAR(sim->pressure[2][2], 16 * 0.05f * 2.0f, 1e-5);
	EXPECT_EQ(sim->pressure[2][3], 0.0f);
	sim->ToolBox(8, 8, 11, 11, Vac, 1.0f);
	EXPECT_NEAR(sim->pressure[2][2], 0.8f, 1e-5);

	sim->pressure[5][5] = 255.99f;
	sim->Tool(20, 20, AirTool, 20, 20, 10.0f);
	EXPECT_EQ(sim->pressure[5][5], 256.0f);
	sim->pressure[5][5] = -255.99f;
	sim->Tool(20, 20, Vac, 20, 20, 10.0f);
	EXPECT_EQ(sim->pressure[5][5], -256.0f);
}

TEST(SimTools, GravityWellsSetTheCellsMass)
{
	auto sim = NewWorld();
	Brush brush({1, 1});
	sim->ToolBrush(41, 41, PGrv, &brush, 2.0f);
	EXPECT_EQ(sim->gravMass[10][10], 10.0f);  // set, not summed over the nine pixels
	sim->ToolBrush(41, 41, PGrv, &brush, 2.0f);
	EXPECT_EQ(sim->gravMass[10][10], 10.0f);
	sim->Tool(80, 80, NGrv, 80, 80, 0.5f);
	EXPECT_EQ(sim->gravMass[20][20], -2.5f);
}

TEST(SimTools, MixSwapsLooseParticlesOfTheSameStateOnly)
{
	auto sim = NewWorld();
	// Alternating water and oil, with a column of stone in the middle.
	for (int y = 100; y < 110; y++)
		for (int x = 100; x < 110; x++)
			Place(*sim, x == 105 ? PT_STNE : ((x + y) % 2 ? PT_WATR : PT_OIL), x, y);
	sim->rng.Seed(7);
	int swaps = 0;
	for (int n = 0; n < 20000; n++)
		swaps += sim->Tool(102 + n % 3, 100 + n % 10, Mix, 0, 0, 9.0f);
	EXPECT_GT(swaps, 0);
	int water = 0;
	for (int y = 100; y < 110; y++)
		for (int x = 100; x < 110; x++)
		{
			int r = sim->pmap[y][x];
			ASSERT_NE(r, 0);
			const Particle &p = sim->parts[ID(r)];
			// Every map entry names a particle that now sits at that pixel.
			EXPECT_EQ((int)p.x, x);
			EXPECT_EQ((int)p.y, y);
			EXPECT_EQ(p.type, TYP(r));
			if (x == 105)
			{
				EXPECT_EQ(p.type, PT_STNE);
			}
			if (p.type == PT_WATR)
				water++;
		}
	EXPECT_EQ(water, 45);

	// Too weak to reach anywhere.
	auto weak = NewWorld();
	Place(*weak, PT_WATR, 100, 100);
	Place(*weak, PT_OIL, 101, 100);
	sim->rng.Seed(1);
	for (int n = 0; n < 2000; n++)
		EXPECT_EQ(weak->Tool(100, 100, Mix, 0, 0, 0.005f), 0);
	EXPECT_EQ(weak->Tool(100, 100, Mix, 0, 0, -1.0f), 0);
}

TEST(SimTools, CycloneTurnsTheAirAroundTheCentreOncePerCell)
{
	auto sim = NewWorld();
	// Left of the centre: the push is at right angles to the line, here straight up.
	EXPECT_EQ(sim->Tool(40, 40, Cycl, 50, 40, 16.0f), 1);
	EXPECT_NEAR(sim->velocityY[10][10], -1.0f, 1e-5);
	EXPECT_NEAR(sim->velocityX[10][10], -std::cos(1.57), 1e-6);
	// Only pixels on the cell grid act.
	EXPECT_EQ(sim->Tool(41, 40, Cycl, 50, 40, 16.0f), 1);
	Brush dot({0, 0});
	sim->ToolBrush(45, 45, Cycl, &dot, 16.0f);
	EXPECT_EQ(sim->velocityY[11][11], 0.0f);
	EXPECT_NEAR(sim->velocityY[10][10], -1.0f, 1e-5);

	sim->velocityX[0][0] = 255.9f;
	sim->Tool(0, 0, Cycl, 0, 100, 16.0f);  // centre below: pushes towards +x
	EXPECT_EQ(sim->velocityX[0][0], 256.0f);
}

TEST(SimTools, ToolsByBrushLineAndBoxWithBadArguments)
{
	auto sim = NewWorld();
	int i = Place(*sim, PT_WATR, 100, 100);
	sim->parts[i].temp = 300.0f;
	EXPECT_EQ(sim->Tool(100, 100, -1, 100, 100, 1.0f), 0);
	EXPECT_EQ(sim->Tool(100, 100, 8, 100, 100, 1.0f), 0);
	EXPECT_EQ(sim->Tool(-1, 100, AirTool, 100, 100, 1.0f), 0);
	EXPECT_EQ(sim->ToolBrush(100, 100, Heat, nullptr, 1.0f), 0);
	sim->ToolLine(90, 100, 110, 100, Heat, nullptr, 1.0f);
	sim->ToolBox(100, 100, 100, 100, 42, 1.0f);
	EXPECT_EQ(sim->parts[i].temp, 300.0f);

	// A one-pixel line heats every pixel it passes once.
	Brush dot({0, 0});
	sim->ToolLine(90, 100, 110, 100, Heat, &dot, 1.0f);
	EXPECT_FLOAT_EQ(sim->parts[i].temp, 302.0f);
	// A 3 x 3 brush over it heats it once per call.
	Brush square({1, 1});
	EXPECT_EQ(sim->ToolBrush(101, 101, Heat, &square, 1.0f), 0);
	EXPECT_FLOAT_EQ(sim->parts[i].temp, 304.0f);
	// A brush reaching past the field edge is clipped.
	sim->ToolBrush(0, 0, AirTool, &square, 1.0f);
	EXPECT_FLOAT_EQ(sim->pressure[0][0], 4 * 0.05f);
	// A box far bigger than the field is clipped to it.
	sim->ToolBox(-1000, -1000, 5000, 5000, Vac, 1.0f);
	EXPECT_NEAR(sim->pressure[95][152], -16 * 0.05f, 1e-5);
}
