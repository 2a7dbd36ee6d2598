// The sample tool on the game model: the element, life rule or rendered colour under the cursor.
#include <gtest/gtest.h>

#include "game/GameModel.h"
#include "game/GameModelFixture.h"
#include "game/Tool.h"
#include "graphics/Renderer.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
// Uses the sample tool on a built game model and looks at what it changes there. Sample() applies
// the tool at a point and returns the tool in slot 0, which is still the previous one when nothing
// was picked. Tests therefore call Build() first and place their particles before sampling.
class SampleToolTest : public GameModelTest
{
protected:
	Tool *Sample(ui::Point at)
	{
		SampleTool sampler(model.get());
		sampler.Draw(model->GetSimulation(), nullptr, at);
		return model->GetActiveTool(0);
	}
};
}

TEST_F(SampleToolTest, PicksTheElementUnderTheCursorIntoTheLeftSlot)
{
	Build();
	Simulation *sim = model->GetSimulation();
	Place(*sim, PT_WATR, 100, 100);
	Place(*sim, PT_PHOT, 120, 100);
	EXPECT_EQ(Sample({100, 100})->GetIdentifier(), "DEFAULT_PT_WATR");
	EXPECT_EQ(Sample({120, 100})->GetIdentifier(), "DEFAULT_PT_PHOT");
	// Empty space and points off the field change nothing.
	EXPECT_EQ(Sample({300, 300})->GetIdentifier(), "DEFAULT_PT_PHOT");
	EXPECT_EQ(Sample({-5, 700})->GetIdentifier(), "DEFAULT_PT_PHOT");
}

TEST_F(SampleToolTest, PicksTheLifeToolOfTheParticlesRule)
{
	Build();
	Simulation *sim = model->GetSimulation();
	int i = sim->create_part(-1, 100, 100, PT_LIFE, 5);
	ASSERT_GE(i, 0);
	ASSERT_EQ(sim->parts[i].ctype, 5);
	Tool *picked = Sample({100, 100});
	// A life tool's number holds the rule above the element: rule 5 adds 5 * 512 = 2560 to
	// PT_LIFE.
	EXPECT_EQ(picked->toolID, PT_LIFE + 5 * 512);
	EXPECT_EQ(picked->GetIdentifier(), "DEFAULT_PT_LIFE_AMOE");
}

TEST_F(SampleToolTest, WhileTheColourSelectorShowsItPicksTheRenderedColour)
{
	Build();
	Simulation *sim = model->GetSimulation();
	Place(*sim, PT_WATR, 100, 100);
	Tool *before = model->GetActiveTool(0);
	model->SetColourSelectorVisibility(true);
	// Set by hand, as no frame is drawn here. Its bytes 0x12, 0x34 and 0x56 become red, green and
	// blue, with full alpha.
	model->GetRenderer()->sampleColour = 0x123456;
	Sample({100, 100});
	// In this mode the water under the cursor must not replace the active tool.
	EXPECT_EQ(model->GetActiveTool(0), before);
	EXPECT_EQ(model->GetColourSelectorColour(), ui::Colour(0x12, 0x34, 0x56, 255));
}
