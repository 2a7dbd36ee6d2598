// Progress bars and spinners: the stored progress, the filled columns of a bar for a share and
// for the wrapping block, the status text's shade, and the spinner's spokes and turning.
#include "UiTestSupport.h"

#include "ui/ProgressBar.h"
#include "ui/Spinner.h"

#include <cmath>

using ui::Point;

namespace
{

constexpr pixel Yellow = 0xFFD820; // the bar colour
constexpr pixel Background = 0x102030;

class ProgressBarTest : public UiTest
{
protected:
	void SetUp() override
	{
		UiTest::SetUp();
		graphics->fillrect(0, 0, Graphics::FrameWidth, Graphics::FrameHeight, 0x10, 0x20, 0x30, 255);
	}
	// Which of the bar area's columns, on its middle row, are filled.
	std::vector<bool> FilledColumns(int left, int row, int width) const
	{
		std::vector<bool> filled;
		for (int x = left; x < left + width; x++)
			filled.push_back(At(x, row) == Yellow);
		return filled;
	}
	static std::vector<bool> Runs(std::vector<std::pair<int, int>> ranges, int width)
	{
		std::vector<bool> filled(width, false);
		for (auto range : ranges)
			for (int x = range.first; x < range.second; x++)
				filled[x] = true;
		return filled;
	}
	// Counts pixels of one colour inside a rectangle.
	int Count(int left, int top, int width, int height, pixel colour) const
	{
		int count = 0;
		for (int y = top; y < top + height; y++)
			for (int x = left; x < left + width; x++)
				count += At(x, y) == colour;
		return count;
	}
};

TEST_F(ProgressBarTest, ProgressIsCappedAt100AndKeepsValuesBelowZero)
{
	ui::ProgressBar bar(Point(0, 0), Point(104, 20), 250, "status");
	EXPECT_EQ(bar.GetProgress(), 100);
	EXPECT_EQ(bar.GetStatus(), "status");
	bar.SetProgress(-5);
	EXPECT_EQ(bar.GetProgress(), -5);
	bar.SetProgress(37);
	EXPECT_EQ(bar.GetProgress(), 37);
}

TEST_F(ProgressBarTest, FillsTheShareOfItsAreaOrNothing)
{
	struct Case
	{
		int progress;
		int filled;
	};
	// A 104-pixel bar has a 100-pixel area.
	for (Case c : {Case{50, 50}, Case{100, 100}, Case{250, 100}, Case{1, 1}, Case{0, 0}, Case{-5, 0}})
	{
		SetUp();
		ui::ProgressBar bar(Point(0, 0), Point(104, 20), c.progress, "");
		bar.Draw(Point(10, 30));
		EXPECT_EQ(FilledColumns(12, 40, 100), Runs({{0, c.filled}}, 100)) << c.progress;
		// The area's rows are 32 to 47; the outline stays white.
		EXPECT_EQ(Count(12, 32, 100, 16, Yellow), 16 * c.filled) << c.progress;
		EXPECT_EQ(At(10, 30), 0xFFFFFFu);
		EXPECT_EQ(At(113, 49), 0xFFFFFFu);
	}
}

TEST_F(ProgressBarTest, AnOpenEndedBarDrawsA40PixelBlockThatWrapsAtTheEnd)
{
	struct Case
	{
		float position;
		std::vector<std::pair<int, int>> runs;
	};
	// Index 100 is the gap column before the right outline; a block that reaches the end of the
	// area covers it too.
	for (const Case &c : {Case{0, {{0, 40}}}, Case{30, {{30, 70}}}, Case{60, {{60, 100}}}, Case{61, {{61, 101}}},
			 Case{80, {{80, 101}, {0, 19}}}, Case{100, {{100, 101}, {0, 39}}}})
	{
		SetUp();
		ui::ProgressBar bar(Point(0, 0), Point(104, 20), -1, "");
		bar.Tick(c.position);
		bar.Draw(Point(10, 30));
		EXPECT_EQ(FilledColumns(12, 40, 101), Runs(c.runs, 101)) << c.position;
	}
}

TEST_F(ProgressBarTest, TheBlockAdvancesByTheTimeStepAndStartsOverPast100)
{
	ui::ProgressBar bar(Point(0, 0), Point(104, 20), -1, "");
	bar.Tick(60);
	bar.Tick(40); // exactly 100 is kept
	bar.Draw(Point(10, 30));
	EXPECT_TRUE(At(12, 40) == Yellow && At(12 + 38, 40) == Yellow && At(12 + 39, 40) != Yellow);
	SetUp();
	bar.Tick(0.5f); // past 100: back to the start
	bar.Draw(Point(10, 30));
	EXPECT_EQ(FilledColumns(12, 40, 100), Runs({{0, 40}}, 100));
}

TEST_F(ProgressBarTest, TheStatusIsWhiteBelowHalfAndBlackFromHalf)
{
	for (int progress : {0, 49, 50, 100})
	{
		SetUp();
		ui::ProgressBar bar(Point(0, 0), Point(104, 20), progress, "MMMM");
		bar.Draw(Point(10, 30));
		int white = Count(12, 32, 100, 16, 0xFFFFFF), black = Count(12, 32, 100, 16, 0x000000);
		if (progress >= 50)
			EXPECT_TRUE(white == 0 && black > 0) << progress;
		else
			EXPECT_TRUE(white > 0 && black == 0) << progress;
	}
}

TEST_F(ProgressBarTest, TheStatusIsCentredOnTheBar)
{
	ui::ProgressBar bar(Point(0, 0), Point(104, 20), 0, "MMMM");
	bar.Draw(Point(10, 30));
	int width = Graphics::textwidth("MMMM");
	int left = 10 + (104 - width) / 2, top = 30 + (20 - 8) / 2;
	EXPECT_EQ(Count(12, 32, 100, 16, 0xFFFFFF), Count(left, top, width + 1, 12, 0xFFFFFF));
	EXPECT_GT(Count(left, top, width + 1, 12, 0xFFFFFF), 0);
}

class SpinnerTest : public ProgressBarTest
{
};

TEST_F(SpinnerTest, TwentyFourSpokesLieBetweenHalfTheWidthAndThreePixelsFurther)
{
	ui::Spinner spinner(Point(0, 0), Point(20, 30));
	spinner.Draw(Point(100, 100));
	const int cx = 110, cy = 115;
	int changed = 0;
	for (int y = 80; y < 150; y++)
		for (int x = 70; x < 150; x++)
			if (At(x, y) != Background)
			{
				changed++;
				double distance = std::hypot(x - cx, y - cy);
				EXPECT_TRUE(distance >= 8 && distance <= 14) << x << "," << y;
			}
	EXPECT_GE(changed, 24);
	// The first spoke points straight down in black, the last is the lightest grey.
	for (int y = 125; y <= 128; y++)
		EXPECT_EQ(At(cx, y), 0x000000u) << y;
	float a = 5.75f;
	int x = (int)(std::sin(a) * 10 + cx), y = (int)(std::cos(a) * 10 + cy);
	EXPECT_EQ(At(x, y), 0xF4F4F4u);
}

TEST_F(SpinnerTest, TheRingTurnsAQuarterRadianEveryFourthTick)
{
	ui::Spinner spinner(Point(0, 0), Point(20, 20));
	for (int i = 0; i < 3; i++)
		spinner.Tick(100);
	EXPECT_FLOAT_EQ(spinner.GetAngle(), 0);
	spinner.Tick(0);
	EXPECT_FLOAT_EQ(spinner.GetAngle(), 0.25f);
	for (int i = 0; i < 8; i++)
		spinner.Tick(0.01f);
	EXPECT_FLOAT_EQ(spinner.GetAngle(), 0.75f);

	spinner.Draw(Point(100, 100));
	// The first spoke now starts a quarter radian round from straight down.
	int x = (int)(std::sin(0.75f) * 10 + 110), y = (int)(std::cos(0.75f) * 10 + 110);
	EXPECT_EQ(At(x, y), 0x000000u);
	EXPECT_EQ(At(110, 120), Background);
}

}
