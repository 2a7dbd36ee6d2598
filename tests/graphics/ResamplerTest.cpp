/*
 * Checks image scaling at two levels: a resampler fed one line of floats at a time, and the
 * Graphics functions that scale whole pixel images. With the resampler, a caller checks the
 * status, puts source lines in and takes output lines until none is ready, and a restart is needed
 * before a finished object accepts lines again. The image functions return null for sizes or
 * factors they refuse. Their results belong to the caller, and the way to release them differs:
 * delete[] after resample_img and resample_img_nn, free after rescale_img.
 */
#include "graphics/Graphics.h"
#include "graphics/Resampler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

TEST(Resampler, Reflect)
{
	// Reflection turns about the first sample, so -1 gives 1, but repeats the last one, so 5 gives
	// 4. An index too far out for one reflection stops at an edge: -9 would mirror to 9 and ends
	// at 4, and 12 would mirror to -3 and ends at 0.
	EXPECT_EQ(Resampler::reflect(-1, 5, Resampler::BOUNDARY_REFLECT), 1);
	EXPECT_EQ(Resampler::reflect(5, 5, Resampler::BOUNDARY_REFLECT), 4);
	EXPECT_EQ(Resampler::reflect(-9, 5, Resampler::BOUNDARY_REFLECT), 4);
	EXPECT_EQ(Resampler::reflect(12, 5, Resampler::BOUNDARY_REFLECT), 0);
	// Wrapping needs a modulo that is never negative, whereas the % of C++ gives -1 for -1 % 5.
	// Here -1 becomes 4, -5 becomes 0 and 7 becomes 2.
	EXPECT_EQ(Resampler::reflect(-1, 5, Resampler::BOUNDARY_WRAP), 4);
	EXPECT_EQ(Resampler::reflect(-5, 5, Resampler::BOUNDARY_WRAP), 0);
	EXPECT_EQ(Resampler::reflect(7, 5, Resampler::BOUNDARY_WRAP), 2);
	EXPECT_EQ(Resampler::reflect(7, 5, Resampler::BOUNDARY_CLAMP), 4);
	EXPECT_EQ(Resampler::reflect(-3, 5, Resampler::BOUNDARY_CLAMP), 0);
	EXPECT_EQ(Resampler::reflect(3, 5, Resampler::BOUNDARY_WRAP), 3);
}

TEST(Resampler, FilterTable)
{
	EXPECT_EQ(Resampler::get_filter_num(), 16);
	EXPECT_STREQ(Resampler::get_filter_name(0), "box");
	EXPECT_STREQ(Resampler::get_filter_name(9), "lanczos12");
	EXPECT_STREQ(Resampler::get_filter_name(15), "quadratic_mix");
	// Valid indexes run from 0 to 15. The first index past either end gives null rather than a
	// name.
	EXPECT_EQ(Resampler::get_filter_name(16), nullptr);
	EXPECT_EQ(Resampler::get_filter_name(-1), nullptr);
}

std::vector<float> ScaleLine(const char *filter, const std::vector<float> &line, int dstWidth)
{
	// Source and destination are both one row high, so a single line put in completes the single
	// line that comes out.
	Resampler r((int)line.size(), 1, dstWidth, 1, Resampler::BOUNDARY_CLAMP, 0.0f, 0.0f, filter);
	EXPECT_EQ(r.status(), Resampler::STATUS_OKAY);
	EXPECT_TRUE(r.put_line(line.data()));
	const float *out = r.get_line();
	EXPECT_NE(out, nullptr);
	// The line is copied out because the resampler that supplied it is destroyed on return. On
	// failure the result is an empty vector, since EXPECT does not stop the helper.
	return out ? std::vector<float>(out, out + dstWidth) : std::vector<float>();
}

TEST(Resampler, TentFilterDoublesALine)
{
	std::vector<float> out = ScaleLine("tent", {0.0f, 1.0f}, 4);
	ASSERT_EQ(out.size(), 4u);
	// Output pixel i is centred at (i + 0.5) / 2 - 0.5 in the source: -0.25, 0.25, 0.75 and 1.25.
	// The tent blends the two neighbours linearly, giving 0.25 and 0.75 in the middle, and
	// clamping repeats the edge values at the ends.
	const float expected[4] = {0.0f, 0.25f, 0.75f, 1.0f};
	for (int i = 0; i < 4; i++)
		EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
}

TEST(Resampler, EveryFilterKeepsAFlatLineFlat)
{
	// A flat line stays flat only if the weights for each output pixel add up to 1. Eleven samples
	// are shrunk to 3 and enlarged to 17 and 40, so both directions are covered for each filter.
	for (int f = 0; f < Resampler::get_filter_num(); f++)
		for (int dst : {3, 17, 40})
		{
			std::vector<float> out = ScaleLine(Resampler::get_filter_name(f), std::vector<float>(11, 0.5f), dst);
			for (float v : out)
				EXPECT_NEAR(v, 0.5f, 1e-5f) << Resampler::get_filter_name(f) << " to " << dst;
		}
}

TEST(Resampler, BadFilterNameProducesNothing)
{
	// Construction does not throw on an unknown filter. The failure shows in the status, and the
	// object then refuses input and gives no output.
	Resampler r(4, 4, 2, 2, Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f, "sharpest");
	EXPECT_EQ(r.status(), Resampler::STATUS_BAD_FILTER_NAME);
	float line[4] = {1, 1, 1, 1};
	EXPECT_FALSE(r.put_line(line));
	EXPECT_EQ(r.get_line(), nullptr);
}

TEST(Resampler, RowsComeOutOnceTheirSourcesAreIn)
{
	// Six rows become two, so the box filter averages three source rows into each output row. The
	// width does not change, which keeps the middle value at 2.
	Resampler r(3, 6, 3, 2, Resampler::BOUNDARY_CLAMP, 0.0f, 0.0f, "box");
	float line[3] = {1, 2, 3};
	int produced = 0;
	for (int row = 0; row < 6; row++)
	{
		ASSERT_TRUE(r.put_line(line));
		// Output is drained after each input row, and null means that more source rows are needed,
		// not that an error occurred.
		while (const float *out = r.get_line())
		{
			EXPECT_FLOAT_EQ(out[1], 2.0f);
			produced++;
		}
	}
	EXPECT_EQ(produced, 2);
	EXPECT_FALSE(r.put_line(line)); // every row has been fed
	EXPECT_EQ(r.get_line(), nullptr);

	// A restart makes the same object usable for a second pass. This time all six rows go in
	// before the first one is taken out.
	r.restart();
	for (int row = 0; row < 6; row++)
		ASSERT_TRUE(r.put_line(line));
	EXPECT_NE(r.get_line(), nullptr);
}

std::vector<pixel> Uniform(int w, int h, pixel colour)
{
	return std::vector<pixel>(w * h, colour);
}

TEST(ResampleImg, UniformImageStaysUniform)
{
	// Each entry is source width and height, then destination width and height. The list covers
	// enlarging, shrinking, a mix of both in 3 x 3 to 64 x 2, and a single-pixel source.
	const int sizes[][4] = {{7, 5, 13, 11}, {40, 30, 9, 4}, {612, 384, 113, 71}, {3, 3, 64, 2}, {1, 1, 3, 3}};
	for (pixel colour : {0x000000u, 0xFFFFFFu, 0x3A7FC1u})
		for (auto &s : sizes)
		{
			std::vector<pixel> image = Uniform(s[0], s[1], colour);
			pixel *out = Graphics::resample_img(image.data(), s[0], s[1], s[2], s[3]);
			ASSERT_NE(out, nullptr);
			for (int i = 0; i < s[2] * s[3]; i++)
				ASSERT_EQ(out[i], colour) << s[0] << "x" << s[1] << " to " << s[2] << "x" << s[3] << " at " << i;
			delete[] out;
		}
}

TEST(ResampleImg, RefusesSizesBelowOne)
{
	std::vector<pixel> image = Uniform(4, 4, 0xFFFFFF);
	EXPECT_EQ(Graphics::resample_img(image.data(), 4, 4, 0, 5), nullptr);
	EXPECT_EQ(Graphics::resample_img(image.data(), 4, 4, 5, -1), nullptr);
	EXPECT_EQ(Graphics::resample_img(image.data(), 0, 4, 5, 5), nullptr);
	EXPECT_EQ(Graphics::resample_img_nn(image.data(), 4, 4, 0, 5), nullptr);
}

TEST(ResampleImg, KeepsTheLayoutOfAnImage)
{
	// Left half blue, right half red: after scaling the far columns keep
	// their colour (up to the filter's slight ringing) and the untouched green
	// channel stays exactly 0.
	const int w = 40, h = 20;
	std::vector<pixel> image(w * h);
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
			image[y * w + x] = x < w / 2 ? 0x0000FF : 0xFF0000;
	for (int dw : {10, 80})
	{
		int dh = dw / 2;
		pixel *out = Graphics::resample_img(image.data(), w, h, dw, dh);
		ASSERT_NE(out, nullptr);
		for (int y = 0; y < dh; y++)
		{
			pixel left = out[y * dw], right = out[y * dw + dw - 1];
			// The filter may overshoot at the colour edge, so the limits allow 8 levels: at most 8
			// for the absent channel and at least 255 - 8 = 247 for the present one.
			EXPECT_LE(PixR(left), 8);
			EXPECT_GE(PixB(left), 247);
			EXPECT_GE(PixR(right), 247);
			EXPECT_LE(PixB(right), 8);
			for (int x = 0; x < dw; x++)
				EXPECT_EQ(out[y * dw + x] & 0x00FF00u, 0u);
		}
		delete[] out;
	}
}

TEST(ResampleImg, NearestNeighbour)
{
	pixel image[4] = {1, 2, 3, 4};
	// Output column x reads source column x * 2 / 3 in whole numbers: 0, 0 and 1. The single
	// output row comes from source row 0, so 3 and 4 do not appear.
	pixel *out = Graphics::resample_img_nn(image, 2, 2, 3, 1);
	ASSERT_NE(out, nullptr);
	EXPECT_EQ(out[0], 1u);
	EXPECT_EQ(out[1], 1u);
	EXPECT_EQ(out[2], 2u);
	delete[] out;
}

TEST(RescaleImg, AveragesBlocksLeavingBlackOut)
{
	pixel image[9] = {
		0xFFFFFF, 0x000000, 0x101010,
		0x000000, 0x000000, 0x202020,
		0x0A0B0C, 0x000000, 0x808080,
	};
	int qw = 0, qh = 0;
	// A factor of 2 on a 3 x 3 image rounds up to 2 x 2 blocks. Those on the right and bottom
	// edges are cut short and average just the pixels that exist.
	pixel *out = Graphics::rescale_img(image, 3, 3, &qw, &qh, 2);
	ASSERT_NE(out, nullptr);
	EXPECT_EQ(qw, 2);
	EXPECT_EQ(qh, 2);
	EXPECT_EQ(out[0], 0xFFFFFFu); // one white and three black: white
	EXPECT_EQ(out[1], 0x181818u); // (16 + 32 + 1) / 2 = 24
	EXPECT_EQ(out[2], 0x0A0B0Cu);
	EXPECT_EQ(out[3], 0x808080u); // the single source pixel (2, 2)
	std::free(out);

	pixel black[4] = {0, 0, 0, 0};
	// A block with nothing but black has no pixels to average, and the result is black.
	out = Graphics::rescale_img(black, 2, 2, &qw, &qh, 2);
	ASSERT_NE(out, nullptr);
	EXPECT_EQ(out[0], 0u);
	std::free(out);
	EXPECT_EQ(Graphics::rescale_img(black, 2, 2, &qw, &qh, 0), nullptr);
}

}
