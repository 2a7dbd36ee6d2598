// Decoration painting: the colour each mode leaves on a particle, smudging, painting under a
// brush, along a line and over a box, and the flood fill over the rendered frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Brush.h"
#include "simulation/Simulation.h"

namespace
{
std::unique_ptr<Simulation> NewWorld()
{
	return std::make_unique<Simulation>();
}

// The colour is written after creation, so it replaces whatever create_part left in dcolour.
int Place(Simulation &sim, int t, int x, int y, uint32_t dcolour = 0)
{
	int i = sim.create_part(-3, x, y, t);
	sim.parts[i].dcolour = dcolour;
	return i;
}

// The mode numbers as ApplyDecoration takes them. They run without gaps, and a loop from Set to
// Smudge below relies on that.
constexpr int Set = 0, Clear = 1, Add = 2, Subtract = 3, Multiply = 4, Divide = 5, Smudge = 6;

// The twelve pixels of the 5 x 5 square that smudging averages.
const int SmudgeRing[12][2] = {
	{-2, -1}, {-2, 0}, {-2, 1}, {2, -1}, {2, 0}, {2, 1},
	{-1, -2}, {0, -2}, {1, -2}, {-1, 2}, {0, 2}, {1, 2},
};
}

TEST(Decoration, EachModeLeavesItsColour)
{
	// Colours are packed as alpha, red, green, blue, from the highest byte down.
	struct Case
	{
		const char *what;
		uint32_t before;
		int r, g, b, a, mode;
		uint32_t after;
	};
	// Worked out for a channel at 128 and a stroke of 255: a hundredth is 2.55, so subtracting
	// gives 125.45, stored as 7D. Multiplying by 1.01 gives 129.28, stored as 81, and dividing
	// gives 126.7, stored as 7F. With alpha 128 an added 2.55 shrinks to 1.28, stored as 1.
	const Case cases[] = {
		{"set keeps the colour of a transparent stroke", 0, 10, 20, 30, 0, Set, 0x000A141E},
		{"set", 0xFF123456, 1, 2, 3, 255, Set, 0xFF010203},
		{"clear", 0xFF123456, 200, 200, 200, 255, Clear, 0},
		{"add a hundredth of the colour", 0xFF000000, 255, 0, 0, 255, Add, 0xFF030000},
		{"add scales by the stroke's alpha", 0xFF000000, 255, 0, 0, 128, Add, 0xFF010000},
		{"add keeps the alpha", 0x80000000, 255, 0, 0, 255, Add, 0x80030000},
		{"add saturates", 0xFFFFFFFF, 255, 255, 255, 255, Add, 0xFFFFFFFF},
		{"subtract", 0xFF808080, 255, 255, 255, 255, Subtract, 0xFF7D7D7D},
		{"subtract stops at black", 0xFF000000, 255, 255, 255, 255, Subtract, 0xFF000000},
		{"multiply", 0xFF808080, 255, 255, 255, 255, Multiply, 0xFF818181},
		{"divide", 0xFF808080, 255, 255, 255, 255, Divide, 0xFF7F7F7F},
		{"unknown mode", 0xFF123456, 255, 255, 255, 255, 7, 0xFF123456},
		{"negative mode", 0xFF123456, 255, 255, 255, 255, -1, 0xFF123456},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		int i = Place(*sim, PT_DUST, 100, 100, c.before);
		sim->ApplyDecoration(100, 100, c.r, c.g, c.b, c.a, c.mode);
		EXPECT_EQ(sim->parts[i].dcolour, c.after) << c.what;
	}
}

TEST(Decoration, RepeatedAddsAccumulate)
{
	auto sim = NewWorld();
	int i = Place(*sim, PT_DUST, 100, 100, 0xFF000000);
	sim->ApplyDecoration(100, 100, 255, 0, 0, 255, Add);
	sim->ApplyDecoration(100, 100, 255, 0, 0, 255, Add);
	// Each stroke is rounded before it is stored, so the result is 3 + 3 = 6 and not 5.1 rounded
	// to 5.
	EXPECT_EQ(sim->parts[i].dcolour, 0xFF060000u);
}

TEST(Decoration, PaintsMatterFirstThenEnergyAndNothingElse)
{
	auto sim = NewWorld();
	int photon = Place(*sim, PT_PHOT, 50, 50);
	sim->ApplyDecoration(50, 50, 1, 2, 3, 255, Set);
	EXPECT_EQ(sim->parts[photon].dcolour, 0xFF010203u);
	// The dust shares the photon's pixel. From here on it takes the paint, and the photon below
	// keeps its colour.
	int dust = Place(*sim, PT_DUST, 50, 50);
	sim->ApplyDecoration(50, 50, 9, 9, 9, 255, Set);
	EXPECT_EQ(sim->parts[dust].dcolour, 0xFF090909u);
	EXPECT_EQ(sim->parts[photon].dcolour, 0xFF010203u);
	// Empty pixels and pixels outside the field are left alone in every mode.
	for (int mode = Set; mode <= Smudge; mode++)
	{
		sim->ApplyDecoration(200, 200, 9, 9, 9, 255, mode);
		sim->ApplyDecoration(-1, 50, 9, 9, 9, 255, mode);
		// 384 is one row past the last.
		sim->ApplyDecoration(50, 384, 9, 9, 9, 255, mode);
	}
	// Painting an empty pixel must not create a particle either.
	EXPECT_EQ(sim->pmap[200][200], 0);
}

TEST(Decoration, SmudgeAveragesTheOuterRing)
{
	auto sim = NewWorld();
	int centre = Place(*sim, PT_DUST, 100, 100);
	// All twelve have the same colour, so the average is known whatever order they are read in.
	for (const auto &d : SmudgeRing)
		Place(*sim, PT_DUST, 100 + d[0], 100 + d[1], 0xFF808080);
	// The inner diamond does not count.
	Place(*sim, PT_DUST, 101, 100, 0xFFFFFFFF);
	Place(*sim, PT_DUST, 100, 98, 0xFFFFFFFF);
	Place(*sim, PT_DUST, 101, 101, 0xFFFFFFFF);
	sim->ApplyDecoration(100, 100, 0, 0, 0, 255, Smudge);
	// An undecorated particle takes the average a little fainter.
	EXPECT_EQ(sim->parts[centre].dcolour, 0xFC808080u);
	// The centre has a colour by now, so this time it gets the average at full alpha, FF instead
	// of FC.
	sim->ApplyDecoration(100, 100, 0, 0, 0, 255, Smudge);
	EXPECT_EQ(sim->parts[centre].dcolour, 0xFF808080u);
}

TEST(Decoration, SmudgeNeedsDecoratedNeighboursAwayFromTheBorder)
{
	auto sim = NewWorld();
	int alone = Place(*sim, PT_DUST, 100, 100, 0xFF112233);
	// This pixel is in the ring. If its zero colour counted, the centre would fade towards black.
	Place(*sim, PT_DUST, 102, 100);  // undecorated: does not count
	sim->ApplyDecoration(100, 100, 0, 0, 0, 255, Smudge);
	EXPECT_EQ(sim->parts[alone].dcolour, 0xFF112233u);

	int edge = Place(*sim, PT_DUST, 3, 100, 0xFF112233);
	// Decorated and two pixels away, so it would count for a particle further in; at x 3 smudging
	// does nothing.
	Place(*sim, PT_DUST, 5, 100, 0xFF808080);
	sim->ApplyDecoration(3, 100, 0, 0, 0, 255, Smudge);
	EXPECT_EQ(sim->parts[edge].dcolour, 0xFF112233u);
}

TEST(Decoration, BrushLineAndBoxPaintTheirPixels)
{
	auto sim = NewWorld();
	for (int y = 8; y <= 14; y++)
		for (int x = 8; x <= 14; x++)
			Place(*sim, PT_DUST, x, y);
	// Only for pixels inside the dust block: an empty map entry would read the colour of slot 0.
	auto colourAt = [&](int x, int y) { return sim->parts[ID(sim->pmap[y][x])].dcolour; };

	// A radius of 1 each way, so painting at (9, 9) covers pixels 8 to 10.
	Brush square({1, 1});
	sim->ApplyDecorationPoint(9, 9, 255, 255, 255, 255, Set, &square);
	EXPECT_EQ(colourAt(8, 8), 0xFFFFFFFFu);
	EXPECT_EQ(colourAt(10, 10), 0xFFFFFFFFu);
	EXPECT_EQ(colourAt(11, 10), 0u);
	// Without a brush nothing is painted, even in Clear mode.
	sim->ApplyDecorationPoint(9, 9, 0, 0, 0, 0, Clear, nullptr);
	EXPECT_EQ(colourAt(8, 8), 0xFFFFFFFFu);

	// A one-pixel line paints the corner at each step, one beyond its end included.
	Brush dot({0, 0});
	sim->ApplyDecorationLine(12, 12, 13, 13, 1, 1, 1, 255, Set, &dot);
	EXPECT_EQ(colourAt(12, 12), 0xFF010101u);
	EXPECT_EQ(colourAt(12, 13), 0xFF010101u);
	EXPECT_EQ(colourAt(13, 13), 0xFF010101u);
	EXPECT_EQ(colourAt(13, 14), 0xFF010101u);
	// The extra corner pixels lie below the line, in the same column as the step, so the pixel to
	// the right of the start is not painted.
	EXPECT_EQ(colourAt(13, 12), 0u);

	// The corners may come in any order and both are included: x 13 to 14, y 8 to 9.
	sim->ApplyDecorationBox(14, 9, 13, 8, 2, 2, 2, 255, Set);
	EXPECT_EQ(colourAt(13, 8), 0xFF020202u);
	EXPECT_EQ(colourAt(14, 9), 0xFF020202u);
	EXPECT_EQ(colourAt(12, 9), 0u);
	EXPECT_EQ(colourAt(14, 10), 0u);
	// A box reaching outside the field is clipped.
	sim->ApplyDecorationBox(-10, -10, 8, 8, 3, 3, 3, 255, Set);
	EXPECT_EQ(colourAt(8, 8), 0xFF030303u);
}

TEST(Decoration, ColorCompareAcceptsDifferencesBelowFifteen)
{
	auto sim = NewWorld();
	Graphics graphics;
	Renderer renderer(&graphics, sim.get());
	renderer.vid = graphics.frame;
	// 0x64 is 100 in each channel.
	graphics.frame[20 * Graphics::FrameWidth + 10] = 0x00646464;
	EXPECT_TRUE(sim->ColorCompare(&renderer, 10, 20, 100, 100, 100));
	// The three channel differences are added together: 5 + 5 + 4 here, and 5 + 5 + 5 in the next
	// check.
	EXPECT_TRUE(sim->ColorCompare(&renderer, 10, 20, 105, 95, 104));   // 14
	EXPECT_FALSE(sim->ColorCompare(&renderer, 10, 20, 105, 95, 105));  // 15
	EXPECT_FALSE(sim->ColorCompare(&renderer, 11, 20, 100, 100, 100));
	EXPECT_FALSE(sim->ColorCompare(&renderer, 612, 20, 0, 0, 0));
}

TEST(Decoration, FillPaintsTheConnectedRegionOfTheRenderedColour)
{
	auto sim = NewWorld();
	Graphics graphics;
	Renderer renderer(&graphics, sim.get());
	renderer.vid = graphics.frame;
	for (int i = 0; i < Graphics::FrameWidth * Graphics::FrameHeight; i++)
		graphics.frame[i] = 0;
	auto paintFrame = [&](int x, int y, unsigned colour) { graphics.frame[y * Graphics::FrameWidth + x] = colour; };
	for (int y = 100; y <= 104; y++)
		for (int x = 100; x <= 109; x++)
		{
			// The fill reads colours from the frame and writes them to particles, so both have to
			// be set up.
			paintFrame(x, y, 0xFF0000);
			Place(*sim, PT_DUST, x, y);
		}
	// Differs from FF0000 by 1 + 1 + 1 = 3; the next one by 15 + 5 + 5 = 25.
	paintFrame(105, 103, 0xFE0101);  // close enough to belong
	paintFrame(110, 102, 0xF00505);  // too far
	Place(*sim, PT_DUST, 110, 102);
	paintFrame(120, 102, 0xFF0000);  // the same colour, not connected
	Place(*sim, PT_DUST, 120, 102);
	Place(*sim, PT_DUST, 50, 50);    // on black

	// The last three numbers are the colour to replace. The start pixel is black, not red, so the
	// fill ends at once.
	sim->ApplyDecorationFill(&renderer, 115, 102, 0, 255, 0, 255, 255, 0, 0);
	EXPECT_EQ(sim->parts[ID(sim->pmap[102][105])].dcolour, 0u);

	// Starts inside the red block and has to reach all 50 of its pixels, the slightly different
	// one included.
	sim->ApplyDecorationFill(&renderer, 105, 102, 0, 255, 0, 255, 255, 0, 0);
	for (int y = 100; y <= 104; y++)
		for (int x = 100; x <= 109; x++)
			EXPECT_EQ(sim->parts[ID(sim->pmap[y][x])].dcolour, 0xFF00FF00u) << x << "," << y;
	EXPECT_EQ(sim->parts[ID(sim->pmap[102][110])].dcolour, 0u);
	// Matches exactly, but black pixels separate it from the block.
	EXPECT_EQ(sim->parts[ID(sim->pmap[102][120])].dcolour, 0u);
	EXPECT_EQ(sim->parts[ID(sim->pmap[50][50])].dcolour, 0u);

	// Starting outside the field or without a frame does nothing.
	sim->ApplyDecorationFill(&renderer, -1, 102, 1, 1, 1, 255, 255, 0, 0);
	renderer.vid = nullptr;
	sim->ApplyDecorationFill(&renderer, 105, 102, 1, 1, 1, 255, 255, 0, 0);
	// Still green, so neither of the two calls painted anything.
	EXPECT_EQ(sim->parts[ID(sim->pmap[102][105])].dcolour, 0xFF00FF00u);
}
