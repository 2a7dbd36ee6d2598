/*
 * Checks how moving and turning a save changes its size, particles, signs, walls and air. Both
 * operations work on an expanded save, expanding it first if needed, and choose an area that holds
 * the result without passing the field. What falls outside is not removed from its list: a
 * particle gets type 0 and a sign an empty text, so indices stay valid, and the writer later
 * leaves both out. The last tests repeat this with random steps and with matrices that give no
 * usable positions.
 */
#include "client/GameSave.h"

#include <gtest/gtest.h>

#include <random>

#include "SaveTestUtil.h"
#include "simulation/ElementIds.h"

using namespace savetest;

namespace
{
void AddParticle(GameSave &save, float x, float y, float vx = 0, float vy = 0)
{
	// Appends at the end and raises the count. The slot is cleared first, so nothing is left over
	// from earlier use.
	Particle &p = save.particles[save.particlesCount++];
	p = {};
	p.type = PT_DUST;
	p.x = x;
	p.y = y;
	p.vx = vx;
	p.vy = vy;
}

// Maps (x, y) to (-y, x). The result is then shifted back to start at 0, so in an area H pixels
// high a pixel ends at (H - 1 - y, x).
const matrix2d QuarterTurn = {0, -1, 1, 0};

// Every particle that keeps its type and every sign that keeps its text lies inside the area.
void ExpectItemsInside(const GameSave &save)
{
	int W = save.blockWidth * CellSize, H = save.blockHeight * CellSize;
	for (int i = 0; i < save.particlesCount; i++)
	{
		const Particle &p = save.particles[i];
		// A dropped particle keeps its slot, and its position no longer means anything.
		if (!p.type)
			continue;
		EXPECT_TRUE(p.x >= 0 && p.x < W && p.y >= 0 && p.y < H) << p.x << "," << p.y << " in " << W << "x" << H;
	}
	for (const sign &s : save.signs)
	{
		if (s.text.empty())
			continue;
		EXPECT_TRUE(s.x >= 0 && s.x < W && s.y >= 0 && s.y < H) << s.x << "," << s.y;
	}
}
}

TEST(GameSaveTransformTest, TranslateByNothingSnapsToPixels)
{
	GameSave save(2, 2);
	AddParticle(save, 2, 3);
	AddParticle(save, 6.4f, 7.2f);
	AddParticle(save, 3.5f, 0);
	// Even an empty move rounds positions to the nearest pixel, halves upwards: 6.4 becomes 6 and
	// 3.5 becomes 4.
	vector2d shift = save.Translate(v2d_new(0, 0));
	EXPECT_EQ(shift.x, 0.0f);
	EXPECT_EQ(shift.y, 0.0f);
	EXPECT_EQ(save.blockWidth, 2);
	EXPECT_EQ(save.blockHeight, 2);
	EXPECT_EQ(save.particles[1].x, 6.0f);
	EXPECT_EQ(save.particles[1].y, 7.0f);
	EXPECT_EQ(save.particles[2].x, 4.0f);
}

TEST(GameSaveTransformTest, TranslateLeftGrowsTheAreaOnTheLeft)
{
	GameSave save(2, 1);
	AddParticle(save, 2, 1);
	// 2 - 5 = -3 lies left of the area, so one cell of 4 pixels is added there and the particle
	// ends at 1. The returned shift is that growth, negative for the left side.
	vector2d shift = save.Translate(v2d_new(-5, 0));
	EXPECT_EQ(save.blockWidth, 3);
	EXPECT_EQ(save.particles[0].x, 1.0f);
	EXPECT_EQ(shift.x, -4.0f);
	EXPECT_EQ(shift.y, 0.0f);
}

TEST(GameSaveTransformTest, TranslateRightGrowsTheAreaOnTheRight)
{
	GameSave save(2, 1);
	AddParticle(save, 7, 0);
	// 7 + 6 = 13 needs 14 pixels, which takes 4 cells. The two new cells on the right are returned
	// as +8, and positions need no correction.
	vector2d shift = save.Translate(v2d_new(6, 0));
	EXPECT_EQ(save.blockWidth, 4);
	EXPECT_EQ(save.particles[0].x, 13.0f);
	EXPECT_EQ(shift.x, 8.0f);
}

TEST(GameSaveTransformTest, TranslateThatWouldPassTheFieldDropsWhatFallsOut)
{
	GameSave save(CellColumns, 1);
	AddParticle(save, 0, 0);
	AddParticle(save, 100, 0);
	save.signs.push_back(sign("left", 2, 1, sign::Left));
	// The area already has the full width, so it cannot grow and the shift is 0. The first
	// particle would land at -8 and the sign at -6, so both are dropped in place; the count stays
	// 2.
	vector2d shift = save.Translate(v2d_new(-8, 0));
	EXPECT_EQ(save.blockWidth, CellColumns);
	EXPECT_EQ(shift.x, 0.0f);
	EXPECT_EQ(save.particles[0].type, 0);
	EXPECT_EQ(save.particles[1].type, PT_DUST);
	EXPECT_EQ(save.particles[1].x, 92.0f);
	EXPECT_EQ(save.particlesCount, 2);
	EXPECT_EQ(save.signs[0].text, "");
}

TEST(GameSaveTransformTest, QuarterTurnSwapsTheSides)
{
	GameSave save(2, 1);
	AddParticle(save, 7, 3, 1, 0);
	// (7, 3) turns to (-3, 7) and is shifted by 3 to (0, 7). The velocity is turned but not
	// shifted, from (1, 0) to (0, 1).
	save.Transform(QuarterTurn, v2d_new(0, 0));
	EXPECT_EQ(save.blockWidth, 1);
	EXPECT_EQ(save.blockHeight, 2);
	EXPECT_EQ(save.particles[0].x, 0.0f);
	EXPECT_EQ(save.particles[0].y, 7.0f);
	EXPECT_EQ(save.particles[0].vx, 0.0f);
	EXPECT_EQ(save.particles[0].vy, 1.0f);
}

TEST(GameSaveTransformTest, FanWallTurnsWithItsCellAndAirMovesUnturned)
{
	GameSave save(2, 1);
	save.wallMap[0][1] = 5;
	save.fanVelocityX[0][1] = 1;
	save.pressure[0][1] = 7;
	save.velocityX[0][1] = 2;
	save.wallMap[0][0] = 3;
	save.Transform(QuarterTurn, v2d_new(0, 0));
	// Cell (1, 0) of the 2 x 1 area lands on cell (0, 1) of the 1 x 2 area.
	EXPECT_EQ(save.wallMap[1][0], 5);
	// The fan velocity turns from (1, 0) to (0, 1), whereas the air velocity of 2 moves to the new
	// cell and stays in X.
	EXPECT_FLOAT_EQ(save.fanVelocityX[1][0], 0);
	EXPECT_FLOAT_EQ(save.fanVelocityY[1][0], 1);
	EXPECT_EQ(save.pressure[1][0], 7.0f);
	EXPECT_EQ(save.velocityX[1][0], 2.0f);
	EXPECT_EQ(save.wallMap[0][0], 3);
}

TEST(GameSaveTransformTest, SignMovedOutsideLosesItsTextAndIsNotWritten)
{
	GameSave save(2, 2);
	save.signs.push_back(sign("stays", 1, 1, sign::Left));
	save.signs.push_back(sign("goes", 6, 6, sign::Left));
	// The last two arguments set the new area to 4 x 4 pixels, one cell, so the sign at (6, 6)
	// falls outside. Only its text is cleared; the position stays.
	save.Transform(m2d_identity, v2d_new(0, 0), v2d_new(0, 0), 4, 4);
	EXPECT_EQ(save.signs[0].text, "stays");
	EXPECT_EQ(save.signs[1].text, "");
	EXPECT_EQ(save.signs[1].x, 6);
	GameSave back = Load(save.Serialise());
	ASSERT_EQ(back.signs.size(), 1u);
	EXPECT_EQ(back.signs[0].text, "stays");
}

TEST(GameSaveTransformTest, FourQuarterTurnsBringEverythingBack)
{
	GameSave save(3, 2);
	AddParticle(save, 1, 2);
	AddParticle(save, 11, 7);
	save.wallMap[1][2] = 9;
	// The first particle goes from (1, 2) through (5, 1), (10, 5) and (2, 10) back to (1, 2). An
	// error of one pixel in any shift would add up here.
	save.Transform(QuarterTurn, v2d_new(0, 0));
	save.Transform(QuarterTurn, v2d_new(0, 0));
	save.Transform(QuarterTurn, v2d_new(0, 0));
	save.Transform(QuarterTurn, v2d_new(0, 0));
	EXPECT_EQ(save.blockWidth, 3);
	EXPECT_EQ(save.blockHeight, 2);
	EXPECT_EQ(save.particles[0].x, 1.0f);
	EXPECT_EQ(save.particles[0].y, 2.0f);
	EXPECT_EQ(save.particles[1].x, 11.0f);
	EXPECT_EQ(save.particles[1].y, 7.0f);
	EXPECT_EQ(save.wallMap[1][2], 9);
}

TEST(GameSaveTransformTest, RandomMovesAndTurnsKeepItemsInsideTheArea)
{
	std::mt19937 rng(7);
	auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); };
	// The identity, the three other quarter turns and two mirrorings, all of which map whole
	// pixels to whole pixels.
	const matrix2d turns[] = {m2d_identity, QuarterTurn, {-1, 0, 0, -1}, {0, 1, -1, 0}, {-1, 0, 0, 1}, {1, 0, 0, -1}};
	for (int round = 0; round < 40; round++)
	{
		int w = std::uniform_int_distribution<int>(1, 60)(rng), h = std::uniform_int_distribution<int>(1, 60)(rng);
		GameSave save(w, h);
		for (int k = 0; k < 50; k++)
			AddParticle(save, uniform(-0.5f, w * 4 - 0.5f), uniform(-0.5f, h * 4 - 0.5f));
		for (int k = 0; k < 5; k++)
			save.signs.push_back(sign("s", (int)uniform(0, w * 4 - 1), (int)uniform(0, h * 4 - 1), sign::Left));
		for (int step = 0; step < 4; step++)
		{
			// The steps are applied to the same save one after another, so later ones also meet
			// slots and signs that earlier ones dropped.
			if (rng() % 2)
				save.Translate(v2d_new(uniform(-300, 300), uniform(-300, 300)));
			else
				save.Transform(turns[rng() % 6], v2d_new(0, 0));
			ExpectItemsInside(save);
			EXPECT_LE(save.blockWidth, CellColumns);
			EXPECT_LE(save.blockHeight, CellRows);
		}
		// Whatever survived is still written and read back.
		GameSave back = Load(save.Serialise());
		// Dropped particles still count in particlesCount but are not written, so the expected
		// number has to be counted by type.
		int kept = 0;
		for (int i = 0; i < save.particlesCount; i++)
			kept += save.particles[i].type != 0;
		EXPECT_EQ(back.particlesCount, kept);
	}
}

TEST(GameSaveTransformTest, UnusableMatricesDropEverythingWithoutHarm)
{
	GameSave save(2, 2);
	AddParticle(save, 1, 1);
	save.signs.push_back(sign("s", 1, 1, sign::Left));
	const float nan = std::numeric_limits<float>::quiet_NaN();
	save.Transform(matrix2d{nan, 0, 0, nan}, v2d_new(0, 0));
	EXPECT_EQ(save.particles[0].type, 0);
	EXPECT_EQ(save.signs[0].text, "");
	GameSave huge(2, 2);
	AddParticle(huge, 1, 1);
	// 1e30 is finite but far beyond the range of int, where converting a float is undefined in
	// C++. The area must still stay within the field and the save must remain writable.
	huge.Transform(matrix2d{1e30f, 0, 0, 1e30f}, v2d_new(0, 0));
	huge.Translate(v2d_new(1e30f, -1e30f));
	EXPECT_LE(huge.blockWidth, CellColumns);
	EXPECT_FALSE(huge.Serialise().empty());
}

TEST(GameSaveTransformTest, CollapsedSaveIsExpandedFirst)
{
	GameSave source(2, 2);
	AddParticle(source, 2, 2);
	GameSave save(source.Serialise());
	ASSERT_TRUE(save.Collapsed());
	// The move needs the particles, so the save is expanded and stays so. 2 + 4 = 6 still fits the
	// 8 pixels, and no growth is needed.
	save.Translate(v2d_new(4, 0));
	EXPECT_FALSE(save.Collapsed());
	EXPECT_EQ(save.particles[0].x, 6.0f);
}
