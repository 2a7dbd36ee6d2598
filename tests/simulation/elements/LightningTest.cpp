// Lightning: what a bolt does to its neighbours, how its tips grow segments and fork, and where
// a segment stops.
#include "simulation/elements/ExplosivesWorld.h"

#include <algorithm>
#include <climits>

#include "simulation/elements/LIGH.h"

namespace {

// Places single bolt pixels next to chosen neighbours, or lets a bolt grow, and checks what one
// update or a run of frames leaves behind. A pixel's life and temp together give the strength that
// heats, sparks and hurts neighbours, while tmp holds the heading in degrees and tmp2 the stage: 0
// for a body pixel, positive values for one that may still act, -1 for one removed at its next
// update. A tip's update draws a line of body pixels ending in new, weaker tips, which continue
// the bolt. Worlds are cleared between cases because heat, pressure and particles would carry
// over.
class LightningTest : public ExplosivesWorld
{
protected:
	// A bolt pixel of strength life and temperature temp; tmp2 0 (a body pixel) unless given.
	int Bolt(int x, int y, int life, float temp, int tmp2 = 0)
	{
		int i = Add(PT_LIGH, x, y);
		P(i).life = life;
		P(i).temp = temp;
		P(i).tmp2 = tmp2;
		return i;
	}

	// Counts over a rectangle with both corners included. It reads pmap without a bounds check, so
	// callers must keep the rectangle inside the field.
	int CountWhere(int t, int x0, int y0, int x1, int y1)
	{
		int n = 0;
		for (int y = y0; y <= y1; y++)
			for (int x = x0; x <= x1; x++)
				if (TYP(sim->pmap[y][x]) == t)
					n++;
		return n;
	}
};

TEST_F(LightningTest, HeatsItsNeighboursByItsStrength)
{
	// life 40 and 6000 K: strength 7800; P/10 = 780, P/1.3 = 6000.
	struct Case
	{
		int type;
		// Each result is the start plus its share of the strength: 300 + 780 for clone and
		// diamond, 300 + 6000 for glass, and both shares for the heat conductor. Glass starting at
		// 5000 would reach 11000 and is held at the 9999 limit.
		float before, after;
	} cases[] = {
		{PT_CLNE, 300.0f, 1080.0f},
		{PT_DMND, 300.0f, 1080.0f},
		{PT_GLAS, 300.0f, 6300.0f},
		{PT_GLAS, 5000.0f, 9999.0f},
		{PT_PLUT, 300.0f, 9999.0f},
		{PT_HEAC, 300.0f, 6300.0f + 780.0f},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(std::string(sim->elements[c.type].Name) + " at " + std::to_string(c.before));
		int bolt = Bolt(100, 100, 40, 6000.0f);
		int n = Add(c.type, 102, 100);
		P(n).temp = c.before;
		EXPECT_EQ(Update(bolt), 1);
		EXPECT_FLOAT_EQ(P(n).temp, c.after);
	}
}

TEST_F(LightningTest, PlutoniumRaisesMorePressure)
{
	// The divisions drop their fractions: 7800 / 400 = 19.5 gives 19, and 7800 / 35 = 222.86 gives
	// 222.
	const float expected[] = {
		19.0f,         // P/400 for an ordinary neighbour
		222.0f + 19.0f,  // P/35 more for plutonium
	};
	const int types[] = {PT_GLAS, PT_PLUT};
	for (int k = 0; k < 2; k++)
	{
		sim->clear_sim();
		int bolt = Bolt(100, 100, 40, 6000.0f);
		Add(types[k], 101, 101);
		Update(bolt);
		EXPECT_FLOAT_EQ(PressureAt(100, 100), expected[k]);
	}
}

TEST_F(LightningTest, SparksIdleConductors)
{
	struct Case
	{
		// Metal with life left is still recovering from an earlier spark: it is heated like the
		// rest but must not be sparked again.
		int life;
		bool sparked;
	} cases[] = {{0, true}, {3, false}};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		int bolt = Bolt(100, 100, 30, 4500.0f);
		int metal = Add(PT_METL, 99, 98);
		P(metal).life = c.life;
		Update(bolt);
		EXPECT_EQ(P(metal).type, c.sparked ? PT_SPRK : PT_METL);
		if (c.sparked)
		{
			EXPECT_EQ(P(metal).ctype, PT_METL);
		}
		EXPECT_GT(P(metal).temp, 2500.0f);  // P/1.3 = 2250 more
	}
}

TEST_F(LightningTest, SetsFlammableNeighboursAlight)
{
	int bolt = Bolt(100, 100, 30, 4500.0f);
	int wood = Add(PT_WOOD, 101, 100);
	int calls = 0;
	// Ignition is a matter of chance, so the update is repeated; the limit of 1000 keeps a broken
	// rule from looping forever.
	while (P(wood).type == PT_WOOD && calls < 1000)
	{
		// One update turns 3 into 0. Without the reset, the next would make it -1 and the one
		// after that would remove the bolt.
		P(bolt).tmp2 = 3;  // keep the bolt pixel alive
		Update(bolt);
		calls++;
	}
	ASSERT_EQ(P(wood).type, PT_FIRE);
	EXPECT_GE(P(wood).life, 180);
	EXPECT_LT(P(wood).life, 260);
}

TEST_F(LightningTest, HurtsStickFiguresUnlessTheyCarryLightning)
{
	struct Case
	{
		int carried;
		int lifeAfter;
	} cases[] = {
		{PT_DUST, 100 - 78},  // P/100 for strength 7800
		{PT_LIGH, 100},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		int bolt = Bolt(100, 100, 40, 6000.0f);
		int figure = Add(PT_STKM, 100, 102);
		// The map entry is written by hand so that the bolt's scan of its surroundings finds the
		// figure at this pixel.
		sim->pmap[102][100] = PMAP(figure, PT_STKM);
		sim->player.element = c.carried;
		Update(bolt);
		EXPECT_EQ(P(figure).life, c.lifeAfter);
	}
}

TEST_F(LightningTest, BodyPixelsAreSpentThenRemoved)
{
	struct Case
	{
		// The stages follow one another: 3 becomes 0, 0 becomes -1, and a pixel already at -1 is
		// removed. A body pixel thus lasts one update after being spent.
		int tmp2;
		int after;
		bool removed;
	} cases[] = {
		{3, 0, false},
		{0, -1, false},
		{-1, -1, true},
		{1, -1, false},  // a tip whose life is 1 grows nothing
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(c.tmp2);
		int bolt = Bolt(100, 100, 1, 300.0f, c.tmp2);
		// The result is 1 even when the pixel survives, so it cannot be read as a sign that the
		// particle is gone.
		EXPECT_EQ(Update(bolt), 1);
		if (c.removed)
		{
			EXPECT_EQ(P(bolt).type, 0);
		}
		else
		{
			EXPECT_EQ(P(bolt).type, PT_LIGH);
			EXPECT_EQ(P(bolt).tmp2, c.after);
		}
		EXPECT_EQ(Count(PT_LIGH), c.removed ? 0 : 1);
	}
}

TEST_F(LightningTest, DrawnBoltGrowsASegmentInItsDirection)
{
	int head = sim->create_part(-3, 300, 100, PT_LIGH, 40);
	ASSERT_GE(head, 0);
	EXPECT_EQ(P(head).life, 40);
	EXPECT_EQ(P(head).temp, 6000.0f);
	EXPECT_EQ(P(head).tmp2, 4);
	// 270 points straight down, so a drawn bolt starts within about 20 degrees of that.
	EXPECT_GE(P(head).tmp, 250);
	EXPECT_LE(P(head).tmp, 289);
	int heading = P(head).tmp;

	EXPECT_EQ(Update(head), 1);
	EXPECT_EQ(P(head).tmp2, -1);

	int bodies = 0, tips = 0, lowest = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		const Particle &p = P(i);
		if (p.type != PT_LIGH || i == head)
			continue;
		EXPECT_EQ(p.temp, 6000.0f);
		// The plain difference is enough here: headings from 250 to 289, turned by up to 30, stay
		// between 220 and 319 and do not wrap past 360.
		EXPECT_LE(std::abs(p.tmp - heading), 30);
		lowest = std::max(lowest, PixelY(p));
		if (p.tmp2 == 0)
		{
			// Body pixels keep the parent's full life; only the tip is weakened, which is what
			// makes the bolt die out after some generations.
			bodies++;
			EXPECT_EQ(p.life, 40);
		}
		else
		{
			tips++;
			EXPECT_TRUE(p.tmp2 == 1 || p.tmp2 == 2) << p.tmp2;
			EXPECT_TRUE(p.life == 26 || p.life == 25) << p.life;  // 40 / 1.5, less 0 or 1
		}
	}
	EXPECT_EQ(tips, 1);
	// 1.5 to 2.5 times its life long, pointing down; the first pixel is the head's own.
	EXPECT_GE(bodies + tips, 60 * 7 / 10);
	// The shortest segment is 60 long. At the flattest heading, 220 degrees, it still descends
	// about 60 x 0.64 = 38 pixels.
	EXPECT_GT(lowest, 100 + 37);
}

TEST_F(LightningTest, ForkingTipGrowsTwoSegments)
{
	// A tmp2 of 2 marks a tip that forks; 1 would grow a single segment.
	int tip = Bolt(300, 100, 30, 4500.0f, 2);
	P(tip).tmp = 270;
	Update(tip);
	int newTips = 0;
	// The old tip must be left out by index, because its own tmp2 is not 0 after the update
	// either.
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (P(i).type == PT_LIGH && i != tip && P(i).tmp2 != 0)
			newTips++;
	EXPECT_EQ(newTips, 2);
}

TEST_F(LightningTest, NewTipsForkWithChance139In200)
{
	int forks = 0, made = 0;
	// Visits 180 rows of 30 columns, each pixel once, so every call finds an empty pixel and makes
	// a new tip.
	for (int y = 10; y < 370; y += 2)
		for (int x = 10; x < 600; x += 20)
		{
			// The last argument asks for the end pixel of a segment, which becomes a tip. A true
			// result would mean that the segment has to stop here.
			ASSERT_FALSE(Element_LIGH::create_LIGH(sim.get(), x, y, PT_LIGH, 3000, 30, 270, 1, true));
			const Particle &tip = P(ID(sim->pmap[y][x]));
			ASSERT_EQ(tip.type, PT_LIGH);
			EXPECT_TRUE(tip.life == 20 || tip.life == 19) << tip.life;
			made++;
			if (tip.tmp2 == 2)
				forks++;
			else
				EXPECT_EQ(tip.tmp2, 1);
		}
	// 5310 tips: about 3690 forks.
	EXPECT_GT(forks, made * 139 / 200 - 150);
	// 150 is more than four standard deviations (about 34 each), so chance alone hardly ever fails
	// the test.
	EXPECT_LT(forks, made * 139 / 200 + 150);
}

TEST_F(LightningTest, SegmentStopsAtTheBottomOfTheField)
{
	// With life 40 the segment is at least 60 pixels long, so starting at row 360 and heading down
	// it has to run into the bottom edge.
	int tip = Bolt(300, 360, 40, 6000.0f, 1);
	P(tip).tmp = 270;
	Update(tip);
	int lowest = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (P(i).type == PT_LIGH)
			lowest = std::max(lowest, PixelY(P(i)));
	EXPECT_EQ(lowest, FieldHeight - 1);
	EXPECT_TRUE(Element_LIGH::create_LIGH(sim.get(), 300, FieldHeight, PT_LIGH, 300, 10, 270, 1, false));
	EXPECT_TRUE(Element_LIGH::create_LIGH(sim.get(), -1, 100, PT_LIGH, 300, 10, 270, 1, false));
}

TEST_F(LightningTest, SwallowersEndASegmentAndEverythingElseIsPassedOver)
{
	struct Case
	{
		const char *name;
		int type;
		// For the void, ctype 0 swallows everything, another ctype restricts it to that element,
		// and tmp 1 turns the choice around.
		int ctype, tmp, life;
		bool stops;
	} cases[] = {
		{"black hole", PT_BHOL, 0, 0, 0, true},
		{"new black hole", PT_NBHL, 0, 0, 0, true},
		{"void", PT_VOID, 0, 0, 0, true},
		{"void for lightning", PT_VOID, PT_LIGH, 0, 0, true},
		{"void for all but lightning", PT_VOID, PT_LIGH, 1, 0, false},
		{"void for sand", PT_VOID, PT_SAND, 0, 0, false},
		{"powered PVOD", PT_PVOD, 0, 0, 10, true},
		{"unpowered PVOD", PT_PVOD, 0, 0, 5, false},
		{"glass", PT_GLAS, 0, 0, 0, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(c.name);
		// Sits in the middle of the vertical line from 100 to 140, leaving 20 pixels on either
		// side.
		int blocker = Add(c.type, 100, 120);
		P(blocker).ctype = c.ctype;
		P(blocker).tmp = c.tmp;
		P(blocker).life = c.life;
		Element_LIGH::create_line_par(sim.get(), 100, 100, 100, 140, PT_LIGH, 3000, 20, 270, 1);
		EXPECT_EQ(P(blocker).type, c.type) << "the bolt makes no particle on an occupied pixel";
		EXPECT_EQ(CountWhere(PT_LIGH, 100, 100, 100, 119), 20);
		EXPECT_EQ(CountWhere(PT_LIGH, 100, 121, 100, 140), c.stops ? 0 : 20);
	}
}

TEST_F(LightningTest, SegmentWalkStepsAcrossByTheSlope)
{
	// Walking right and down at 1:2, the cross step comes as soon as the error reaches a half.
	Element_LIGH::create_line_par(sim.get(), 100, 100, 120, 110, PT_LIGH, 3000, 20, 330, 1);
	// At k = 1 the error is exactly a half and already moves the line down to row 101; at k = 20
	// it ends at row 110.
	for (int k = 0; k <= 20; k++)
		EXPECT_EQ(TypeAtPixel(100 + k, 100 + (k + 1) / 2), PT_LIGH) << "step " << k;
	EXPECT_EQ(Count(PT_LIGH), 21);
	sim->clear_sim();

	// A 2:1 slope to the left and up: one pixel across for every two along, both ends included.
	Element_LIGH::create_line_par(sim.get(), 200, 200, 180, 190, PT_LIGH, 3000, 20, 150, 1);
	EXPECT_EQ(Count(PT_LIGH), 21);
	EXPECT_EQ(TypeAtPixel(200, 200), PT_LIGH);
	EXPECT_EQ(TypeAtPixel(180, 190), PT_LIGH);
	// The rows checked reach one past both ends of the line, so a stray pixel beside it would be
	// counted too.
	for (int x = 180; x <= 200; x++)
		EXPECT_EQ(CountWhere(PT_LIGH, x, 189, x, 201), 1) << "column " << x;
	// Only the end pixel becomes a tip.
	int r = sim->pmap[190][180];
	EXPECT_NE(P(ID(r)).tmp2, 0);
	EXPECT_EQ(P(ID(sim->pmap[200][200])).tmp2, 0);
}

TEST_F(LightningTest, BoltWithOutlandishValuesFromASaveStaysInRange)
{
	struct Case
	{
		int life, tmp, tmp2;
	} cases[] = {
		{INT_MAX, INT_MAX, 100000},
		{INT_MAX, INT_MIN, 2},
		{INT_MIN, 0, 1},
		{20000000, -7, INT_MAX},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(c.life);
		int bolt = Bolt(300, 200, c.life, 9999.0f, c.tmp2);
		P(bolt).tmp = c.tmp;
		// Gives the bolt something to heat, so the strength worked out from the extreme life is
		// really used.
		Add(PT_GLAS, 301, 200);
		EXPECT_EQ(Update(bolt), 1);
		EXPECT_EQ(P(bolt).tmp2, -1);
		if (c.life > 1)
		{
			// The segment runs to the edge of the field and no tip is left inside it.
			int pixels = Count(PT_LIGH) - 1;
			EXPECT_GT(pixels, 100);
			for (int i = 0; i <= sim->lastActiveIndex; i++)
				if (P(i).type == PT_LIGH && i != bolt)
				{
					EXPECT_EQ(P(i).tmp2, 0);
				}
		}
		else
		{
			EXPECT_EQ(Count(PT_LIGH), 1);
		}
	}
}

TEST_F(LightningTest, NearestAndContactQueries)
{
	int bolt = Bolt(100, 100, 30, 3000.0f);
	EXPECT_EQ(Element_LIGH::LIGH_nearest_part(sim.get(), bolt, -1), -1);
	// Four across and one down make a distance of 5. The limit is exclusive: 5 finds nothing, 6
	// finds this grain.
	int near = Add(PT_SAND, 104, 101);
	P(near).life = 1;
	int far = Add(PT_SAND, 140, 100);
	P(far).life = 1;
	int lifeless = Add(PT_SAND, 101, 100);  // life 0 never counts
	Bolt(100, 101, 30, 3000.0f);            // nor does other lightning
	EXPECT_EQ(Element_LIGH::LIGH_nearest_part(sim.get(), bolt, -1), near);
	EXPECT_EQ(Element_LIGH::LIGH_nearest_part(sim.get(), bolt, 5), -1);
	EXPECT_EQ(Element_LIGH::LIGH_nearest_part(sim.get(), bolt, 6), near);

	// Contact looks at touching pixels only and, unlike the search for the nearest particle,
	// accepts a particle with life 0.
	EXPECT_EQ(Element_LIGH::contact_part(sim.get(), bolt, PT_SAND), lifeless);
	EXPECT_EQ(Element_LIGH::contact_part(sim.get(), bolt, PT_GLAS), -1);
}

TEST_F(LightningTest, DrawnBoltStrikesHeatsAndSparksAMetalPlateAndIsGone)
{
	// 101 columns by 4 rows make the 404 pixels that are counted again at the end.
	for (int x = 250; x <= 350; x++)
		for (int y = 170; y <= 173; y++)
			Add(PT_METL, x, y);
	ASSERT_GE(sim->create_part(-3, 300, 100, PT_LIGH, 40), 0);

	Frame();
	EXPECT_GT(Count(PT_LIGH), 60) << "the bolt grows several generations in its first frame";
	int frames = 1;
	while (Count(PT_LIGH) && frames < 30)
	{
		Frame();
		frames++;
	}
	EXPECT_EQ(Count(PT_LIGH), 0);
	EXPECT_LT(frames, 20);

	// The plate is passed over, not destroyed: parts of it were sparked, and heated so far
	// that some of the metal melted.
	int metal = 0, molten = 0;
	float hottest = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		// Sparked metal still counts as metal, and lava counts only if it came from metal, so the
		// sum shows whether any of the plate was lost.
		const Particle &p = P(i);
		if (p.type == PT_METL || p.type == PT_SPRK)
			metal++;
		else if (p.type == PT_LAVA && p.ctype == PT_METL)
			molten++;
		else
			continue;
		hottest = std::max(hottest, p.temp);
	}
	EXPECT_EQ(metal + molten, 404);
	EXPECT_GT(Count(PT_SPRK), 0);
	EXPECT_GT(molten, 0);
	EXPECT_GT(hottest, 2000.0f);
}

} // namespace
