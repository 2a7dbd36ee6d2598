// The renderer's state: construction defaults, mode lists and their compiled words, the
// presets, the colour ramps, clearing and the frame dump.
#include <gtest/gtest.h>

#include <vector>

#include "RendererScene.h"

using Modes = std::vector<unsigned>;

TEST(Renderer, StartsWithPointFireAndSparkAndNoDisplayMode)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	// The compiled word is the OR of the three listed modes: 0x400F381 | 0x3F380 | 0x4F380 =
	// 0x407F381. A default that changed the list without recompiling would fail one of these two
	// checks.
	EXPECT_EQ(ren.renderMode, 0x407F381u);
	EXPECT_EQ(ren.GetRenderMode(), (Modes{0x400F381, 0x3F380, 0x4F380}));
	EXPECT_EQ(ren.displayMode, 0u);
	EXPECT_TRUE(ren.GetDisplayMode().empty());
	EXPECT_EQ(ren.colourMode, 0u);
	EXPECT_EQ(ren.decorationsEnabled, 1);
	EXPECT_FALSE(ren.blackDecorations);
	EXPECT_EQ(ren.sampleColour, -1);
	EXPECT_EQ(ren.zoomScopeSize, 32);
	EXPECT_EQ(ren.zoomFactor, 8);
	EXPECT_FALSE(ren.zoomEnabled);
	EXPECT_EQ(ren.gridSize, 0);
	// The renderer holds the address of the graphics frame itself, so what it draws lands directly
	// in the buffer the scene reads back.
	EXPECT_EQ(ren.vid, scene.graphics->frame);
	for (int t = 0; t < ElementSlots; t++)
		ASSERT_EQ(ren.graphicsCache[t].isReady, 0) << t;
}

TEST(Renderer, AddingAListedRenderModeChangesNothing)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	// A mark in a fire plane shows whether the call cleared anything. Fire is already listed, so
	// the list must not grow and the planes must keep their content.
	ren.fireR[5][5] = 99;
	ren.AddRenderMode(RenderMode::Fire);
	EXPECT_EQ(ren.GetRenderMode(), (Modes{RenderMode::Point, RenderMode::Fire, RenderMode::Spark}));
	EXPECT_EQ(ren.fireR[5][5], 99);
}

TEST(Renderer, FirePlanesClearOnlyWhenTheLastFireBitGoes)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	// With 4-pixel cells the 612 x 384 field has 153 columns and 96 rows, so [95][152] is the last
	// cell. Marking it catches a clear that stops early.
	ren.fireG[95][152] = 7;
	ren.persistentVid[0] = 0x123456;
	ren.RemoveRenderMode(RenderMode::Fire);
	EXPECT_EQ(ren.fireG[95][152], 7);  // Spark still has fire bits
	// Point, Fire and Spark share the bits 0xF380, so those cannot decide the clear. Fire adds
	// 0x30000 and Spark adds 0x40000: without Fire the word is 0x404F381, and without Spark as
	// well it is 0x400F381. Only this second step drops the last of the 0x70000 bits.
	ren.RemoveRenderMode(RenderMode::Spark);
	EXPECT_EQ(ren.fireG[95][152], 0);
	EXPECT_EQ(ren.persistentVid[0], 0u);
	EXPECT_EQ(ren.renderMode, RenderMode::Point);
}

TEST(Renderer, RemovingARenderModeRemovesEveryCopy)
{
	RendererScene scene;
	// The list holds the same mode twice. Erasing just the first match would leave one entry
	// behind and a compiled word that is not zero.
	scene.ren->SetRenderMode({RenderMode::Point, RenderMode::Point});
	scene.ren->RemoveRenderMode(RenderMode::Point);
	EXPECT_TRUE(scene.ren->GetRenderMode().empty());
	EXPECT_EQ(scene.ren->renderMode, 0u);
}

TEST(Renderer, AddingADisplayModeDropsEveryAirMode)
{
	// Each row gives the list before, the mode added and the list after. Adding any mode first
	// drops the air modes present, while Persistent and Warp stay in their order, and the new mode
	// goes last without being doubled. In the fourth row AltAir leaves, Warp stays and Velocity
	// follows it.
	struct Case
	{
		Modes before;
		unsigned added;
		Modes after;
	} cases[] = {
		{{DisplayMode::Pressure}, DisplayMode::Persistent, {DisplayMode::Persistent}},
		{{DisplayMode::Persistent}, DisplayMode::Pressure, {DisplayMode::Persistent, DisplayMode::Pressure}},
		{{DisplayMode::Persistent, DisplayMode::Pressure}, DisplayMode::Pressure, {DisplayMode::Persistent, DisplayMode::Pressure}},
		{{DisplayMode::AltAir, DisplayMode::Warp}, DisplayMode::Velocity, {DisplayMode::Warp, DisplayMode::Velocity}},
		// The air mode met before the listed one goes, and the compiled word follows the list.
		{{DisplayMode::Pressure, DisplayMode::Persistent}, DisplayMode::Persistent, {DisplayMode::Persistent}},
	};
	for (const Case &c : cases)
	{
		RendererScene scene;
		scene.ren->SetDisplayMode(c.before);
		scene.ren->AddDisplayMode(c.added);
		EXPECT_EQ(scene.ren->GetDisplayMode(), c.after);
		// The expected word is built from the expected list, so a mode dropped from the list but
		// left in the compiled word fails here even when the list is right.
		unsigned compiled = 0;
		for (unsigned m : c.after)
			compiled |= m;
		EXPECT_EQ(scene.ren->displayMode, compiled);
	}
}

TEST(Renderer, LeavingPersistentDisplayClearsTheAccumulation)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	ren.AddDisplayMode(DisplayMode::Persistent);
	ren.fireB[0][0] = 1;
	// The accumulation covers the 384 field rows at the full frame width of 629, so this is its
	// last pixel. Leaving the mode must clear it and the fire planes together.
	ren.persistentVid[629 * 384 - 1] = 0xFFFFFF;
	ren.RemoveDisplayMode(DisplayMode::Persistent);
	EXPECT_EQ(ren.fireB[0][0], 0);
	EXPECT_EQ(ren.persistentVid[629 * 384 - 1], 0u);
}

TEST(Renderer, ClearAccumulationZeroesEveryPlaneByte)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	// The planes are filled with a nonzero value first, so the zeros found afterwards can only
	// come from the clear.
	for (auto plane : {ren.fireR, ren.fireG, ren.fireB})
		for (int y = 0; y < CellRows; y++)
			for (int x = 0; x < CellColumns; x++)
				plane[y][x] = 200;
	ren.ClearAccumulation();
	for (auto plane : {ren.fireR, ren.fireG, ren.fireB})
		for (int y = 0; y < CellRows; y++)
			for (int x = 0; x < CellColumns; x++)
				ASSERT_EQ(plane[y][x], 0);
}

// Presets are picked by index, as the tests for entries 6 and 7 do, so their order matters as much
// as their content.
TEST(Renderer, PresetsInOrder)
{
	RendererScene scene;
	const char *names[] = {"Alternative Velocity Display", "Velocity Display", "Pressure Display", "Persistent Display",
		"Fire Display", "Blob Display", "Heat Display", "Fancy Display", "Nothing Display", "Heat Gradient Display",
		"Life Gradient Display"};
	for (int k = 0; k < Renderer::PresetCount; k++)
		EXPECT_EQ(scene.ren->renderModePresets[k].name, names[k]);
	const RenderPreset &heat = scene.ren->renderModePresets[6];
	EXPECT_EQ(heat.renderModes, (Modes{RenderMode::Point}));
	EXPECT_EQ(heat.displayModes, (Modes{DisplayMode::AirHeat}));
	EXPECT_EQ(heat.colourMode, ColourMode::Heat);
}

TEST(Renderer, FancyPresetCompilesToItsWords)
{
	RendererScene scene;
	Renderer &ren = *scene.ren;
	// Applying a preset takes three calls, one for each part of it. Each setter replaces what was
	// there, so the default Fire and Spark entries do not survive unless the preset lists them.
	RenderPreset preset = ren.renderModePresets[7];
	ren.SetRenderMode(preset.renderModes);
	ren.SetDisplayMode(preset.displayModes);
	ren.SetColourMode(preset.colourMode);
	EXPECT_EQ(ren.renderMode, 0xFF07F3FDu);
	EXPECT_EQ(ren.displayMode, 16u);
	EXPECT_EQ(ren.GetColourMode(), 0u);
}

TEST(Renderer, ColourRampsFollowTheirStops)
{
	RendererScene scene;
	// A ramp is a flat array with three bytes per entry, in the order red, green, blue, so entry n
	// starts at byte 3 * n and entry 100 at byte 300.
	const unsigned char *flame = scene.ren->flameGradient;
	const unsigned char *plasma = scene.ren->plasmaGradient;
	// Entry 0 is the black stop; entry 100 sits on the 0.5 stop.
	EXPECT_EQ(flame[0] | flame[1] | flame[2], 0);
	EXPECT_EQ(flame[300], 0x60);
	EXPECT_EQ(flame[301], 0x30);
	EXPECT_EQ(flame[302], 0x0F);
	EXPECT_EQ(plasma[3 * 100], 0x30);
	EXPECT_EQ(plasma[3 * 100 + 1], 0x10);
	EXPECT_EQ(plasma[3 * 100 + 2], 0x60);
	// Entry 100 is at 0.5, so one entry is 1/200 of the ramp and entry 190 lies at 0.95.
	EXPECT_EQ(plasma[3 * 190], 0xAF);  // between the two equal top stops
	EXPECT_EQ(plasma[3 * 190 + 1], 0xFF);
}

TEST(Renderer, HeatPaletteEndsAndTellingEntries)
{
	// One palette entry spans 9 kelvin, so 32 * 9 = 288 lands on entry 32. The value 9207 is 1023
	// * 9, the last entry. Temperatures below zero take the first colour and those past the end,
	// such as 20000, take the last one.
	struct Case
	{
		float kelvin;
		unsigned char r, g, b;
	} cases[] = {
		{-5.0f, 43, 0, 255},
		{0.0f, 43, 0, 255},
		{32 * 9.0f, 0, 135, 255},
		{512 * 9.0f, 255, 182, 0},
		{768 * 9.0f, 255, 0, 23},
		{9207.0f, 255, 0, 212},
		{20000.0f, 255, 0, 212},
	};
	for (const Case &c : cases)
	{
		const unsigned char *entry = Renderer::HeatColour(c.kelvin);
		EXPECT_EQ(entry[0], c.r) << c.kelvin;
		EXPECT_EQ(entry[1], c.g) << c.kelvin;
		EXPECT_EQ(entry[2], c.b) << c.kelvin;
	}
}

TEST(Renderer, DumpFrameIsTheFieldArea)
{
	RendererScene scene;
	// The frame has a stride of 629 and the dump one of 612, so rows must be copied one at a time.
	// The field's last pixel moves from index 241518 to 235007. The second mark sits one row below
	// the field, outside the dump's 384 rows.
	scene.graphics->frame[383 * Graphics::FrameWidth + 611] = 0xABCDEF;
	scene.graphics->frame[384 * Graphics::FrameWidth] = 0x111111;
	VideoBuffer dump = scene.ren->DumpFrame();
	EXPECT_EQ(dump.width, 612);
	EXPECT_EQ(dump.height, 384);
	EXPECT_EQ(dump.pixels[383 * 612 + 611], 0xABCDEFu);
}

TEST(Renderer, SampleInsideTheFrameOnly)
{
	RendererScene scene;
	scene.graphics->frame[423 * Graphics::FrameWidth + 628] = 0x010203;
	scene.graphics->frame[0] = 0x040506;
	// (628, 423) is the last pixel of the 629 x 424 frame, and x = 629 is the first column
	// outside. An outside sample stores 0, which differs from the -1 held before any sample is
	// taken.
	scene.ren->SetSample(628, 423);
	EXPECT_EQ(scene.ren->sampleColour, 0x010203);
	scene.ren->SetSample(629, 0);
	EXPECT_EQ(scene.ren->sampleColour, 0);
	EXPECT_EQ(scene.ren->GetPixel(0, 0), 0x040506u);
	EXPECT_EQ(scene.ren->GetPixel(-1, 0), 0u);
}
