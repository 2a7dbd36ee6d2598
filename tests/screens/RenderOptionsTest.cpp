// The render options screen over a renderer: its check boxes follow the renderer's modes, each
// box and preset changes them, the number keys load presets, clicks on the field and Escape
// close it, and the tool tip fades in and out.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/RenderModes.h"
#include "graphics/Renderer.h"
#include "screens/local/render/RenderController.h"
#include "screens/local/render/RenderView.h"
#include "screens/ScreensTestSupport.h"
#include "simulation/Simulation.h"
#include "ui/Checkbox.h"
#include "ui/ControllerCallback.h"
#include "ui/UiTestSupport.h"

namespace
{

// The screen's boxes in the order it adds them, after its eleven preset buttons.
constexpr int PresetButtons = 11;
enum Box
{
	Effects, Fire, Glow, Blur, Blob, PointBox, Spark,
	AltAir, Pressure, Velocity, AirHeat, Warp, Effect, Persistent,
	Heat, Life, HGradient, Basic,
	BoxCount
};
const unsigned boxModes[BoxCount] = {
	0xFF00F270, 0x3F380, 0xF388, 0xF384, 0xF382, 0x400F381, 0x4F380,
	1, 2, 4, 8, 16, 64, 32,
	1, 2, 4, 8,
};

class RenderOptionsTest : public UiTest
{
protected:
	std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
	std::unique_ptr<Renderer> ren;
	std::unique_ptr<RenderController> controller;
	int exits = 0;

	void SetUp() override
	{
		UiTest::SetUp();
		ren = std::make_unique<Renderer>(graphics.get(), sim.get());
		controller = std::make_unique<RenderController>(ren.get(), new CountingCallback(&exits));
		engine.ShowWindow(controller->GetView());
	}
	void TearDown() override
	{
		controller.reset();
		UiTest::TearDown();
	}

	ui::Checkbox *BoxAt(Box box)
	{
		return dynamic_cast<ui::Checkbox *>(controller->GetView()->GetComponent(PresetButtons + box));
	}
	ui::Point Centre(Box box)
	{
		ui::Checkbox *b = BoxAt(box);
		return b->Position + ui::Point(8, 8);
	}
	void ClickBox(Box box)
	{
		ui::Point p = Centre(box);
		Click(p.X, p.Y);
	}
	// Every box shows the renderer's state.
	void ExpectBoxesFollowRenderer()
	{
		for (int b = 0; b < BoxCount; b++)
		{
			bool expected;
			if (b <= Spark)
				expected = (ren->renderMode & boxModes[b]) == boxModes[b];
			else if (b <= Persistent)
				expected = (ren->displayMode & boxModes[b]) == boxModes[b];
			else
				expected = ren->colourMode == boxModes[b];
			EXPECT_EQ(BoxAt((Box)b)->checked, expected) << "box " << b;
		}
	}
};

TEST_F(RenderOptionsTest, BoxesShowTheRenderersModesWhenOpened)
{
	ExpectBoxesFollowRenderer();
	RenderController other(ren.get(), nullptr);
	ren->AddDisplayMode(2);
	ren->SetColourMode(2);
	RenderController reopened(ren.get(), nullptr);
	EXPECT_TRUE(dynamic_cast<ui::Checkbox *>(reopened.GetView()->GetComponent(PresetButtons + Pressure))->checked);
	EXPECT_TRUE(dynamic_cast<ui::Checkbox *>(reopened.GetView()->GetComponent(PresetButtons + Life))->checked);
	EXPECT_FALSE(dynamic_cast<ui::Checkbox *>(reopened.GetView()->GetComponent(PresetButtons + Heat))->checked);
}

TEST_F(RenderOptionsTest, NumberKeysLoadPresets)
{
	struct KeyCase
	{
		int key;
		bool shift;
		int preset;
	};
	const KeyCase cases[] = {{'5', false, 5}, {'1', true, 10}, {'2', true, 2}, {'0', false, 0}, {'9', false, 9}};
	for (const KeyCase &c : cases)
	{
		Key(c.key, c.key, c.shift);
		const RenderPreset &preset = ren->renderModePresets[c.preset];
		Renderer expected(graphics.get(), sim.get());
		expected.SetRenderMode(preset.renderModes);
		expected.SetDisplayMode(preset.displayModes);
		EXPECT_EQ(ren->renderMode, expected.renderMode) << c.preset;
		EXPECT_EQ(ren->displayMode, expected.displayMode) << c.preset;
		EXPECT_EQ(ren->colourMode, preset.colourMode) << c.preset;
		ExpectBoxesFollowRenderer();
	}
	EXPECT_EQ(ren->renderModePresets[5].name, "Blob Display");
	EXPECT_FALSE(controller->HasExited);
}

TEST_F(RenderOptionsTest, PresetButtonsLoadTheirPresets)
{
	// The button at (380, 390) holds the life gradient preset.
	Click(390, 395);
	EXPECT_EQ(ren->colourMode, ren->renderModePresets[10].colourMode);
	ExpectBoxesFollowRenderer();
}

TEST_F(RenderOptionsTest, ColourBoxesHoldOneModeAtATime)
{
	ClickBox(Heat);
	EXPECT_EQ(ren->colourMode, 1u);
	ClickBox(Life);
	EXPECT_EQ(ren->colourMode, 2u);
	EXPECT_FALSE(BoxAt(Heat)->checked);
	EXPECT_TRUE(BoxAt(Life)->checked);
	ClickBox(Life);
	EXPECT_EQ(ren->colourMode, 0u);
	ExpectBoxesFollowRenderer();
}

TEST_F(RenderOptionsTest, RenderAndDisplayBoxesAddAndRemoveModes)
{
	ren->SetRenderMode({0x400F381});
	ren->SetDisplayMode({});
	controller->SetRenderMode(0x400F381); // refreshes the boxes
	ClickBox(Effects);
	EXPECT_EQ(ren->renderMode & 0xFF00F270u, 0xFF00F270u);
	// Every box whose mask lies inside the new word is checked with it.
	ExpectBoxesFollowRenderer();
	EXPECT_TRUE(BoxAt(Effects)->checked);
	ClickBox(Effects);
	EXPECT_FALSE(BoxAt(Effects)->checked);
	ExpectBoxesFollowRenderer();

	ClickBox(Pressure);
	EXPECT_EQ(ren->displayMode & 2u, 2u);
	// Another air display replaces it.
	ClickBox(Velocity);
	EXPECT_EQ(ren->displayMode & 6u, 4u);
	EXPECT_FALSE(BoxAt(Pressure)->checked);
	ClickBox(Velocity);
	EXPECT_EQ(ren->displayMode & 4u, 0u);
	ExpectBoxesFollowRenderer();
}

TEST_F(RenderOptionsTest, ClicksOnTheFieldAndEscapeClose)
{
	// Between the boxes in the panel: stays open.
	Click(125, 420);
	EXPECT_FALSE(controller->HasExited);
	Click(300, 200);
	EXPECT_TRUE(controller->HasExited);
	EXPECT_EQ(exits, 1);
	EXPECT_EQ(engine.GetWindow(), nullptr);

	controller = std::make_unique<RenderController>(ren.get(), nullptr);
	engine.ShowWindow(controller->GetView());
	Click(620, 400);
	EXPECT_TRUE(controller->HasExited);

	controller = std::make_unique<RenderController>(ren.get(), nullptr);
	engine.ShowWindow(controller->GetView());
	Key(27);
	EXPECT_TRUE(controller->HasExited);
	EXPECT_EQ(engine.GetWindow(), nullptr);
}

TEST_F(RenderOptionsTest, ToolTipFadesInAndOut)
{
	RenderView *view = controller->GetView();
	ui::Point p = Centre(Heat);
	Move(p.X, p.Y);
	// The hovered box reports its tip on every tick.
	for (int tick = 1; tick <= 3; tick++)
	{
		engine.Tick();
		EXPECT_EQ(view->GetToolTipPresence(), tick);
	}
	Move(125, 420);
	engine.Tick();
	EXPECT_EQ(view->GetToolTipPresence(), 2);
	engine.Tick();
	engine.Tick();
	engine.Tick();
	EXPECT_EQ(view->GetToolTipPresence(), 0);
	// Drawing the screen draws the field and the panel without touching anything else.
	engine.Draw();
}

} // namespace
