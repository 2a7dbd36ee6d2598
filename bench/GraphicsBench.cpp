// Speed of the drawing surface's hot paths: text (drawn in bulk every frame),
// blended fills, image blits, thumbnail scaling and the screenshot encoder.
#include "graphics/Graphics.h"
#include "graphics/ImageFormat.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

void BM_DrawTextLine(benchmark::State &state)
{
	Graphics g;
	g.Clear();
	// Each hex escape must be followed by a character that is not a hex digit, as the p of "piles"
	// is here, or the compiler would read that character into the escape.
	const char *line = "\bgSand\bw: a fine powder that \x0F\xFF\xD8\x20piles up\x0E and flows around obstacles.";
	for (auto _ : state)
	{
		for (int y = 0; y < 400; y += 12)
			g.drawtext(2, y, line, 255, 255, 255, 255);
		benchmark::DoNotOptimize(g.frame);
	}
	// An item is one drawn line: y runs 0, 12, ... 396, which makes 34, so this factor must change
	// with the loop's bounds or step.
	state.SetItemsProcessed(state.iterations() * 34);
}
BENCHMARK(BM_DrawTextLine);

void BM_BlendFillFrame(benchmark::State &state)
{
	Graphics g;
	g.Clear();
	for (auto _ : state)
	{
		g.fillrect(0, 0, Graphics::FrameWidth, Graphics::FrameHeight, 0, 0, 0, 100);
		benchmark::DoNotOptimize(g.frame);
	}
}
BENCHMARK(BM_BlendFillFrame);

void BM_DrawImage(benchmark::State &state)
{
	Graphics g;
	VideoBuffer image(612, 384);
	int alpha = (int)state.range(0);
	for (auto _ : state)
	{
		g.draw_image(image, 0, 0, alpha);
		benchmark::DoNotOptimize(g.frame);
	}
}
// The argument is the alpha given to draw_image: fully opaque, then about half.
BENCHMARK(BM_DrawImage)->Arg(255)->Arg(128);

void BM_ResampleThumbnail(benchmark::State &state)
{
	std::vector<pixel> field(612 * 384);
	// Repeatable noise in the low 24 bits, so neighbours differ widely: pixel 1 is 0x3779B1, pixel
	// 2 is 0x6EF362.
	for (size_t i = 0; i < field.size(); i++)
		field[i] = (pixel)(i * 2654435761u) & 0xFFFFFF;
	for (auto _ : state)
	{
		pixel *out = Graphics::resample_img(field.data(), 612, 384, 113, 71);
		benchmark::DoNotOptimize(out);
		// The caller owns the returned array, so freeing it is part of the measured time.
		delete[] out;
	}
}
BENCHMARK(BM_ResampleThumbnail)->Unit(benchmark::kMillisecond);

void BM_ScreenshotPng(benchmark::State &state)
{
	Graphics g;
	g.Clear();
	for (int y = 0; y < 400; y += 12)
		g.drawtext(2, y, "Screenshot text over a mostly black frame", 255, 255, 255, 255);
	// Taken once before the loop, so only the encoding is timed.
	VideoBuffer frame = g.DumpFrame();
	for (auto _ : state)
	{
		std::vector<char> png = format::VideoBufferToPNG(frame);
		benchmark::DoNotOptimize(png.data());
	}
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

}
