/*
 * Checks the conversions between HSV and RGB in both directions against fixed whole numbers. Hue
 * is in degrees and the other values run from 0 to 255. Results come back through pointers, so the
 * tests fill the targets beforehand, mostly with -1, to notice a value that was never written.
 * Exact tables cover the colours and the clamping, and loops cover the greys.
 */
#include <gtest/gtest.h>

#include "common/Colour.h"

namespace
{
// Holds either h, s, v or r, g, b, in that order.
struct Triple
{
	int a, b, c;
};

TEST(ColourTest, HsvToRgbExactValues)
{
	// Fractions are cut off, not rounded: hue 30 is halfway from red to yellow, so green is 127.5
	// and becomes 127, and at hue 359 blue is 255 / 60 = 4.25 and becomes 4.
	struct Case
	{
		Triple hsv, rgb;
	} cases[] = {
		{ { 0, 255, 255 }, { 255, 0, 0 } },
		{ { 60, 255, 255 }, { 255, 255, 0 } },
		{ { 120, 255, 255 }, { 0, 255, 0 } },
		{ { 240, 255, 255 }, { 0, 0, 255 } },
		{ { 300, 255, 255 }, { 255, 0, 255 } },
		{ { 30, 255, 255 }, { 255, 127, 0 } },
		{ { 359, 255, 255 }, { 255, 0, 4 } },
		{ { 200, 128, 200 }, { 99, 165, 199 } },
		{ { 45, 100, 50 }, { 49, 44, 30 } },
		{ { 90, 200, 180 }, { 108, 179, 38 } },
		// Saturation and value beyond 0..255 count as the nearest end.
		{ { 0, 300, 1000 }, { 255, 0, 0 } },
		{ { 120, -20, 100 }, { 100, 100, 100 } },
	};
	for (const Case& c : cases)
	{
		int r = -1, g = -1, b = -1;
		HSV_to_RGB(c.hsv.a, c.hsv.b, c.hsv.c, &r, &g, &b);
		EXPECT_EQ(r, c.rgb.a) << "h " << c.hsv.a << " s " << c.hsv.b << " v " << c.hsv.c;
		EXPECT_EQ(g, c.rgb.b) << "h " << c.hsv.a << " s " << c.hsv.b << " v " << c.hsv.c;
		EXPECT_EQ(b, c.rgb.c) << "h " << c.hsv.a << " s " << c.hsv.b << " v " << c.hsv.c;
	}
}

TEST(ColourTest, ZeroSaturationIsGreyForEveryHueAndValue)
{
	for (int h : { 0, 100, 359 })
		for (int v = 0; v <= 255; v++)
		{
			int r = -1, g = -1, b = -1;
			HSV_to_RGB(h, 0, v, &r, &g, &b);
			// ASSERT ends the test at the first wrong value, so one mistake does not print
			// hundreds of failures.
			ASSERT_EQ(r, v);
			ASSERT_EQ(g, v);
			ASSERT_EQ(b, v);
		}
}

// Such a hue sets no channel: the grey part is added to whatever the targets held. At saturation 0
// and value 100 that part is 100, so 5 becomes 105; at full saturation it is 0 and nothing
// changes. A caller has to bring the hue below 360 first.
TEST(ColourTest, HueOfAFullTurnOrMoreAddsOnlyTheGreyOffset)
{
	struct Case
	{
		int h, s, v;
		Triple before, after;
	} cases[] = {
		{ 360, 255, 255, { 1, 2, 3 }, { 1, 2, 3 } },
		{ 368, 255, 255, { 1, 2, 3 }, { 1, 2, 3 } },
		{ 400, 255, 128, { 7, 8, 9 }, { 7, 8, 9 } },
		{ 360, 0, 100, { 5, 5, 5 }, { 105, 105, 105 } },
	};
	for (const Case& c : cases)
	{
		int r = c.before.a, g = c.before.b, b = c.before.c;
		HSV_to_RGB(c.h, c.s, c.v, &r, &g, &b);
		EXPECT_EQ(r, c.after.a) << "h " << c.h;
		EXPECT_EQ(g, c.after.b) << "h " << c.h;
		EXPECT_EQ(b, c.after.c) << "h " << c.h;
	}
}

TEST(ColourTest, RgbToHsvExactValues)
{
	// For 10, 200, 100 the spread is 190: saturation is 190 * 255 / 200 = 242, and hue is 120 + 60
	// * 90 / 190 = 148. Black has a largest channel of 0, so it must not be divided by.
	struct Case
	{
		Triple rgb, hsv;
	} cases[] = {
		{ { 255, 0, 0 }, { 0, 255, 255 } },
		{ { 255, 255, 0 }, { 60, 255, 255 } },
		{ { 0, 255, 0 }, { 120, 255, 255 } },
		{ { 0, 255, 255 }, { 180, 255, 255 } },
		{ { 0, 0, 255 }, { 240, 255, 255 } },
		{ { 255, 0, 255 }, { 300, 255, 255 } },
		{ { 255, 128, 0 }, { 30, 255, 255 } },
		{ { 10, 200, 100 }, { 148, 242, 200 } },
		{ { 200, 100, 50 }, { 20, 191, 200 } },
		{ { 128, 128, 128 }, { 0, 0, 128 } },
		{ { 0, 0, 0 }, { 0, 0, 0 } },
		// Channels beyond 0..255 count as the nearest end (a typed -5 is 0).
		{ { -5, 0, 0 }, { 0, 0, 0 } },
		{ { 300, 0, 0 }, { 0, 255, 255 } },
	};
	for (const Case& c : cases)
	{
		int h = -1, s = -1, v = -1;
		RGB_to_HSV(c.rgb.a, c.rgb.b, c.rgb.c, &h, &s, &v);
		EXPECT_EQ(h, c.hsv.a) << "rgb " << c.rgb.a << " " << c.rgb.b << " " << c.rgb.c;
		EXPECT_EQ(s, c.hsv.b) << "rgb " << c.rgb.a << " " << c.rgb.b << " " << c.rgb.c;
		EXPECT_EQ(v, c.hsv.c) << "rgb " << c.rgb.a << " " << c.rgb.b << " " << c.rgb.c;
	}
}

TEST(ColourTest, GreysHaveNoHueOrSaturation)
{
	// The range includes 0, and with equal channels the spread that the hue is divided by is 0 as
	// well.
	for (int v = 0; v <= 255; v++)
	{
		int h = -1, s = -1, value = -1;
		RGB_to_HSV(v, v, v, &h, &s, &value);
		ASSERT_EQ(h, 0);
		ASSERT_EQ(s, 0);
		ASSERT_EQ(value, v);
	}
}
}
