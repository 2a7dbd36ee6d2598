// The thumbnail renderer: a save's area as a picture, decorations on and off, the save's
// collapsed state, garbage bytes, renders from several threads at once, and the game world's
// random sequence, which a thumbnail never moves.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "RendererScene.h"
#include "client/GameSave.h"
#include "graphics/SaveRenderer.h"

namespace
{

// A save of w x h cells with one stone particle per entry of `dots` (x, y, decoration).
struct Dot
{
	int x, y;
	unsigned dcolour;
};

// Coordinates are in pixels, four to a cell, so a 2 x 2 save spans 0 to 7 in both directions. The
// caller keeps the dots inside that area and their number within what the particle array holds.
std::unique_ptr<GameSave> StoneSave(int w, int h, std::vector<Dot> dots)
{
	auto save = std::make_unique<GameSave>(w, h);
	int n = 0;
	for (const Dot &d : dots)
	{
		Particle &p = save->particles[n++];
		// Resetting the particle first gives the fields not set below their default values.
		p = Particle();
		p.type = PT_STNE;
		p.x = (float)d.x;
		p.y = (float)d.y;
		p.temp = 295.15f;
		p.dcolour = d.dcolour;
	}
	save->particlesCount = n;
	// The palette ties the element number used by the particles to its identifier in this save.
	save->palette.push_back({"DEFAULT_PT_STNE", PT_STNE});
	return save;
}

bool Same(const VideoBuffer &a, const VideoBuffer &b)
{
	// The sizes are compared first, so std::equal never reads past the end of the second buffer.
	return a.width == b.width && a.height == b.height && std::equal(a.pixels, a.pixels + a.width * a.height, b.pixels);
}

}

TEST(RendererThumbnail, RenderOnAnotherThreadLeavesTheGameWorldsSequenceAlone)
{
	// Burning particles make the thumbnail's own world draw as it settles the fire.
	auto save = std::make_unique<GameSave>(4, 4);
	// Twelve burning particles at x 2 to 13 and y 4 to 8 fit in the 16 x 16 pixel area, and no two
	// share a position because x differs for each.
	for (int n = 0; n < 12; n++)
	{
		Particle &p = save->particles[n];
		p = Particle();
		p.type = PT_FIRE;
		p.x = (float)(2 + n);
		p.y = (float)(4 + n % 5);
		p.temp = 1000.0f;
		p.life = 100;
	}
	save->particlesCount = 12;
	save->palette.push_back({"DEFAULT_PT_FIRE", PT_FIRE});

	auto game = std::make_unique<Simulation>();
	game->rng.Seed(5);
	// A second generator with the same seed gives the sequence the game should see. A single
	// number drawn from the game's generator during the render would shift the comparison below.
	RandomGenerator expected(5);
	std::unique_ptr<VideoBuffer> picture;
	// Render hands back a raw pointer that the caller owns, and the unique_ptr takes it inside the
	// thread. The join makes that write visible before the picture is read.
	std::thread render([&] { picture.reset(SaveRenderer::Ref().Render(save.get(), true, true)); });
	render.join();
	ASSERT_NE(picture, nullptr);
	// Nor does anything else in the process that draws from the C library's generator.
	rand();
	for (int n = 0; n < 100; n++)
		EXPECT_EQ(game->rng(), expected());
}

TEST(RendererThumbnail, PictureOfTheSaveArea)
{
	auto save = StoneSave(2, 2, {{3, 2, 0xFFFF0000}, {6, 6, 0xFF0000FF}});
	std::unique_ptr<VideoBuffer> picture(SaveRenderer::Ref().Render(save.get(), true, false));
	ASSERT_NE(picture, nullptr);
	EXPECT_EQ(picture->width, 8);
	EXPECT_EQ(picture->height, 8);
	// The picture is 8 pixels wide, so (3, 2) is index 19 and (6, 6) is index 54. The decorations
	// have full alpha and hide the stone colour entirely.
	EXPECT_EQ(picture->pixels[2 * 8 + 3], 0xFF0000u);
	EXPECT_EQ(picture->pixels[6 * 8 + 6], 0x0000FFu);
	EXPECT_EQ(picture->pixels[0], 0u);
}

TEST(RendererThumbnail, SizeFollowsTheSave)
{
	// Sizes are in cells and the picture has four pixels to a cell: 153 x 96 gives the whole 612 x
	// 384 field and 10 x 3 gives 40 x 12. A save with no particles still yields a picture.
	struct Case
	{
		int w, h;
	} cases[] = {{153, 96}, {1, 1}, {10, 3}};
	for (const Case &c : cases)
	{
		auto save = StoneSave(c.w, c.h, {});
		std::unique_ptr<VideoBuffer> picture(SaveRenderer::Ref().Render(save.get(), true, true));
		ASSERT_NE(picture, nullptr);
		EXPECT_EQ(picture->width, c.w * 4);
		EXPECT_EQ(picture->height, c.h * 4);
	}
}

TEST(RendererThumbnail, WithoutDecorationsOnlyBlackRemains)
{
	// Both stones sit on row 2. With decorations off the red one shows a colour that is neither
	// red nor black, while the black decoration still applies.
	auto save = StoneSave(2, 2, {{3, 2, 0xFFFF0000}, {5, 2, 0xFF000000}});
	std::unique_ptr<VideoBuffer> picture(SaveRenderer::Ref().Render(save.get(), false, false));
	ASSERT_NE(picture, nullptr);
	EXPECT_NE(picture->pixels[2 * 8 + 3], 0xFF0000u);
	EXPECT_NE(picture->pixels[2 * 8 + 3], 0u);
	EXPECT_EQ(picture->pixels[2 * 8 + 5], 0u);
}

TEST(RendererThumbnail, CollapsedSaveIsCollapsedAgain)
{
	auto save = StoneSave(4, 4, {{5, 5, 0xFF00FF00}});
	std::vector<char> bytes = save->Serialise();
	ASSERT_FALSE(bytes.empty());
	// A save built from serialised bytes starts out collapsed. Render has to expand it to read the
	// particles, and must leave it in the state it was given.
	GameSave collapsed(bytes);
	ASSERT_TRUE(collapsed.Collapsed());
	std::unique_ptr<VideoBuffer> picture(SaveRenderer::Ref().Render(&collapsed, true, true));
	ASSERT_NE(picture, nullptr);
	EXPECT_EQ(picture->pixels[5 * 16 + 5], 0x00FF00u);
	EXPECT_TRUE(collapsed.Collapsed());

	// The same content in expanded form must give an identical picture and stay expanded, so the
	// state is restored rather than forced to collapsed.
	std::unique_ptr<VideoBuffer> again(SaveRenderer::Ref().Render(save.get(), true, true));
	EXPECT_FALSE(save->Collapsed());
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(Same(*picture, *again));
}

TEST(RendererThumbnail, GarbageBytesGiveTheErrorPicture)
{
	unsigned char garbage[3] = {1, 2, 3};
	std::unique_ptr<VideoBuffer> picture(SaveRenderer::Ref().Render(garbage, 3, true, true));
	ASSERT_NE(picture, nullptr);
	ASSERT_EQ(picture->width, 64);
	ASSERT_EQ(picture->height, 64);
	bool glyph = false, stray = false;
	for (int y = 0; y < 64; y++)
		for (int x = 0; x < 64; x++)
		{
			// The error glyph lies in a 10 x 10 box with its corner at (32, 32). One pure white
			// pixel inside is enough, and other shades there are accepted, but everything outside
			// must be black.
			bool inGlyph = x >= 32 && x < 42 && y >= 32 && y < 42;
			pixel p = picture->pixels[y * 64 + x];
			glyph |= inGlyph && p == 0xFFFFFF;
			stray |= !inGlyph && p != 0;
		}
	EXPECT_TRUE(glyph);
	EXPECT_FALSE(stray);
}

TEST(RendererThumbnail, NullSaveGivesNoPicture)
{
	EXPECT_EQ(SaveRenderer::Ref().Render(nullptr, true, true), nullptr);
}

TEST(RendererThumbnail, RendersOnTwoThreadsWhileTheGameRenders)
{
	auto first = StoneSave(20, 12, {{10, 10, 0xFFFF0000}, {40, 30, 0xFF00FF00}});
	auto second = StoneSave(8, 8, {{1, 1, 0xFF0000FF}, {30, 30, 0x80FFFFFF}});
	std::vector<char> secondBytes = second->Serialise();
	// The reference pictures are rendered one after the other before any thread starts, so a later
	// difference comes from the concurrent renders.
	std::unique_ptr<VideoBuffer> firstAlone(SaveRenderer::Ref().Render(first.get(), true, true));
	std::unique_ptr<VideoBuffer> secondAlone(SaveRenderer::Ref().Render(second.get(), false, true));
	ASSERT_NE(firstAlone, nullptr);
	ASSERT_NE(secondAlone, nullptr);

	std::atomic<int> mismatches{0};
	std::atomic<int> running{2};
	// The worker counts a null picture as a mismatch, and lowers the running count as its last act
	// so that the game loop below knows when to stop.
	auto worker = [&](const GameSave &model, bool decorations, const VideoBuffer &expected) {
		GameSave copy(model);  // each thread renders its own save
		for (int k = 0; k < 4; k++)
		{
			std::unique_ptr<VideoBuffer> picture(SaveRenderer::Ref().Render(&copy, decorations, true));
			if (!picture || !Same(*picture, expected))
				mismatches++;
		}
		running--;
	};
	GameSave secondFromBytes(secondBytes);
	// std::thread copies its arguments, so std::cref passes references instead. The saves and
	// pictures must outlive both threads, which the joins below ensure.
	std::thread a(worker, std::cref(*first), true, std::cref(*firstAlone));
	std::thread b(worker, std::cref(secondFromBytes), false, std::cref(*secondAlone));

	// Meanwhile the game's own world keeps drawing.
	RendererScene game;
	game.DefineElement(TestElement, 0x336699);
	for (int x = 10; x < 600; x++)
		game.Put(TestElement, (float)x, 200);
	int frames = 0;
	// The loop runs while a worker is busy, and for at least three frames if both finish early.
	// The check inside is EXPECT, not ASSERT, because returning with unjoined threads would end
	// the process.
	while (running > 0 || frames < 3)
	{
		game.Frame();
		EXPECT_EQ(game.At(300, 200), 0x336699u);
		frames++;
	}
	a.join();
	b.join();
	EXPECT_EQ(mismatches, 0);
}
