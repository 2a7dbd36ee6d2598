// The sign tool: which sign a release lands on.
#include <gtest/gtest.h>

#include "game/Tool.h"
#include "graphics/Graphics.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

TEST(SignTool, FindsTheSignWhoseBoxHoldsThePointStrictly)
{
	auto sim = NewWorld();
	sim->signs.push_back(sign("abc", 100, 100, sign::Left));
	int w = Graphics::textwidth("abc") + 5;
	// The box spans x 100 to 100 + w and y 82 to 97; its border belongs to no sign.
	EXPECT_EQ(SignTool::SignAt(sim.get(), {101, 83}), 0);
	EXPECT_EQ(SignTool::SignAt(sim.get(), {100 + w - 1, 96}), 0);
	EXPECT_EQ(SignTool::SignAt(sim.get(), {100, 90}), -1);
	EXPECT_EQ(SignTool::SignAt(sim.get(), {100 + w, 90}), -1);
	EXPECT_EQ(SignTool::SignAt(sim.get(), {105, 82}), -1);
	EXPECT_EQ(SignTool::SignAt(sim.get(), {105, 97}), -1);
	// Near the top edge the box hangs below the anchor.
	sim->signs.push_back(sign("abc", 300, 10, sign::Left));
	EXPECT_EQ(SignTool::SignAt(sim.get(), {305, 20}), 1);
}

TEST(SignTool, OverlappingSignsGiveTheEarlierOne)
{
	auto sim = NewWorld();
	sim->signs.push_back(sign("first", 100, 100, sign::Middle));
	sim->signs.push_back(sign("second", 102, 100, sign::Middle));
	EXPECT_EQ(SignTool::SignAt(sim.get(), {101, 90}), 0);
	EXPECT_EQ(SignTool::SignAt(sim.get(), {0, 0}), -1);
}
