// The contact bomb, the cold explosive, the destructive bomb and the thunderbolt, and what the
// graphics rules of the explosives give the renderer.
#include "simulation/elements/ExplosivesWorld.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

using ExplosivesTest = ExplosivesWorld;

// Tests the whole fuse through full frames. The lit corner's tmp becomes 1 in frame 1, and it
// floods the block in frame 2. The number left after frame 3 depends on slot order alone: it is
// litSlot + 1, the lit particle and those before it. With litSlot 4, four particles follow the
// corner and explode first, leaving 9 - 4 = 5.
TEST_F(ExplosivesTest, TntBlockLitAtOneCornerExplodesTogether)
{
	// The lit particle floods the block in frame 2; the particles after it in slot order take
	// their next step in the same pass, so they explode in frame 3 and the rest in frame 4.
	struct Case
	{
		int litSlot;  // where in the block's slot order the lit corner lies
		int left[4];  // TNT left after frames 1 to 4
	} cases[] = {
		{0, {9, 9, 1, 0}},
		{4, {9, 9, 5, 0}},
		{8, {9, 9, 9, 0}},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		sim->rng.Seed(1);
		SCOPED_TRACE(c.litSlot);
		// Particles are added in the order of this list, so a position in the list decides the
		// update order within the block. Eight pixels are listed first, then the corner is
		// inserted at litSlot: index 0 puts it before them all, index 8 after them all.
		std::vector<std::pair<int, int>> order;
		for (int x = 201; x <= 202; x++)
			for (int y = 200; y <= 202; y++)
				order.push_back({x, y});
		order.push_back({200, 201});
		order.push_back({200, 202});
		order.insert(order.begin() + c.litSlot, {200, 200});
		for (auto [x, y] : order)
			Add(PT_BANG, x, y);
		// A second block, not touching the first, stays armed.
		for (int x = 300; x <= 302; x++)
			for (int y = 200; y <= 202; y++)
				Add(PT_BANG, x, y);
		// A flame touching only the corner (200, 200), updated after the TNT in frame 1.
		Add(PT_FIRE, 199, 199);

		// The slot is read back from the map because the corner is added inside the loop, which
		// keeps no slot numbers.
		int lit = ID(sim->pmap[200][200]);
		Frame();
		EXPECT_EQ(P(lit).tmp, 1);
		for (int frame = 0; frame < 4; frame++)
		{
			// Frame 1 has already run above, so that the lit particle could be checked on its own.
			// The first pass therefore only counts.
			if (frame)
				Frame();
			// The 9 is the second block, which has to stay complete in every frame.
			EXPECT_EQ(Count(PT_BANG), 9 + c.left[frame]) << "after frame " << frame + 1;
		}
		for (int x = 300; x <= 302; x++)
			for (int y = 200; y <= 202; y++)
			{
				ASSERT_EQ(TypeAtPixel(x, y), PT_BANG);
				EXPECT_EQ(P(ID(sim->pmap[y][x])).tmp, 0);
			}
	}
}

// Steps single particles with Update instead of whole frames, so each tmp change has one known
// cause. A fuse at 1 goes to 2 and pulls its neighbours straight to 2, and a particle at 2 goes to
// 3. The next update at 3 is the explosion, tested further down.
TEST_F(ExplosivesTest, TntFuseSpreadsOnlyFromTheParticleTheMapShows)
{
	int hidden = Add(PT_BANG, 200, 200);
	int shown = Add(PT_BANG, 200, 200);  // stacked on the same pixel: the map shows this one
	int neighbour = Add(PT_BANG, 201, 200);
	// Only the covered particle is lit. It still advances its own fuse, but neither the particle
	// above it nor the neighbour may catch from it.
	P(hidden).tmp = 1;
	EXPECT_EQ(Update(hidden), 0);
	EXPECT_EQ(P(hidden).tmp, 2);
	EXPECT_EQ(P(shown).tmp, 0);
	EXPECT_EQ(P(neighbour).tmp, 0);

	P(shown).tmp = 1;
	EXPECT_EQ(Update(shown), 0);
	EXPECT_EQ(P(shown).tmp, 2);
	EXPECT_EQ(P(neighbour).tmp, 2);
	EXPECT_EQ(Update(neighbour), 0);
	EXPECT_EQ(P(neighbour).tmp, 3);
}

// Lighting only sets tmp to 1 and returns 0; nothing explodes in the same update. The heat limit
// lies above 672 and no higher than 673. The neighbour cases keep the TNT at 295.15, far below it,
// so only the neighbour can be the cause. Lava and embers do not light it by contact.
TEST_F(ExplosivesTest, TntLightsFromHeatOrABurningSparkingOrLightningNeighbour)
{
	struct Case
	{
		int neighbour;  // 0: none
		float temp;
		bool lights;
	} cases[] = {
		{0, 672.0f, false}, {0, 673.0f, true}, {PT_FIRE, 295.15f, true}, {PT_SPRK, 295.15f, true},
		{PT_PLSM, 295.15f, true}, {PT_LIGH, 295.15f, true}, {PT_LAVA, 295.15f, false}, {PT_EMBR, 295.15f, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(std::string(sim->elements[c.neighbour].Name) + " at " + std::to_string(c.temp));
		int tnt = Add(PT_BANG, 200, 200);
		P(tnt).temp = c.temp;
		if (c.neighbour)
			Add(c.neighbour, 201, 201);
		EXPECT_EQ(Update(tnt), 0);
		EXPECT_EQ(P(tnt).tmp, c.lights ? 1 : 0);
	}
}

// Starts each particle at fuse stage 3, so one Update explodes it and the mix of products can be
// counted over 3000 explosions.
TEST_F(ExplosivesTest, ExplodingTntLeavesFireSmokeAndEmbers)
{
	int fire = 0, smoke = 0, embers = 0, gone = 0;
	const int total = 3000;
	for (int n = 0; n < total; n++)
	{
		int tnt = Add(PT_BANG, 100 + n % 400, 100 + n / 400);
		P(tnt).tmp = 3;
		P(tnt).temp = 400.0f;
	}
	for (int n = 0; n < total; n++)
	{
		// The loop index serves as the slot number, which needs the TNT to fill slots 0 to 2999 of
		// a fresh world. The reference is taken before the update and afterwards shows what the
		// explosion left in that same slot.
		Particle &p = P(n);
		ASSERT_EQ(Update(n), 1);
		switch (p.type)
		{
		case PT_FIRE:
			fire++;
			// From 400 K this comes to 2625.85 K. The ember's larger addition below gives 3459.85
			// K.
			EXPECT_FLOAT_EQ(p.temp, 400.0f - 273.15f + 2499.0f);
			break;
		case PT_SMKE:
			smoke++;
			EXPECT_FLOAT_EQ(p.temp, 400.0f - 273.15f + 2499.0f);
			EXPECT_GE(p.life, 500);
			EXPECT_LT(p.life, 550);
			break;
		case PT_EMBR:
			embers++;
			EXPECT_FLOAT_EQ(p.temp, 400.0f - 273.15f + 3333.0f);
			EXPECT_EQ(p.life, 50);
			EXPECT_EQ(p.tmp, 0);
			EXPECT_LE(std::fabs(p.vx), 10.0f);
			break;
		case 0:
			gone++;
			break;
		default:
			ADD_FAILURE() << "left element " << p.type;
		}
	}
	// One in three becomes flame or smoke, half each; one in 22.5 a flying ember.
	EXPECT_NEAR(fire, total / 6, 80);
	// The expected count is 500 with a standard deviation of about 20, so 80 allows roughly four
	// deviations. For embers it is 133 with about 11, so 40 allows three and a half.
	EXPECT_NEAR(smoke, total / 6, 80);
	EXPECT_NEAR(embers, total * 2 / 45, 40);
	EXPECT_EQ(fire + smoke + embers + gone, total);
	// Each explosion adds half a unit of pressure to its cell: 16 particles per cell here.
	EXPECT_FLOAT_EQ(PressureAt(100, 100), 8.0f);
}

// The neighbour sits diagonally, so it does touch the bomb. Quiet means that Update returns 0, the
// bomb stays, and no ember appears beyond the one placed when the neighbour is itself an ember.
TEST_F(ExplosivesTest, BombStaysQuietBesideWhatItCannotDestroy)
{
	const int quiet[] = {PT_DMND, PT_CLNE, PT_PCLN, PT_BCLN, PT_BOMB, PT_EMBR, PT_VIBR};
	for (int t : quiet)
	{
		sim->clear_sim();
		SCOPED_TRACE(sim->elements[t].Name);
		int bomb = Add(PT_BOMB, 100, 100);
		Add(t, 101, 101);
		EXPECT_EQ(Update(bomb), 0);
		EXPECT_EQ(P(bomb).type, PT_BOMB);
		EXPECT_EQ(Count(PT_EMBR), t == PT_EMBR ? 1 : 0);
	}
}

// Checks one blast by its shape. The second bomb and the diamond both lie 4 pixels from the
// centre, well inside the core, so they show what the core destroys and what it spares.
TEST_F(ExplosivesTest, BombTouchingAnythingElseBlowsAFlashDiscInsideARingOfEmbers)
{
	const int triggers[] = {PT_SAND, PT_WATR, PT_METL};
	for (int t : triggers)
	{
		sim->clear_sim();
		SCOPED_TRACE(sim->elements[t].Name);
		int bomb = Add(PT_BOMB, 100, 100);
		Add(t, 99, 100);
		int other = Add(PT_BOMB, 104, 100);
		int diamond = Add(PT_DMND, 100, 96);
		EXPECT_EQ(Update(bomb), 1);

		// The diamond stands, with no flash on its pixel; the other bomb is destroyed unexploded.
		EXPECT_EQ(P(diamond).type, PT_DMND);
		EXPECT_EQ(TypeAtPixel(100, 96), PT_DMND);
		EXPECT_EQ(Count(PT_BOMB), 0);
		EXPECT_EQ(Count(t), 0);
		(void)other;

		int flashes = 0, embers = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
		{
			const Particle &p = P(i);
			if (p.type != PT_EMBR)
				continue;
			int dx = PixelX(p) - 100, dy = PixelY(p) - 100;
			EXPECT_LE(dx * dx + dy * dy, 81);
			EXPECT_EQ(p.temp, 9999.0f);
			// A tmp of 2 with a life of 2 marks the short flash of the core; the ring's embers
			// live for 50. Distances are compared squared: 64 is the core's radius of 8, and 81
			// the outer radius of 9.
			if (p.tmp == 2)
			{
				flashes++;
				EXPECT_EQ(p.life, 2);
				EXPECT_LE(dx * dx + dy * dy, 64);
			}
			else
			{
				embers++;
				EXPECT_EQ(p.life, 50);
				EXPECT_GT(dx * dx + dy * dy, 64);
			}
		}
		// 197 pixels lie within radius 8, one of them the diamond's; the ring out to 9 adds 56.
		EXPECT_EQ(flashes, 196);
		EXPECT_EQ(embers, 56);
		// The total is 16 additions of 0.1, whose rounding errors add up, hence the tolerance. The
		// diamond lies in the cell above, so all 16 pixels of this cell count.
		EXPECT_NEAR(PressureAt(100, 100), 1.6f, 1e-5);  // 16 core pixels per inner cell
	}
}

// The bomb is placed at (5, 5) so that its radius of 8 runs past the left and top edges of the
// field. The sand at (0, 5) is only 5 pixels away and would be destroyed in any other column.
TEST_F(ExplosivesTest, BombBlastCoreLeavesColumnZeroAlone)
{
	int bomb = Add(PT_BOMB, 5, 5);
	Add(PT_SAND, 6, 6);
	int edge = Add(PT_SAND, 0, 5);
	EXPECT_EQ(Update(bomb), 1);
	// The core neither destroys nor flashes column 0; the ring only fills empty pixels there.
	EXPECT_EQ(P(edge).type, PT_SAND);
	EXPECT_EQ(TypeAtPixel(0, 5), PT_SAND);
	// Row 0 is covered by both parts of the blast. Columns 1 to 11 are core: at x = 11, 36 + 25 =
	// 61. Column 12 is ring, with 49 + 25 = 74. Pixel (0, 0) has a squared distance of 50 but is
	// skipped by the core, so the ring fills it.
	for (int x = 0; x <= 12; x++)
		EXPECT_EQ(TypeAtPixel(x, 0), PT_EMBR) << "column " << x;
}

// The neighbour at (102, 99) is two columns away, so the cases also show that the explosive
// reaches two pixels. For metal the temperature limit lies between 50 and 150.
TEST_F(ExplosivesTest, ColdExplosiveIsSetOffOnlyByColdConductorsAndColdFlame)
{
	struct Case
	{
		int type;
		float temp;
		int life;
		bool setsOff;
	} cases[] = {
		{PT_METL, 50.0f, 0, true},
		{PT_METL, 150.0f, 0, false},
		{PT_INSL, 50.0f, 0, false},  // conducts no heat
		{PT_HSWC, 50.0f, 0, false},  // unpowered
		{PT_HSWC, 50.0f, 10, true},
		{PT_HFLM, 900.0f, 0, true},  // cold flame at any temperature
		{PT_C5, 10.0f, 0, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(std::string(sim->elements[c.type].Name) + " at " + std::to_string(c.temp));
		int c5 = Add(PT_C5, 100, 100);
		int n = Add(c.type, 102, 99);
		P(n).temp = c.temp;
		P(n).life = c.life;
		int calls = 0;
		// Ignition is random, so the rule is called until it happens. At one chance in six, 300
		// calls without ignition are practically impossible, which makes the cap a fair test for
		// the cases that must never go off.
		while (P(c5).type == PT_C5 && calls < 300)
		{
			EXPECT_EQ(Update(c5), 0);
			calls++;
		}
		if (!c.setsOff)
		{
			EXPECT_EQ(P(c5).type, PT_C5);
			EXPECT_EQ(PressureAt(100, 100), 0.0f);
			continue;
		}
		ASSERT_EQ(P(c5).type, PT_HFLM);
		EXPECT_EQ(TypeAtPixel(100, 100), PT_HFLM);
		EXPECT_EQ(P(c5).temp, 0.0f);
		// The reaction chills the neighbour to absolute zero as well as the flame.
		EXPECT_EQ(P(n).temp, 0.0f);
		EXPECT_GE(P(c5).life, 50);
		EXPECT_LT(P(c5).life, 200);
		EXPECT_FLOAT_EQ(PressureAt(100, 100), 1.5f);
		EXPECT_GT(calls, 1);  // one chance in six per call
	}
}

// The explosive stores a photon in its own fields: the spectrum in ctype, the velocity in tmp and
// the offset within the pixel in tmp2. Life works as the delay before release.
TEST_F(ExplosivesTest, ColdExplosiveReleasesItsHeldPhotonWhenItsLifeRunsOut)
{
	int c5 = Add(PT_C5, 100, 100);
	P(c5).ctype = 0x3FFFFFFF;
	P(c5).temp = 250.0f;
	// Velocity (2, -1) and position offset (0.5, -0.25), packed as signed halves times 255.
	auto pack = [](int lo, int hi) { return (int)(((uint32_t)(uint16_t)(int16_t)lo) | ((uint32_t)(uint16_t)(int16_t)hi << 16)); };
	// The low half is 2 * 255 and the high half -1 * 255, which packs to 0xFF0101FE. The cast to
	// uint16_t in pack keeps a negative low half from spilling sign bits over the high one.
	P(c5).tmp = pack(510, -255);
	P(c5).tmp2 = pack(127, -63);
	P(c5).life = 3;
	EXPECT_EQ(Update(c5), 0);
	EXPECT_EQ(sim->photons[100][100], 0) << "held while its life is not 0";

	P(c5).life = 0;
	EXPECT_EQ(Update(c5), 0);
	// Photons have a map of their own, so this one can share the pixel with the explosive that
	// released it.
	int r = sim->photons[100][100];
	ASSERT_EQ(TYP(r), PT_PHOT);
	const Particle &photon = P(ID(r));
	EXPECT_EQ(photon.ctype, 0x3FFFFFFF);
	EXPECT_FLOAT_EQ(photon.vx, 2.0f);
	EXPECT_FLOAT_EQ(photon.vy, -1.0f);
	// Compared with 127 / 255 and not 0.5, because the packed form holds whole steps of 1/255.
	EXPECT_FLOAT_EQ(photon.x, 100.0f + 127 / 255.0f);
	EXPECT_FLOAT_EQ(photon.y, 100.0f - 63 / 255.0f);
	EXPECT_EQ(photon.temp, 250.0f);
	// Clearing the fields matters: a ctype left set would still count as held light.
	EXPECT_EQ(P(c5).ctype, 0);
	EXPECT_EQ(P(c5).tmp, 0);
	EXPECT_EQ(P(c5).tmp2, 0);
}

// Sand fills all 24 pixels within two of the bomb, so any neighbour it tries is a valid contact.
// The loop allows for updates that make none, and life leaving 0 shows that contact was made.
TEST_F(ExplosivesTest, DestructiveBombFirstContactSetsItsStrengthAndPressure)
{
	int dest = Add(PT_DEST, 100, 100);
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
			if (rx || ry)
				Add(PT_SAND, 100 + rx, 100 + ry);
	int calls = 0;
	while (P(dest).life == 0 && calls < 20)
	{
		EXPECT_EQ(Update(dest), 0);
		calls++;
	}
	// 30..49, less 4 if the first contact ate a grain of sand.
	EXPECT_GE(P(dest).life, 26);
	EXPECT_LE(P(dest).life, 49);
	EXPECT_EQ(P(dest).temp, 9999.0f);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), 140.0f);
}

TEST_F(ExplosivesTest, DestructiveBombIgnoresDiamondAndClones)
{
	int dest = Add(PT_DEST, 100, 100);
	// Six types over 24 pixels give four of each. Leaving out the four DEST, the final count has
	// to be 20.
	const int hard[] = {PT_DMND, PT_CLNE, PT_PCLN, PT_BCLN, PT_PBCN, PT_DEST};
	int k = 0;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
			if (rx || ry)
				Add(hard[k++ % 6], 100 + rx, 100 + ry);
	for (int n = 0; n < 200; n++)
		EXPECT_EQ(Update(dest), 0);
	EXPECT_EQ(P(dest).life, 0);
	EXPECT_EQ(P(dest).temp, sim->elements[PT_DEST].Temperature);
	EXPECT_EQ(PressureAt(100, 100), 0.0f);
	EXPECT_EQ(Count(PT_DMND) + Count(PT_CLNE) + Count(PT_PCLN) + Count(PT_BCLN) + Count(PT_PBCN), 20);
}

// Life starts above 0, so the first-contact step that would set a new strength does not interfere.
// Metal at 20 leaves 20 - 12 = 8; at 12 the result would be 0 and is held at 1, since a life of 0
// is the state of a bomb that has touched nothing.
TEST_F(ExplosivesTest, DestructiveBombSpendsItsStrengthButKeepsOne)
{
	struct Case
	{
		int eaten;
		int lifeBefore, lifeAfter;
	} cases[] = {
		{PT_METL, 3, 1},  // a solid costs 12
		{PT_METL, 12, 1},
		{PT_METL, 20, 8},
		{PT_SAND, 20, 16},  // anything else 4
		{PT_SAND, 4, 1},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(std::string(sim->elements[c.eaten].Name) + " at life " + std::to_string(c.lifeBefore));
		int dest = Add(PT_DEST, 100, 100);
		for (int rx = -2; rx <= 2; rx++)
			for (int ry = -2; ry <= 2; ry++)
				if (rx || ry)
					Add(c.eaten, 100 + rx, 100 + ry);
		P(dest).life = c.lifeBefore;
		int calls = 0;
		// Stops at the first loss, so the life checked below reflects exactly one meal.
		while (Count(c.eaten) == 24 && calls < 200)
		{
			Update(dest);
			calls++;
		}
		ASSERT_EQ(Count(c.eaten), 23);
		EXPECT_EQ(P(dest).life, c.lifeAfter);
	}
}

TEST_F(ExplosivesTest, DestructiveBombTurnsInsulatorIntoPlasma)
{
	int dest = Add(PT_DEST, 100, 100);
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
			if (rx || ry)
				Add(PT_INSL, 100 + rx, 100 + ry);
	Update(dest);
	while (Count(PT_PLSM) == 0)
		Update(dest);
	// The plasma takes the insulator's place, so the two together still fill the 24 pixels.
	EXPECT_EQ(Count(PT_PLSM) + Count(PT_INSL), 24);
}

// Each contact that is neither ignored nor sparked adds 100 pressure. Two grains of sand give 200,
// which shows that the bolt goes through its whole neighbourhood before it dies. Idle metal takes
// the spark and adds no pressure; metal with life left cannot take it and counts as an ordinary
// contact.
TEST_F(ExplosivesTest, ThunderboltSparksIdleConductorsAndDiesAtFirstContact)
{
	struct Case
	{
		const char *name;
		int type;
		int life;
		int neighbours;
		bool survives;
		float pressure;
		bool sparked;
	} cases[] = {
		{"idle metal", PT_METL, 0, 1, false, 0.0f, true},
		{"metal cooling down", PT_METL, 3, 1, false, 100.0f, false},
		{"water, a conductor it does not spark", PT_WATR, 0, 1, false, 100.0f, false},
		{"two grains of sand", PT_SAND, 0, 2, false, 200.0f, false},
		{"fire", PT_FIRE, 0, 2, true, 0.0f, false},
		{"clone", PT_CLNE, 0, 2, true, 0.0f, false},
		{"diamond", PT_DMND, 0, 2, true, 0.0f, false},
		{"another bolt", PT_THDR, 0, 1, true, 0.0f, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(c.name);
		int bolt = Add(PT_THDR, 100, 100);
		int first = Add(c.type, 102, 101);
		P(first).life = c.life;
		if (c.neighbours > 1)
			Add(c.type, 98, 100);
		EXPECT_EQ(Update(bolt), c.survives ? 0 : 1);
		EXPECT_EQ(P(bolt).type, c.survives ? PT_THDR : 0);
		EXPECT_FLOAT_EQ(PressureAt(100, 100), c.pressure);
		if (c.sparked)
		{
			EXPECT_EQ(P(first).type, PT_SPRK);
			EXPECT_EQ(P(first).ctype, PT_METL);
			EXPECT_EQ(P(first).life, 4);
		}
		else
		{
			EXPECT_EQ(P(first).type, c.type);
		}
	}
}

// The sand survives each strike, so one grain serves all 2000 bolts. A bolt that turns into flame
// is still a live particle, hence the result 0 where a dying bolt gives 1.
TEST_F(ExplosivesTest, LegacyThunderboltSometimesLeavesAFlame)
{
	sim->legacyEnable = 1;
	Add(PT_SAND, 101, 100);
	int flames = 0;
	for (int n = 0; n < 2000; n++)
	{
		int bolt = Add(PT_THDR, 100, 100);
		int result = Update(bolt);
		if (P(bolt).type == PT_FIRE)
		{
			flames++;
			EXPECT_EQ(result, 0);
			EXPECT_GE(P(bolt).life, 120);
			EXPECT_LT(P(bolt).life, 170);
			// Frees the pixel for the next bolt.
			sim->kill_part(bolt);
		}
		else
		{
			EXPECT_EQ(result, 1);
		}
	}
	// One contact in 200.
	EXPECT_GT(flames, 2);
	// 2000 contacts at one in 200 give about 10 flames, with a standard deviation near 3.
	EXPECT_LT(flames, 25);
}

// The flame touches only the lower left corner, so the reaction has to carry itself through all 10
// * 5 grains. The diamond floor keeps the melt from falling away.
TEST_F(ExplosivesTest, ThermiteTouchedByFireBurnsIntoLava)
{
	for (int x = 180; x <= 220; x++)
		Add(PT_DMND, x, 301);
	for (int x = 190; x < 200; x++)
		for (int y = 296; y <= 300; y++)
			Add(PT_THRM, x, y);
	Add(PT_FIRE, 189, 300);
	for (int n = 0; n < 15; n++)
		Frame();

	EXPECT_EQ(Count(PT_THRM), 0);
	int molten = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		const Particle &p = P(i);
		if (p.type != PT_LAVA)
			continue;
		molten++;
		// Molten thermite, or now and then molten metal, made at 3500 K.
		EXPECT_TRUE(p.ctype == PT_THRM || p.ctype == PT_BMTL) << p.ctype;
		EXPECT_GT(p.temp, 1500.0f);
	}
	// Every grain has to end as exactly one particle of lava, with none lost.
	EXPECT_EQ(molten, 50);
}

// Runs each graphics rule on a particle that is never placed in the world. Colours are compared as
// the rule returns them: the red light case expects 12 * 39 = 468, beyond 255, so no clamping has
// happened yet.
TEST_F(ExplosivesTest, GraphicsRulesGiveTheirColoursAndModes)
{
	struct Case
	{
		const char *name;
		int type;
		int ctype, tmp, life;
		int pixelMode;
		int colr, colg, colb;
		int firea, firer, fireg, fireb;
		bool cacheable;
	} cases[] = {
		{"bomb", PT_BOMB, 0, 0, 0, PixelMode::Flat | PixelMode::Flare, 0xFF, 0xF2, 0x88, 0, 0, 0, 0, true},
		{"empty C5", PT_C5, 0, 0, 0, PixelMode::Flat, 0x20, 0x50, 0xE0, 0, 0, 0, 0, false},
		{"C5 holding white light", PT_C5, 0x3FFFFFFF, 0, 0, 0x11080, 192, 192, 192, 100, 192, 192, 192, false},
		// Bits 18..29 only: twelve red bands, of which bits 18..20 also count as green.
		{"C5 holding red light", PT_C5, 0x3FFC0000, 0, 0, 0x11080, 12 * 39, 3 * 39, 0, 100, 12 * 39, 3 * 39, 0, false},
		{"spent DEST", PT_DEST, 0, 0, 0, PixelMode::Flat | PixelMode::Spark, 0xFF, 0x33, 0x11, 0, 0, 0, 0, false},
		{"live DEST", PT_DEST, 0, 0, 20, PixelMode::Flat | PixelMode::LargeFlare, 0xFF, 0x33, 0x11, 0, 0, 0, 0, false},
		{"thunderbolt", PT_THDR, 0, 0, 0, PixelMode::Flat | PixelMode::FireAdd, 0xFF, 0xFF, 0xA0, 160, 144, 192, 255, true},
		{"waiting firework", PT_FIRW, 0, 0, 0, PixelMode::Flat, 0xFF, 0xA0, 0x40, 0, 0, 0, 0, false},
		{"rising firework", PT_FIRW, 0, 1, 0, PixelMode::Flat | PixelMode::Glow, 0xFF, 0xA0, 0x40, 0, 0, 0, 0, false},
		{"lightning", PT_LIGH, 0, 0, 30, PixelMode::Flat | PixelMode::Glow | PixelMode::FireAdd, 235, 245, 255, 120, 235, 245, 255, true},
		{"gunzovuzi", PT_GUNP, 0, 0, 0, PixelMode::Flat, 0xC0, 0xC0, 0xD0, 0, 0, 0, 0, true},
		{"nitroglycerin", PT_NITR, 0, 0, 0, PixelMode::Flat | PixelMode::Blur, 0x20, 0xE0, 0x10, 0, 0, 0, 0, true},
		{"TNT", PT_BANG, 0, 0, 0, PixelMode::Flat, 0xC0, 0x50, 0x50, 0, 0, 0, 0, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Particle part{};
		part.type = c.type;
		part.ctype = c.ctype;
		part.tmp = c.tmp;
		part.life = c.life;
		part.x = part.y = 50;
		Renderer ren(nullptr, sim.get());
		rules::Drawn d = rules::Draw(ren, part);
		// Of the rule's answer only whether it may be cached is fixed.
		rules::ExpectDrawn(d, {d.result, c.pixelMode, 255, c.colr, c.colg, c.colb, c.firea, c.firer, c.fireg, c.fireb});
		// C5, DEST and the firework change their look with ctype, life or tmp in these cases, so
		// their result must be 0; a cached answer would freeze the first look seen.
		EXPECT_EQ(d.result != 0, c.cacheable);
	}
}

} // namespace
