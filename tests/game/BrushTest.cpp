// Brushes: the ellipse, rectangle, triangle and bitmap shapes for a table of radii, their
// outlines, resampling of custom brushes, reading custom brush files and the cursor outlines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/BitmapBrush.h"
#include "game/Brush.h"
#include "game/EllipseBrush.h"
#include "game/TriangleBrush.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

namespace
{
// The brush mask as text, one line per row: '#' covered, '.' not.
std::string Picture(const unsigned char *mask, ui::Point size)
{
	std::string text;
	for (int y = 0; y < size.Y; y++)
	{
		for (int x = 0; x < size.X; x++)
			text += mask[y * size.X + x] ? '#' : '.';
		text += '\n';
	}
	return text;
}

// Counts the covered cells of each row, top to bottom. Where a cell sits within its row is not
// seen here; the tests that compare pictures check that.
std::vector<int> RowCounts(const Brush &brush)
{
	std::vector<int> counts;
	for (int y = 0; y < brush.size.Y; y++)
	{
		int n = 0;
		for (int x = 0; x < brush.size.X; x++)
			n += brush.bitmap[y * brush.size.X + x] != 0;
		counts.push_back(n);
	}
	return counts;
}

enum Shape
{
	Ellipse,
	Rectangle,
	Triangle
};

std::unique_ptr<Brush> Make(Shape shape, ui::Point radius)
{
	if (shape == Ellipse)
		return std::make_unique<EllipseBrush>(radius);
	if (shape == Triangle)
		return std::make_unique<TriangleBrush>(radius);
	// Brush itself serves as the rectangle. SetRadius is called on it before its mask is read,
	// while the derived shapes are read straight after construction.
	auto brush = std::make_unique<Brush>(radius);
	brush->SetRadius(radius);
	return brush;
}
}

TEST(Brush, ShapesCoverTheirRowsForATableOfRadii)
{
	struct Case
	{
		Shape shape;
		ui::Point radius;
		// Covered cells per row, top to bottom, so 2 * radius.Y + 1 entries. The {4, 4} triangle
		// widens by two cells every second row; a zero radius on one axis leaves a line one cell
		// thick.
		std::vector<int> rows;
	} cases[] = {
		{Ellipse, {4, 4}, {1, 5, 7, 7, 9, 7, 7, 5, 1}},
		{Ellipse, {4, 2}, {1, 7, 9, 7, 1}},
		{Ellipse, {0, 3}, {1, 1, 1, 1, 1, 1, 1}},
		{Ellipse, {3, 0}, {7}},
		{Ellipse, {0, 0}, {1}},
		{Triangle, {4, 4}, {1, 1, 3, 3, 5, 5, 7, 7, 9}},
		{Triangle, {0, 3}, {1, 1, 1, 1, 1, 1, 1}},
		{Triangle, {3, 0}, {7}},
		{Triangle, {0, 0}, {1}},
		{Rectangle, {2, 1}, {5, 5, 5}},
		{Rectangle, {0, 0}, {1}},
	};
	for (const Case &c : cases)
	{
		auto brush = Make(c.shape, c.radius);
		SCOPED_TRACE(testing::Message() << "shape " << c.shape << " radius " << c.radius.X << "," << c.radius.Y);
		EXPECT_EQ(brush->size, ui::Point(2 * c.radius.X + 1, 2 * c.radius.Y + 1));
		// Stops the test on null, because RowCounts reads the bitmap without checking it.
		ASSERT_NE(brush->bitmap, nullptr);
		EXPECT_EQ(RowCounts(*brush), c.rows);
	}
}

TEST(Brush, EllipseAndTriangleAreCentredAndSymmetric)
{
	EllipseBrush ellipse({3, 3});
	EXPECT_EQ(Picture(ellipse.bitmap, ellipse.size),
		"...#...\n"
		".#####.\n"
		".#####.\n"
		"#######\n"
		".#####.\n"
		".#####.\n"
		"...#...\n");
	TriangleBrush triangle({2, 2});
	EXPECT_EQ(Picture(triangle.bitmap, triangle.size),
		"..#..\n"
		"..#..\n"
		".###.\n"
		".###.\n"
		"#####\n");
}

TEST(Brush, OutlineIsTheBorderOfTheShape)
{
	EllipseBrush ellipse({3, 3});
	ASSERT_NE(ellipse.outline, nullptr);
	// A covered cell belongs to the outline when the cell above, below, left or right of it is
	// uncovered or outside the mask. Diagonals do not count: column 3 of row 1 is covered on all
	// four sides, so it stays open although column 2 of row 0 is uncovered.
	EXPECT_EQ(Picture(ellipse.outline, ellipse.size),
		"...#...\n"
		".##.##.\n"
		".#...#.\n"
		"#.....#\n"
		".#...#.\n"
		".##.##.\n"
		"...#...\n");
	Brush square({1, 1});
	square.SetRadius({1, 1});
	EXPECT_EQ(Picture(square.outline, square.size), "###\n#.#\n###\n");
	EllipseBrush dot({0, 0});
	EXPECT_EQ(Picture(dot.outline, dot.size), "#\n");
}

TEST(Brush, SetRadiusRebuildsBitmapAndOutline)
{
	TriangleBrush brush({4, 4});
	brush.SetRadius({1, 1});
	EXPECT_EQ(brush.size, ui::Point(3, 3));
	EXPECT_EQ(Picture(brush.bitmap, brush.size), ".#.\n.#.\n###\n");
	// At this size the outline equals the bitmap: the middle cell has uncovered cells left and
	// right, and the others touch the mask's edge.
	EXPECT_EQ(Picture(brush.outline, brush.size), ".#.\n.#.\n###\n");
}

TEST(BitmapBrush, EvenDataGrowsToAnOddSizeWithTheDataInTheTopLeft)
{
	std::vector<unsigned char> data(16, 200);
	data[5] = 127;  // below half strength: not covered
	BitmapBrush brush(data, {4, 4});
	EXPECT_EQ(brush.origSize, ui::Point(5, 5));
	EXPECT_EQ(brush.radius, ui::Point(2, 2));
	EXPECT_EQ(brush.size, ui::Point(5, 5));
	EXPECT_EQ(Picture(brush.bitmap, brush.size),
		"####.\n"
		"#.##.\n"
		"####.\n"
		"####.\n"
		".....\n");
	// The kept copy is 5 cells wide, so data[5], row 1 column 1 of the 4-wide input, lands at 1 *
	// 5 + 1 = 6. Its 127 is expected back as 0, while a covered cell keeps its value of 200.
	EXPECT_EQ(brush.origBitmap[0], 200);
	EXPECT_EQ(brush.origBitmap[6], 0);
}

TEST(BitmapBrush, ResamplingKeepsOnlyValuesAboveHalfStrength)
{
	// Exactly 128 everywhere interpolates to 128, which is off.
	BitmapBrush half(std::vector<unsigned char>(9, 128), {3, 3});
	// At the size it was built with, 128 still counts as covered; after resampling a value has to
	// exceed it.
	EXPECT_EQ(Picture(half.bitmap, half.size), "###\n###\n###\n");
	half.SetRadius({0, 0});
	EXPECT_EQ(Picture(half.bitmap, half.size), ".\n");

	BitmapBrush full(std::vector<unsigned char>(9, 255), {3, 3});
	full.SetRadius({0, 0});
	EXPECT_EQ(Picture(full.bitmap, full.size), "#\n");
}

TEST(BitmapBrush, ShrinkingAndGrowingAgainLosesNoDetail)
{
	std::vector<unsigned char> data(49, 0);
	for (int i = 0; i < 7; i++)
		data[i * 7 + i] = 255;  // a diagonal
	BitmapBrush brush(data, {7, 7});
	std::string original = Picture(brush.bitmap, brush.size);
	// Down to 3 x 3 and back to 7 x 7: the diagonal returns whole only if the second resize starts
	// from the original data and not from the shrunken mask.
	brush.SetRadius({1, 1});
	brush.SetRadius({3, 3});
	EXPECT_EQ(Picture(brush.bitmap, brush.size), original);
	EXPECT_EQ(Picture(brush.outline, brush.size), original);
}

TEST(BitmapBrush, ShortDataLeavesTheRestUncovered)
{
	BitmapBrush brush(std::vector<unsigned char>(3, 255), {3, 3});
	EXPECT_EQ(Picture(brush.bitmap, brush.size), "###\n...\n...\n");
}

TEST(CustomBrushFile, SquareFilesBecomeBrushesOthersAreSkippedWithALine)
{
	struct Case
	{
		// The bytes must form a square: 25 gives 5 x 5, and 24 fits none. 402 x 402 is a square
		// too but is refused, which puts the limit at 401 a side. Empty data is reported as a file
		// that could not be opened.
		size_t bytes;
		bool loads;
		std::string line;
	} cases[] = {
		{25, true, ""},
		{24, false, "Brushes: Skipping b.vlb. Invalid bitmap size\n"},
		{0, false, "Brushes: Skipping b.vlb. Could not open\n"},
		{401 * 401, true, ""},
		{402 * 402, false, "Brushes: Skipping b.vlb. Invalid bitmap size\n"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.bytes);
		testing::internal::CaptureStdout();
		std::unique_ptr<BitmapBrush> brush(LoadCustomBrush("b.vlb", std::vector<char>(c.bytes, (char)0xFF)));
		EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
		EXPECT_EQ(brush != nullptr, c.loads);
	}
	std::unique_ptr<BitmapBrush> five(LoadCustomBrush("b.vlb", std::vector<char>(25, (char)0xFF)));
	EXPECT_EQ(five->size, ui::Point(5, 5));
	EXPECT_EQ(RowCounts(*five), std::vector<int>({5, 5, 5, 5, 5}));
}

namespace
{
// A renderer over an empty world, with the frame cleared to black.
struct Canvas
{
	// Members are built in the order of their declaration, and the renderer's initialiser uses
	// both sim and graphics, so it has to stay last.
	std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
	Graphics graphics;
	Renderer renderer{&graphics, sim.get()};

	Canvas()
	{
		for (int i = 0; i < raster::FrameWidth * raster::FrameHeight; i++)
			renderer.vid[i] = 0;
	}

	std::vector<ui::Point> Lit() const
	{
		// Scans row by row from the top, so the first point lies in the highest lit row and the
		// last in the lowest. It relies on the cleared frame: a pixel drawn in black is not found.
		std::vector<ui::Point> points;
		for (int y = 0; y < raster::FrameHeight; y++)
			for (int x = 0; x < raster::FrameWidth; x++)
				if (renderer.vid[y * raster::FrameWidth + x])
					points.push_back({x, y});
		return points;
	}
};
}

TEST(BrushOutline, RectangleOutlineDrawsEveryEdgePixelOnce)
{
	Brush brush({0, 0});
	struct Case
	{
		ui::Point a, b;
		// Distinct lit pixels, corners counted once: the 5 x 4 box has two edges of 5 and two
		// sides of 2 between them, 14 in all.
		size_t pixels;
	} cases[] = {
		{{10, 10}, {10, 10}, 1},
		{{10, 10}, {14, 11}, 10},  // one row apart: the two horizontal edges only
		{{14, 13}, {10, 10}, 14},  // 5 x 4 box from any corner
		{{10, 10}, {10, 14}, 5},   // a vertical line
	};
	for (const Case &c : cases)
	{
		Canvas canvas;
		brush.RenderRect(&canvas.renderer, c.a, c.b);
		EXPECT_EQ(canvas.Lit().size(), c.pixels);
	}
}

TEST(BrushOutline, PointOutlineIsTheShapesBorderAroundThePoint)
{
	Canvas canvas;
	EllipseBrush brush({3, 3});
	brush.RenderPoint(&canvas.renderer, {50, 50});
	std::vector<ui::Point> lit = canvas.Lit();
	// The outline's rows hold 1, 4, 2, 2, 2, 4 and 1 cells, 16 in all, and reach 3 rows above and
	// below y 50.
	EXPECT_EQ(lit.size(), 16u);
	EXPECT_EQ(lit.front(), ui::Point(50, 47));
	EXPECT_EQ(lit.back(), ui::Point(50, 53));
	// On a dark frame the outline is the light contrast grey.
	EXPECT_EQ(canvas.renderer.vid[47 * raster::FrameWidth + 50], 0xC0C0C0u);
}

TEST(BrushOutline, FillCrossLeavesTheCentreOpen)
{
	Canvas canvas;
	Brush brush({0, 0});
	brush.RenderFill(&canvas.renderer, {50, 50});
	std::vector<ui::Point> lit = canvas.Lit();
	// Twenty pixels make four arms of 5 around the open centre; the left arm ends at x 45.
	EXPECT_EQ(lit.size(), 20u);
	EXPECT_EQ(canvas.renderer.vid[50 * raster::FrameWidth + 50], 0u);
	EXPECT_NE(canvas.renderer.vid[50 * raster::FrameWidth + 45], 0u);
	EXPECT_EQ(canvas.renderer.vid[50 * raster::FrameWidth + 44], 0u);
}

TEST(BrushOutline, LineIsClippedToTheField)
{
	Canvas canvas;
	Brush brush({0, 0});
	brush.RenderLine(&canvas.renderer, {600, 5}, {620, 5});
	// The field's last column is 611, so of x 600 to 620 just 600 to 611 are drawn: 12 pixels.
	EXPECT_EQ(canvas.Lit().size(), 12u);
}
