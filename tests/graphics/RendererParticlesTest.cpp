// The particle pass: a lone particle in every colour mode, decorations, the element finder,
// the pixel modes and their fallbacks, the graphics-hook cache and the fire deposits.
#include <gtest/gtest.h>

#include <cmath>

#include "RendererScene.h"

namespace
{

// The three channels differ (51, 102, 153), so a swapped or lost channel shows up in any pixel
// compared with it.
constexpr unsigned Slate = 0x336699;

// Counting hooks: one answers for every particle of its element, the other for one at a time.
int hookCalls = 0;

// Returns 1, which lets the renderer keep this answer for the whole element, so it must not depend
// on cpart. The colour comes out as 0xC80A14. The call counter is shared with PerParticleHook, so
// a test zeroes it just before the passes it counts.
int CacheableHook(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)firea; (void)firer; (void)fireg; (void)fireb;
	hookCalls++;
	*pixel_mode = PixelMode::Flat;
	*colr = 200;
	*colg = 10;
	*colb = 20;
	return 1;
}

// Returns 0, so the renderer has to ask again for every particle. Red is the particle's life,
// which makes a pixel tell which particle the answer was worked out for.
int PerParticleHook(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola; (void)firea; (void)firer; (void)fireg; (void)fireb;
	hookCalls++;
	*pixel_mode = PixelMode::Flat;
	*colr = cpart->life;
	*colg = 0;
	*colb = 0;
	return 0;
}

// Leaves the colour arguments alone, so the element's own colour is what gets blended at alpha
// 128.
int GlowHook(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)colr; (void)colg; (void)colb; (void)firea; (void)firer; (void)fireg; (void)fireb;
	*pixel_mode = PixelMode::Glow;
	*cola = 128;
	return 1;
}

// Assigns the pixel mode rather than adding to it, so the default flat pixel is gone and what
// remains goes into the fire planes.
int AllFireHook(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	*pixel_mode = PixelMode::FireBlend | PixelMode::FireAdd | PixelMode::FireSpark;
	*firea = 255;
	*firer = 200;
	*fireg = 0;
	*fireb = 40;
	return 1;
}

// Values far outside 0 to 255 in both directions. Green is -2147483647 and not the lowest int, so
// even negating it would not overflow.
int WildHook(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny;
	*pixel_mode = PixelMode::Flat;
	*cola = 1000;
	*colr = 2147483647;
	*colg = -2147483647;
	*colb = 300;
	*firea = *firer = *fireg = *fireb = 0;
	return 1;
}

}

TEST(RendererParticles, LoneParticleInEachColourMode)
{
	struct Case
	{
		const char *name;
		unsigned colourMode;
		float temp;
		int life;
		pixel expected;
	} cases[] = {
		{"none", 0, 295.15f, 0, Slate},
		{"heat, entry 32", ColourMode::Heat, 288.0f, 0, 0x0087FF},
		{"heat, hottest", ColourMode::Heat, 20000.0f, 0, 0xFF00D4},
		{"heat, below zero", ColourMode::Heat, -5.0f, 0, 0x2B00FF},
		{"life 0", ColourMode::Life, 295.15f, 0, 0x808080},
		{"life 4", ColourMode::Life, 295.15f, 4, 0xE3E3E3},
		{"life 25", ColourMode::Life, 295.15f, 25, 0xDADADA},
		{"heat gradient at 40 K", ColourMode::HeatGradient, 40.0f, 0, Slate},
		{"heat gradient at 71 K", ColourMode::HeatGradient, 71.0f, 0, 0x4275A8},
		{"basic", ColourMode::Basic, 295.15f, 0, Slate},
	};
	for (const Case &c : cases)
	{
		// A new scene for each case keeps the colour mode, the graphics cache and the pixels of
		// one case out of the next.
		RendererScene scene;
		scene.DefineElement(TestElement, Slate);
		scene.Put(TestElement, 100, 50, c.temp).life = c.life;
		scene.ren->SetColourMode(c.colourMode);
		scene.Parts();
		EXPECT_EQ(scene.At(100, 50), c.expected) << c.name;
		// The neighbours to the right and below must stay black: in these modes a particle covers
		// a single pixel.
		EXPECT_EQ(scene.At(101, 50), 0u) << c.name;
		EXPECT_EQ(scene.At(100, 51), 0u) << c.name;
	}
}

TEST(RendererParticles, BasicModeIgnoresTheHookAndCachesNothing)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate).Graphics = CacheableHook;
	scene.Put(TestElement, 10, 10);
	hookCalls = 0;
	scene.ren->SetColourMode(ColourMode::Basic);
	scene.Parts();
	EXPECT_EQ(hookCalls, 0);
	EXPECT_EQ(scene.At(10, 10), Slate);
	// Had basic mode stored its plain look as ready, the hook would not be asked once the mode is
	// left, and the second half of this test would see no call.
	EXPECT_EQ(scene.ren->graphicsCache[TestElement].isReady, 0);

	scene.ren->SetColourMode(0);
	scene.Parts();
	EXPECT_EQ(hookCalls, 1);
	EXPECT_EQ(scene.At(10, 10), 0xC80A14u);
}

TEST(RendererParticles, CacheableHookRunsOncePerElement)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate).Graphics = CacheableHook;
	scene.DefineElement(TestElement + 1, Slate).Graphics = PerParticleHook;
	for (int k = 0; k < 5; k++)
		scene.Put(TestElement, 10 + k, 10).life = k;
	hookCalls = 0;
	scene.Parts();
	scene.Parts();
	// Five particles over two passes make ten chances to call the hook, and one answer serves them
	// all, whatever their life.
	EXPECT_EQ(hookCalls, 1);
	EXPECT_EQ(scene.At(14, 10), 0xC80A14u);
	const GraphicsCacheItem &cached = scene.ren->graphicsCache[TestElement];
	EXPECT_EQ(cached.isReady, 1);
	EXPECT_EQ(cached.colR, 200);

	for (int k = 0; k < 5; k++)
		scene.Put(TestElement + 1, 10 + k, 20).life = 100 + k;
	hookCalls = 0;
	scene.Parts();
	scene.Parts();
	// The first element's five particles are still in the scene, so a lost cache entry would push
	// this count above ten.
	EXPECT_EQ(hookCalls, 10);  // the cached element is not asked again; the other five twice each
	// The particle at column 13 is k = 3 with life 103, which is 0x67 in the red channel.
	EXPECT_EQ(scene.At(13, 20), 0x670000u);
	EXPECT_EQ(scene.ren->graphicsCache[TestElement + 1].isReady, 0);
}

TEST(RendererParticles, ElementWithoutHookIsCachedWithDefaults)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate);
	scene.Put(TestElement, 10, 10);
	scene.Parts();
	const GraphicsCacheItem &cached = scene.ren->graphicsCache[TestElement];
	EXPECT_EQ(cached.isReady, 1);
	EXPECT_EQ(cached.pixelMode, PixelMode::Flat);
	EXPECT_EQ(cached.colA, 255);
	EXPECT_EQ(cached.colB, 0x99);
}

TEST(RendererParticles, HookValuesOutOfRangeAreClamped)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate).Graphics = WildHook;
	scene.Put(TestElement, 10, 10);
	// The finder looks for another element, so this one is dimmed. Blue shows the order: 300 / 10
	// = 30, or 0x1E, while clamping first would give 255 / 10 = 25. Red is still far above 255
	// after the division and green far below 0, so they end at 255 and 0.
	scene.ren->findingElement = TestElement + 1;  // divides by ten before the clamp
	scene.Parts();
	EXPECT_EQ(scene.At(10, 10), 0xFF001Eu);
}

// A red beyond 255 only meets the clamp after the heat gradient has moved it.
static int BrightHook(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)firea; (void)firer; (void)fireg; (void)fireb;
	*pixel_mode = PixelMode::Flat;
	*colr = 300;
	*colg = 100;
	*colb = 0;
	return 1;
}

TEST(RendererParticles, HeatGradientMovesTheColourBeforeTheClamp)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate).Graphics = BrightHook;
	// At 9 K the gradient takes 16 sin(1.55) = 15.997 from every channel.
	for (int k = 0; k < 3; k++)
		scene.Put(TestElement, 10.0f + k, 10, 9.0f);
	scene.ren->SetColourMode(ColourMode::HeatGradient);
	scene.Parts();
	// Red goes from 300 to 284 and is then clamped to 255; clamping first would leave 239. Green
	// 100 becomes 84, or 0x54. All three particles must agree: a shift applied to a shared colour
	// would build up and leave the second green at 68.
	for (int k = 0; k < 3; k++)
		EXPECT_EQ(scene.At(10 + k, 10), 0xFF5400u) << k;
}

// The top byte of the decoration is its alpha. At 0x7F both colours weigh 128 of 256, so red is
// (128 * 255 + 128 * 51) >> 8 = 153, or 0x99.
TEST(RendererParticles, DecorationMixesByItsAlpha)
{
	struct Case
	{
		unsigned dcolour;
		// With this set, a decoration counts when it is nearly opaque and nearly black. Alpha 0xFA
		// passes and 0xF9 does not; channels of 4 pass and a red of 6 does not. An accepted one is
		// drawn as pure black: mixing 0xFA040404 into the element colour would leave a red of 4.
		bool black;
		pixel expected;
	} cases[] = {
		{0xFF0000FF, false, 0x0000FF},
		{0x7FFFFFFF, false, 0x99B2CC},
		{0x00FFFFFF, false, Slate},
		{0xFA040404, true, 0x000000},
		{0xF9000000, true, Slate},
		{0xFF060000, true, Slate},
		{0xFF0000FF, true, Slate},
	};
	for (const Case &c : cases)
	{
		RendererScene scene;
		scene.DefineElement(TestElement, Slate);
		scene.Put(TestElement, 10, 10).dcolour = c.dcolour;
		scene.ren->blackDecorations = c.black;
		scene.Parts();
		EXPECT_EQ(scene.At(10, 10), c.expected) << std::hex << c.dcolour;
	}
}

TEST(RendererParticles, DecorationsOffShowTheElementColour)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate);
	scene.Put(TestElement, 10, 10).dcolour = 0xFF0000FF;
	scene.ren->decorationsEnabled = 0;
	scene.Parts();
	EXPECT_EQ(scene.At(10, 10), Slate);
}

TEST(RendererParticles, FinderShowsTheElementRedAndDimsTheRest)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate);
	scene.DefineElement(TestElement + 1, 0xC8C8C8);
	scene.Put(TestElement, 10, 10);
	scene.Put(TestElement + 1, 20, 10);
	scene.ren->findingElement = TestElement;
	scene.Parts();
	EXPECT_EQ(scene.At(10, 10), 0xFF0000u);
	// Elements other than the one sought keep a tenth of each channel: 200 / 10 = 20, or 0x14.
	EXPECT_EQ(scene.At(20, 10), 0x141414u);
}

// Half a pixel is added and the result truncated, so 611.49 lands on column 611 and 611.5 on 612,
// which is past the field. NAN and 1e30 have no check of their own; the pass just has to get
// through them. Converting either to int is undefined in C++, so the range test must come before
// the conversion.
TEST(RendererParticles, PositionsRoundToTheNearestPixel)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate);
	scene.Put(TestElement, 611.49f, 10);
	scene.Put(TestElement, 611.5f, 20);
	scene.Put(TestElement, -0.7f, 30);
	scene.Put(TestElement, NAN, 40);
	scene.Put(TestElement, 1e30f, 40);
	scene.Parts();
	EXPECT_EQ(scene.At(611, 10), Slate);
	EXPECT_EQ(scene.At(611, 20), 0u);
	// Column 612 still lies inside the 629 pixel wide frame, so a missing bounds test would leave
	// a visible pixel here and not a crash.
	EXPECT_EQ(scene.At(612, 20), 0u);
	EXPECT_EQ(scene.At(0, 30), Slate);  // -0.2 truncates toward zero
}

TEST(RendererParticles, PhotonsHideOtherParticlesButNotFigures)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate);
	scene.DefineElement(TestElement + 1, 0xFFFFFF, Energy);
	scene.Put(TestElement, 10, 10);
	// Written straight into the map, indexed by row and then column, with no particle put for it:
	// the entry alone is enough to hide the particle below.
	scene.sim->photons[10][10] = PMAP(5, TestElement + 1);
	scene.Parts();
	EXPECT_EQ(scene.At(10, 10), 0u);
}

TEST(RendererParticles, GlowFallsBackToABlendedPoint)
{
	RendererScene scene;
	scene.DefineElement(TestElement, 0xFF0000).Graphics = GlowHook;
	scene.Put(TestElement, 10, 10);
	// Glow is missing from the render modes, which forces the fallback. The blue background is
	// needed to tell a blend from a plain overwrite.
	scene.ren->SetRenderMode({RenderMode::Point});
	std::fill(scene.graphics->frame, scene.graphics->frame + 629 * 424, 0x0000FFu);
	scene.ren->render_parts();
	// Blend at alpha 128 of red over blue; nothing around it.
	EXPECT_EQ(scene.At(10, 10), PixRGB((255 * 128) >> 8, 0, (255 * 127) >> 8));
	EXPECT_EQ(scene.At(11, 10), 0x0000FFu);
}

TEST(RendererParticles, BlobModeDrawsAHalo)
{
	RendererScene scene;
	scene.DefineElement(TestElement, 0xFFFFFF);
	scene.Put(TestElement, 10, 10);
	scene.ren->SetRenderMode({RenderMode::Blob});
	scene.Parts();
	EXPECT_EQ(scene.At(10, 10), 0xFFFFFFu);
	EXPECT_EQ(scene.At(11, 10), PixRGB(222, 222, 222));  // (255 * 223) >> 8
	// Diagonal neighbours are blended at half the strength of the side ones: (255 * 112) >> 8 =
	// 111. The halo reaches one pixel from the centre, so column 12 stays black.
	EXPECT_EQ(scene.At(9, 9), PixRGB(111, 111, 111));
	EXPECT_EQ(scene.At(12, 10), 0u);
}

TEST(RendererParticles, FireDepositsDivideTheAlphaInTurn)
{
	RendererScene scene;
	scene.DefineElement(TestElement, Slate).Graphics = AllFireHook;
	scene.Put(TestElement, 41, 42);
	scene.Parts();
	// Blend at 255 / 2, add at 127 / 8 (the sum carried on), blend at 15 / 4.
	EXPECT_EQ(scene.ren->fireR[10][10], 109);
	EXPECT_EQ(scene.ren->fireB[10][10], 20);
	EXPECT_EQ(scene.ren->fireG[10][10], 0);
	EXPECT_EQ(scene.At(41, 42), 0u);  // no pixel mode of its own
}

TEST(RendererParticles, GasDrawsOnlyIntoTheFirePlanes)
{
	RendererScene scene;
	Element &gas = scene.DefineElement(TestElement, 0xE0FF20, Gas);
	// Set explicitly so that the default look for gases is what runs. The fire colour it gives is
	// half of each channel: 0xE0, 0xFF and 0x20 become 112, 127 and 16.
	gas.Graphics = &Element::defaultGraphics;
	scene.Put(TestElement, 8, 8);
	scene.Parts();
	EXPECT_EQ(scene.At(8, 8), 0u);
	// firea 125 halved to 62: (112 * 62) >> 8, (127 * 62) >> 8, (16 * 62) >> 8.
	EXPECT_EQ(scene.ren->fireR[2][2], 27);
	EXPECT_EQ(scene.ren->fireG[2][2], 30);
	EXPECT_EQ(scene.ren->fireB[2][2], 3);
}

TEST(RendererParticles, HotGlowRaisesTheColour)
{
	RendererScene scene;
	Element &e = scene.DefineElement(TestElement, 0x404040, HeatGlow);
	// The glow depends on how close a particle is to this temperature: the one at 150 K keeps its
	// colour, the one at 1000 K has reached the threshold.
	e.HighTemperature = 1000.0f;
	scene.Put(TestElement, 10, 10, 150.0f);
	scene.Put(TestElement, 20, 10, 1000.0f);
	scene.Parts();
	EXPECT_EQ(scene.At(10, 10), 0x404040u);
	float q = (float)(3.1415 / 1800.0);
	float f = q * 800;
	// Red is worked out in float, while f * 4.55 and f * 2.22 promote green and blue to double.
	// Keep that mix: the cast to int truncates, so a tiny rounding difference can become a whole
	// colour step. Here red comes to about 286 and is clamped to 255, and the other two land near
	// 61.
	int r = (int)(sinf(f) * 226 + 64);
	int g = (int)(std::sin(f * 4.55 + 3.14) * 34 + 64);
	int b = (int)(std::sin(f * 2.22 + 3.14) * 64 + 64);
	EXPECT_EQ(scene.At(20, 10), PixRGB(std::min(r, 255), std::min(g, 255), std::max(std::min(b, 255), 0)));
}

TEST(RendererParticles, GridDarkensEveryFourthCellLine)
{
	RendererScene scene;
	std::fill(scene.graphics->frame, scene.graphics->frame + 629 * 424, 0xFFFFFFu);
	// Lines lie gridSize cells of four pixels apart, so a size of 2 puts them at every eighth
	// pixel: column 8 and row 16 are lines, (3, 3) is not.
	scene.ren->gridSize = 2;
	scene.ren->render_parts();
	const pixel dark = PixRGB((255 * 175 + 8000) >> 8, (255 * 175 + 8000) >> 8, (255 * 175 + 8000) >> 8);
	// One darkening takes 255 to 205; a second at the crossing would take it down to 171.
	EXPECT_EQ(scene.At(0, 0), dark);  // crossings are darkened once
	EXPECT_EQ(scene.At(8, 3), dark);
	EXPECT_EQ(scene.At(3, 16), dark);
	EXPECT_EQ(scene.At(3, 3), 0xFFFFFFu);
	// Row 0 is a grid line, yet this pixel stays white because the grid ends with the field at
	// column 611.
	EXPECT_EQ(scene.At(612, 0), 0xFFFFFFu);
}

TEST(RendererParticles, SoapLinkNeedsAValidPartner)
{
	RendererScene scene;
	scene.DefineElement(PT_SOAP, 0xFFFFFF);
	// Filling the cache entry by hand, marked ready, fixes the pixel mode without involving the
	// element's hook.
	scene.ren->graphicsCache[PT_SOAP] = GraphicsCacheItem{1, PixelMode::Flat | PixelMode::SoapLinks, 255, 255, 255, 255, 0, 0, 0, 0};
	Particle &a = scene.Put(PT_SOAP, 10, 10);
	scene.Put(PT_SOAP, 14, 10);
	a.ctype = 3;
	// The link is the partner's particle index. The second particle put has index 1, and the line
	// between columns 10 and 14 passes through 12.
	a.tmp = 1;
	scene.Parts();
	EXPECT_EQ(scene.At(12, 10), 0xFFFFFFu);

	RendererScene bad;
	bad.DefineElement(PT_SOAP, 0xFFFFFF);
	bad.ren->graphicsCache[PT_SOAP] = scene.ren->graphicsCache[PT_SOAP];
	Particle &b = bad.Put(PT_SOAP, 10, 10);
	b.ctype = 3;
	// An index that names no particle must be refused before it is used for a lookup. Just the
	// link is dropped; the particle's own pixel is still drawn.
	b.tmp = 235008;
	bad.Parts();
	EXPECT_EQ(bad.At(10, 10), 0xFFFFFFu);
	EXPECT_EQ(bad.At(11, 10), 0u);
}

TEST(RendererParticles, FighterOutsideItsRecordsIsNotDrawn)
{
	// A negative index, one beyond the records, and a valid slot whose fighter is not spawned.
	int tmps[] = {-1, 100, 5};
	for (int tmp : tmps)
	{
		RendererScene scene;
		scene.DefineElement(PT_FIGH, 0xFFE0A0);
		scene.sim->elements[PT_FIGH].Graphics = nullptr;
		scene.sim->fighters[5].spawned = 0;  // slot 5 exists but holds no fighter
		Particle &p = scene.Put(PT_FIGH, 50, 50);
		p.tmp = tmp;
		scene.ren->graphicsCache[PT_FIGH] = GraphicsCacheItem{1, PixelMode::Figure | PixelMode::Flat, 255, 255, 224, 160, 0, 0, 0, 0};
		scene.Parts();
		// The cached mode includes Flat, so a black pixel here means the whole particle was
		// skipped, not just its figure. Column 52 is where the edge of a head would be.
		EXPECT_EQ(scene.At(50, 50), 0u) << tmp;
		EXPECT_EQ(scene.At(52, 50), 0u) << tmp;
	}
}

TEST(RendererParticles, StickFigureHeadLegsAndLife)
{
	RendererScene scene;
	scene.DefineElement(PT_STKM, 0xFFE0A0);
	scene.ren->graphicsCache[PT_STKM] = GraphicsCacheItem{1, PixelMode::Figure, 255, 255, 224, 160, 0, 0, 0, 0};
	Particle &p = scene.Put(PT_STKM, 50, 50);
	p.life = 5;
	playerst &figure = scene.sim->player;
	figure.element = 0;  // nothing carried: the fallback head colour
	// Pairs 0, 4, 8 and 12 hold the joints as x, y: (48, 56) to (47, 60) for one leg and (52, 56)
	// to (53, 60) for the other.
	float legs[16] = {48, 56, 0, 0, 47, 60, 0, 0, 52, 56, 0, 0, 53, 60, 0, 0};
	std::copy(legs, legs + 16, figure.legs);
	scene.ren->mousePos = ui::Point(51, 49);
	scene.Parts();
	EXPECT_EQ(scene.At(48, 52), 0x8080FFu);  // bottom edge of the square head
	EXPECT_EQ(scene.At(52, 48), 0x8080FFu);
	EXPECT_EQ(scene.At(50, 50), 0u);         // figures draw no pixel of their own
	EXPECT_EQ(scene.At(50, 53), 0xFFFFFFu);  // the legs start below the head
	EXPECT_EQ(scene.At(47, 60), 0xFFFFFFu);
	EXPECT_EQ(scene.At(53, 60), 0xFFFFFFu);
	// "  5" above the cursor: some white glyph pixels in rows 37..46 right of x = 41.
	bool text = false;
	// The head begins at row 48 and the legs at 53, so white pixels in these rows can come from
	// the text alone.
	for (int y = 37; y < 47; y++)
		for (int x = 41; x < 60; x++)
			text |= scene.At(x, y) == 0xFFFFFFu;
	EXPECT_TRUE(text);
}

TEST(RendererParticles, EachParticleLooksAsIfItWereAlone)
{
	// Particles of one element share a look worked out once a pass; hot, painted and plain
	// ones in any order must still each come out as they would on their own.
	struct Sample
	{
		float temp;
		unsigned dcolour;
	} samples[] = {
		{1200.0f, 0}, {300.0f, 0}, {300.0f, 0x80FF0000}, {1500.0f, 0xFF00FF00}, {300.0f, 0},
		{900.0f, 0}, {300.0f, 0xFAFFFFFF}, {1300.0f, 0},
	};
	auto define = [](RendererScene &scene) {
		Element &e = scene.DefineElement(TestElement, 0x5080A0, HeatGlow);
		e.HighTemperature = 1400.0f;
	};
	// Hot, painted and plain particles alternate, so a look changed for one and not restored would
	// show on the next. The second pass over the samples draws each at the same position in a
	// scene of its own.
	RendererScene together;
	define(together);
	for (int k = 0; k < 8; k++)
		together.Put(TestElement, 20.0f + 3 * k, 20, samples[k].temp).dcolour = samples[k].dcolour;
	together.Parts();
	for (int k = 0; k < 8; k++)
	{
		RendererScene alone;
		define(alone);
		alone.Put(TestElement, 20.0f + 3 * k, 20, samples[k].temp).dcolour = samples[k].dcolour;
		alone.Parts();
		EXPECT_EQ(together.At(20 + 3 * k, 20), alone.At(20 + 3 * k, 20)) << k;
	}
	// Comparing the scenes would miss a mistake common to both, so one colour is pinned: k = 1 is
	// plain at 300 K and follows a hot particle.
	EXPECT_EQ(together.At(23, 20), 0x5080A0u);
}
