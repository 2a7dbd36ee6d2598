// Drawing operations: the order in which lines, brushes, rectangles and boxes visit pixels, the
// replace and specific-delete modes, lightning and tesla values, flood fills of particles and
// walls, flood_prop, clear_area and the point sample.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "simulation/Brush.h"
#include "simulation/CoordStack.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
using Points = std::vector<std::pair<int, int>>;

// The positions of slots 0..n-1: a fresh world hands out slots in order, so this is the order
// in which a drawing created its particles.
Points SlotPositions(const Simulation &sim, int n)
{
	Points points;
	for (int i = 0; i < n; i++)
		points.push_back({(int)sim.parts[i].x, (int)sim.parts[i].y});
	return points;
}

// Scans the whole slot array instead of trusting a counter the world keeps; a slot whose type is 0
// is free.
int CountLive(const Simulation &sim)
{
	int n = 0;
	for (int i = 0; i < ParticleCapacity; i++)
		if (sim.parts[i].type)
			n++;
	return n;
}

// A plus-shaped brush: tells whether the drawing code builds a missing bitmap through the
// brush's own shape.
class PlusBrush : public Brush
{
public:
	// While the base constructor runs, a virtual call still resolves to Brush's own
	// GenerateBitmap, so a new PlusBrush starts with the plain rectangle and generated at 0.
	explicit PlusBrush(BrushExtent r) : Brush(r) {}
	int generated = 0;
	void GenerateBitmap() override
	{
		// Counts builds so that a test can tell a rebuilt bitmap from a reused one.
		generated++;
		delete[] bitmap;
		// The trailing parentheses zero the array, which leaves just the two arms set. For radii
		// {2, 2} the bitmap is 5 x 5 and the arms cover 5 + 5 - 1 = 9 pixels, the centre being
		// shared.
		bitmap = new unsigned char[size.X * size.Y]();
		for (int i = 0; i < size.X; i++)
			bitmap[radius.Y * size.X + i] = 1;
		for (int j = 0; j < size.Y; j++)
			bitmap[j * size.X + radius.X] = 1;
	}
};
}

TEST(Drawing, OnePixelLineCreatesParticlesInWalkOrder)
{
	auto sim = NewWorld();
	Brush dot({0, 0});
	sim->CreateLine(10, 10, 13, 11, PT_DUST, &dot, 0);
	ASSERT_EQ(CountLive(*sim), 5);
	// The line covers four columns and climbs one row between x 11 and x 12. The extra point (11,
	// 11) is drawn at that climb, so each pixel shares an edge with the one before it and the line
	// has no diagonal gap.
	Points expected = {{10, 10}, {11, 10}, {11, 11}, {12, 11}, {13, 11}};
	EXPECT_EQ(SlotPositions(*sim, 5), expected);
}

TEST(Drawing, WideBrushLineSkipsTheCornerPoints)
{
	auto sim = NewWorld();
	Brush wide({1, 0});
	// A 3 x 1 brush along a diagonal: three centres, no extra corner points.
	sim->CreateLine(20, 20, 22, 22, PT_DUST, &wide, 0);
	// Centres (20, 20), (21, 21) and (22, 22) lie on separate rows, so their three-pixel strips
	// never overlap: 3 x 3 = 9.
	EXPECT_EQ(CountLive(*sim), 9);
	// The maps are indexed [y][x]. This is the left end of the strip centred on (21, 21), which
	// spans x 20 to 22.
	EXPECT_NE(sim->pmap[21][20], 0);
	EXPECT_EQ(sim->pmap[21][19], 0);  // the corner point (20, 21) would have drawn it
	EXPECT_EQ(sim->pmap[20][23], 0);
}

TEST(Drawing, BrushDrawsBottomRowFirstAndClipsAtTheField)
{
	auto sim = NewWorld();
	Brush square({1, 1});
	// The brush overload returns 0 for a successful draw, while the rectangle overload tested
	// further down returns 1.
	EXPECT_EQ(sim->CreateParts(50, 50, PT_DUST, &square, 0), 0);
	Points expected = {{49, 51}, {50, 51}, {51, 51}, {49, 50}, {50, 50}, {51, 50}, {49, 49}, {50, 49}, {51, 49}};
	EXPECT_EQ(SlotPositions(*sim, 9), expected);

	// In each corner only a 2 x 2 part of the 3 x 3 brush lies on the field, so each draw adds
	// four. The second corner, (611, 383), is the last column and row of the 612 x 384 field.
	auto corner = NewWorld();
	EXPECT_EQ(corner->CreateParts(0, 0, PT_DUST, &square, 0), 0);
	EXPECT_EQ(CountLive(*corner), 4);
	EXPECT_EQ(corner->CreateParts(611, 383, PT_DUST, &square, 0), 0);
	EXPECT_EQ(CountLive(*corner), 8);
}

TEST(Drawing, BrushWithoutBitmapIsGeneratedInItsOwnShape)
{
	auto sim = NewWorld();
	PlusBrush plus({2, 2});
	// A brush builds its bitmap when made; one that has dropped it gets it back when drawn.
	delete[] plus.bitmap;
	// The pointer must become null after the delete: null is how the drawing code recognises a
	// missing bitmap, and the brush would otherwise keep pointing at freed memory.
	plus.bitmap = nullptr;
	sim->CreateParts(100, 100, PT_DUST, &plus, 0);
	EXPECT_EQ(plus.generated, 1);
	EXPECT_EQ(CountLive(*sim), 9);
	// The top of the vertical arm is drawn and the corner of the 5 x 5 square is not, so the shape
	// came from the override and not from the base rectangle.
	EXPECT_NE(sim->pmap[98][100], 0);
	EXPECT_EQ(sim->pmap[98][98], 0);
	// The bitmap built by the first draw stays with the brush, so a second draw must not build it
	// again.
	sim->CreateParts(200, 100, PT_DUST, &plus, 0);
	EXPECT_EQ(plus.generated, 1);
}

TEST(Drawing, BrushBuildsItsRectangleWhenMade)
{
	Brush brush({2, 1});
	ASSERT_NE(brush.bitmap, nullptr);
	// Each side is twice the radius plus the centre pixel: 2 * 2 + 1 = 5 wide and 2 * 1 + 1 = 3
	// high.
	EXPECT_EQ(brush.size.X, 5);
	EXPECT_EQ(brush.size.Y, 3);
	for (int k = 0; k < 5 * 3; k++)
		EXPECT_EQ(brush.bitmap[k], 255) << k;
	auto sim = NewWorld();
	sim->CreateParts(100, 100, PT_DUST, &brush, 0);
	EXPECT_EQ(CountLive(*sim), 15);
}

TEST(Drawing, NullBrushDrawsNothing)
{
	auto sim = NewWorld();
	// A null brush is accepted and gives the same 0 as a successful draw, so the particle count is
	// what shows that nothing was made.
	EXPECT_EQ(sim->CreateParts(100, 100, PT_DUST, nullptr, 0), 0);
	sim->CreateLine(10, 10, 50, 50, PT_DUST, nullptr, 0);
	EXPECT_EQ(CountLive(*sim), 0);
}

TEST(Drawing, RectangleDrawsTopRowFirstAndReportsFailures)
{
	auto sim = NewWorld();
	// Radii 1 and 0 give a single row from x 29 to 31. The result 1 means that no point failed.
	EXPECT_EQ(sim->CreateParts(30, 30, 1, 0, PT_DUST, 0), 1);
	Points expected = {{29, 30}, {30, 30}, {31, 30}};
	EXPECT_EQ(SlotPositions(*sim, 3), expected);

	auto rows = NewWorld();
	// A horizontal radius of 0 gives one column, which exposes the row order: y 29 comes first,
	// the opposite of the brush and the box.
	rows->CreateParts(30, 30, 0, 1, PT_DUST, 0);
	expected = {{30, 29}, {30, 30}, {30, 31}};
	EXPECT_EQ(SlotPositions(*rows, 3), expected);

	// Drawing over the same pixels again fails at every point.
	EXPECT_EQ(rows->CreateParts(30, 30, 0, 1, PT_DUST, 0), 0);
	// A negative radius leaves the count at 3 and still returns 1, because no point was there to
	// fail.
	EXPECT_EQ(rows->CreateParts(30, 30, -1, 1, PT_DUST, 0), 1);
	EXPECT_EQ(CountLive(*rows), 3);
	// Points outside the field are clipped.
	EXPECT_EQ(rows->CreateParts(0, 200, 2, 0, PT_DUST, 0), 1);
	EXPECT_EQ(CountLive(*rows), 6);
}

TEST(Drawing, BoxDrawsBottomRowFirstBetweenEitherCorners)
{
	auto sim = NewWorld();
	// The corners are passed as right-top and left-bottom, so the box has to sort each axis before
	// it can walk from left to right.
	sim->CreateBox(41, 40, 40, 41, PT_DUST, 0);
	Points expected = {{40, 41}, {41, 41}, {40, 40}, {41, 40}};
	EXPECT_EQ(SlotPositions(*sim, 4), expected);
	// A box reaching beyond the field is clipped to it.
	auto big = NewWorld();
	big->CreateBox(-5, 380, 2, 390, PT_DUST, 0);
	// Columns -5 to 2 shrink to 0 to 2 and rows 380 to 390 shrink to 380 to 383, which leaves 3 x
	// 4 pixels.
	EXPECT_EQ(CountLive(*big), 3 * 4);
}

TEST(Drawing, LightningStrokeDrawsOneBoltAndBlocksTheNextFrames)
{
	auto sim = NewWorld();
	// A tick other than zero shows that the lightning deadline is counted from the current tick
	// and is not a bare delay.
	sim->currentTick = 100;
	Brush brush({3, 4});
	// The brush covers 7 x 9 pixels but makes a single bolt, whose life is the sum of the radii, 3
	// + 4 = 7. The next stroke is allowed at tick 101, which fits a delay of a quarter of the
	// life: 7 / 4 = 1 in whole numbers.
	EXPECT_EQ(sim->CreateParts(100, 100, PT_LIGH, &brush, 0), 0);
	EXPECT_EQ(CountLive(*sim), 1);
	EXPECT_EQ(sim->parts[0].type, PT_LIGH);
	EXPECT_EQ(sim->parts[0].life, 7);
	EXPECT_EQ(sim->lightningNextTick, 101);
	// The tick is still 100, before the deadline of 101, so this stroke is refused with 1 and adds
	// no particle.
	EXPECT_EQ(sim->CreateParts(200, 100, PT_LIGH, &brush, 0), 1);
	EXPECT_EQ(CountLive(*sim), 1);
	// A box is refused while the brush's timer runs and draws once it has passed.
	sim->CreateBox(300, 100, 300, 100, PT_LIGH, 0);
	EXPECT_EQ(CountLive(*sim), 1);
	// The deadline tick itself is already free: drawing is blocked only while the current tick is
	// below lightningNextTick.
	sim->currentTick = 101;
	sim->CreateBox(300, 100, 300, 100, PT_LIGH, 0);
	EXPECT_EQ(CountLive(*sim), 2);

	auto dot = NewWorld();
	Brush one({0, 0});
	// Radii of 0 give a delay of 0, so a second stroke in the same tick is accepted.
	EXPECT_EQ(dot->CreateParts(100, 100, PT_LIGH, &one, 0), 0);
	EXPECT_EQ(dot->CreateParts(120, 100, PT_LIGH, &one, 0), 0);
	EXPECT_EQ(CountLive(*dot), 2);

	auto big = NewWorld();
	Brush wide({40, 40});
	big->CreateParts(300, 200, PT_LIGH, &wide, 0);
	// The radii add up to 80 but the life stops at 55. The deadline follows the limited value: 55
	// / 4 = 13, counted from the fresh world's tick.
	EXPECT_EQ(big->parts[0].life, 55);
	EXPECT_EQ(big->lightningNextTick, 13);
}

TEST(Drawing, TeslaValueFollowsTheBrushSizeUpTo300)
{
	struct Case
	{
		int radius;
		int tmp;
	};
	// The values fit 4 * (rx + ry) + 7 with a ceiling of 300. Radius 10 gives 4 * 20 + 7 = 87,
	// radius 80 would give 647 and is cut to 300, and radius 0 leaves the base of 7.
	const Case cases[] = {{10, 87}, {80, 300}, {0, 7}};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		Brush brush({c.radius, c.radius});
		sim->CreateParts(300, 200, PT_TESC, &brush, 0);
		EXPECT_EQ(sim->parts[0].type, PT_TESC) << c.radius;
		EXPECT_EQ(sim->parts[0].tmp, c.tmp) << c.radius;
	}
	auto box = NewWorld();
	// A box has no brush radius to scale by, so both of its particles get the base value 7.
	box->CreateBox(100, 100, 101, 100, PT_TESC, 0);
	EXPECT_EQ(box->parts[0].tmp, 7);
	EXPECT_EQ(box->parts[1].tmp, 7);
	auto rect = NewWorld();
	// The rectangle overload uses its own radii in the same way as a brush: 10 and 10 give 87
	// again.
	rect->CreateParts(100, 100, 10, 10, PT_TESC, 0);
	EXPECT_EQ(rect->parts[0].tmp, 87);
}

TEST(Drawing, ReplaceAndSpecificDeleteModes)
{
	struct Case
	{
		const char *what;
		bool matter, energy;  // what the pixel holds before
		// Here c is the element to draw, with 0 as the eraser, and selected is the replace filter,
		// with 0 meaning that no filter is set.
		int c, flags, selected;
		int matterAfter, energyAfter;  // element types at the pixel after
	};
	// No row loses both layers in one call: where matter and energy share the pixel, the energy
	// particle goes and the sand stays. The row with both flags ends in water, which shows that
	// replace wins, since a specific delete would have left the pixel empty.
	const Case cases[] = {
		{"replace leaves a lone energy particle", false, true, PT_WATR, REPLACE_MODE, 0, 0, PT_PHOT},
		// The energy particle goes, and the new one cannot be drawn onto the matter left.
		{"replace takes the energy particle first", true, true, PT_WATR, REPLACE_MODE, 0, PT_SAND, 0},
		{"replace swaps matter", true, false, PT_WATR, REPLACE_MODE, 0, PT_WATR, 0},
		{"replace with a filter that does not match", true, false, PT_WATR, REPLACE_MODE, PT_STNE, PT_SAND, 0},
		{"replace with a matching filter", true, false, PT_WATR, REPLACE_MODE, PT_SAND, PT_WATR, 0},
		{"replace with nothing only erases", true, false, 0, REPLACE_MODE, 0, 0, 0},
		{"specific delete of anything takes energy first", true, true, PT_WATR, SPECIFIC_DELETE, 0, PT_SAND, 0},
		{"specific delete with a filter still takes energy first", true, true, PT_WATR, SPECIFIC_DELETE, PT_SAND, PT_SAND, 0},
		{"specific delete with a filter that does not match", true, false, PT_WATR, SPECIFIC_DELETE, PT_STNE, PT_SAND, 0},
		{"both flags replace", true, false, PT_WATR, REPLACE_MODE | SPECIFIC_DELETE, 0, PT_WATR, 0},
		{"the eraser deletes whatever the filter", true, true, 0, SPECIFIC_DELETE, PT_STNE, PT_SAND, 0},
		{"plain drawing onto matter does nothing", true, false, PT_WATR, 0, 0, PT_SAND, 0},
	};
	for (const Case &c : cases)
	{
		// Each case needs its own world, because the previous one leaves particles and a filter
		// behind.
		auto sim = NewWorld();
		if (c.matter)
			Place(*sim, PT_SAND, 100, 100);
		// Matter is recorded in pmap and energy in photons, which is how the two can occupy one
		// pixel and be checked separately below.
		if (c.energy)
			Place(*sim, PT_PHOT, 100, 100);
		sim->replaceModeSelected = c.selected;
		sim->CreatePartFlags(100, 100, c.c, c.flags);
		EXPECT_EQ(TYP(sim->pmap[100][100]), c.matterAfter) << c.what;
		EXPECT_EQ(TYP(sim->photons[100][100]), c.energyAfter) << c.what;
	}
}

TEST(Drawing, FlagsMinusOneUseTheWorldsDrawingFlags)
{
	auto sim = NewWorld();
	Place(*sim, PT_SAND, 100, 100);
	sim->replaceModeFlags = REPLACE_MODE;
	Brush dot({0, 0});
	// The flags argument is left out, so the call falls back to replaceModeFlags. Plain drawing
	// would have left the sand in place, so finding water proves that replace mode was used.
	sim->CreateParts(100, 100, PT_WATR, &dot);
	EXPECT_EQ(TYP(sim->pmap[100][100]), PT_WATR);
}

TEST(Drawing, PointsOutsideTheFieldAreRefused)
{
	auto sim = NewWorld();
	// The result of a refused point depends on the request: a plain draw returns 1, while the
	// eraser, replace and specific delete return 0. Callers cannot read 0 as proof that something
	// changed.
	EXPECT_EQ(sim->CreatePartFlags(-1, 10, PT_DUST, 0), 1);
	EXPECT_EQ(sim->CreatePartFlags(612, 10, 0, 0), 0);
	EXPECT_EQ(sim->CreatePartFlags(10, 384, PT_DUST, REPLACE_MODE), 0);
	EXPECT_EQ(sim->CreatePartFlags(10, -5, PT_DUST, SPECIFIC_DELETE), 0);
	EXPECT_EQ(CountLive(*sim), 0);
}

TEST(FloodParts, FillsTheEnclosedEmptyRegionOnly)
{
	auto sim = NewWorld();
	// A 10 x 6 ring of stone with an 8 x 4 hole.
	for (int x = 50; x < 60; x++)
	{
		Place(*sim, PT_DMND, x, 50);
		Place(*sim, PT_DMND, x, 55);
	}
	// The sides skip rows 50 and 55, whose end pixels the loop above has already filled.
	for (int y = 51; y < 55; y++)
	{
		Place(*sim, PT_DMND, 50, y);
		Place(*sim, PT_DMND, 59, y);
	}
	int before = CountLive(*sim);
	// With -1 as the element to match, the fill takes whatever lies under the start, here empty
	// space. The hole spans x 51 to 58 and y 51 to 54, which is 8 x 4 = 32 pixels.
	EXPECT_EQ(sim->FloodParts(53, 52, PT_WATR, -1, 0), 1);
	EXPECT_EQ(CountLive(*sim), before + 32);
	for (int y = 51; y < 55; y++)
		for (int x = 51; x < 59; x++)
			EXPECT_EQ(TYP(sim->pmap[y][x]), PT_WATR) << x << "," << y;
	// This pixel lies just above the ring and would be filled if the flood leaked out.
	EXPECT_EQ(sim->pmap[49][53], 0);
	// Filling the full hole again draws nothing.
	EXPECT_EQ(sim->FloodParts(53, 52, PT_WATR, -1, 0), 1);
	EXPECT_EQ(CountLive(*sim), before + 32);
}

TEST(FloodParts, StaysOutOfBlockingWallsAndTheBorder)
{
	auto sim = NewWorld();
	// A column of WALL cells at cell x 20 splits the field.
	for (int cy = 0; cy < CellRows; cy++)
		sim->wallMap[cy][20] = WL_WALL;
	EXPECT_EQ(sim->FloodParts(40, 40, PT_DUST, -1, 0), 1);
	// A cell is 4 pixels wide, so cell 20 covers x 80 to 83. The fill must reach 79, leave the
	// wall empty and not appear at 84 on the far side.
	EXPECT_EQ(TYP(sim->pmap[40][79]), PT_DUST);
	EXPECT_EQ(sim->pmap[40][80], 0);
	EXPECT_EQ(sim->pmap[40][84], 0);
	// The outer four pixels on each side stay empty: row 3 is border and row 4 is the first that
	// is filled.
	EXPECT_EQ(sim->pmap[3][40], 0);
	EXPECT_EQ(TYP(sim->pmap[4][40]), PT_DUST);
	EXPECT_EQ(sim->pmap[40][3], 0);
	// Starting on the wall or on the border is refused.
	EXPECT_EQ(sim->FloodParts(81, 40, PT_DUST, -1, 0), 1);
	EXPECT_EQ(sim->FloodParts(300, 2, PT_DUST, -1, 0), 1);
	EXPECT_EQ(sim->pmap[2][300], 0);
	EXPECT_EQ(sim->pmap[40][300], 0);
	// A liquid passes a liquid wall.
	auto liquid = NewWorld();
	for (int cy = 0; cy < CellRows; cy++)
		liquid->wallMap[cy][20] = WL_ALLOWLIQUID;
	liquid->FloodParts(40, 40, PT_WATR, -1, 0);
	// Pixel 82 is inside the wall column and 300 is beyond it, so the water both enters the wall
	// and comes out on the other side.
	EXPECT_EQ(TYP(liquid->pmap[40][82]), PT_WATR);
	EXPECT_EQ(TYP(liquid->pmap[40][300]), PT_WATR);
}

TEST(FloodParts, EraserRemovesTheConnectedBodyOfOneElement)
{
	auto sim = NewWorld();
	for (int x = 100; x < 110; x++)
		Place(*sim, PT_SAND, x, 100);
	// This grain touches the row only from below, so erasing it shows that the flood also moves
	// between rows.
	Place(*sim, PT_SAND, 100, 101);
	Place(*sim, PT_STNE, 110, 100);  // touching, but another element
	Place(*sim, PT_SAND, 120, 100);  // same element, not connected
	EXPECT_EQ(sim->FloodParts(105, 100, 0, -1, 0), 1);
	for (int x = 100; x < 110; x++)
		EXPECT_EQ(sim->pmap[100][x], 0);
	EXPECT_EQ(sim->pmap[101][100], 0);
	EXPECT_EQ(TYP(sim->pmap[100][110]), PT_STNE);
	EXPECT_EQ(TYP(sim->pmap[100][120]), PT_SAND);
	EXPECT_EQ(CountLive(*sim), 2);
}

TEST(FloodParts, EraserOnEmptySpaceErasesTheWallRegionOrReportsNothing)
{
	auto sim = NewWorld();
	// With neither a particle nor a wall under the start there is nothing to erase, and the result
	// is -1 instead of 1.
	EXPECT_EQ(sim->FloodParts(100, 100, 0, -1, 0), -1);
	for (int cx = 24; cx <= 26; cx++)
		sim->wallMap[25][cx] = WL_WALL;
	sim->wallMap[30][30] = WL_WALL;
	// Pixel (100, 100) lies in cell (25, 25), since 100 / 4 = 25. The eraser finds no particle
	// there and takes the connected wall cells 24 to 26, but not the separate one at (30, 30).
	EXPECT_EQ(sim->FloodParts(100, 100, 0, -1, 0), 1);
	EXPECT_EQ(sim->wallMap[25][24], 0);
	EXPECT_EQ(sim->wallMap[25][26], 0);
	EXPECT_EQ(sim->wallMap[30][30], WL_WALL);
}

TEST(FloodParts, RefusesSparkAndBadStarts)
{
	auto sim = NewWorld();
	EXPECT_EQ(sim->FloodParts(100, 100, PT_SPRK, -1, 0), 1);
	EXPECT_EQ(sim->FloodParts(-3, 100, PT_DUST, -1, 0), 1);
	EXPECT_EQ(sim->FloodParts(-3, 100, 0, -1, 0), 1);
	EXPECT_EQ(sim->FloodParts(100, 100, PT_DUST, 600, 0), 1);
	EXPECT_EQ(sim->FloodParts(700, 100, PT_DUST, 0, 0), 1);
	// All of these refusals return 1, the same as a finished fill, so only the empty world proves
	// that they drew nothing.
	EXPECT_EQ(CountLive(*sim), 0);
}

TEST(FloodParts, FillThatCannotDrawStillEnds)
{
	// Replace mode over empty space and a second stick figure both leave the pixels empty.
	auto sim = NewWorld();
	// Two diamond columns leave a corridor one pixel wide at x 100, running the full height inside
	// the border.
	for (int y = 4; y < 380; y++)
	{
		Place(*sim, PT_DMND, 99, y);
		Place(*sim, PT_DMND, 101, y);
	}
	int before = CountLive(*sim);
	// The pixels stay empty and so go on matching. A fill that relied on its own drawing to mark
	// visited pixels would return to them forever.
	EXPECT_EQ(sim->FloodParts(100, 200, PT_WATR, 0, REPLACE_MODE), 1);
	EXPECT_EQ(CountLive(*sim), before);
	sim->FloodParts(100, 200, PT_STKM, -1, 0);
	EXPECT_LE(CountLive(*sim), before + 2);

	// The same over an open field.
	auto open = NewWorld();
	// In two dimensions a pixel can be reached from several neighbours, so revisiting would cost
	// far more here than in the corridor.
	EXPECT_EQ(open->FloodParts(300, 200, PT_WATR, 0, REPLACE_MODE), 1);
	EXPECT_EQ(CountLive(*open), 0);
}

TEST(FloodParts, FillsWithTheReplaceFilter)
{
	auto sim = NewWorld();
	for (int x = 100; x < 105; x++)
		Place(*sim, PT_SAND, x, 100);
	// The filter is passed as the element to match, without setting replaceModeSelected. The five
	// grains are swapped in place, so the total stays at 5.
	EXPECT_EQ(sim->FloodParts(102, 100, PT_WATR, PT_SAND, REPLACE_MODE), 1);
	for (int x = 100; x < 105; x++)
		EXPECT_EQ(TYP(sim->pmap[100][x]), PT_WATR) << x;
	EXPECT_EQ(CountLive(*sim), 5);
}

TEST(FloodFillPmapCheck, MatchesEnergyInThePhotonMap)
{
	auto sim = NewWorld();
	Place(*sim, PT_SAND, 10, 10);
	Place(*sim, PT_PHOT, 11, 10);
	EXPECT_TRUE(sim->FloodFillPmapCheck(10, 10, PT_SAND));
	// Type 0 asks whether the pixel is empty in both maps. That is why (11, 10) fails the same
	// question below although only a photon is there.
	EXPECT_FALSE(sim->FloodFillPmapCheck(10, 10, 0));
	EXPECT_TRUE(sim->FloodFillPmapCheck(11, 10, PT_PHOT));
	EXPECT_FALSE(sim->FloodFillPmapCheck(11, 10, 0));
	EXPECT_TRUE(sim->FloodFillPmapCheck(12, 10, 0));
}

TEST(CoordStack, HoldsOneEntryPerPixelAndThenOverflows)
{
	CoordStack stack;
	// The capacity equals the pixel count, 612 * 384 = 235008, so the last push is (611, 383).
	for (int i = 0; i < ParticleCapacity; i++)
		stack.Push(i % FieldWidth, i / FieldWidth);
	EXPECT_EQ(stack.Size(), ParticleCapacity);
	try
	{
		stack.Push(0, 0);
		FAIL() << "no overflow";
	}
	catch (const CoordStackOverflowException &e)
	{
		EXPECT_STREQ(e.what(), "Maximum number of entries in the coordinate stack was exceeded");
	}
	int x, y;
	// The push that overflowed must leave the stack as it was, with the last accepted entry still
	// on top.
	stack.Top(x, y);
	EXPECT_EQ(x, 611);
	EXPECT_EQ(y, 383);
}

TEST(FloodProp, WritesTheFieldOfTheConnectedBodyOfOneElement)
{
	auto sim = NewWorld();
	for (int x = 100; x < 110; x++)
		Place(*sim, PT_BANG, x, 100);
	int below = Place(*sim, PT_BANG, 100, 101);
	int stone = Place(*sim, PT_STNE, 110, 100);
	// The gap at x 111 separates this particle from the row, though it is the same element.
	int apart = Place(*sim, PT_BANG, 112, 100);
	PropertyValue value;
	// The member written here must be the one named by the StructProperty argument, as in the
	// Float and UInteger calls below.
	value.Integer = 2;
	EXPECT_EQ(sim->flood_prop(104, 100, offsetof(Particle, tmp), value, StructProperty::Integer), 1);
	for (int x = 100; x < 110; x++)
		EXPECT_EQ(sim->parts[ID(sim->pmap[100][x])].tmp, 2) << x;
	EXPECT_EQ(sim->parts[below].tmp, 2);
	EXPECT_EQ(sim->parts[stone].tmp, 0);
	EXPECT_EQ(sim->parts[apart].tmp, 0);

	value.Float = 1234.5f;
	EXPECT_EQ(sim->flood_prop(104, 100, offsetof(Particle, temp), value, StructProperty::Float), 1);
	EXPECT_EQ(sim->parts[below].temp, 1234.5f);
	value.UInteger = 0xFF00FF00u;
	EXPECT_EQ(sim->flood_prop(104, 100, offsetof(Particle, dcolour), value, StructProperty::UInteger), 1);
	EXPECT_EQ(sim->parts[below].dcolour, 0xFF00FF00u);

	// The start pixel is empty, so there is no body to write to and the result is 0.
	EXPECT_EQ(sim->flood_prop(200, 200, offsetof(Particle, tmp), value, StructProperty::Integer), 0);
}

TEST(FloodProp, ChangesTypeThroughTheWorldAndRefusesBadRequests)
{
	auto sim = NewWorld();
	for (int x = 100; x < 105; x++)
		Place(*sim, PT_SAND, x, 100);
	PropertyValue value;
	value.Integer = PT_WATR;
	// A type cannot be written as a plain field: the map entries and the element counts must
	// change with it, which the checks below confirm.
	EXPECT_EQ(sim->flood_prop(102, 100, offsetof(Particle, type), value, StructProperty::ParticleType), 1);
	for (int x = 100; x < 105; x++)
		EXPECT_EQ(sim->pmap[100][x] & PmapMask, PT_WATR) << x;
	EXPECT_EQ(sim->elementCount[PT_WATR], 5);
	EXPECT_EQ(sim->elementCount[PT_SAND], 0);

	value.Integer = PT_146;  // disabled
	EXPECT_EQ(sim->flood_prop(102, 100, offsetof(Particle, type), value, StructProperty::ParticleType), 0);
	value.Integer = 9999;
	EXPECT_EQ(sim->flood_prop(102, 100, offsetof(Particle, type), value, StructProperty::ParticleType), 0);
	value.Float = 44.0f;
	// The type field is refused when the value is declared as a Float, even though the offset is
	// valid.
	EXPECT_EQ(sim->flood_prop(102, 100, offsetof(Particle, type), value, StructProperty::Float), 0);
	value.Integer = 1;
	// Three bad offsets: the end of the struct, where no field is left; 2, which is not aligned
	// for an integer; and -4 as a size_t, where adding a 4-byte field wraps round to 0 and would
	// pass a check made on the sum alone.
	EXPECT_EQ(sim->flood_prop(102, 100, sizeof(Particle), value, StructProperty::Integer), 0);
	EXPECT_EQ(sim->flood_prop(102, 100, 2, value, StructProperty::Integer), 0);
	EXPECT_EQ(sim->flood_prop(102, 100, (size_t)-4, value, StructProperty::Integer), 0);
	for (int x = 100; x < 105; x++)
		EXPECT_EQ(sim->pmap[100][x] & PmapMask, PT_WATR) << x;
}

TEST(ClearArea, RemovesParticlesWallsAndSignsInsideTheArea)
{
	auto sim = NewWorld();
	int inside = Place(*sim, PT_DUST, 10, 10);
	// A zero radius still covers half a pixel around the centre: 10.5 and 9.5 are on the edge and
	// count as inside, while 10.6 below is outside.
	sim->parts[inside].x = 10.5f;
	sim->parts[inside].y = 9.5f;
	int outside = Place(*sim, PT_DUST, 11, 10);
	sim->parts[outside].x = 10.6f;
	int below = Place(*sim, PT_DUST, 10, 11);
	// Cell (2, 2) covers pixels 8 to 11 and so contains the cleared point; cell (3, 2) starts at
	// pixel 12.
	sim->wallMap[2][2] = WL_GRAV;
	sim->wallPowerMap[2][2] = 5;
	sim->fanVelocityX[2][2] = 1.0f;
	sim->wallMap[2][3] = WL_WALL;
	sim->signs.push_back(sign("here", 10, 10, sign::Left));
	sim->signs.push_back(sign("there", 11, 10, sign::Left));
	// A sign with empty text stays even though it stands on the cleared point.
	sim->signs.push_back(sign("", 10, 10, sign::Left));

	sim->clear_area(10, 10, 0, 0);
	EXPECT_EQ(sim->parts[inside].type, 0);
	EXPECT_EQ(sim->parts[outside].type, PT_DUST);
	EXPECT_EQ(sim->parts[below].type, PT_DUST);
	EXPECT_EQ(sim->wallMap[2][2], 0);
	EXPECT_EQ(sim->wallPowerMap[2][2], 0);
	// Clearing a cell resets its wall and its power but keeps the stored fan velocity. Removing a
	// gravity wall also raises gravWallChanged.
	EXPECT_EQ(sim->fanVelocityX[2][2], 1.0f);
	EXPECT_TRUE(sim->gravWallChanged);
	EXPECT_EQ(sim->wallMap[2][3], WL_WALL);
	ASSERT_EQ(sim->signs.size(), 2u);
	EXPECT_EQ(sim->signs[0].text, "there");
	EXPECT_EQ(sim->signs[1].text, "");

	// An area reaching outside the grid is clamped to it.
	sim->wallMap[CellRows - 1][CellColumns - 1] = WL_WALL;
	sim->clear_area(-100, -100, 2000, 2000);
	EXPECT_EQ(sim->wallMap[CellRows - 1][CellColumns - 1], 0);
	EXPECT_EQ(CountLive(*sim), 0);
}

TEST(GetSample, ReadsTheParticleAirAndWallUnderThePoint)
{
	auto sim = NewWorld();
	int sand = Place(*sim, PT_SAND, 20, 30);
	sim->parts[sand].temp = 400.0f;
	// The photon shares pixel (21, 30) with sand, and the sample must report the photon.
	int photon = Place(*sim, PT_PHOT, 21, 30);
	Place(*sim, PT_SAND, 21, 30);
	// Pixel (20, 30) lies in cell (5, 7), since 20 / 4 = 5 and 30 / 4 = 7.
	sim->wallMap[7][5] = WL_FAN;
	sim->pressure[7][5] = 2.5f;
	sim->ambientHeat[7][5] = 300.0f;
	sim->velocityX[7][5] = 0.5f;
	sim->velocityY[7][5] = -0.5f;
	sim->gravPotential[7][5] = 9.0f;
	// Set by hand to a number that differs from the real count, which shows that the sample copies
	// this field and does not count particles.
	sim->particleCount = 42;

	SimulationSample s = sim->GetSample(20, 30);
	EXPECT_TRUE(s.isMouseInSim);
	EXPECT_EQ(s.particle.type, PT_SAND);
	EXPECT_EQ(s.particle.temp, 400.0f);
	EXPECT_EQ(s.ParticleID, sand);
	EXPECT_EQ(s.WallType, WL_FAN);
	EXPECT_EQ(s.AirPressure, 2.5f);
	EXPECT_EQ(s.AirTemperature, 300.0f);
	EXPECT_EQ(s.AirVelocityX, 0.5f);
	EXPECT_EQ(s.AirVelocityY, -0.5f);
	EXPECT_EQ(s.GravityPotential, 0.0f);  // Newtonian gravity is off
	EXPECT_EQ(s.NumParts, 42);

	EXPECT_EQ(sim->GetSample(21, 30).ParticleID, photon);

	// Column 612 is one past the last. The position and the particle total are still reported,
	// while the other fields checked here stay at zero.
	SimulationSample outside = sim->GetSample(612, 0);
	EXPECT_FALSE(outside.isMouseInSim);
	EXPECT_EQ(outside.PositionX, 612);
	EXPECT_EQ(outside.PositionY, 0);
	EXPECT_EQ(outside.NumParts, 42);
	EXPECT_EQ(outside.particle.type, 0);
	EXPECT_EQ(outside.AirPressure, 0.0f);
	EXPECT_EQ(outside.WallType, 0);
}
