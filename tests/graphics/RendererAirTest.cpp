// The cell layers: air by display mode, gravity strokes, wall patterns and glow, streamlines,
// gravity zones and lensing, and the wall menu icons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "RendererScene.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/NONE.h"

namespace
{

// Every pixel of cell (cx, cy) has this colour.
::testing::AssertionResult CellIs(const RendererScene &scene, int cx, int cy, pixel colour)
{
	// Cell coordinates are scaled to pixels here. The first wrong pixel ends the check and is
	// reported by its offset within the cell.
	for (int y = 0; y < CellSize; y++)
		for (int x = 0; x < CellSize; x++)
		{
			pixel p = scene.At(cx * CellSize + x, cy * CellSize + y);
			if (p != colour)
				return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << p;
		}
	return ::testing::AssertionSuccess();
}

// The cell as rows of characters: '#' for `set`, '.' for black, '?' for anything else.
std::vector<std::string> CellPicture(const RendererScene &scene, int cx, int cy, pixel set)
{
	std::vector<std::string> rows;
	for (int y = 0; y < CellSize; y++)
	{
		std::string row;
		for (int x = 0; x < CellSize; x++)
		{
			// `set` is tested before black, so when the wanted colour is itself 0 a black pixel
			// comes out as '#', not '.'.
			pixel p = scene.At(cx * CellSize + x, cy * CellSize + y);
			row += p == set ? '#' : (p == 0 ? '.' : '?');
		}
		rows.push_back(row);
	}
	return rows;
}

}

TEST(RendererAir, AirColourByDisplayMode)
{
	// The expected colours fit a scale where 8 gives 255, cut to whole numbers: 4 gives 127 and 2
	// gives 63. The velocity case uses three different sizes so that each channel reveals its
	// source: red from x speed 8, green from pressure 4, blue from y speed 2.
	struct Case
	{
		const char *name;
		unsigned mode;
		float pressure, vx, vy;
		pixel expected;
	} cases[] = {
		{"pressure 8", DisplayMode::Pressure, 8.0f, 0, 0, 0xFF0000},
		{"pressure -4", DisplayMode::Pressure, -4.0f, 0, 0, 0x00007F},
		{"velocity", DisplayMode::Velocity, 4.0f, -8.0f, 2.0f, PixRGB(255, 127, 63)},
		{"alt air, still, pressure 16", DisplayMode::AltAir, 16.0f, 0, 0, 0xFF0000},
		{"alt air, fast", DisplayMode::AltAir, 0.0f, 24.0f, -24.0f, 0xFFFFFF},
	};
	for (const Case &c : cases)
	{
		RendererScene scene;
		// The simulation's maps are indexed row first, while CellIs takes the column first: [3][5]
		// is cell (5, 3).
		scene.sim->pressure[3][5] = c.pressure;
		scene.sim->velocityX[3][5] = c.vx;
		scene.sim->velocityY[3][5] = c.vy;
		scene.ren->SetDisplayMode({c.mode});
		scene.ren->draw_air();
		EXPECT_TRUE(CellIs(scene, 5, 3, c.expected)) << c.name;
	}
}

TEST(RendererAir, AirHeatNeedsAmbientHeat)
{
	RendererScene scene;
	scene.sim->pressure[0][0] = 8.0f;
	scene.sim->ambientHeat[0][0] = 288.0f;  // palette entry 32: (0, 135, 255)
	scene.ren->SetDisplayMode({DisplayMode::Pressure, DisplayMode::AirHeat});
	// With ambient heat off, having AirHeat in the list suppresses the pressure colour too. This
	// case must run first, since the frame is not cleared between draws and the cell has to be
	// still black.
	scene.sim->aheatEnable = 0;
	scene.ren->draw_air();
	EXPECT_TRUE(CellIs(scene, 0, 0, 0));
	scene.sim->aheatEnable = 1;
	scene.ren->draw_air();
	EXPECT_TRUE(CellIs(scene, 0, 0, 0xFF0000));
	// The cell is still red from the previous draw, so an exact match shows that air overwrites
	// the frame instead of adding to it. The heat colour is scaled by 0.7 and truncated: 135 gives
	// 94 and 255 gives 178.
	scene.ren->SetDisplayMode({DisplayMode::AirHeat});
	scene.ren->draw_air();
	EXPECT_TRUE(CellIs(scene, 0, 0, PixRGB(0, (int)(135 * 0.7f), (int)(255 * 0.7f))));
}

TEST(RendererAir, FinderDimsAirAndWalls)
{
	RendererScene scene;
	scene.sim->pressure[0][0] = 8.0f;
	scene.sim->wallMap[0][1] = WL_WALL;
	scene.ren->SetDisplayMode({DisplayMode::Pressure});
	// With an element being searched for, colours drop to a tenth, rounded down: 255 becomes 25
	// and 0x80 (128) becomes 12, which is 0x0C.
	scene.ren->findingElement = 28;
	scene.ren->draw_air();
	scene.ren->DrawWalls();
	EXPECT_TRUE(CellIs(scene, 0, 0, PixRGB(25, 0, 0)));
	EXPECT_TRUE(CellIs(scene, 1, 0, 0x0C0C0C));
}

TEST(RendererAir, GravityStrokesRunAgainstTheField)
{
	RendererScene scene;
	scene.ren->gravityFieldEnabled = true;
	scene.sim->gravX[10][10] = 2.0f;
	scene.sim->gravY[10][10] = 0.0f;
	scene.ren->draw_grav();
	// Alpha (2 + 0) * 20 = 40 of white over black at x = 40 - k, k = 1..4.
	const pixel stroke = PixRGB((255 * 40) >> 8, (255 * 40) >> 8, (255 * 40) >> 8);
	// A field pointing to larger x draws towards smaller x, from the cell's corner at 40. The
	// stroke covers 39 down to 36; the pixels at both ends, 40 and 35, must stay black.
	for (int k = 1; k <= 4; k++)
		EXPECT_EQ(scene.At(40 - k, 40), stroke) << k;
	EXPECT_EQ(scene.At(40, 40), 0u);
	EXPECT_EQ(scene.At(35, 40), 0u);
}

TEST(RendererWalls, PatternsByStyle)
{
	// In the pictures '?' marks a pixel of a second colour. The powered patterns of the ewall and
	// the ehole are the exact complements of their unpowered ones. The last case looks for colour
	// 0, so its full block of '#' means an entirely black cell.
	struct Case
	{
		const char *name;
		int wall;
		int power;
		pixel colour;
		std::vector<std::string> picture;
	} cases[] = {
		{"wall", WL_WALL, 0, 0x808080, {"####", "####", "####", "####"}},
		{"detector", WL_DETECT, 0, 0xFF8080, {"#.#.", "....", ".#.#", "...."}},
		{"liquid wall", WL_ALLOWLIQUID, 0, 0xC0C0C0, {"#.#.", "....", "#.#.", "...."}},
		{"ewall, unpowered", WL_EWALL, 0, 0x808080, {"####", "#.#.", "####", "#.#."}},
		{"ewall, powered", WL_EWALL, 1, 0x808080, {"....", ".#.#", "....", ".#.#"}},
		{"ehole, unpowered", WL_EHOLE, 0, 0x242424, {"#.#.", "....", "#.#.", "...."}},
		{"ehole, powered", WL_EHOLE, 1, 0x242424, {".#.#", "####", ".#.#", "####"}},
		{"conductive wall", WL_WALLELEC, 0, 0xC0C0C0, {"#?#?", "????", "#?#?", "????"}},
		{"gravity wall", WL_GRAV, 0, 0xFFEE00, {"#???", "?#??", "??#?", "???#"}},
		{"erase all", WL_ERASEALL, 0, 0, {"####", "####", "####", "####"}},
	};
	for (const Case &c : cases)
	{
		RendererScene scene;
		scene.sim->wallMap[2][3] = (uint8_t)c.wall;
		scene.sim->wallPowerMap[2][3] = (uint8_t)c.power;
		scene.ren->DrawWalls();
		EXPECT_EQ(CellPicture(scene, 3, 2, c.colour), c.picture) << c.name;
	}
}

TEST(RendererWalls, GravityWallGlowAndGrey)
{
	RendererScene scene;
	scene.sim->wallMap[0][0] = WL_GRAV;
	scene.ren->DrawWalls();
	// The colour depends on x - y, wrapping every 4 pixels. A remainder of 1 glows, so (0, 3),
	// where -3 wraps to 1, matches (1, 0). Remainders 2 and 3, at (2, 0) and (0, 1), are grey.
	EXPECT_EQ(scene.At(1, 0), 0xAA9900u);  // x = y + 1: glow colour
	EXPECT_EQ(scene.At(0, 3), 0xAA9900u);
	EXPECT_EQ(scene.At(2, 0), 0x202020u);
	EXPECT_EQ(scene.At(0, 1), 0x202020u);
}

TEST(RendererWalls, PoweredGlowLightsTheFirePlanes)
{
	RendererScene scene;
	scene.sim->wallMap[4][6] = WL_DETECT;
	scene.sim->wallPowerMap[4][6] = 3;
	// The same wall without power, to show that the glow comes from the power map and not from the
	// wall type.
	scene.sim->wallMap[4][7] = WL_DETECT;
	scene.ren->findingElement = 28;  // dims the wall, not its glow
	scene.ren->DrawWalls();
	// The fire planes hold one value per cell. These come to 254, 31 and 7; dimming for the finder
	// would have left about a tenth of that.
	EXPECT_EQ(scene.ren->fireR[4][6], (0xFF * 255) >> 8);
	EXPECT_EQ(scene.ren->fireG[4][6], (0x20 * 255) >> 8);
	EXPECT_EQ(scene.ren->fireB[4][6], (0x08 * 255) >> 8);
	EXPECT_EQ(scene.ren->fireR[4][7], 0);
}

TEST(RendererWalls, BlobWallsBlurIntoTheirNeighbours)
{
	RendererScene scene;
	scene.sim->wallMap[5][5] = WL_WALL;
	scene.ren->SetRenderMode({RenderMode::Blob});
	scene.ren->DrawWalls();
	// The cell covers pixels 20 to 23 both ways. The blur reaches x 19 on the left but not 18.
	EXPECT_EQ(scene.At(23, 23), 0x808080u);  // drawn last, no later blob over it
	EXPECT_NE(scene.At(19, 21), 0u);  // left of the cell
	EXPECT_NE(scene.At(24, 24), 0u);  // below right
	EXPECT_EQ(scene.At(18, 21), 0u);
}

TEST(RendererWalls, StreamlineInStillAirIsItsGlyph)
{
	RendererScene scene;
	scene.sim->wallMap[20][20] = WL_STREAM;
	scene.ren->DrawWalls();
	// The centre pixel gets white added at full strength over the glyph.
	EXPECT_EQ(scene.At(82, 82) & 0xFEFEFE, 0xFEFEFEu);
	// Cell 20 starts at pixel 80, so this box surrounds it with room to spare. More than one lit
	// pixel shows a glyph and not just the centre; fewer than 40 shows that no line runs off from
	// it.
	int lit = 0;
	for (int y = 70; y < 100; y++)
		for (int x = 70; x < 100; x++)
			lit += scene.At(x, y) != 0;
	EXPECT_GT(lit, 1);
	EXPECT_LT(lit, 40);
}

TEST(RendererWalls, StreamlineFollowsAUniformFlowToTheEdge)
{
	RendererScene scene;
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			scene.sim->velocityX[y][x] = 8.0f;  // one pixel per step
	scene.sim->wallMap[20][100] = WL_STREAM;
	scene.ren->DrawWalls();
	// White at alpha 64 over black gives 63. The exact match also shows that each pixel is lit
	// once, since a second pass would brighten it.
	const pixel faint = PixRGB((255 * 64) >> 8, (255 * 64) >> 8, (255 * 64) >> 8);
	for (int x = 410; x < FieldWidth; x++)  // right of the glyph
		ASSERT_EQ(scene.At(x, 82), faint) << x;
	// The line stops at the field's right edge, x 612, and is one pixel thick because the flow has
	// no vertical part.
	EXPECT_EQ(scene.At(612, 82), 0u);
	EXPECT_EQ(scene.At(500, 81), 0u);
	EXPECT_EQ(scene.At(500, 83), 0u);
}

TEST(RendererWalls, GravityZonesTintUnmaskedCells)
{
	RendererScene scene;
	if (!scene.sim->gravMask)
		GTEST_SKIP() << "no gravity mask";
	scene.ren->gravityZonesEnabled = true;
	scene.ren->draw_grav_zones();
	// Two pixels of one cell get different tints, both at alpha 120: (119, 93, 0) here and grey 15
	// a row below. Column 612 lies outside the field and stays black.
	EXPECT_EQ(scene.At(5, 5), PixRGB((255 * 120) >> 8, (200 * 120) >> 8, 0));
	EXPECT_EQ(scene.At(5, 6), PixRGB((32 * 120) >> 8, (32 * 120) >> 8, (32 * 120) >> 8));
	EXPECT_EQ(scene.At(612, 0), 0u);
}

TEST(RendererWalls, LensingWithoutGravityAddsTheSource)
{
	RendererScene scene;
	// The trailing parentheses zero the array; without them garbage would be added to the frame.
	// Rows are 629 pixels apart, the full frame width.
	std::unique_ptr<pixel[]> source(new pixel[629 * 424]());
	source[10 * 629 + 10] = 0x804020;
	source[10 * 629 + 11] = 0xFFFFFF;
	scene.graphics->frame[10 * 629 + 10] = 0x808080;
	scene.graphics->frame[10 * 629 + 11] = 0x010101;
	scene.ren->render_gravlensing(source.get());
	// Channels add separately and stop at 255: 0x80 + 0x80 gives 0xFF, 0x40 + 0x80 gives 0xC0 and
	// 0x20 + 0x80 gives 0xA0, with no carry into a neighbouring channel.
	EXPECT_EQ(scene.At(10, 10), 0xFFC0A0u);
	EXPECT_EQ(scene.At(11, 10), 0xFFFFFFu);
	EXPECT_EQ(scene.At(12, 10), 0u);
}

TEST(RendererWalls, LensingBendsEachChannelBySomeOfTheField)
{
	RendererScene scene;
	std::unique_ptr<pixel[]> source(new pixel[629 * 424]());
	for (int x = 0; x < 612; x++)
		source[100 * 629 + x] = 0xFFFFFF;
	// Blue is shifted by the whole field, green by seven eighths and red by three quarters. A
	// field of 4 moves them by 4, 3.5 and 3 rows.
	scene.sim->gravY[27][25] = 4.0f;  // pixels (100..103, 108..111)
	scene.ren->render_gravlensing(source.get());
	// Pixel (100, 108) samples blue at y 104, red at 105, green at 104.5 -> 105: none on row 100.
	EXPECT_EQ(scene.At(100, 108), 0u);
	// This pixel lies in a cell without gravity, so it takes the white row unshifted.
	EXPECT_EQ(scene.At(100, 100), 0xFFFFFFu);
	scene.sim->gravY[27][25] = 8.0f;
	// Lensing adds to what is already in the frame, so the first result has to be cleared.
	scene.graphics->Clear();
	scene.ren->render_gravlensing(source.get());
	// Blue from row 100, red from row 102, green from row 101.
	EXPECT_EQ(scene.At(100, 108), 0x0000FFu);
}

TEST(RendererWalls, EveryWallToolDrawsItsIconHere)
{
	int count = 0;
	// LoadWalls sets the count and hands over a table that the caller must release with free, not
	// delete.
	wall_info *table = LoadWalls(count);
	ASSERT_EQ(count, WallTypeCount);
	for (int k = 0; k < count; k++)
		EXPECT_EQ(table[k].textureGen, &Renderer::WallIcon) << k;
	free(table);
	EXPECT_EQ(Renderer_wtypesCount, WallTypeCount);
}

// Graphics installs the menu painters, so a world built in a program with it names them too.
TEST(RendererWalls, WorldsNameTheInstalledIconPainters)
{
	auto sim = std::make_unique<Simulation>();
	for (int k = 0; k < WallTypeCount; k++)
		EXPECT_EQ(sim->wtypes[k].textureGen, &Renderer::WallIcon) << k;
	EXPECT_EQ(sim->elements[PT_NONE].IconGenerator, &Element_NONE::iconGen);
	// A null here shows that an element without a painter of its own is left without one.
	EXPECT_EQ(sim->elements[PT_DUST].IconGenerator, nullptr);
}

TEST(RendererWalls, WallIcons)
{
	// A number outside the wall table gives null instead of an image, on either side of the range.
	EXPECT_EQ(Renderer::WallIcon(18, 26, 14), nullptr);
	EXPECT_EQ(Renderer::WallIcon(-1, 26, 14), nullptr);

	// The caller owns the returned image. Its colours come out as (c * 255) >> 8, so 0x80 becomes
	// 0x7F here, 0xFF becomes 0xFE and 0xA0 becomes 0x9F.
	std::unique_ptr<VideoBuffer> wall(Renderer::WallIcon(WL_WALL, 26, 14));
	ASSERT_NE(wall, nullptr);
	ASSERT_EQ(wall->width, 26);
	ASSERT_EQ(wall->height, 14);
	for (int k = 0; k < 26 * 14; k++)
		ASSERT_EQ(wall->pixels[k], 0x7F7F7Fu) << k;

	std::unique_ptr<VideoBuffer> ewall(Renderer::WallIcon(WL_EWALL, 26, 14));
	// Row 1: the split is at 1 + 26 / 4 = 7; left of it every pixel but odd-odd ones.
	EXPECT_EQ(ewall->pixels[1 * 26 + 0], 0x7F7F7Fu);
	EXPECT_EQ(ewall->pixels[1 * 26 + 1], 0u);
	// Right of the split the pattern is reversed: in this odd row x 9 is set and x 10 is black.
	EXPECT_EQ(ewall->pixels[1 * 26 + 9], 0x7F7F7Fu);
	EXPECT_EQ(ewall->pixels[1 * 26 + 10], 0u);

	std::unique_ptr<VideoBuffer> erase(Renderer::WallIcon(WL_ERASE, 26, 14));
	// Pixels are indexed as y * 26 + x. Both points are in row 3, four pixels either side of the
	// middle column 13.
	EXPECT_EQ(erase->pixels[3 * 26 + 9], 0xFE0000u);  // the red cross
	EXPECT_EQ(erase->pixels[3 * 26 + 17], 0xFE0000u);
	EXPECT_EQ(erase->pixels[0 * 26 + 20], 0x7F7F7Fu);

	std::unique_ptr<VideoBuffer> stream(Renderer::WallIcon(WL_STREAM, 26, 14));
	EXPECT_EQ(stream->pixels[0], 0x9F9F9Fu);  // 0xA0A0A0 border
	EXPECT_EQ(stream->pixels[13 * 26 + 25], 0x9F9F9Fu);
}
