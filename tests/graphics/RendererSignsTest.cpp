// Overlays: signs with their boxes, colours and pointers, the EMP flash, and the zoom window.
#include <gtest/gtest.h>

#include <climits>

#include "RendererScene.h"
#include "simulation/Sign.h"

namespace
{

bool AnyPixelIn(const RendererScene &scene, int x0, int y0, int x1, int y1, pixel colour)
{
	for (int y = y0; y <= y1; y++)
		for (int x = x0; x <= x1; x++)
			if (scene.At(x, y) == colour)
				return true;
	return false;
}

}

TEST(RendererSigns, PlainSignBoxTextAndPointer)
{
	RendererScene scene;
	std::fill(scene.graphics->frame, scene.graphics->frame + 629 * 424, 0x204060u);
	scene.sim->signs.push_back(sign("Hi", 100, 100, sign::Left));
	scene.ren->DrawSigns();
	int w = Graphics::textwidth("Hi") + 5;
	// Box at (100, 82), w + 1 wide and 15 high, with a grey outline and a black inside.
	EXPECT_EQ(scene.At(100, 82), 0xC0C0C0u);
	EXPECT_EQ(scene.At(100 + w, 82 + 14), 0xC0C0C0u);
	EXPECT_EQ(scene.At(100 + w + 1, 82), 0x204060u);
	EXPECT_EQ(scene.At(101, 83), 0u);
	EXPECT_TRUE(AnyPixelIn(scene, 103, 85, 100 + w, 95, 0xFFFFFF));
	// Left justification leans the pointer right; a sign below row 18 points up.
	for (int k = 0; k < 4; k++)
		EXPECT_EQ(scene.At(100 + k, 100 - k), 0xC0C0C0u) << k;
	EXPECT_EQ(scene.At(104, 97), 0x204060u);
}

TEST(RendererSigns, PointerDirectionAndJustification)
{
	struct Case
	{
		sign::Justification ju;
		int y;
		int dx, dy;
	} cases[] = {
		{sign::Left, 10, 1, 1},
		{sign::Middle, 300, 0, -1},
		{sign::Right, 300, -1, -1},
	};
	for (const Case &c : cases)
	{
		RendererScene scene;
		scene.sim->signs.push_back(sign("x", 200, c.y, c.ju));
		scene.ren->DrawSigns();
		for (int k = 1; k < 4; k++)
			EXPECT_EQ(scene.At(200 + k * c.dx, c.y + k * c.dy), 0xC0C0C0u) << c.ju << " " << k;
	}

	RendererScene none;
	none.sim->signs.push_back(sign("x", 200, 300, sign::None));
	none.ren->DrawSigns();
	EXPECT_EQ(none.At(200, 300), 0u);
	EXPECT_EQ(none.At(200, 299), 0u);
}

TEST(RendererSigns, LinkSignsShowTheirLabelInTheLinkColour)
{
	RendererScene button;
	button.sim->signs.push_back(sign("{b|Go}", 100, 100, sign::Left));
	button.ren->DrawSigns();
	EXPECT_TRUE(AnyPixelIn(button, 100, 82, 140, 97, PixRGB(211, 211, 40)));
	EXPECT_FALSE(AnyPixelIn(button, 100, 82, 140, 97, 0xFFFFFF));

	RendererScene save;
	save.sim->signs.push_back(sign("{c:123|Open}", 100, 100, sign::Left));
	save.ren->DrawSigns();
	EXPECT_TRUE(AnyPixelIn(save, 100, 82, 140, 97, PixRGB(0, 191, 255)));
	// The box fits the label, not the raw text.
	int w = Graphics::textwidth("Open") + 5;
	EXPECT_EQ(save.At(100 + w, 82), 0xC0C0C0u);
	EXPECT_EQ(save.At(100 + w + 1, 82), 0u);
}

TEST(RendererSigns, EmptySignDrawsNothing)
{
	RendererScene scene;
	scene.sim->signs.push_back(sign("", 100, 100, sign::Left));
	scene.ren->DrawSigns();
	EXPECT_EQ(scene.At(100, 100), 0u);
	EXPECT_EQ(scene.At(100, 82), 0u);
}

// Signs a save put far off the field draw nothing and stay defined.
TEST(RendererSigns, SignsNearTheIntLimitsDrawNothing)
{
	RendererScene scene;
	for (int x : {INT_MIN, INT_MIN + 3, INT_MAX - 2, INT_MAX})
		for (int y : {INT_MIN, 10, INT_MAX})
			for (sign::Justification ju : {sign::Left, sign::Middle, sign::Right})
				scene.sim->signs.push_back(sign("{p}", x, y, ju));
	scene.ren->DrawSigns();
	for (int y = 0; y < 424; y++)
		for (int x = 0; x < 629; x++)
			ASSERT_EQ(scene.At(x, y), 0u) << x << " " << y;
}

TEST(RendererSigns, EmpFlashColourAndStrength)
{
	RendererScene scene;
	scene.ren->SetRenderMode({RenderMode::Effects});
	scene.sim->empFlash = 100;  // treated as 40: (100, 160, 255) at alpha 92
	scene.ren->draw_other();
	const pixel flash = PixRGB((100 * 92) >> 8, (160 * 92) >> 8, (255 * 92) >> 8);
	EXPECT_EQ(scene.At(0, 0), flash);
	EXPECT_EQ(scene.At(611, 383), flash);
	EXPECT_EQ(scene.At(612, 0), 0u);
	EXPECT_EQ(scene.At(0, 384), 0u);

	RendererScene weak;
	weak.ren->SetRenderMode({RenderMode::Effects});
	weak.sim->empFlash = 10;  // (25, 115, 255) at alpha 23
	weak.ren->draw_other();
	EXPECT_EQ(weak.At(5, 5), PixRGB((25 * 23) >> 8, (115 * 23) >> 8, (255 * 23) >> 8));
}

TEST(RendererSigns, NoFlashWithoutEffectBits)
{
	RendererScene scene;
	// None of these has a bit of the top byte (Point does: its soap-link bit).
	scene.ren->SetRenderMode({RenderMode::Blob, RenderMode::Fire, RenderMode::Glow});
	scene.sim->empFlash = 100;
	scene.ren->draw_other();
	EXPECT_EQ(scene.At(0, 0), 0u);
}

TEST(RendererSigns, ZoomWindowMagnifiesWithAGrid)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	scene.graphics->frame[10 * 629 + 10] = 0x00FF00;
	scene.graphics->frame[10 * 629 + 11] = 0xFF0000;
	ren.zoomEnabled = true;
	ren.zoomScopePosition = ui::Point(10, 10);
	ren.zoomWindowPosition = ui::Point(300, 100);
	ren.RenderEnd();
	// Pixel (10, 10) fills the 7 x 7 block at (300, 100); the block's last row and column stay black.
	for (int y = 0; y < 7; y++)
		for (int x = 0; x < 7; x++)
			ASSERT_EQ(scene.At(300 + x, 100 + y), 0x00FF00u) << x << ", " << y;
	EXPECT_EQ(scene.At(307, 100), 0u);
	EXPECT_EQ(scene.At(300, 107), 0u);
	EXPECT_EQ(scene.At(308, 100), 0xFF0000u);
	// Frame: grey two pixels out, black one pixel out; the window is 256 pixels wide.
	EXPECT_EQ(scene.At(298, 98), 0xC0C0C0u);
	EXPECT_EQ(scene.At(299, 99), 0u);
	EXPECT_EQ(scene.At(300 + 255, 100), 0u);
	EXPECT_EQ(scene.At(300 + 256, 100), 0xC0C0C0u);
	EXPECT_EQ(scene.At(300 + 257, 100), 0u);
	// The scope's outline on the field, drawn by the xor rule over black.
	EXPECT_EQ(scene.At(9, 9), 0xC0C0C0u);
	EXPECT_EQ(scene.At(42, 42), 0xC0C0C0u);
	EXPECT_EQ(scene.At(9, 20), 0xC0C0C0u);
	EXPECT_EQ(scene.At(20, 42), 0xC0C0C0u);
}

TEST(RendererSigns, ZoomOffDrawsNothing)
{
	RendererScene scene;
	scene.ren->RenderEnd();
	for (int k = 0; k < 629 * 424; k++)
		ASSERT_EQ(scene.graphics->frame[k], 0u);
}

TEST(RendererSigns, BlobLeavesItsCentre)
{
	RendererScene scene;
	scene.graphics->frame[50 * 629 + 50] = 0x123456;
	scene.ren->drawblob(50, 50, 255, 255, 255);
	EXPECT_EQ(scene.At(50, 50), 0x123456u);
	EXPECT_EQ(scene.At(51, 50), PixRGB(111, 111, 111));
	EXPECT_EQ(scene.At(49, 49), PixRGB(63, 63, 63));
}
