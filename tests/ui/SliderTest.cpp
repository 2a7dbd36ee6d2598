// The slider: values from pointer positions, the action on each change, steps and value
// limits, and its drawing with and without a gradient.
#include "UiTestSupport.h"

#include "ui/Slider.h"

using ui::Point;
using ui::Slider;

namespace
{

// Drives a slider with pointer events and setters, then compares its value, the values its action
// heard and the pixels drawn. The recording action reads the value back from the sender, so it
// also shows that the value is already updated when the callback runs. The fixture's slider has 10
// steps over a 100 pixel track with 3 pixels of margin on each side.
class CountingSliderAction : public ui::SliderAction
{
public:
	std::vector<int> seen;
	void ValueChangedCallback(Slider *sender) override { seen.push_back(sender->GetValue()); }
};

class SliderTest : public UiWindowTest
{
protected:
	Slider *slider = nullptr;
	CountingSliderAction action;

	void SetUp() override
	{
		UiWindowTest::SetUp();
		slider = new Slider(Point(100, 100), Point(106, 20), 10);
		slider->SetActionCallback(&action);
		window->AddComponent(slider);
	}
};

// The value is (x - 3) / 100 x 10, cut down: 13 gives 1, but 12 gives 0.9 and so 0. Positions in
// the margins clamp to the ends. Successive values differ, so each click adds an entry.
TEST_F(SliderTest, ClickSetsTheValueUnderThePointer)
{
	const std::pair<int, int> cases[] = {{53, 5}, {3, 0}, {103, 10}, {0, 0}, {105, 10}, {13, 1}, {12, 0}};
	for (auto [x, value] : cases)
	{
		Click(100 + x, 110);
		EXPECT_EQ(slider->GetValue(), value) << x;
	}
	EXPECT_EQ(action.seen, std::vector<int>({5, 0, 10, 0, 10, 1, 0}));
}

// From tile x 14 to 15 the value stays 1, so the action must stay silent.
TEST_F(SliderTest, DraggingCallsTheActionOncePerStepCrossed)
{
	Move(110, 110);
	Press(110, 110); // 0
	Move(112, 110);  // still 0
	Move(114, 110);  // 1
	Move(115, 110);
	Move(124, 110);  // 2
	Release(124, 110);
	Move(160, 110);  // released: no longer follows
	EXPECT_EQ(action.seen, std::vector<int>({1, 2}));
	EXPECT_EQ(slider->GetValue(), 2);
}

TEST_F(SliderTest, StepsAndValueStayWithinTheirLimitsWithoutTheAction)
{
	slider->SetValue(15);
	EXPECT_EQ(slider->GetValue(), 10);
	slider->SetValue(-3);
	EXPECT_EQ(slider->GetValue(), 0);
	slider->SetValue(8);
	slider->SetSteps(4);
	// Fewer steps pull the value 8 down to the new maximum of 4.
	EXPECT_EQ(slider->GetValue(), 4);
	slider->SetSteps(-2);
	EXPECT_EQ(slider->GetSteps(), 0);
	EXPECT_EQ(slider->GetValue(), 0);
	EXPECT_TRUE(action.seen.empty());
}

TEST_F(SliderTest, WithoutColoursOnlyTheFrameAndHandleAreDrawn)
{
	slider->SetValue(5);
	engine.Draw();
	Graphics expected;
	expected.drawrect(103, 103, 100, 14, 255, 255, 255, 255);
	// Half of the track, 50, which puts the handle at x 151.
	int handle = (int)(100.0f / 10.0f * 5.0f);
	expected.fillrect(100 + handle + 1, 101, 4, 18, 20, 20, 20, 255);
	expected.drawrect(100 + handle + 1, 101, 4, 18, 200, 200, 200, 255);
	ExpectSameRegion(*graphics, expected, 95, 95, 215, 125);
}

TEST_F(SliderTest, TheGradientFillsTheBarBetweenItsColours)
{
	slider->SetColour(ui::Colour(0, 0, 0), ui::Colour(255, 0, 0));
	engine.Draw();
	EXPECT_EQ(At(105, 105), 0u);       // the first entry: the first colour
	EXPECT_EQ(PixG(At(150, 110)), 0);
	EXPECT_GT(PixR(At(150, 110)), 0);
	EXPECT_GT(PixR(At(200, 114)), PixR(At(150, 114)));
	EXPECT_EQ(At(201, 110), 0u);        // past the gradient's last column
	EXPECT_EQ(At(202, 110), 0xFFFFFFu); // the frame's right side
}

TEST_F(SliderTest, ZeroStepsBehavesAsOneStep)
{
	Slider zero(Point(0, 0), Point(106, 20), 0);
	zero.SetActionCallback(&action);
	// Called directly because this slider is in no window; x 103 is the track's end.
	zero.OnMouseClick(103, 5, 1);
	EXPECT_EQ(zero.GetValue(), 1);
	zero.SetValue(0);
	engine.g->Clear();
	zero.Draw(Point(10, 10)); // no division by zero
	EXPECT_EQ(At(50, 13), 0xFFFFFFu);
}

}
