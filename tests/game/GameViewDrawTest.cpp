// What the game view draws each frame: the HUD readout of the sampled point with its wavelength
// bar and debug line, the fading log, the brush outlines, the selection's shade, the place
// preview and screenshots.
#include "GameViewFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/GameSave.h"
#include "game/Brush.h"
#include "game/GameModel.h"
#include "game/Tool.h"
#include "graphics/Raster.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{
constexpr int KeyLeftShift = 304, KeyLeftCtrl = 306;
// Contrasting is not a plain exclusive or, which would give black again: a second pass turns the
// light grey into 0x404040, so crossings of two lines stay visible.
constexpr unsigned XorOnBlack = 0xC0C0C0, XorTwice = 0x404040;

class GameViewDrawTest : public GameViewFixture
{
protected:
	GameModel *Model() { return controller->GetModel(); }
	Simulation *Sim() { return controller->GetSimulation(); }

	// The field's pixels, row by row.
	std::vector<unsigned> Field() const
	{
		// Returns a copy in the order y * FieldWidth + x, so it can be kept as a reference while
		// later frames overwrite the surface.
		std::vector<unsigned> out;
		for (int y = 0; y < FieldHeight; y++)
			for (int x = 0; x < FieldWidth; x++)
				out.push_back(Pixel(x, y));
		return out;
	}

	// Pixels contrasted by horizontal and vertical lines, each (x0, y0, x1, y1) inclusive:
	// once gives the light grey on black, twice the dark one.
	static std::map<std::pair<int, int>, unsigned> Xors(std::vector<std::vector<int>> lines)
	{
		// Counts how many lines cover each pixel. In the wall line case below, the line at y = 100
		// crosses the box's left side at (144, 100); that pixel is counted twice and has to be
		// dark. Pixels missing from the result are expected to be black.
		std::map<std::pair<int, int>, int> count;
		for (const std::vector<int> &l : lines)
			for (int y = l[1]; y <= l[3]; y++)
				for (int x = l[0]; x <= l[2]; x++)
					count[{x, y}]++;
		std::map<std::pair<int, int>, unsigned> out;
		for (auto &[at, n] : count)
			out[at] = n % 2 ? XorOnBlack : XorTwice;
		return out;
	}

	// A key press ends the intro's long display; fifty frames fade it out entirely.
	void SkipIntro()
	{
		engine.onKeyPress('x', 'x', false, false, false);
		// Stops as soon as the intro is gone; the limit of 60 keeps a fade that does not end from
		// hanging the test.
		for (int i = 0; i < 60 && view->GetIntroTicks(); i++)
			Frame();
	}

	static SimulationSample ParticleSample(int type, int ctype)
	{
		SimulationSample s;
		s.particle.type = type;
		s.particle.ctype = ctype;
		// Temperatures are held in kelvin, so this reads as "22.00 C" in the expected texts.
		s.particle.temp = 273.15f + 22.0f;
		s.AirPressure = 1.5f;
		return s;
	}
};

// The game screen's draw begins by clearing the whole frame, which is why the engine clears
// nothing before it: whatever the last frame left there, the next one comes out the same.
TEST_F(GameViewDrawTest, EachFrameIsDrawnWholeWhateverTheLastOneLeft)
{
	EXPECT_TRUE(view->ClearsSurface());
	Sim()->create_part(-1, 100, 100, PT_METL); // a solid, so the two frames show the same
	Frame();
	Frame();
	const int pixels = Graphics::FrameWidth * Graphics::FrameHeight;
	// Takes the whole frame, with the menus and buttons around the field, not just the field.
	std::vector<pixel> drawn(graphics->frame, graphics->frame + pixels);
	// A colour filled in everywhere, so any pixel the next draw leaves out shows up as a
	// difference.
	std::fill(graphics->frame, graphics->frame + pixels, 0xABCDEFu);
	Frame();
	int differing = 0;
	// Counted and checked once, so a broken clear gives one failure and not one for each pixel.
	for (int i = 0; i < pixels; i++)
		differing += graphics->frame[i] != drawn[i];
	EXPECT_EQ(differing, 0);
}

TEST_F(GameViewDrawTest, TheReadoutNamesWhatLiesUnderTheCursor)
{
	struct Case
	{
		const char *what;
		SimulationSample sample;
		bool debug;
		std::string text;
	};
	SimulationSample outside;
	outside.isMouseInSim = false;
	SimulationSample empty;
	SimulationSample filt = ParticleSample(PT_FILT, 0);
	filt.particle.tmp = 12;
	SimulationSample filtXor = ParticleSample(PT_FILT, 0);
	filtXor.particle.tmp = 7;
	SimulationSample lava = ParticleSample(PT_LAVA, PT_IRON);
	lava.particle.life = 5;
	lava.particle.tmp = 3;
	SimulationSample crayed = ParticleSample(PT_CRAY, PT_DUST);
	crayed.particle.tmp2 = 4;
	// Debug mode adds the ctype in brackets and the raw fields. Elements differ in what they show:
	// lava names its ctype even without debug, a filter shows its mode, a photon its ctype as a
	// number (0x3FFFFFFF is 1073741823), and the refrigerant row has no Tmp.
	const Case cases[] = {
		{"outside the field", outside, false, "Empty"},
		{"still air", empty, false, "Empty, Pressure: 0.00"},
		{"lava", lava, false, "Molten IRON, Temp: 22.00 C, Pressure: 1.50"},
		{"debug lava", lava, true, "Molten IRON, Temp: 22.00 C, Life: 5, Tmp: 3, Pressure: 1.50"},
		{"unknown filter", filt, true, "FILT (unknown mode), Temp: 22.00 C, Life: 0, Tmp: 12, Pressure: 1.50"},
		{"xor filter", filtXor, true, "FILT (XOR), Temp: 22.00 C, Life: 0, Tmp: 7, Pressure: 1.50"},
		{"photon", ParticleSample(PT_PHOT, 0x3FFFFFFF), true,
			"PHOT (1073741823), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 1.50"},
		{"plain photon", ParticleSample(PT_PHOT, 0x3FFFFFFF), false, "PHOT, Temp: 22.00 C, Pressure: 1.50"},
		{"ray with dust", crayed, true, "CRAY (DUST), Temp: 22.00 C, Life: 0, Tmp: 0, Tmp2: 4, Pressure: 1.50"},
		{"dust without a ctype", ParticleSample(PT_DUST, 0), true, "DUST (), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 1.50"},
		{"refrigerant", ParticleSample(PT_RFRG, 0), true, "RFRG (), Temp: 22.00 C, Life: 0, Pressure: 1.50"},
	};
	for (const Case &c : cases)
	{
		view->SetDebugHUD(c.debug);
		view->SetSample(c.sample);
		EXPECT_EQ(view->SampleText(), c.text) << c.what;
	}
}

TEST_F(GameViewDrawTest, TheDebugLineGivesTheParticleAndThePosition)
{
	SimulationSample s = ParticleSample(PT_DUST, 0);
	s.ParticleID = 42;
	s.PositionX = 100;
	s.PositionY = 50;
	view->SetSample(s);
	std::string line = view->SampleDebugText();
	// Searching backwards from position 0 can match only at the very start, so this tests for a
	// prefix and leaves the rest of the line open.
	EXPECT_EQ(line.rfind("#42, X:100 Y:50", 0), 0u) << line;
	// Type 0 means no particle: the number disappears from the line although ParticleID still
	// holds 42.
	s.particle.type = 0;
	s.GravityPotential = 1.0f;
	s.GravityVelocityX = 0.5f;
	s.GravityVelocityY = -0.25f;
	view->SetSample(s);
	EXPECT_EQ(view->SampleDebugText().rfind("X:100 Y:50, GX: 0.50 GY: -0.25", 0), 0u) << view->SampleDebugText();
}

TEST_F(GameViewDrawTest, APhotonsWavelengthBarPutsTheHighestBitAtTheLeft)
{
	SkipIntro();
	// Sets just the highest and the lowest of the 30 wavelength bits, so each end of the bar has a
	// known colour.
	SimulationSample s = ParticleSample(PT_PHOT, (1 << 29) | 1);
	view->SetSample(s);
	view->OnDraw();
	// The bar ends at a column that depends on the readout's width, so that is measured first. Bit
	// b is then drawn at x = 622 - w - b, which puts bit 29 at the far left.
	int w = Graphics::textwidth(view->SampleText().c_str());
	// Bit 29 is all red, bit 0 all blue; between them the bar's grey ground.
	EXPECT_EQ(Pixel(622 - w - 29, 10), 0xFF0000u);
	EXPECT_EQ(Pixel(622 - w - 29, 12), 0xFF0000u);
	EXPECT_EQ(Pixel(622 - w, 11), 0x0000FFu);
	EXPECT_EQ(Pixel(622 - w - 15, 11), 0x404040u);
	// One column past bit 29, where the ground colour must already have ended.
	EXPECT_EQ(Pixel(622 - w - 30, 11) == 0x404040u, false) << "the bar is 30 columns wide";

	// A particle without wavelengths has no bar.
	view->SetSample(ParticleSample(PT_DUST, 0));
	view->OnDraw();
	// Measured again because this readout has another width, which moves the place where a bar
	// would stand.
	int w2 = Graphics::textwidth(view->SampleText().c_str());
	EXPECT_NE(Pixel(622 - w2 - 15, 11), 0x404040u);
}

TEST_F(GameViewDrawTest, ALogLineShowsFullyThenFadesAndIsGoneAfterTwoHundredDraws)
{
	controller->GetModel()->Log("hello", false);
	// A line starts at 600 and loses 3 per draw, so 116 draws leave 600 - 348 = 252, just under
	// full strength.
	for (int i = 0; i < 116; i++)
		view->OnDraw();
	ASSERT_EQ(view->GetLogLines().size(), 1u);
	EXPECT_EQ(view->GetLogLines().front().second, 600 - 3 * 116);
	for (int i = 116; i < 200; i++)
		view->OnDraw();
	ASSERT_EQ(view->GetLogLines().size(), 1u);
	// After 200 draws the value has reached 0 but the line is still listed; the next draw removes
	// it.
	EXPECT_EQ(view->GetLogLines().front().second, 0);
	view->OnDraw();
	EXPECT_TRUE(view->GetLogLines().empty());
}

TEST_F(GameViewDrawTest, AScreenshotIsAFieldSizedPngThatNeverReplacesAFile)
{
	namespace fs = std::filesystem;
	fs::path old = fs::current_path();
	// Screenshots go to the current directory, so the test moves to one of its own. The process id
	// keeps test runs at the same time apart.
	fs::path dir = fs::temp_directory_path() / ("vellisand_shots_" + std::to_string(::getpid()));
	fs::create_directories(dir);
	fs::current_path(dir);
	{
		// Occupies the first number. The inner block closes the file, so its content is on disk
		// before the screenshot is taken.
		std::ofstream taken("screenshot_000001.png");
		taken << "keep";
	}
	// The key only asks for the screenshot; the file is there once the next frame has been drawn.
	engine.onKeyPress('p', 'p', false, false, false);
	Frame();
	std::ifstream first("screenshot_000001.png");
	std::string kept((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
	EXPECT_EQ(kept, "keep");
	std::ifstream shot("screenshot_000002.png", std::ios::binary);
	std::vector<unsigned char> png((std::istreambuf_iterator<char>(shot)), std::istreambuf_iterator<char>());
	// A PNG has an 8 byte signature, then the first chunk's length and type (4 bytes each), then
	// width and height (4 bytes each): 24 bytes are needed to read both.
	ASSERT_GE(png.size(), 24u);
	EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
	// PNG numbers have their highest byte first. The width's bytes are 0, 0, 2, 100, which give 2
	// x 256 + 100 = 612.
	auto be32 = [&](int at) { return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3]; };
	EXPECT_EQ(be32(16), 612);
	EXPECT_EQ(be32(20), 384);

	// The next one takes the next number.
	engine.onKeyPress('p', 'p', false, false, false);
	Frame();
	EXPECT_TRUE(fs::exists("screenshot_000003.png"));
	// Leaves the directory before removing it, so the process does not stay in one that no longer
	// exists.
	fs::current_path(old);
	fs::remove_all(dir);
}

TEST_F(GameViewDrawTest, TheBrushOutlineFollowsTheDrawMode)
{
	struct Case
	{
		const char *what;
		const char *tool;
		std::vector<int> keys; // held while the pointer moves to from, then presses, then moves to to
		bool press;
		ui::Point from, to;
		std::vector<std::vector<int>> lines;
	};
	// A wall brush of radius 4: a box of 12 x 12 pixels on the cells' grid.
	auto box = [](int x, int y) {
		// For (100, 100) the box spans 96 to 107 both ways. The vertical sides leave out the top
		// and bottom rows, so that no corner is contrasted twice and turns dark.
		return std::vector<std::vector<int>>{{x - 4, y - 4, x + 7, y - 4}, {x - 4, y + 7, x + 7, y + 7},
			{x - 4, y - 3, x - 4, y + 6}, {x + 7, y - 3, x + 7, y + 6}};
	};
	std::vector<std::vector<int>> wallLine = box(148, 100);
	// The line starts at the cell of the press, (101, 101) rounded down to (100, 100), and ends at
	// (148, 100), the cell of (151, 101), where the brush box stands.
	wallLine.push_back({100, 100, 148, 100});
	// Wall tools snap to cells: the corners (101, 101) and (130, 121) become (100, 100) and (128,
	// 120), and adding 3 gives (131, 123). Element tools use the pixels as they are. The fill
	// cross has arms of 5 pixels and leaves its centre free.
	const Case cases[] = {
		{"wall cursor", "DEFAULT_WL_CNDTW", {}, false, {101, 102}, {101, 102}, box(100, 100)},
		{"wall rectangle up", "DEFAULT_WL_CNDTW", {KeyLeftCtrl}, false, {101, 102}, {101, 102}, box(100, 100)},
		// The far corner grows by 3 so that whole cells are framed; no cursor box while dragging.
		{"wall rectangle", "DEFAULT_WL_CNDTW", {KeyLeftCtrl}, true, {101, 101}, {130, 121},
			{{100, 100, 131, 100}, {100, 123, 131, 123}, {131, 101, 131, 122}, {100, 101, 100, 122}}},
		{"wall line", "DEFAULT_WL_CNDTW", {KeyLeftShift}, true, {101, 101}, {151, 101}, wallLine},
		{"element rectangle", "DEFAULT_PT_DUST", {KeyLeftCtrl}, true, {101, 101}, {130, 121},
			{{101, 101, 130, 101}, {101, 121, 130, 121}, {130, 102, 130, 120}, {101, 102, 101, 120}}},
		{"fill", "DEFAULT_PT_DUST", {KeyLeftCtrl, KeyLeftShift}, false, {201, 203}, {201, 203},
			{{196, 203, 200, 203}, {202, 203, 206, 203}, {201, 198, 201, 202}, {201, 204, 201, 208}}},
		{"outside the field", "DEFAULT_WL_CNDTW", {}, false, {620, 100}, {620, 100}, {}},
	};
	SkipIntro();
	view->SetHudEnable(false);
	for (const Case &c : cases)
	{
		// Anything the previous round's stroke put into the world would show on the black ground
		// that the expected picture assumes.
		Sim()->clear_sim();
		Model()->GetBrush()->SetRadius(ui::Point(4, 4));
		Tool *tool = Model()->GetToolFromIdentifier(c.tool);
		ASSERT_NE(tool, nullptr) << c.tool;
		controller->SetActiveTool(0, tool);
		bool shift = false, ctrl = false;
		for (int key : c.keys)
		{
			// Modifiers build up as the keys go down, so each event reports those held so far with
			// its own key included, as a keyboard would.
			shift |= key == KeyLeftShift;
			ctrl |= key == KeyLeftCtrl;
			engine.onKeyPress(key, 0, shift, ctrl, false);
		}
		engine.onMouseMove(c.from.X, c.from.Y);
		// Comes after the keys and the first move: the held keys choose the draw mode and this
		// point is where the drag starts.
		if (c.press)
			engine.onMouseClick(c.from.X, c.from.Y, 1);
		engine.onMouseMove(c.to.X, c.to.Y);
		view->OnDraw();

		std::map<std::pair<int, int>, unsigned> expected = Xors(c.lines);
		for (int y = 60; y < 160; y++)
			for (int x = 60; x < 260; x++)
			{
				auto at = expected.find({x, y});
				ASSERT_EQ(Pixel(x, y), at == expected.end() ? 0u : at->second) << c.what << " at " << x << "," << y;
			}

		// Ends the drag before the keys go up, so that neither the drag nor its mode carries over
		// into the next case.
		if (c.press)
			engine.onMouseUnclick(c.to.X, c.to.Y, 1);
		for (int key : c.keys)
			engine.onKeyRelease(key, 0, false, false, false);
	}
}

TEST_F(GameViewDrawTest, AFillWithADecorationToolOutlinesNothing)
{
	SkipIntro();
	view->SetHudEnable(false);
	controller->SetActiveMenu(15);
	controller->SetActiveTool(0, Model()->GetToolFromIdentifier("DEFAULT_DECOR_SET"));
	// Makes sure that the decoration tool is what the rest of the test runs with; the same keys
	// with an element tool give the fill cross.
	ASSERT_TRUE(view->DecorationToolActive());
	engine.onKeyPress(KeyLeftCtrl, 0, false, true, false);
	engine.onKeyPress(KeyLeftShift, 0, true, true, false);
	engine.onMouseMove(201, 203);
	view->OnDraw();
	EXPECT_EQ(Field(), std::vector<unsigned>(FieldWidth * FieldHeight, 0u));
}

TEST_F(GameViewDrawTest, ASelectionDarkensEverythingOutsideItAndFramesIt)
{
	SkipIntro();
	view->SetHudEnable(false);
	// The dust must not fall: the picture taken here is the reference for all later draws.
	Model()->SetPaused(true);
	// Dust at every other pixel gives bright and dark ones side by side, so both the shading and
	// the contrasting frame are tested on different grounds.
	for (int y = 30; y < 330; y += 2)
		for (int x = 20; x < 600; x += 2)
			Sim()->create_part(-1, x, y, PT_DUST);
	engine.onMouseMove(620, 200); // no brush outline over the field
	view->OnDraw();
	const std::vector<unsigned> world = Field();
	auto shade = [](unsigned p) {
		// Black at alpha 100 leaves 255 - 100 = 155 parts of 256 of each channel: 255 becomes 255
		// x 155 >> 8 = 154.
		auto c = [](unsigned v) { return (v * 155) >> 8; }; // black at alpha 100
		return c(p >> 16 & 0xFF) << 16 | c(p >> 8 & 0xFF) << 8 | c(p & 0xFF);
	};

	struct Case
	{
		const char *what;
		bool press;
		ui::Point from, to;
		int x1, y1, x2, y2; // the selection as drawn; x1 -1 before the first corner
	};
	// Corners are sorted whichever way the drag goes, and a drag past the field stops at its last
	// pixel, (611, 383). Before the first corner there is no selection, so the whole field is
	// shaded.
	const Case cases[] = {
		{"before the first corner", false, {300, 200}, {300, 200}, -1, 0, 0, 0},
		{"dragged up and left", true, {150, 120}, {40, 60}, 40, 60, 150, 120},
		{"dragged beyond the field", true, {500, 300}, {625, 420}, 500, 300, 611, 383},
	};
	for (const Case &c : cases)
	{
		view->BeginStampSelection();
		engine.onMouseMove(c.from.X, c.from.Y);
		if (c.press)
			engine.onMouseClick(c.from.X, c.from.Y, 1);
		engine.onMouseMove(c.to.X, c.to.Y);
		view->OnDraw();
		// Outside the selection the world at alpha 100 of black; its frame is the contrasting
		// dotted rectangle.
		Graphics expected;
		for (int y = 0; y < FieldHeight; y++)
			for (int x = 0; x < FieldWidth; x++)
			{
				unsigned under = world[y * FieldWidth + x];
				// Both corners belong to the selection, hence the inclusive comparisons and the +
				// 1 in the frame's width and height.
				bool inside = c.x1 != -1 && x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
				expected.frame[y * Graphics::FrameWidth + x] = inside ? under : shade(under);
			}
		// Drawn after the shading, because the contrasting colour depends on the pixel already
		// there.
		if (c.x1 != -1)
			raster::xor_rect(expected.frame, c.x1, c.y1, c.x2 - c.x1 + 1, c.y2 - c.y1 + 1);
		for (int y = 0; y < FieldHeight; y++)
			for (int x = 0; x < FieldWidth; x++)
			{
				if (y >= 358 && y <= 374 && x < 500)
					continue; // the selection's hint stands here
				// The mask drops any bits above the 24 colour bits, so only colours are compared.
				ASSERT_EQ(Pixel(x, y), expected.frame[y * Graphics::FrameWidth + x] & 0xFFFFFF)
					<< c.what << " at " << x << "," << y;
			}
		// A right click gives the selection up.
		engine.onMouseClick(c.to.X, c.to.Y, 3);
		engine.onMouseUnclick(c.to.X, c.to.Y, 3);
	}
}

TEST_F(GameViewDrawTest, ThePlacePreviewSitsOnTheCellGridInsideTheField)
{
	SkipIntro();
	view->SetHudEnable(false);
	Model()->SetPaused(true);
	for (int y = 105; y < 115; y++)
		for (int x = 110; x < 130; x++)
			Sim()->create_part(-1, x, y, PT_DUST);
	// The region from (100, 100) to (139, 119) is inclusive, 40 x 20 pixels or 10 x 5 cells, with
	// the dust block inside an empty margin.
	ASSERT_TRUE(controller->CopyRegion(ui::Point(100, 100), ui::Point(139, 119), false));
	// Without this the original dust would be drawn too and could not be told from the preview.
	Sim()->clear_sim();
	ASSERT_TRUE(controller->LoadClipboard());
	GameSave *save = Model()->GetPlaceSave();
	ASSERT_NE(save, nullptr);
	const int w = save->blockWidth * 4, h = save->blockHeight * 4;
	ASSERT_EQ(w, 40);
	ASSERT_EQ(h, 20);

	struct Case
	{
		ui::Point cursor;
		int x, y; // the preview's top left corner
	};
	// The save is centred on the cursor, rounded down to a cell and then kept inside the field:
	// 285 becomes 284 and 197 becomes 196. At (611, 383) the corner would be (592, 372), so it is
	// pulled back to (572, 364); at (3, 2) it would be negative and becomes 0.
	const Case cases[] = {
		{{303, 205}, 284, 196}, // (303 - 20 + 2, 205 - 10 + 2) rounded down to cells
		{{611, 383}, 612 - 40, 384 - 20},
		{{3, 2}, 0, 0},
	};
	for (const Case &c : cases)
	{
		engine.onMouseMove(c.cursor.X, c.cursor.Y);
		view->OnDraw();
		// The dotted frame, light grey where the save is empty; nothing outside.
		Graphics expected;
		std::fill(expected.frame, expected.frame + Graphics::FrameWidth * Graphics::FrameHeight, 0);
		raster::xor_rect(expected.frame, c.x, c.y, w, h);
		// Looks at the frame and a margin of 2 pixels around it, cut off at the field's edges
		// where the preview touches them.
		for (int y = std::max(0, c.y - 2); y < std::min(FieldHeight, c.y + h + 2); y++)
			for (int x = std::max(0, c.x - 2); x < std::min(FieldWidth, c.x + w + 2); x++)
			{
				bool inside = x > c.x && x < c.x + w - 1 && y > c.y && y < c.y + h - 1;
				if (inside)
					continue;
				ASSERT_EQ(Pixel(x, y), expected.frame[y * Graphics::FrameWidth + x])
					<< c.cursor.X << "," << c.cursor.Y << " at " << x << "," << y;
			}
		// The dust shows through at half strength.
		unsigned dust = Pixel(c.x + 15, c.y + 7);
		// The sampled point is (15, 7) into the preview, which was (115, 107) in the world and so
		// lies in the dust. It must be neither black nor the full element colour.
		EXPECT_NE(dust, 0u);
		EXPECT_NE(dust, Sim()->elements[PT_DUST].Colour);
	}
}

TEST_F(GameViewDrawTest, WithTheWindToolALineBlowsWhileItIsDragged)
{
	EXPECT_FALSE(view->WindToolActive());
	controller->SetActiveMenu(13);
	controller->SetActiveTool(0, Model()->GetToolFromIdentifier("DEFAULT_UI_WIND"));
	EXPECT_TRUE(view->WindToolActive());

	Model()->SetPaused(true);
	engine.onKeyPress(KeyLeftShift, 0, true, false, false);
	engine.onMouseMove(100, 100);
	engine.onMouseClick(100, 100, 1);
	engine.onMouseMove(200, 100);
	// Dragging alone moves no air; the wind comes with the ticks that follow. The air map is
	// indexed by cell, so the line's start at (100, 100) is cell [25][25].
	EXPECT_EQ(Sim()->velocityX[100 / 4][100 / 4], 0.0f);
	engine.Tick();
	engine.Tick();
	// The button is still down at this point, so the wind cannot come from finishing the line.
	EXPECT_GT(Sim()->velocityX[100 / 4][100 / 4], 0.0f) << "the wind blows from the line's start before the release";
	engine.onMouseUnclick(200, 100, 1);
	engine.onKeyRelease(KeyLeftShift, 0, false, false, false);

	controller->SetActiveTool(0, Model()->GetToolFromIdentifier("DEFAULT_UI_SAMPLE"));
	EXPECT_FALSE(view->WindToolActive());
}

TEST_F(GameViewDrawTest, ALinkSignUnderTheCursorExplainsItselfInTheButtonTip)
{
	struct Case
	{
		const char *sign;
		const char *hint;
	};
	// A link sign's text holds a letter for the kind of link, the target and, after the bar, the
	// label. The hint is built from the kind and the target, not from the label.
	const Case cases[] = {
		{"{t:1234|Thread}", "Open forum thread 1234 in browser"},
		{"{s:sand castle|Search}", "Search for sand castle"},
		{"{c:42|Save}", "Go to save ID:42"},
	};
	SkipIntro();
	view->SetHudEnable(false);
	Model()->SetPaused(true);
	for (const Case &c : cases)
	{
		// Leaves one sign in the list, so index 0 below is the one just added.
		Sim()->signs.clear();
		Sim()->signs.push_back(sign(c.sign, 300, 100, sign::Left));
		int x0, y0, w, h;
		// Fills in the sign's box from the text as displayed; the pointer then goes to the middle
		// of it, whatever the label's width.
		Sim()->signs[0].pos(Sim()->signs[0].getText(Sim()), x0, y0, w, h);
		engine.onMouseMove(x0 + w / 2, y0 + h / 2);
		// The tip fades in over several frames, so enough are drawn for it to reach full strength.
		for (int i = 0; i < 60; i++)
			Frame();
		EXPECT_TRUE(ShowsText(*graphics, 16, 424 - 64, c.hint, 255)) << c.sign;
	}

	// Off the sign the tip fades out.
	engine.onMouseMove(300, 300);
	for (int i = 0; i < 130; i++)
		Frame();
	EXPECT_TRUE(ShowsText(*graphics, 16, 424 - 64, cases[2].hint, 0)) << "nothing left of the last hint";
}

TEST_F(GameViewDrawTest, ATooltipNearTheTopFadesTheHud)
{
	SkipIntro();
	engine.onMouseMove(300, 300);
	Frame();
	// The readout is right aligned: it ends at x = 596, so its start follows from its width. Its
	// normal strength is three quarters of 255, rounded down to 191.
	ASSERT_TRUE(ShowsText(*graphics, 596 - Graphics::textwidth("Empty, Pressure: 0.00"), 16, "Empty, Pressure: 0.00", 191));

	// The first quick option's tooltip stands at the top right.
	engine.onMouseMove(620, 5);
	for (int i = 0; i < 130; i++)
		Frame();
	// 255 - 3 x 120 is below 50; the text takes three quarters of 50.
	int w = Graphics::textwidth("Empty");
	// The fade stops at 50 instead of going on to nothing, so the readout stays faintly visible:
	// 50 x 3 / 4 rounds down to 37.
	EXPECT_TRUE(ShowsText(*graphics, 596 - w, 16, "Empty", 37));
}

TEST_F(GameViewDrawTest, TheHudReadsTheParticleUnderTheCursor)
{
	SkipIntro();
	// Keeps the dust from falling away from under the pointer before the frame is drawn.
	Model()->SetPaused(true);
	Sim()->create_part(-1, 300, 300, PT_DUST);
	engine.onMouseMove(300, 300);
	Frame();
	std::string line = "DUST, Temp: 22.00 C, Pressure: 0.00";
	EXPECT_TRUE(ShowsText(*graphics, 596 - Graphics::textwidth(line.c_str()), 16, line, 191));

	view->SetDebugHUD(true);
	Frame();
	line = "DUST (), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00";
	EXPECT_TRUE(ShowsText(*graphics, 596 - Graphics::textwidth(line.c_str()), 16, line, 191));
	// The only particle in the world has index 0. This debug line stands 14 pixels below the
	// readout and is right aligned by its own width.
	std::string second = "#0, X:300 Y:300";
	EXPECT_TRUE(ShowsText(*graphics, 596 - Graphics::textwidth(second.c_str()), 30, second, 191));
}
}
