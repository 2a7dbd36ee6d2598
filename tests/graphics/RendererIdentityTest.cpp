// Whole rendered frames must stay the same, pixel for pixel, whatever is done to make the
// renderer faster.
//
// Each case builds a scene straight into the world's arrays (so that no change to the frame
// step can move it), picks a set of render, display and colour modes, seeds the world's generator
// with 1 and renders a few frames. It then hashes the frame, the fire planes and the trail image,
// and the generator's next draw, which catches a change in the number or order of the draws
// element graphics hooks make.
//
// The expected hashes were recorded from the renderer as it is. They change only when a drawing
// rule changes: then record them again and say so in the commit. A speed-up must never change
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ios>

#include "RendererScene.h"
#include "simulation/ElementIds.h"
#include "simulation/Sign.h"
#include "simulation/WallType.h"

namespace
{

struct Hasher
{
	uint64_t h = 1469598103934665603ull;
	void Add(const void *data, size_t size)
	{
		const unsigned char *p = static_cast<const unsigned char *>(data);
		for (size_t k = 0; k < size; k++)
			h = (h ^ p[k]) * 1099511628211ull;
	}
};

uint64_t FrameHash(RendererScene &scene)
{
	Hasher h;
	h.Add(scene.graphics->frame, sizeof(pixel) * Graphics::FrameWidth * Graphics::FrameHeight);
	h.Add(scene.ren->fireR, sizeof(scene.ren->fireR));
	h.Add(scene.ren->fireG, sizeof(scene.ren->fireG));
	h.Add(scene.ren->fireB, sizeof(scene.ren->fireB));
	h.Add(scene.ren->persistentVid, sizeof(pixel) * Graphics::FrameWidth * FieldHeight);
	int next = scene.sim->rng();
	h.Add(&next, sizeof(next));
	return h.h;
}

const float temps[8] = {0.0f, 150.0f, 295.15f, 600.0f, 1200.0f, 2500.0f, 4000.0f, 9000.0f};
const int lives[8] = {0, 3, 10, 40, 100, 250, 600, 1000};
const int ctypes[8] = {0, PT_WATR, PT_FIRE, 0x3FFFFFFF, 7, PT_DUST, (1 << 20) | 5, PT_GOLD};
const int tmps[8] = {0, 1, 2, 3, 5, 17, 200, -1};
const unsigned paints[8] = {0, 0, 0, 0, 0, 0xFF000000, 0xFF20C040, 0x80FF0000};

// Every element of the table in a block of eight particles with different temperatures, lives,
// types, counters, speeds and paint; energy particles go into the photon map.
void EveryElement(RendererScene &scene)
{
	Simulation &sim = *scene.sim;
	for (int t = 1; t < PT_NUM; t++)
	{
		if (!sim.elements[t].Enabled)
			continue;
		const int x0 = 6 + (t % 20) * 30, y0 = 6 + (t / 20) * 37;
		for (int k = 0; k < 8; k++)
		{
			Particle &p = scene.Put(t, (float)(x0 + (k % 4) * 6), (float)(y0 + (k / 4) * 11), temps[k] + (float)t * 0.37f);
			p.life = lives[(k + t) % 8];
			p.ctype = ctypes[(3 * k + t) % 8];
			p.tmp = tmps[(5 * k + t) % 8];
			p.tmp2 = (7 * k) % 5;
			p.vx = (float)(k - 3) * 0.7f;
			p.vy = (float)(2 - k) * 0.45f;
			p.dcolour = paints[k];
			if (t == PT_SOAP)
			{
				// A chain of linked soap: each holds the index of the next.
				p.ctype = 3;
				p.tmp = k < 7 ? scene.nextSlot : 0;
			}
			if (t == PT_FIGH)
				p.tmp = k % 2;
		}
	}

	float legs[16] = {0, 8, 0, 0, -3, 12, 0, 0, 4, 8, 0, 0, 5, 12, 0, 0};
	playerst *figures[] = {&sim.player, &sim.player2, &sim.fighters[0], &sim.fighters[1]};
	const int figureTypes[] = {PT_STKM, PT_STKM2, PT_FIGH, PT_FIGH};
	const int carried[] = {PT_DUST, 0, PT_FIRE, 256};
	for (int f = 0; f < 4; f++)
	{
		const int t = figureTypes[f];
		const float x = (float)(6 + (t % 20) * 30), y = (float)(6 + (t / 20) * 37);
		for (int k = 0; k < 16; k++)
			figures[f]->legs[k] = legs[k] + (k % 2 ? y : x) + (float)(f * 2);
		figures[f]->element = carried[f];
		figures[f]->spawned = 1;
		figures[f]->jetMode = f % 2;
		figures[f]->command = (uint8_t)(f == 1 ? 0x1 : 0x4);
	}
}

// Settled bands of common materials with fire and gas over them.
void Bands(RendererScene &scene)
{
	const int bands[] = {PT_SAND, PT_WATR, PT_OIL, PT_STNE, PT_FIRE, PT_GAS, PT_PLSM, PT_SALT};
	for (int y = 200; y < 380; y += 2)
		for (int x = 4; x < 608; x += 3)
		{
			int t = bands[(y - 200) / 23];
			Particle &p = scene.Put(t, (float)x, (float)y, 300.0f + (float)((x * 7 + y * 3) % 900));
			p.life = (x + y) % 60;
			if ((x / 3 + y) % 11 == 0)
				p.dcolour = 0xC0000000u | (unsigned)(x * 977 + y * 131) % 0xFFFFFF;
		}
}

// Air, heat and gravity with some structure in them, and a wall of every kind.
void Fields(RendererScene &scene)
{
	Simulation &sim = *scene.sim;
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			sim.pressure[cy][cx] = 12.0f * std::sin((float)cx * 0.21f) * std::cos((float)cy * 0.17f);
			sim.velocityX[cy][cx] = 6.0f * std::cos((float)(cx + cy) * 0.13f);
			sim.velocityY[cy][cx] = 5.0f * std::sin((float)(cx - 2 * cy) * 0.11f);
			sim.ambientHeat[cy][cx] = 273.15f + (float)((cx * 31 + cy * 17) % 4000);
			if (cx > 100 && cy > 60)
			{
				sim.gravX[cy][cx] = 3.0f * std::sin((float)cy * 0.3f);
				sim.gravY[cy][cx] = -2.5f * std::cos((float)cx * 0.25f);
			}
		}
	sim.aheatEnable = 1;
	for (int w = 1; w < WallTypeCount; w++)
		for (int k = 0; k < 3; k++)
		{
			const int cx = 4 + (w % 12) * 12 + 2 * k, cy = 46 + (w / 12) * 4;
			sim.wallMap[cy][cx] = (uint8_t)w;
			sim.wallPowerMap[cy][cx] = (uint8_t)(k == 1 ? 10 : 0);
		}
	sim.signs.emplace_back("plain sign", 300, 150, sign::Middle);
	sim.signs.emplace_back("{b|button}", 40, 10, sign::Left);
}

struct Case
{
	const char *name;
	std::function<void(RendererScene &)> setUp;
	uint64_t expected;
};

void Preset(RendererScene &scene, int k)
{
	const RenderPreset &preset = scene.ren->renderModePresets[k];
	scene.ren->SetRenderMode(preset.renderModes);
	scene.ren->SetDisplayMode(preset.displayModes);
	scene.ren->SetColourMode(preset.colourMode);
}

const unsigned FancyModes[] = {RenderMode::Fire, RenderMode::Spark, RenderMode::Glow, RenderMode::Blur,
	RenderMode::Effects, RenderMode::Point};

}

TEST(RendererIdentity, FramesHashAsRecorded)
{
	const Case cases[] = {
		{"default", [](RendererScene &) {}, 0x3930fb154b806ef8ull},
		{"alternative velocity", [](RendererScene &s) { Preset(s, 0); }, 0x5334964ebe9c9acbull},
		{"velocity", [](RendererScene &s) { Preset(s, 1); }, 0xf62fbabed60785c1ull},
		{"pressure", [](RendererScene &s) { Preset(s, 2); }, 0x958c054218e1e35cull},
		{"persistent", [](RendererScene &s) { Preset(s, 3); }, 0x9367468055f408edull},
		{"fire", [](RendererScene &s) { Preset(s, 4); }, 0xb9f533f64e5f778dull},
		{"blob", [](RendererScene &s) { Preset(s, 5); }, 0x6ea03fb3b3cd8919ull},
		{"heat", [](RendererScene &s) { Preset(s, 6); }, 0xb4d7c346481c24ddull},
		{"fancy", [](RendererScene &s) { Preset(s, 7); }, 0x2aec022170b5f435ull},
		{"nothing", [](RendererScene &s) { Preset(s, 8); }, 0xda481d0e5bf1d4c3ull},
		{"heat gradient", [](RendererScene &s) { Preset(s, 9); }, 0x58751a5bbcb72365ull},
		{"life gradient", [](RendererScene &s) { Preset(s, 10); }, 0x76d185d8b371a1d1ull},
		{"basic colours", [](RendererScene &s) { s.ren->SetColourMode(ColourMode::Basic); }, 0x22f37c95f81a49ceull},
		{"heat gradient over fancy",
			[](RendererScene &s) {
				s.ren->SetRenderMode({std::begin(FancyModes), std::end(FancyModes)});
				s.ren->SetColourMode(ColourMode::HeatGradient);
			},
			0xaa6744602a11fd3bull},
		{"decorations off", [](RendererScene &s) { s.ren->decorationsEnabled = 0; }, 0x4bc8f3df00d836baull},
		{"black decorations only", [](RendererScene &s) { s.ren->blackDecorations = true; }, 0xe4fce32e64197202ull},
		{"finding fire",
			[](RendererScene &s) {
				Preset(s, 7);
				s.ren->findingElement = PT_FIRE;
			},
			0xb20f229978f6a0c0ull},
		{"heat, finding wood",
			[](RendererScene &s) {
				Preset(s, 6);
				s.ren->findingElement = PT_WOOD;
			},
			0x42f8c7dbfee90142ull},
		{"life gradient, finding gas",
			[](RendererScene &s) {
				Preset(s, 10);
				s.ren->findingElement = PT_GAS;
			},
			0x44fce51fd5b4a29bull},
		{"heat gradient, finding sand",
			[](RendererScene &s) {
				Preset(s, 9);
				s.ren->findingElement = PT_SAND;
			},
			0xe312395034a6293eull},
		{"finding a figure", [](RendererScene &s) { s.ren->findingElement = PT_STKM; }, 0x39c661f1648ad233ull},
		{"grid, gravity field and zones",
			[](RendererScene &s) {
				s.ren->gridSize = 4;
				s.ren->gravityFieldEnabled = true;
				s.ren->gravityZonesEnabled = true;
			},
			0x7ed9b697064d72ccull},
		{"zoom, debug, portal links and flash",
			[](RendererScene &s) {
				s.ren->zoomEnabled = true;
				s.ren->zoomScopePosition = ui::Point(200, 100);
				s.ren->zoomWindowPosition = ui::Point(400, 20);
				s.ren->zoomScopeSize = 24;
				s.ren->zoomFactor = 6;
				s.ren->debugMode = true;
				const int t = PT_PRTI;
				s.ren->mousePos = ui::Point(6 + (t % 20) * 30, 6 + (t / 20) * 37);
				s.sim->empFlash = 17;
			},
			0x4891a4d02a98841cull},
		{"blob walls and warp",
			[](RendererScene &s) {
				s.ren->SetRenderMode({RenderMode::Blob, RenderMode::Fire});
				s.ren->SetDisplayMode({DisplayMode::Warp, DisplayMode::Persistent});
			},
			0xd79d7061439e191eull},
	};
	for (const Case &c : cases)
	{
		RendererScene scene;
		EveryElement(scene);
		Bands(scene);
		Fields(scene);
		c.setUp(scene);
		scene.sim->rng.Seed(1);
		for (int frame = 0; frame < 3; frame++)
			scene.Frame();
		const uint64_t hash = FrameHash(scene);
		EXPECT_EQ(hash, c.expected) << c.name << ": 0x" << std::hex << hash;
	}
}
