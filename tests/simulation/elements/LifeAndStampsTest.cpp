// The Game-of-Life cell's colours by life type and state, the pictures LOVE and LOLZ particles
// turn their 9 x 9 blocks into, and the two placeholder elements.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "simulation/ElementCommon.h"
#include "simulation/GOLRules.h"
#include "simulation/elements/LIFE.h"

#include "RuleHarness.h"

namespace {

// The 9 x 9 pixels from (left, top), one string per row: '#' where element t is, '.' where the
// pixel is empty, '?' for anything else.
std::string Picture(const Simulation &sim, int left, int top, int t)
{
	std::string rows;
	for (int y = top; y < top + 9; y++)
	{
		for (int x = left; x < left + 9; x++)
		{
			int r = sim.pmap[y][x];
			rows += !r ? '.' : TYP(r) == t ? '#' : '?';
		}
		rows += '\n';
	}
	return rows;
}

const char *const Heart =
	"..##.##..\n"
	".#..#..#.\n"
	"#.......#\n"
	"#.......#\n"
	".#.....#.\n"
	".#.....#.\n"
	"..#...#..\n"
	"...#.#...\n"
	"....#....\n";

const char *const Lol =
	".........\n"
	"#.....#..\n"
	"#.....#..\n"
	"#..##..#.\n"
	"#.#..#.#.\n"
	"#.#..#.#.\n"
	".#.##..#.\n"
	".#.....#.\n"
	".#.....#.\n";

const char *const Empty =
	".........\n"
	".........\n"
	".........\n"
	".........\n"
	".........\n"
	".........\n"
	".........\n"
	".........\n"
	".........\n";

TEST(StampElements, OneParticleBecomesItsPictureInTheBlockThatHoldsIt)
{
	struct Case
	{
		int type;
		int x, y;          // where the particle is drawn
		int left, top;     // its block's top-left pixel
		const char *picture;
	};
	const Case cases[] = {
		{PT_LOVE, 50, 50, 45, 45, Heart},
		{PT_LOLZ, 95, 95, 90, 90, Lol},
		{PT_LOVE, 9, 9, 9, 9, Heart},        // the first block inside the stamping area
		{PT_LOLZ, 602, 377, 594, 369, Lol},  // and the last
	};
	for (const Case &c : cases)
	{
		auto sim = rules::NewWorld();
		sim->rng.Seed(1);
		ASSERT_GE(rules::Place(*sim, c.type, c.x, c.y), 0);
		Frames(*sim);
		EXPECT_EQ(Picture(*sim, c.left, c.top, c.type), c.picture) << c.type << " at " << c.x << "," << c.y;
		// A second frame changes nothing.
		Frames(*sim);
		EXPECT_EQ(Picture(*sim, c.left, c.top, c.type), c.picture) << c.type << " at " << c.x << "," << c.y;
	}
}

TEST(StampElements, PictureLeavesOtherElementsAloneAndParticlesOutsideTheAreaAreRemoved)
{
	auto sim = rules::NewWorld();
	sim->rng.Seed(1);
	rules::Place(*sim, PT_LOVE, 49, 49);  // on an empty cell of the heart
	rules::Place(*sim, PT_GLAS, 47, 45);  // on a cell of the outline
	rules::Place(*sim, PT_LOVE, 5, 5);
	rules::Place(*sim, PT_LOLZ, 604, 200);
	Frames(*sim);
	std::string expected = Heart;
	expected[2] = '?';
	EXPECT_EQ(Picture(*sim, 45, 45, PT_LOVE), expected);
	EXPECT_EQ(sim->pmap[5][5], 0);
	EXPECT_EQ(sim->pmap[200][604], 0);
	EXPECT_EQ(sim->elementCount[PT_LOLZ], 0);
}

TEST(StampElements, EachWorldStampsOnlyItsOwnBlocks)
{
	auto game = rules::NewWorld();
	auto thumbnail = rules::NewWorld();
	rules::Place(*game, PT_LOVE, 50, 50);
	rules::Place(*thumbnail, PT_LOVE, 150, 150);
	Frames(*game);
	Frames(*thumbnail);
	EXPECT_EQ(Picture(*game, 45, 45, PT_LOVE), Heart);
	EXPECT_EQ(Picture(*game, 144, 144, PT_LOVE), Empty);
	EXPECT_EQ(Picture(*thumbnail, 45, 45, PT_LOVE), Empty);
	EXPECT_EQ(Picture(*thumbnail, 144, 144, PT_LOVE), Heart);
	EXPECT_EQ(game->elementCount[PT_LOVE], 20);
	EXPECT_EQ(thumbnail->elementCount[PT_LOVE], 20);
}

// ---- LIFE ----

struct LifeLook
{
	int ctype, tmp;
	int colour;  // 0xRRGGBB, or -1 for the life type's menu colour
};

TEST(LifeGraphics, CellIsDrawnInTheColourOfItsTypeAndState)
{
	auto sim = rules::NewWorld();
	Renderer ren(nullptr, sim.get());
	int count = 0;
	gol_info *menu = LoadGOLMenu(count);
	ASSERT_EQ(count, GOLTypeCount);
	const LifeLook looks[] = {
		{0, 0, -1},                                                  // GOL
		{18, 5, -1},                                                 // MYST: its state does not matter
		{19, 2, 0xFF8000}, {19, 1, 0xFFFF00}, {19, 0, 0xFF0000},     // LOTE
		{20, 2, 0x006432}, {20, 1, 0x00FF5A},                        // FRG2
		{21, 1, 0x0000E6}, {21, 2, 0x0000BE}, {21, 3, 0x000096},     // STAR
		{21, 4, 0x000080}, {21, 0, 0x000046}, {21, 5, 0x000046},
		{22, 2, 0x006400}, {22, 0, 0x00FF00},                        // FROG
		{23, 1, 0x969600}, {23, 2, 0xFFFF00},                        // BRAN
		{30, 0, 0x0CAC00}, {-1, 0, 0x0CAC00},                        // no life type: LIFE's own colour
	};
	for (const LifeLook &l : looks)
	{
		Particle p = rules::Make(PT_LIFE, 0, l.ctype, l.tmp);
		rules::Drawn d = rules::Draw(ren, p);
		int colour = l.colour >= 0 ? l.colour : (int)menu[l.ctype].colour;
		EXPECT_EQ(d.result, 0);
		EXPECT_EQ(d.colr, (colour >> 16) & 0xFF) << l.ctype << "," << l.tmp;
		EXPECT_EQ(d.colg, (colour >> 8) & 0xFF) << l.ctype << "," << l.tmp;
		EXPECT_EQ(d.colb, colour & 0xFF) << l.ctype << "," << l.tmp;
		EXPECT_EQ(d.pixelMode, PixelMode::Flat);
		EXPECT_EQ(d.cola, 255);
	}
	for (int k = 0; k < GOLTypeCount; k++)
		EXPECT_EQ(Element_LIFE::GOLColours()[k], (int)menu[k].colour) << k;
	free(menu);
}

TEST(LifeGraphics, WorldsOnTwoThreadsShareOneColourTable)
{
	const int *fromHere = Element_LIFE::GOLColours();
	const int *fromThere = nullptr;
	std::thread other([&] {
		auto sim = rules::NewWorld();
		fromThere = Element_LIFE::GOLColours();
	});
	other.join();
	EXPECT_EQ(fromHere, fromThere);
}

TEST(LifeGraphics, CellsPlacedWithARuleAreDrawnInThatRulesColour)
{
	auto sim = rules::NewWorld();
	Renderer ren(nullptr, sim.get());
	// Drawing LIFE with a rule number, as the life tools do.
	int cell = sim->create_part(-1, 100, 100, PT_LIFE, 21);
	ASSERT_GE(cell, 0);
	rules::Drawn d = rules::Draw(ren, sim->parts[cell]);
	int state = sim->parts[cell].tmp;
	const int blue[] = {70, 230, 190, 150, 128};
	ASSERT_GE(state, 0);
	EXPECT_EQ(d.colb, state <= 4 ? blue[state] : 70);
	EXPECT_EQ(d.colr, 0);
	EXPECT_EQ(d.colg, 0);
}

// ---- The placeholders ----

TEST(PlaceholderElements, BranCannotBeCreatedAndEqveFallsLikeAZovuzi)
{
	auto sim = rules::NewWorld();
	EXPECT_EQ(sim->create_part(-1, 100, 100, PT_146), -1);
	EXPECT_EQ(sim->create_part(-3, 100, 100, PT_146), -1);
	EXPECT_EQ(sim->pmap[100][100], 0);

	int grain = rules::Place(*sim, PT_116, 100, 100);
	ASSERT_GE(grain, 0);
	sim->rng.Seed(1);
	for (int n = 0; n < 20; n++)
		Frames(*sim);
	EXPECT_GT(sim->parts[grain].y, 100.5f);
	EXPECT_EQ(sim->parts[grain].type, PT_116);

	Renderer ren(nullptr, sim.get());
	for (int t : {PT_116, PT_146, PT_LOVE, PT_LOLZ})
	{
		Particle p = rules::Make(t);
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_NE(d.result, 0) << t;
		EXPECT_EQ(d.pixelMode, PixelMode::Flat) << t;
		EXPECT_EQ((uint32_t)((d.colr << 16) | (d.colg << 8) | d.colb), sim->elements[t].Colour) << t;
	}
}
}
