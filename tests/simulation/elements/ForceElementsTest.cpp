// Force elements: accelerator and decelerator, the gravity bomb, the force ray and the damage
// bomb, and how they are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "RuleHarness.h"
#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/CircuitWorld.h"

// With life 0 the accelerator multiplies by 1.1 and the decelerator by its inverse. Any other life
// counts in hundredths: the accelerator gives 1 + life / 100, so 5000 held at 1000 gives 11, and
// the decelerator gives 1 - life / 100, so 400 held at 100 gives 0.
TEST(Accelerators, ScaleTheVelocityOfLooseNeighbours)
{
	const struct
	{
		const char *name;
		int type, life, neighbour;
		float factor;
		int acted;
	} cases[] = {
		{"accelerator default", PT_ACEL, 0, PT_WATR, 1.1f, 1},
		{"accelerator life 100 doubles", PT_ACEL, 100, PT_WATR, 2.0f, 1},
		{"accelerator life 50 gives one and a half", PT_ACEL, 50, PT_WATR, 1.5f, 1},
		{"accelerator life held at 1000", PT_ACEL, 5000, PT_WATR, 11.0f, 1},
		{"accelerator negative life held at 0", PT_ACEL, -5, PT_WATR, 1.0f, 1},
		{"accelerator moves photons", PT_ACEL, 100, PT_PHOT, 2.0f, 1},
		{"accelerator leaves solids", PT_ACEL, 100, PT_DMND, 1.0f, 0},
		{"decelerator default", PT_DCEL, 0, PT_SAND, 0.9090909f, 1},
		{"decelerator life 100 stops dead", PT_DCEL, 100, PT_WATR, 0.0f, 1},
		{"decelerator life 50 halves", PT_DCEL, 50, PT_GAS, 0.5f, 1},
		{"decelerator life 1 slows a little", PT_DCEL, 1, PT_WATR, 0.99f, 1},
		{"decelerator life held at 100", PT_DCEL, 400, PT_WATR, 0.0f, 1},
		{"decelerator leaves solids", PT_DCEL, 50, PT_GLAS, 1.0f, 0},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		auto sim = NewWorld();
		int cel = Place(*sim, c.type, 100, 100);
		sim->parts[cel].life = c.life;
		// Set beforehand so that the rows with solid neighbours can show the update clearing it;
		// starting from 0, they would pass even if the mark were never reset.
		sim->parts[cel].tmp = 1;
		std::vector<int> beside;
		const int offsets[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
		for (const auto &o : offsets)
			beside.push_back(Place(*sim, c.neighbour, 100 + o[0], 100 + o[1]));
		// Diagonal neighbours are out of reach.
		int corner = Place(*sim, c.neighbour, 101, 101);
		for (int n : beside)
		{
			// The two components differ in size and sign, so a factor applied to one axis only, or
			// with the axes swapped, would show.
			sim->parts[n].vx = 1.0f;
			sim->parts[n].vy = -2.0f;
		}
		sim->parts[corner].vx = 1.0f;
		sim->parts[corner].vy = -2.0f;
		EXPECT_EQ(rules::Update(*sim, cel), 0);
		for (int n : beside)
		{
			EXPECT_FLOAT_EQ(sim->parts[n].vx, 1.0f * c.factor);
			EXPECT_FLOAT_EQ(sim->parts[n].vy, -2.0f * c.factor);
		}
		EXPECT_FLOAT_EQ(sim->parts[corner].vx, 1.0f);
		EXPECT_FLOAT_EQ(sim->parts[corner].vy, -2.0f);
		EXPECT_EQ(sim->parts[cel].tmp, c.acted);
	}
}

// Contact with the brick arms the bomb for 60 frames, and its state shows in the gravity mass of
// its cell, (100 / 4, 100 / 4): pulling at 20 in frames 1 to 40, pushing at -80 in frames 41 to
// 60. It is gone in frame 61.
TEST(GravityBomb, ArmsOnContactPullsFortyFramesPushesTwentyAndVanishes)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int bomb = Place(*sim, PT_GBMB, 100, 100);
	Place(*sim, PT_BRCK, 100, 101);
	for (int f = 1; f <= 60; f++)
	{
		Frames(*sim);
		ASSERT_EQ(sim->parts[bomb].type, PT_GBMB) << "frame " << f;
		EXPECT_FLOAT_EQ(sim->gravMass[25][25], f <= 40 ? 20.0f : -80.0f) << "frame " << f;
		EXPECT_EQ(TypeAt(*sim, 100, 100), PT_GBMB) << "an armed bomb sticks";
	}
	Frames(*sim);
	EXPECT_EQ(sim->parts[bomb].type, 0);
}

TEST(GravityBomb, ArmsOnlyOnOrdinaryParticles)
{
	const struct
	{
		int neighbour;
		bool arms;
	} cases[] = {
		{PT_BRCK, true}, {PT_SAND, true}, {PT_WATR, true}, {PT_DMND, false}, {PT_CLNE, false},
		{PT_PCLN, false}, {PT_BOMB, false}, {PT_GBMB, false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.neighbour);
		auto sim = NewWorld();
		int bomb = Place(*sim, PT_GBMB, 100, 100);
		Place(*sim, c.neighbour, 99, 101);
		// A starting mass of 3 tells a bomb that leaves the cell alone from one that writes 0 into
		// it. Unarmed bombs must not touch it, while an armed one replaces the value instead of
		// adding to it.
		sim->gravMass[25][25] = 3.0f;
		rules::Update(*sim, bomb);
		EXPECT_EQ(sim->parts[bomb].life, c.arms ? 60 : 0);
		EXPECT_FLOAT_EQ(sim->gravMass[25][25], c.arms ? 20.0f : 3.0f);
	}
}

// Fills the surroundings with water, fires the ray once and checks each pixel, so a push that
// strays off the line is caught as surely as one that is missing.
TEST(ForceRay, PushesAlongTheLineAwayFromTheSpark)
{
	const struct
	{
		const char *name;
		int sparkX, sparkY;  // offset of the spark from the emitter
		int stepX, stepY;    // direction of the ray
		int range;           // the emitter's tmp
		float temp;
	} cases[] = {
		{"spark above pushes down", 0, -1, 0, 1, 0, 373.15f},
		{"spark below pushes up", 0, 1, 0, -1, 0, 373.15f},
		{"spark on the left pushes right", -1, 0, 1, 0, 0, 373.15f},
		{"spark on the right pushes left", 1, 0, -1, 0, 0, 373.15f},
		{"spark above-left pushes down-right", -1, -1, 1, 1, 0, 373.15f},
		{"spark below-right pushes up-left", 1, 1, -1, -1, 0, 373.15f},
		{"short range", 0, -1, 0, 1, 3, 373.15f},
		{"cold ray pulls", 0, -1, 0, 1, 0, 173.15f},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		auto sim = NewWorld();
		int fray = Place(*sim, PT_FRAY, 100, 100);
		sim->parts[fray].temp = c.temp;
		sim->parts[fray].tmp = c.range;
		PlaceSpark(*sim, PT_METL, 100 + c.sparkX, 100 + c.sparkY);
		// Water everywhere around, and one solid on the ray that it passes over.
		int solidX = 100 + c.stepX * 3, solidY = 100 + c.stepY * 3;
		for (int x = 80; x <= 120; x++)
			for (int y = 80; y <= 120; y++)
			{
				// Skips the emitter and its spark, which already occupy their pixels.
				if (sim->pmap[y][x])
					continue;
				Place(*sim, x == solidX && y == solidY ? PT_DMND : PT_WATR, x, y);
			}
		rules::Update(*sim, fray);
		// The push is a tenth of the distance from 273.15 K: 373.15 K gives 10 away from the
		// spark, and 173.15 K gives -10, a pull back towards the emitter.
		double k = (c.temp - 273.15) / 10;
		int n = c.range > 0 ? c.range : 10;
		int pushed = 0;
		for (int x = 80; x <= 120; x++)
			for (int y = 80; y <= 120; y++)
			{
				const Particle &p = sim->parts[ID(sim->pmap[y][x])];
				bool onRay = false;
				// The ray covers one pixel more than its range, since j runs from 0 to n
				// inclusive. With range 3 these are steps 1 to 4; the solid takes step 3, which
				// leaves three to push and makes the count equal to n.
				for (int j = 0; j <= n; j++)
					onRay |= x == 100 + c.stepX * (j + 1) && y == 100 + c.stepY * (j + 1);
				if (p.type == PT_WATR && onRay)
				{
					pushed++;
					EXPECT_NEAR(p.vx, k * c.stepX, 1e-4) << x << ", " << y;
					EXPECT_NEAR(p.vy, k * c.stepY, 1e-4) << x << ", " << y;
				}
				else
				{
					EXPECT_EQ(p.vx, 0.0f) << x << ", " << y;
					EXPECT_EQ(p.vy, 0.0f) << x << ", " << y;
				}
			}
		EXPECT_EQ(pushed, n) << "every ray pixel but the solid one";
	}
}

// Plain metal sits where a spark would start the ray, so it is the spark that counts and not the
// conductor.
TEST(ForceRay, DoesNothingWithoutASpark)
{
	auto sim = NewWorld();
	int fray = Place(*sim, PT_FRAY, 100, 100);
	sim->parts[fray].temp = 373.15f;
	int water = Place(*sim, PT_WATR, 100, 101);
	Place(*sim, PT_METL, 100, 99);
	rules::Update(*sim, fray);
	EXPECT_EQ(sim->parts[water].vy, 0.0f);
}

namespace
{
class DamageBomb : public rules::ElementWorld
{
};
} // namespace

// The wood directly below sets the bomb off; the other targets show what the blast does at various
// distances. Those within reach are thrown outwards, and most of them also change type.
TEST_F(DamageBomb, BurstsOnContactAndBreaksWhatItReaches)
{
	int dmg = Place(*sim, PT_DMG, 100, 100);
	const struct
	{
		int type, x, y;
		int after;
	} targets[] = {
		{PT_WOOD, 100, 101, PT_SAWD},  // the touch that sets it off
		{PT_BMTL, 110, 100, PT_BRMT},
		{PT_GLAS, 90, 100, PT_BGLA},
		{PT_COAL, 100, 90, PT_BCOL},
		{PT_QRTZ, 100, 120, PT_PQRT},
		{PT_TUNG, 115, 115, PT_BRMT},
		{PT_BRCK, 80, 100, PT_STNE},   // its own pressure transition
		{PT_DMND, 105, 105, PT_DMND},
		{PT_WOOD, 126, 100, PT_WOOD},  // out of reach
		{PT_WOOD, 119, 118, PT_WOOD},  // sqrt(19^2 + 18^2) = 26.2
	};
	std::vector<int> ids;
	for (const auto &t : targets)
		ids.push_back(Place(*sim, t.type, t.x, t.y));
	// Taken after the targets are placed and before the blast, because the blast adds 1 to the
	// cell instead of setting it.
	float pressureBefore = sim->pressure[100 / CellSize][110 / CellSize];
	EXPECT_EQ(rules::Update(*sim, dmg), 1);
	EXPECT_EQ(sim->parts[dmg].type, 0);
	for (size_t k = 0; k < ids.size(); k++)
	{
		const Particle &p = sim->parts[ids[k]];
		SCOPED_TRACE(k);
		EXPECT_EQ(p.type, targets[k].after);
		int dx = targets[k].x - 100, dy = targets[k].y - 100;
		// The distance is cut to a whole number before the comparison, so 25.9 would still be
		// within reach, while the wood at 26.2 becomes 26 and is not.
		bool inReach = (int)std::sqrt((double)(dx * dx + dy * dy)) <= 25;
		double angle = std::atan2((double)dy, (double)dx);
		// The throw has speed 7 along the line from the bomb. DMND at (105, 105) keeps its type
		// but still gets about 4.95 on each axis, so being unbreakable does not exempt it.
		EXPECT_NEAR(p.vx, inReach ? 7 * std::cos(angle) : 0.0, 1e-5);
		EXPECT_NEAR(p.vy, inReach ? 7 * std::sin(angle) : 0.0, 1e-5);
	}
	// Index 5 is the TUNG row of the table, so the order of the rows matters here. Its broken
	// metal must remember what it came from.
	EXPECT_EQ(sim->parts[ids[5]].ctype, PT_TUNG);
	EXPECT_FLOAT_EQ(sim->pressure[100 / CellSize][110 / CellSize], pressureBefore + 1);
	EXPECT_FLOAT_EQ(sim->velocityX[100 / CellSize][110 / CellSize], 7.0f);
}

TEST_F(DamageBomb, RestsOnWhatItCannotBreak)
{
	for (int under : {PT_DMND, PT_CLNE, PT_PCLN, PT_BCLN, PT_DMG})
	{
		SCOPED_TRACE(under);
		sim = NewWorld();
		int dmg = Place(*sim, PT_DMG, 100, 100);
		Place(*sim, under, 100, 101);
		// This wood is well within the blast's reach, so if it stays whole there was no burst.
		int wood = Place(*sim, PT_WOOD, 110, 100);
		EXPECT_EQ(rules::Update(*sim, dmg), 0);
		EXPECT_EQ(sim->parts[dmg].type, PT_DMG);
		EXPECT_EQ(sim->parts[wood].type, PT_WOOD);
	}
}

TEST_F(DamageBomb, FallsOntoWoodAndBursts)
{
	int dmg = Place(*sim, PT_DMG, 100, 90);
	for (int x = 90; x <= 110; x++)
		Place(*sim, PT_WOOD, x, 110);
	// The bomb has 20 rows to fall; the limit of 60 frames ends the loop if it never gets there.
	for (int f = 0; f < 60 && sim->parts[dmg].type == PT_DMG; f++)
		Frames(*sim);
	EXPECT_NE(sim->parts[dmg].type, PT_DMG);
	// The whole plank was within reach; the blast has thrown the sawdust about.
	int sawdust = 0, wood = 0;
	// Counts by type over the whole particle list, as the pieces are no longer where they were
	// placed. The plank from x 90 to 110 has 21, and each must have become sawdust.
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		sawdust += sim->parts[i].type == PT_SAWD;
		wood += sim->parts[i].type == PT_WOOD;
	}
	EXPECT_EQ(sawdust, 21);
	EXPECT_EQ(wood, 0);
}

// The graphics result is 1 for types drawn the same way whatever their state, and 0 for those
// whose look depends on tmp or life. If the accelerators or the gravity bomb returned 1, a stored
// look could not follow their changes.
TEST(ForceElements, GraphicsFollowState)
{
	auto sim = NewWorld();
	Renderer ren(nullptr, sim.get());
	const struct
	{
		const char *name;
		int type, life, tmp;
		int mode;
		int cacheable;
	} cases[] = {
		{"idle accelerator", PT_ACEL, 0, 0, PixelMode::Flat, 0},
		{"working accelerator glows", PT_ACEL, 0, 1, PixelMode::Flat | PixelMode::Glow, 0},
		{"idle decelerator", PT_DCEL, 0, 0, PixelMode::Flat, 0},
		{"working decelerator glows", PT_DCEL, 0, 1, PixelMode::Flat | PixelMode::Glow, 0},
		{"damage bomb flares", PT_DMG, 0, 0, PixelMode::Flat | PixelMode::Flare, 1},
		{"unarmed gravity bomb flares", PT_GBMB, 0, 0, PixelMode::Flat | PixelMode::Flare, 0},
		{"armed gravity bomb sparks", PT_GBMB, 30, 0, PixelMode::Flat | PixelMode::Spark, 0},
		{"force ray", PT_FRAY, 0, 0, PixelMode::Flat, 1},
		{"repeller", PT_RPEL, 0, 0, PixelMode::Flat, 1},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		Particle p = rules::Make(c.type, c.life, 0, c.tmp);
		rules::Drawn d = rules::Draw(ren, p);
		const Element &e = sim->elements[c.type];
		EXPECT_EQ(d.result, c.cacheable);
		EXPECT_EQ(d.pixelMode, c.mode);
		// The drawn colour must be the element's own, unpacked from its red, green and blue bytes;
		// only the pixel mode may vary with the state.
		EXPECT_EQ(d.colr, (int)((e.Colour >> 16) & 0xFF));
		EXPECT_EQ(d.colg, (int)((e.Colour >> 8) & 0xFF));
		EXPECT_EQ(d.colb, (int)(e.Colour & 0xFF));
	}
}
