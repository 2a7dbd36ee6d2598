// Fire planes: the glow kernel, one frame of a lit cell (splash, then blur and fade in raster
// order), the finder's half-strength fire, and the persistent trail image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "RendererScene.h"
#include "graphics/Raster.h"

TEST(RendererFire, KernelForIntensityOne)
{
	const int expected[12][12] = {
		{0, 1, 4, 7, 9, 11, 11, 9, 6, 3, 1, 0},
		{1, 5, 12, 21, 28, 33, 33, 28, 19, 10, 3, 0},
		{4, 12, 26, 44, 60, 70, 70, 60, 40, 21, 8, 0},
		{7, 21, 44, 75, 103, 121, 121, 103, 68, 37, 14, 0},
		{9, 28, 60, 103, 141, 165, 165, 141, 94, 51, 19, 0},
		{11, 33, 70, 121, 165, 193, 193, 165, 109, 59, 22, 0},
		{11, 33, 70, 121, 165, 193, 193, 165, 109, 59, 22, 0},
		{9, 28, 60, 103, 141, 165, 165, 141, 94, 51, 19, 0},
		{6, 19, 40, 68, 94, 109, 109, 94, 62, 34, 12, 0},
		{3, 10, 21, 37, 51, 59, 59, 51, 34, 18, 6, 0},
		{1, 3, 8, 14, 19, 22, 22, 19, 12, 6, 2, 0},
		{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
	};
	RendererScene scene;
	for (int row = 0; row < 12; row++)
		for (int column = 0; column < 12; column++)
			EXPECT_EQ(scene.ren->fireAlpha[row][column], expected[row][column]) << row << ", " << column;
}

TEST(RendererFire, LitCellAfterOneFrame)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	ren.fireR[10][10] = 255;
	ren.render_fire();

	// Splash: the cell's corner is pixel (40, 40); the kernel starts 4 pixels before it.
	EXPECT_EQ(scene.At(41, 41), PixRGB((255 * 193) >> 8, 0, 0));
	EXPECT_EQ(scene.At(36, 36), 0u);  // weight 0 in the kernel's corner
	EXPECT_EQ(scene.At(37, 41), PixRGB((255 * 33) >> 8, 0, 0));
	EXPECT_EQ(scene.At(47, 47), 0u);  // the last kernel row and column are 0
	EXPECT_EQ(scene.At(48, 40), 0u);

	// Blur in place, row by row: cells above and to the left already hold their new values
	// when a cell is reached, so the lit cell gathers from them.
	const int expected[3][3] = {
		{11, 12, 12},
		{13, 126, 5},
		{4, 5, 4},
	};
	for (int dy = -1; dy <= 1; dy++)
		for (int dx = -1; dx <= 1; dx++)
			EXPECT_EQ(ren.fireR[10 + dy][10 + dx], expected[dy + 1][dx + 1]) << dx << ", " << dy;
	EXPECT_EQ(ren.fireG[10][10], 0);
}

TEST(RendererFire, LonelyCellFadesAway)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	ren.fireB[40][40] = 255;
	for (int frame = 0; frame < 20; frame++)
		ren.render_fire();
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			ASSERT_EQ(ren.fireB[y][x], 0) << x << ", " << y;
}

TEST(RendererFire, BlurThresholdAtEighty)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	ren.fireR[20][20] = 10;  // alone: s = 80
	ren.fireR[40][40] = 9;   // alone: s = 72
	ren.render_fire();
	EXPECT_EQ(ren.fireR[20][20], 1);
	EXPECT_EQ(ren.fireR[40][40], 0);
}

TEST(RendererFire, FinderHalvesTheKernel)
{
	RendererScene scene;
	scene.ren->fireG[10][10] = 255;
	scene.ren->findingElement = 28;
	scene.ren->render_fire();
	EXPECT_EQ(scene.At(41, 41), PixRGB(0, (255 * 96) >> 8, 0));
}

TEST(RendererFire, EdgeCellsSkipKernelRowsOutsideTheFrame)
{
	RendererScene scene;
	scene.ren->fireR[0][0] = 255;
	scene.ren->render_fire();
	EXPECT_EQ(scene.At(0, 0), PixRGB((255 * 141) >> 8, 0, 0));  // kernel row 4, column 4
}

TEST(RendererFire, NoFireBitsNoFire)
{
	RendererScene scene;
	scene.ren->SetRenderMode({RenderMode::Point});
	scene.ren->fireR[10][10] = 255;
	scene.ren->render_fire();
	EXPECT_EQ(scene.At(41, 41), 0u);
	EXPECT_EQ(scene.ren->fireR[10][10], 255);
}

TEST(RendererFire, PersistentTrailFadesOneStepAFrame)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	ren.SetRenderMode({RenderMode::Point});
	ren.AddDisplayMode(DisplayMode::Persistent);
	scene.DefineElement(TestElement, 0xFFFFFF);
	scene.DefineElement(TestElement + 1, 0x010200);
	Particle &white = scene.Put(TestElement, 100, 100);
	Particle &dim = scene.Put(TestElement + 1, 101, 100);
	scene.Frame();
	EXPECT_EQ(scene.At(100, 100), 0xFFFFFFu);
	white.type = 0;
	dim.type = 0;
	scene.Frame();
	EXPECT_EQ(scene.At(100, 100), 0xFEFEFEu);
	EXPECT_EQ(scene.At(101, 100), 0x000100u);
	scene.Frame();
	EXPECT_EQ(scene.At(100, 100), 0xFDFDFDu);
	for (int frame = 0; frame < 253; frame++)
		scene.Frame();
	EXPECT_EQ(scene.At(100, 100), 0u);
}

TEST(RendererFire, SplashAndBlurFollowTheirRulesCellByCell)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	scene.sim->rng.Seed(7);
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			if (y % 10 < 4 && scene.sim->rng() % 3 == 0)  // bands of dark rows between lit ones
			{
				ren.fireR[y][x] = (unsigned char)(scene.sim->rng() % 256);
				ren.fireG[y][x] = (unsigned char)(scene.sim->rng() % 256);
				ren.fireB[y][x] = (unsigned char)(scene.sim->rng() % 256);
			}
	for (int k = 0; k < 629 * 424; k++)
		scene.graphics->frame[k] = (pixel)(scene.sim->rng() & 0xFFFFFF);

	// The rule itself: every lit cell in raster order adds its colour at each kernel weight.
	std::vector<pixel> expected(scene.graphics->frame, scene.graphics->frame + 629 * 424);
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			int r = ren.fireR[cy][cx], g = ren.fireG[cy][cx], b = ren.fireB[cy][cx];
			if (!(r | g | b))
				continue;
			for (int row = 0; row < 12; row++)
				for (int column = 0; column < 12; column++)
				{
					int px = cx * 4 + column - 4, py = cy * 4 + row - 4;
					if (px >= 0 && py >= 0)
						raster::addpixel(expected.data(), px, py, r, g, b, ren.fireAlpha[row][column]);
				}
		}
	// Then each plane is blurred in place in raster order.
	unsigned char planes[3][CellRows][CellColumns];
	std::memcpy(planes[0], ren.fireR, sizeof(ren.fireR));
	std::memcpy(planes[1], ren.fireG, sizeof(ren.fireG));
	std::memcpy(planes[2], ren.fireB, sizeof(ren.fireB));
	for (auto &plane : planes)
		for (int cy = 0; cy < CellRows; cy++)
			for (int cx = 0; cx < CellColumns; cx++)
			{
				int s = 8 * plane[cy][cx];
				for (int dy = -1; dy <= 1; dy++)
					for (int dx = -1; dx <= 1; dx++)
					{
						int x = cx + dx, y = cy + dy;
						if ((dx || dy) && x >= 0 && y >= 0 && x < CellColumns && y < CellRows)
							s += plane[y][x];
					}
				plane[cy][cx] = (unsigned char)(s < 80 ? 0 : s / 16 - 4);
			}

	ren.render_fire();
	for (int k = 0; k < 629 * 424; k++)
		ASSERT_EQ(scene.graphics->frame[k], expected[k]) << "pixel " << k % 629 << ", " << k / 629;
	EXPECT_EQ(std::memcmp(planes[0], ren.fireR, sizeof(ren.fireR)), 0);
	EXPECT_EQ(std::memcmp(planes[1], ren.fireG, sizeof(ren.fireG)), 0);
	EXPECT_EQ(std::memcmp(planes[2], ren.fireB, sizeof(ren.fireB)), 0);
}
