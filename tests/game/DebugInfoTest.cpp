// The debug overlays: what each draws over the game window, how the particle stepper walks the
// particle pass, and that the controller runs only the overlays whose bit is set.
#include "GameViewFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "game/DebugInfo.h"
#include "game/GameModel.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{
constexpr int KeyLeftShift = 304, KeyLeftAlt = 308;

// Runs the game view with the simulation paused and the intro gone, and adds helpers that read
// back pixels and log entries. Clearing the frame before an overlay draws lets the tests expect
// exact colours over black.
class DebugInfoTest : public GameViewFixture
{
protected:
	void SetUp() override
	{
		GameViewFixture::SetUp();
		Model()->SetPaused(true);
		engine.onKeyPress('x', 'x', false, false, false);
		// The cap of 60 frames keeps the wait finite if the intro ticks never reach zero.
		for (int i = 0; i < 60 && view->GetIntroTicks(); i++)
			Frame();
	}

	GameModel *Model() { return controller->GetModel(); }
	Simulation *Sim() { return controller->GetSimulation(); }

	void ClearFrame() { std::memset(graphics->frame, 0, sizeof(pixel) * Graphics::FrameWidth * Graphics::FrameHeight); }

	// The pixels of the rectangle (x, y, w, h) in a frame.
	static std::vector<pixel> Region(const Graphics &g, int x, int y, int w, int h)
	{
		std::vector<pixel> out;
		for (int j = y; j < y + h; j++)
			for (int i = x; i < x + w; i++)
				out.push_back(g.frame[j * Graphics::FrameWidth + i] & 0xFFFFFF);
		return out;
	}

	static pixel Rgb(int r, int g, int b) { return (pixel)(r << 16 | g << 8 | b); }

	// The newest entries of the game's log, newest first.
	std::vector<std::string> LogSince(size_t before)
	{
		// The log has its newest entry at the front, so the new ones are the first size - before.
		// Adding before to i, instead of subtracting it from the unsigned size, gives an empty
		// list even if the log has shrunk.
		std::deque<std::string> log = Model()->GetLog();
		std::vector<std::string> out;
		for (size_t i = 0; i + before < log.size(); i++)
			out.push_back(log[i]);
		return out;
	}
};

TEST_F(DebugInfoTest, TheParticleMapLightsUsedSlotsAndCrossesTheLastOne)
{
	struct Case
	{
		int particles;
		// Where the two lines of the cross meet. Slots lie 612 to a row, so slot 699 is at x 699 %
		// 612 = 87 and y 699 / 612 = 1; 235008 is 612 x 384, one pixel per slot. The text gives
		// the last used slot's number, hence 699 for 700 particles.
		int crossX, crossY;
		const char *text;
	};
	const Case cases[] = {
		{0, 0, 0, "0/235008 (0.00%)"},
		// Slots 0 to 699: all of row 0 and row 1 up to x 87.
		{700, 87, 1, "699/235008 (0.30%)"},
	};
	for (const Case &c : cases)
	{
		// The map shows slots, not positions, so the field is emptied first and each new particle
		// must land in slot k.
		Sim()->clear_sim();
		for (int k = 0; k < c.particles; k++)
			ASSERT_EQ(Sim()->create_part(-1, 100 + k % 350, 250 + k / 350, PT_DUST), k);
		DebugParts overlay(1, Sim());
		ClearFrame();
		overlay.Draw();

		const pixel green = Rgb(0, 255, 120);
		int a = c.crossX, b = c.crossY;
		EXPECT_EQ(Pixel(400, b), green) << c.text;
		EXPECT_EQ(Pixel(a, 300), green) << c.text;
		EXPECT_EQ(Pixel(a, 383), green) << c.text;
		// The centre takes red at alpha 220 on the green, the side neighbours red at alpha 120.
		EXPECT_EQ(Pixel(a, b), Rgb(219, 255, 162)) << c.text;
		// Light is added and cut off at 255: red gains 255 * 220 / 256 = 219 in the centre and 255
		// * 120 / 256 = 119 beside it. Both cases expect the same centre although slot 0 is empty
		// and slot 699 is used, so the solid line replaces the slot's white.
		EXPECT_EQ(Pixel(a + 1, b), Rgb(119, 255, 142)) << c.text;
		EXPECT_EQ(Pixel(a, b + 1), Rgb(119, 255, 142)) << c.text;
		if (c.particles)
		{
			EXPECT_EQ(Pixel(300, 0), Rgb(179, 179, 179)) << "a used slot adds white at alpha 180";
			EXPECT_EQ(Pixel(300, 2), 0u) << "slot 1524 is empty";
			EXPECT_EQ(Pixel(a + 1, b + 1), 0u) << "slot 700 is empty";
			EXPECT_EQ(Pixel(a - 1, b - 1), Rgb(179, 179, 179)) << "slot 86 is used";
		}

		// The text on its dark box, as the font draws it, over the cross's vertical line.
		Graphics expected;
		std::memset(expected.frame, 0, sizeof(pixel) * Graphics::FrameWidth * Graphics::FrameHeight);
		// The line has to be drawn before the box, which at alpha 180 lets it show through.
		// Drawing the expected text with the same calls avoids spelling out the font's pixels
		// here.
		expected.draw_line(a, 0, a, 384, 0, 255, 120, 255);
		int w = Graphics::textwidth(c.text);
		expected.fillrect(7, 358, w + 5, 14, 0, 0, 0, 180);
		expected.drawtext(10, 362, c.text, 255, 255, 255, 255);
		EXPECT_EQ(Region(*graphics, 7, 358, w + 5, 14), Region(expected, 7, 358, w + 5, 14)) << c.text;
	}
}

TEST_F(DebugInfoTest, ThePopulationScaleFollowsTheLargestCountSlowly)
{
	ElementPopulationDebug overlay(2, Sim());
	// With all other counts at zero, dust alone sets the largest count.
	std::memset(Sim()->elementCount, 0, sizeof(Sim()->elementCount));
	Sim()->elementCount[PT_DUST] = 200;
	overlay.Draw();
	EXPECT_FLOAT_EQ(overlay.maxAverage, 255.0f) << "no element above 255 keeps the scale";

	Sim()->elementCount[PT_DUST] = 10000;
	overlay.Draw();
	// Each draw closes 1.5% of the gap to the largest count: 9745 * 0.015 = 146.175 takes the
	// scale from 255 to 401.175, and the next draw goes on from there to about 545.16.
	EXPECT_FLOAT_EQ(overlay.maxAverage, 255.0f + (10000 - 255) * 0.015f);
	overlay.Draw();
	EXPECT_FLOAT_EQ(overlay.maxAverage, 401.175f + (10000 - 401.175f) * 0.015f);
}

TEST_F(DebugInfoTest, EachEnabledElementHasABarOverItsKeyLine)
{
	int enabled = 0;
	// The x of each enabled element's column, one pixel apart from 10 on in order of type.
	// Disabled elements take no column and keep 0, which is what the assertions below rule out.
	int column[ElementSlots] = {};
	for (int t = 0; t < ElementSlots; t++)
		if (Sim()->elements[t].Enabled)
			column[t] = 10 + enabled++;
	ASSERT_GT(column[PT_WATR], 0);
	ASSERT_GT(column[PT_STNE], 0);

	ElementPopulationDebug overlay(2, Sim());
	std::memset(Sim()->elementCount, 0, sizeof(Sim()->elementCount));
	Sim()->elementCount[PT_WATR] = 100;
	Sim()->elementCount[PT_DUST] = 1000; // beyond the scale
	ClearFrame();
	overlay.Draw();
	// The scale has moved from 255 towards 1000 already: 266.175.
	ASSERT_FLOAT_EQ(overlay.maxAverage, 266.175f);

	uint32_t water = Sim()->elements[PT_WATR].Colour, dust = Sim()->elements[PT_DUST].Colour;
	int x = column[PT_WATR]; // 255 / 266.175 x 100 - 0.5: 95 pixels
	EXPECT_EQ(Pixel(x, 377), water);
	EXPECT_EQ(Pixel(x, 376), water);
	EXPECT_EQ(Pixel(x, 375), 0u);
	EXPECT_EQ(Pixel(x, 374), water) << "the bar's foot";
	// The top is 374 - 95 = 279. Row 278 stays dark between bar and cap, and the cap's two rows
	// are white added at alpha 180: 255 * 180 / 256 = 179.
	EXPECT_EQ(Pixel(x, 279), water) << "the bar's top";
	EXPECT_EQ(Pixel(x, 278), 0u);
	EXPECT_EQ(Pixel(x, 277), Rgb(179, 179, 179)) << "the white cap";
	EXPECT_EQ(Pixel(x, 276), Rgb(179, 179, 179));
	EXPECT_EQ(Pixel(x, 275), 0u);

	x = column[PT_DUST];
	// A count of 1000 is beyond the scale, so the bar stops at 374 - 256 = 118, and three dots on
	// every second row above it show the overflow.
	EXPECT_EQ(Pixel(x, 118), dust) << "a full bar of 256 pixels";
	EXPECT_EQ(Pixel(x, 374), dust);
	EXPECT_EQ(Pixel(x, 117), 0u);
	for (int y : {115, 113, 111})
		EXPECT_EQ(Pixel(x, y), dust) << "the dot at " << y;
	EXPECT_EQ(Pixel(x, 114), 0u);

	// An element without particles shows only its key line.
	x = column[PT_STNE];
	EXPECT_EQ(Pixel(x, 376), Sim()->elements[PT_STNE].Colour);
	for (int y = 111; y < 376; y++)
		ASSERT_EQ(Pixel(x, y), 0u) << y;

	// The scale's labels stand right of the last column.
	Graphics expected;
	std::memset(expected.frame, 0, sizeof(pixel) * Graphics::FrameWidth * Graphics::FrameHeight);
	// Top, middle and foot of the scale: 266.175 is shown as 266, and half of it, about 133.09, as
	// 133.
	expected.drawtext(15 + enabled, 114, "266", 255, 255, 255, 255);
	expected.drawtext(15 + enabled, 242, "133", 255, 255, 255, 255);
	expected.drawtext(15 + enabled, 369, "0", 255, 255, 255, 255);
	EXPECT_EQ(Region(*graphics, 15 + enabled, 100, 40, 284), Region(expected, 15 + enabled, 100, 40, 284));
	EXPECT_EQ(Pixel(5 + enabled + Graphics::textwidth("266") + 20, 200), 0u);
}

TEST_F(DebugInfoTest, TheLineOverlayMeasuresALineBeingDragged)
{
	// One expected text. Its left edge is x less widthShare2 halves of the text's width, less
	// extra: {100, 90, 2, 2} ends 2 pixels left of x 100, and {150, 90, 1, 0} is centred on 150.
	struct Label
	{
		int x, y; // before subtracting the text's width times widthShare
		int widthShare2; // 0: none, 2: the whole width, 1: half of it
		int extra;       // subtracted after the width
		const char *text;
	};
	struct Case
	{
		ui::Point a, b;
		Label labels[4];
	};
	// Dragging down and right puts the end point's label 3 pixels right of and below it; dragging
	// up and left swaps the sides of the two labels. The line's height is written 3 pixels above
	// the middle of its y range: (100 + 150) / 2 - 3 = 122.
	const Case cases[] = {
		{{100, 100}, {200, 150},
			{{203, 153, 0, 0, "200 x 150"}, {100, 90, 2, 2, "100 x 100"}, {150, 90, 1, 0, "100"}, {100, 122, 2, 2, "50"}}},
		{{300, 200}, {250, 120},
			{{250, 110, 2, 3, "250 x 120"}, {303, 203, 0, 0, "300 x 200"}, {275, 203, 1, 0, "50"}, {303, 157, 0, 0, "80"}}},
	};
	for (const Case &c : cases)
	{
		// Shift held at the press makes the drag a line. The button stays down until the overlay
		// has drawn, since it shows nothing once the line is finished.
		engine.onKeyPress(KeyLeftShift, 0, true, false, false);
		engine.onMouseMove(c.a.X, c.a.Y);
		engine.onMouseClick(c.a.X, c.a.Y, 1);
		engine.onMouseMove(c.b.X, c.b.Y);
		ASSERT_EQ(view->GetDrawMode(), GameView::LineMode);

		DebugLines overlay(4, view, controller.get());
		ClearFrame();
		overlay.Draw();

		Graphics expected;
		std::memset(expected.frame, 0, sizeof(pixel) * Graphics::FrameWidth * Graphics::FrameHeight);
		for (int y : {c.a.Y, c.b.Y})
			expected.draw_line(0, y, 612, y, 255, 255, 255, 120);
		for (int x : {c.a.X, c.b.X})
			expected.draw_line(x, 0, x, 384, 255, 255, 255, 120);
		for (const Label &l : c.labels)
		{
			int w = Graphics::textwidth(l.text);
			int x = l.x - (l.widthShare2 == 2 ? w : l.widthShare2 == 1 ? w / 2 : 0) - l.extra;
			expected.drawtext_outline(x, l.y, l.text, 255, 255, 255, 200);
		}
		EXPECT_EQ(Region(*graphics, 0, 0, Graphics::FrameWidth, Graphics::FrameHeight),
			Region(expected, 0, 0, Graphics::FrameWidth, Graphics::FrameHeight))
			<< c.a.X << "," << c.a.Y << " to " << c.b.X << "," << c.b.Y;

		engine.onMouseUnclick(c.b.X, c.b.Y, 1);
		engine.onKeyRelease(KeyLeftShift, 0, false, false, false);
		ClearFrame();
		overlay.Draw();
		EXPECT_EQ(Region(*graphics, 0, 0, 612, 384), std::vector<pixel>(612 * 384, 0)) << "nothing once the line is drawn";
	}
}

TEST_F(DebugInfoTest, AltFWalksTheParticlePassOneParticleAtATime)
{
	ParticleDebug overlay(8, Sim(), Model());
	Model()->SetPaused(false);
	size_t before = Model()->GetLog().size();
	// The three flags are shift, ctrl and alt. A false return means that the overlay has taken the
	// key.
	EXPECT_FALSE(overlay.KeyPress('f', 'f', false, false, true, ui::Point(0, 0)));
	EXPECT_TRUE(Sim()->paused) << "the key pauses the game";
	EXPECT_TRUE(LogSince(before).empty()) << "an empty field logs nothing";

	for (int k = 0; k < 3; k++)
		Sim()->create_part(-1, 100 + 10 * k, 100, PT_DUST);
	Frame();
	Particle first = Sim()->parts[0], second = Sim()->parts[1];
	EXPECT_FALSE(overlay.KeyPress('f', 'f', false, false, true, ui::Point(0, 0)));
	// debugCurrentParticle is the next slot to update, and 0 means that no pass is under way.
	EXPECT_EQ(Sim()->debugCurrentParticle, 1);
	EXPECT_NE(Sim()->parts[0].vy, first.vy) << "particle #0 fell";
	EXPECT_EQ(Sim()->parts[1].vy, second.vy) << "particle #1 waits";
	EXPECT_EQ(Sim()->parts[1].y, second.y);

	overlay.KeyPress('f', 'f', false, false, true, ui::Point(0, 0));
	overlay.KeyPress('f', 'f', false, false, true, ui::Point(0, 0));
	EXPECT_EQ(Sim()->debugCurrentParticle, 3);
	// Slots 0 to 2 are done, so this press finds none left, ends the pass and goes back to 0. It
	// logs a line of its own, which makes four lines for three particles.
	overlay.KeyPress('f', 'f', false, false, true, ui::Point(0, 0));
	EXPECT_EQ(Sim()->debugCurrentParticle, 0) << "a new frame begins";
	EXPECT_EQ(LogSince(before), (std::vector<std::string>{"End of particles reached, updated sim", "Updated particle #2",
		"Updated particle #1", "Updated particle #0"}));
}

TEST_F(DebugInfoTest, ShiftFUpdatesUpToTheParticleUnderTheCursor)
{
	ParticleDebug overlay(8, Sim(), Model());
	for (int k = 0; k < 4; k++)
		Sim()->create_part(-1, 100 + 10 * k, 100, PT_DUST);
	Frame();
	size_t before = Model()->GetLog().size();
	// The cursor is on the particle at x 100 + 10 * 2 = 120, slot 2, so slots 0 to 2 are updated
	// and 3 is next.
	EXPECT_FALSE(overlay.KeyPress('f', 'f', true, false, false, ui::Point(120, 100)));
	EXPECT_EQ(Sim()->debugCurrentParticle, 3);
	// Over empty space, or a particle already updated, the pass runs to its end.
	EXPECT_FALSE(overlay.KeyPress('f', 'f', true, false, false, ui::Point(900, -5)));
	EXPECT_EQ(Sim()->debugCurrentParticle, 0);
	EXPECT_EQ(LogSince(before),
		(std::vector<std::string>{"Updated particles from #3 to end, updated sim", "Updated particles #0 through #2"}));
}

TEST_F(DebugInfoTest, PlainFStepsAFrameOrFinishesThePassUnderWay)
{
	ParticleDebug overlay(8, Sim(), Model());
	for (int k = 0; k < 3; k++)
		Sim()->create_part(-1, 100 + 10 * k, 100, PT_DUST);
	Frame();
	// Cleared so that the 1 below can come from the key alone. With no pass under way F just
	// requests a frame; after Alt+F has begun one, it finishes that pass at once and leaves
	// frameStep at 0.
	Sim()->frameStep = 0;
	EXPECT_FALSE(overlay.KeyPress('f', 'f', false, false, false, ui::Point(0, 0)));
	EXPECT_EQ(Sim()->frameStep, 1) << "one whole frame on the next tick";
	Sim()->frameStep = 0;

	overlay.KeyPress('f', 'f', false, false, true, ui::Point(0, 0));
	ASSERT_EQ(Sim()->debugCurrentParticle, 1);
	size_t before = Model()->GetLog().size();
	EXPECT_FALSE(overlay.KeyPress('f', 'f', false, false, false, ui::Point(0, 0)));
	EXPECT_EQ(Sim()->debugCurrentParticle, 0);
	EXPECT_EQ(Sim()->frameStep, 0);
	EXPECT_EQ(LogSince(before), (std::vector<std::string>{"Updated particles from #1 to end, updated sim"}));

	// Ctrl only pauses; other keys pass straight on.
	Model()->SetPaused(false);
	EXPECT_TRUE(overlay.KeyPress('f', 'f', false, true, false, ui::Point(0, 0)));
	EXPECT_TRUE(Sim()->paused);
	Model()->SetPaused(false);
	EXPECT_TRUE(overlay.KeyPress('g', 'g', false, false, true, ui::Point(0, 0)));
	EXPECT_FALSE(Sim()->paused);
}

TEST_F(DebugInfoTest, OnlyTheOverlaysWhoseBitIsSetDrawAndSeeKeys)
{
	EXPECT_EQ(controller->GetDebugFlags(), 0u) << "all overlays start inactive";
	Sim()->create_part(-1, 100, 100, PT_DUST);
	Frame();
	engine.onKeyPress('f', 'f', false, false, true);
	EXPECT_EQ(Sim()->debugCurrentParticle, 0) << "the stepper is not asked";
	// The only particle is in slot 0, so the cross's horizontal line would run along row 0.
	EXPECT_NE(Pixel(400, 0), Rgb(0, 255, 120));

	// These are the bits that the tests above give to the particle map and the stepper. The key
	// now goes through the engine and the controller instead of straight to the overlay.
	controller->SetDebugFlags(1 | 8);
	Frame();
	EXPECT_EQ(Pixel(400, 0), Rgb(0, 255, 120)) << "the particle map's cross, drawn after the window";
	engine.onKeyPress('f', 'f', false, false, true);
	EXPECT_EQ(Sim()->debugCurrentParticle, 1);
	EXPECT_EQ(Model()->GetLog().front(), "Updated particle #0");
}
}
