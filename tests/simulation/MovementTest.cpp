// Movement and collisions: the move table, the per-pixel move test, swaps, absorption,
// neutrons, portals, the edge modes and water equalisation.
#include <gtest/gtest.h>

#include <vector>

#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

// In the table 0 refuses the move, 1 lets the mover take the pixel, 2 lets both share it, and 3
// leaves the decision to eval_move, which looks at the occupant's state or the pressure.
TEST(CanMove, TableFollowsWeightsAndPropertyRules)
{
	auto sim = NewWorld();
	struct Case
	{
		int mover, occupant, rule;
	};
	// The order within a pair matters: sand into water is 1 but water into sand is 0. No particles
	// are placed, since the table depends on the element types alone.
	const Case cases[] = {
		{PT_SAND, PT_NONE, 1},
		{PT_SAND, PT_WATR, 1},   // heavier displaces lighter
		{PT_WATR, PT_SAND, 0},
		{PT_SAND, PT_SAND, 0},   // equal weights never swap
		{PT_WATR, PT_GAS, 1},
		{PT_SAND, PT_GEL, 0},    // nothing displaces gel
		{PT_NONE, PT_NONE, 0},
		{PT_NONE, PT_WATR, 0},
		{PT_PHOT, PT_WATR, 2},   // light passes what it shines through
		{PT_PHOT, PT_GLAS, 2},
		{PT_PHOT, PT_PHOT, 2},
		{PT_PHOT, PT_STNE, 0},
		{PT_PHOT, PT_LCRY, 3},
		{PT_PHOT, PT_BIZR, 2},
		{PT_NEUT, PT_WATR, 2},   // neutron-clear
		{PT_NEUT, PT_WOOD, 1},   // neutron-pierced
		{PT_NEUT, PT_STNE, 0},
		{PT_NEUT, PT_INVIS, 2},
		{PT_WOOD, PT_NEUT, 0},   // pierced matter does not enter a neutron's pixel
		{PT_SAND, PT_NEUT, 1},
		{PT_SAND, PT_BHOL, 1},
		{PT_SAND, PT_VOID, 3},
		{PT_SAND, PT_PVOD, 3},
		{PT_SAND, PT_INVIS, 3},
		{PT_SAND, PT_STKM, 0},
		{PT_SAND, PT_CNCT, 0},
		{PT_SAND, PT_SAWD, 0},   // zovuzis rest on sawdust
		{PT_WATR, PT_SAWD, 1},
		{PT_STKM, PT_WATR, 2},
		{PT_STKM, PT_GAS, 2},
		{PT_STKM, PT_NONE, 2},
		{PT_STKM, PT_SPAWN, 2},
		{PT_FIGH, PT_SAND, 0},
		{PT_SPRK, PT_NONE, 0},
		{PT_SPRK, PT_BHOL, 1},
		{PT_PROT, PT_SAND, 2},
		{PT_PROT, PT_DMND, 0},
		{PT_PROT, PT_VOID, 3},
		{PT_GRVT, PT_STNE, 2},
		{PT_PHOT, PT_VIBR, 1},
		{PT_EMBR, PT_NONE, 1},
		{PT_EMBR, PT_WATR, 0},
		{PT_EMBR, PT_EMBR, 2},
		{PT_SAND, PT_EMBR, 0},
		{PT_THDR, PT_THDR, 2},
		{PT_DEST, PT_CLNE, 0},
		{PT_ANAR, PT_WHOL, 1},
		{PT_ELEC, PT_DEUT, 1},
		{PT_ELEC, PT_GLOW, 2},
		{PT_TRON, PT_SWCH, 3},
	};
	for (const Case &c : cases)
		EXPECT_EQ(sim->can_move[c.mover][c.occupant], c.rule) << c.mover << " into " << c.occupant;
}

TEST(EvalMove, ReportsTheOccupantWithItsCurrentType)
{
	auto sim = NewWorld();
	int water = Place(*sim, PT_WATR, 20, 20);
	// A stale type in the map entry is refreshed from the particle.
	sim->parts[water].type = PT_OIL;
	// Starting from 99 makes it visible if eval_move leaves the output unset; for an empty pixel
	// it must write 0.
	unsigned r = 99;
	EXPECT_EQ(sim->eval_move(PT_SAND, 20, 20, &r), 1);
	EXPECT_EQ(r, (unsigned)PMAP(water, PT_OIL));
	EXPECT_EQ(sim->eval_move(PT_SAND, 21, 20, &r), 1);
	EXPECT_EQ(r, 0u);
	EXPECT_EQ(sim->eval_move(PT_SAND, -1, 20, &r), 0);
	// Row 384 is one past the last row. The null pointer shows that the caller need not ask for
	// the occupant.
	EXPECT_EQ(sim->eval_move(PT_SAND, 20, 384, nullptr), 0);
	// A map entry keeps the type in its low 9 bits, so 512 is the first value that is no valid
	// type. The pixel is empty and would otherwise admit a mover.
	EXPECT_EQ(sim->eval_move(512, 21, 20, nullptr), 0);
}

TEST(EvalMove, VoidFiltersByCtype)
{
	auto sim = NewWorld();
	int v = Place(*sim, PT_VOID, 30, 30);
	// The table says 3 for a void, and eval_move turns that into 1 or 0. With no ctype set, the
	// void takes sand as well.
	EXPECT_EQ(sim->eval_move(PT_SAND, 30, 30, nullptr), 1);
	sim->parts[v].ctype = PT_WATR;
	EXPECT_EQ(sim->eval_move(PT_WATR, 30, 30, nullptr), 1);
	EXPECT_EQ(sim->eval_move(PT_SAND, 30, 30, nullptr), 0);
	// A tmp of 1 inverts the filter: the void now takes everything but its ctype.
	sim->parts[v].tmp = 1;
	EXPECT_EQ(sim->eval_move(PT_WATR, 30, 30, nullptr), 0);
	EXPECT_EQ(sim->eval_move(PT_SAND, 30, 30, nullptr), 1);

	// PVOD acts only while powered.
	int p = Place(*sim, PT_PVOD, 32, 30);
	EXPECT_EQ(sim->eval_move(PT_SAND, 32, 30, nullptr), 0);
	// The life value stands for power here; at 0 the same move was refused.
	sim->parts[p].life = 10;
	EXPECT_EQ(sim->eval_move(PT_SAND, 32, 30, nullptr), 1);
}

TEST(EvalMove, InvisOpensUnderPressure)
{
	auto sim = NewWorld();
	Place(*sim, PT_INVIS, 40, 40);
	// Cell (10, 10) covers pixel (40, 40). It is held by reference so that the assignments below
	// reach the grid.
	float &pressure = sim->pressure[10][10];
	const struct
	{
		float pressure;
		int sand;
	} cases[] = {{0.0f, 0}, {4.0f, 0}, {4.5f, 2}, {-4.0f, 0}, {-4.5f, 2}};
	// Only the size of the pressure counts, and it must exceed 4: 4.0 and -4.0 keep sand out, 4.5
	// and -4.5 let it share the pixel. Photons and neutrons pass at every pressure listed.
	for (const auto &c : cases)
	{
		pressure = c.pressure;
		EXPECT_EQ(sim->eval_move(PT_SAND, 40, 40, nullptr), c.sand) << c.pressure;
		EXPECT_EQ(sim->eval_move(PT_PHOT, 40, 40, nullptr), 2) << c.pressure;
		EXPECT_EQ(sim->eval_move(PT_NEUT, 40, 40, nullptr), 2) << c.pressure;
	}
	// A tmp above 0 sets the threshold.
	sim->parts[sim->pmap[40][40] >> 9].tmp = 10;
	// 6 would open it at the usual threshold of 4 but stays below the new one of 10.
	pressure = 6.0f;
	EXPECT_EQ(sim->eval_move(PT_SAND, 40, 40, nullptr), 0);
}

TEST(EvalMove, WallsRefineTheTable)
{
	auto sim = NewWorld();
	// Walls fill cells of four pixels, so x = 40, 44 and 48 are three separate cells and do not
	// affect each other.
	SetWall(*sim, 40, 60, WL_WALL);
	EXPECT_EQ(sim->eval_move(PT_PHOT, 40, 60, nullptr), 0);
	SetWall(*sim, 44, 60, WL_ALLOWLIQUID);
	EXPECT_EQ(sim->eval_move(PT_WATR, 44, 60, nullptr), 1);
	EXPECT_EQ(sim->eval_move(PT_SAND, 44, 60, nullptr), 0);
	// Non-solid particles sink into an unpowered e-hole, even onto another particle.
	SetWall(*sim, 48, 60, WL_EHOLE);
	Place(*sim, PT_SAND, 48, 60);
	// The table alone gives 0 for water into sand; the hole raises it to 2.
	EXPECT_EQ(sim->eval_move(PT_WATR, 48, 60, nullptr), 2);
	// A solid mover keeps the table's answer (diamond displaces sand).
	EXPECT_EQ(sim->eval_move(PT_DMND, 48, 60, nullptr), 1);
	EXPECT_EQ(sim->eval_move(PT_SAND, 48, 60, nullptr), 2);
	SetWall(*sim, 48, 60, WL_EHOLE, 5);
	// With power the hole no longer overrides anything, and water is again kept off the sand.
	EXPECT_EQ(sim->eval_move(PT_WATR, 48, 60, nullptr), 0);
}

TEST(IsWallBlocking, WallAdmission)
{
	auto sim = NewWorld();
	struct Case
	{
		int wall, power, t, blocked;
	};
	const Case cases[] = {
		{0, 0, PT_SAND, 0},
		{WL_WALLELEC, 0, PT_PHOT, 1},
		{WL_WALL, 0, PT_GAS, 1},
		{WL_ALLOWAIR, 0, PT_GAS, 1},
		{WL_EWALL, 0, PT_SAND, 1},
		{WL_EWALL, 3, PT_SAND, 0},
		{WL_ALLOWLIQUID, 0, PT_WATR, 0},
		{WL_ALLOWLIQUID, 0, PT_GAS, 1},
		{WL_ALLOWZOVUZI, 0, PT_SAND, 0},
		{WL_ALLOWZOVUZI, 0, PT_METL, 1},
		{WL_ALLOWGAS, 0, PT_GAS, 0},
		{WL_ALLOWGAS, 0, PT_SAND, 1},
		{WL_ALLOWENERGY, 0, PT_PHOT, 0},
		{WL_ALLOWENERGY, 0, PT_WATR, 1},
		{WL_DESTROYALL, 0, PT_SAND, 0},
		{WL_DETECT, 0, PT_METL, 0},
	};
	for (const Case &c : cases)
	{
		// The same cell is used throughout, so both the wall and its power are set anew for each
		// case.
		SetWall(*sim, 100, 100, c.wall, c.power);
		EXPECT_EQ(sim->IsWallBlocking(100, 100, c.t), c.blocked) << "wall " << c.wall << " element " << c.t;
	}
	// Outside the field there is no wall to block anything. Note that 0 means "not blocked" here,
	// while in eval_move it means "refused".
	EXPECT_EQ(sim->IsWallBlocking(-1, 100, PT_SAND), 0);
	EXPECT_EQ(sim->IsWallBlocking(100, 400, PT_SAND), 0);
}

TEST(DoMove, HeavierParticleSwapsAndTheOccupantKeepsItsFraction)
{
	auto sim = NewWorld();
	int sand = Place(*sim, PT_SAND, 100, 100);
	int water = Place(*sim, PT_WATR, 100, 101);
	sim->parts[water].x = 100.2f;
	sim->parts[water].y = 101.1f;
	// The result is 1 for a completed move, 0 for none and -1 when the particle was killed at the
	// edge.
	EXPECT_EQ(sim->do_move(sand, 100, 100, 100.0f, 101.0f), 1);
	EXPECT_EQ(sim->parts[sand].y, 101.0f);
	EXPECT_FLOAT_EQ(sim->parts[water].x, 100.2f);
	// The occupant is shifted by the whole pixel difference rather than set to the mover's old
	// position: 101.1 - 1 = 100.1, and x keeps its 0.2.
	EXPECT_FLOAT_EQ(sim->parts[water].y, 100.1f);
	// Both map entries have to change along with the positions, or later lookups would find the
	// wrong particle.
	EXPECT_EQ(sim->pmap[101][100], PMAP(sand, PT_SAND));
	EXPECT_EQ(sim->pmap[100][100], PMAP(water, PT_WATR));

	// The lighter one cannot push back.
	EXPECT_EQ(sim->do_move(water, 100, 100, 100.0f, 101.0f), 0);
	EXPECT_EQ(sim->pmap[101][100], PMAP(sand, PT_SAND));
}

TEST(DoMove, MovesWithinAPixelAndKeepsTheMaps)
{
	auto sim = NewWorld();
	int sand = Place(*sim, PT_SAND, 50, 50);
	// 50.3 and 49.8 both round to 50, so the map entry stays while the position takes the
	// fraction.
	EXPECT_EQ(sim->do_move(sand, 50, 50, 50.3f, 49.8f), 1);
	EXPECT_EQ(sim->parts[sand].x, 50.3f);
	EXPECT_EQ(sim->pmap[50][50], PMAP(sand, PT_SAND));

	int phot = Place(*sim, PT_PHOT, 60, 50);
	EXPECT_EQ(sim->do_move(phot, 60, 50, 62.0f, 50.0f), 1);
	// Photons live in a map of their own. The old entry is cleared and the new one set there, and
	// pmap stays empty at the target.
	EXPECT_EQ(sim->photons[50][60], 0);
	EXPECT_EQ(sim->photons[50][62], PMAP(phot, PT_PHOT));
	EXPECT_EQ(sim->pmap[50][62], 0);

	// A free slot never moves.
	sim->kill_part(sand);
	// The slot's type is 0 after the kill. Moving it anyway would put a dead particle into the
	// map.
	EXPECT_EQ(sim->do_move(sand, 50, 50, 51.0f, 50.0f), 0);
	EXPECT_EQ(sim->pmap[50][51], 0);
}

TEST(DoMove, LoopEdgeModeWrapsTheLiveArea)
{
	auto sim = NewWorld();
	sim->edgeMode = 2;
	int a = Place(*sim, PT_SAND, 606, 100);
	// The live area is 604 pixels wide, from 4 to 607, so 609 becomes 609 - 604 = 5.
	EXPECT_EQ(sim->do_move(a, 606, 100, 609.0f, 100.0f), 1);
	EXPECT_FLOAT_EQ(sim->parts[a].x, 5.0f);
	EXPECT_EQ(sim->pmap[100][5], PMAP(a, PT_SAND));
	EXPECT_EQ(sim->pmap[100][606], 0);

	int b = Place(*sim, PT_SAND, 5, 200);
	// The other way round: 2 + 604 = 606.
	EXPECT_EQ(sim->do_move(b, 5, 200, 2.0f, 200.0f), 1);
	EXPECT_FLOAT_EQ(sim->parts[b].x, 606.0f);

	int c = Place(*sim, PT_SAND, 300, 378);
	// Vertically the area is 376 pixels high, from 4 to 379: 381 - 376 = 5.
	EXPECT_EQ(sim->do_move(c, 300, 378, 300.0f, 381.0f), 1);
	EXPECT_FLOAT_EQ(sim->parts[c].y, 5.0f);
}

TEST(DoMove, VoidEdgeModeKillsAtTheBorder)
{
	auto sim = NewWorld();
	int a = Place(*sim, PT_SAND, 4, 100);
	// x = 3 is just outside the live area. The -1 tells the caller that the slot no longer holds
	// this particle.
	EXPECT_EQ(sim->do_move(a, 4, 100, 3.0f, 100.0f), -1);
	EXPECT_EQ(sim->parts[a].type, 0);
	EXPECT_EQ(sim->pmap[100][4], 0);
	EXPECT_EQ(sim->pmap[100][3], 0);
	// A freed slot goes to the head of the free list, so its index may soon belong to another
	// particle.
	EXPECT_EQ(sim->freeListHead, a);
}

TEST(TryMove, HolesAbsorbAndHeat)
{
	auto sim = NewWorld();
	int bhol = Place(*sim, PT_BHOL, 80, 80);
	sim->parts[bhol].temp = 300.0f;
	int sand = Place(*sim, PT_SAND, 80, 79);
	sim->parts[sand].temp = 400.0f;
	// An absorbed particle also reports 0, the same as a blocked one. A caller has to look at its
	// type to tell the two apart.
	EXPECT_EQ(sim->do_move(sand, 80, 79, 80.0f, 80.0f), 0);
	EXPECT_EQ(sim->parts[sand].type, 0);
	EXPECT_EQ(sim->pmap[79][80], 0);
	// The hole gains half the temperature of what it swallows: 300 + 400 / 2 = 500.
	EXPECT_EQ(sim->parts[bhol].temp, 500.0f);

	sim->legacyEnable = 1;
	sand = Place(*sim, PT_SAND, 80, 79);
	EXPECT_EQ(sim->do_move(sand, 80, 79, 80.0f, 80.0f), 0);
	EXPECT_EQ(sim->parts[sand].type, 0);
	// In legacy mode the sand still vanishes but passes on no heat.
	EXPECT_EQ(sim->parts[bhol].temp, 500.0f);
	sim->legacyEnable = 0;

	// A hot hole stays at most 9999 K.
	sim->parts[bhol].temp = 9900.0f;
	sand = Place(*sim, PT_SAND, 80, 79);
	sim->parts[sand].temp = 9000.0f;
	sim->do_move(sand, 80, 79, 80.0f, 80.0f);
	// Unlimited, this would be 9900 + 9000 / 2 = 14400.
	EXPECT_EQ(sim->parts[bhol].temp, 9999.0f);

	// A void swallows without heating.
	int v = Place(*sim, PT_VOID, 90, 80);
	float voidTemp = sim->parts[v].temp;
	sand = Place(*sim, PT_SAND, 90, 79);
	// try_move takes whole target pixels, where do_move takes a position with fractions.
	EXPECT_EQ(sim->try_move(sand, 90, 79, 90, 80), 0);
	EXPECT_EQ(sim->parts[sand].type, 0);
	EXPECT_EQ(sim->parts[v].temp, voidTemp);
}

TEST(TryMove, AbsorbersByMover)
{
	auto sim = NewWorld();
	int deut = Place(*sim, PT_DEUT, 20, 20);
	int elec = Place(*sim, PT_ELEC, 19, 20);
	// In all three pairs the mover is used up, the result is 0, and the absorber records the catch
	// in its own fields.
	EXPECT_EQ(sim->try_move(elec, 19, 20, 20, 20), 0);
	EXPECT_EQ(sim->parts[elec].type, 0);
	EXPECT_EQ(sim->parts[deut].life, 11);
	EXPECT_EQ(sim->parts[deut].temp, 0.0f);

	int vibr = Place(*sim, PT_VIBR, 30, 20);
	int phot = Place(*sim, PT_PHOT, 29, 20);
	EXPECT_EQ(sim->try_move(phot, 29, 20, 30, 20), 0);
	EXPECT_EQ(sim->parts[phot].type, 0);
	EXPECT_EQ(sim->parts[vibr].tmp, 20);

	int whol = Place(*sim, PT_WHOL, 40, 20);
	sim->parts[whol].temp = 6000.0f;
	int anar = Place(*sim, PT_ANAR, 39, 20);
	sim->parts[anar].temp = 1999.0f;
	EXPECT_EQ(sim->try_move(anar, 39, 20, 40, 20), 0);
	EXPECT_EQ(sim->parts[anar].type, 0);
	// Anti-air cools the hole instead of heating it. The result equals 6000 - (9999 - 1999) / 2 =
	// 2000, with 9999 as the highest temperature.
	EXPECT_EQ(sim->parts[whol].temp, 2000.0f);
}

TEST(TryMove, ConcreteDoesNotSlideOffConcrete)
{
	auto sim = NewWorld();
	int top = Place(*sim, PT_CNCT, 50, 50);
	Place(*sim, PT_CNCT, 50, 51);
	// The target pixel is empty, so the refusal comes from the concrete directly below and not
	// from an occupant. Moving sideways at the same height is still allowed.
	EXPECT_EQ(sim->try_move(top, 50, 50, 51, 51), 0);
	EXPECT_EQ(sim->try_move(top, 50, 50, 51, 50), 1);

	int bomb = Place(*sim, PT_GBMB, 60, 50);
	sim->parts[bomb].life = 3;
	// The pixel below is free, yet a bomb whose life is above 0 stays put.
	EXPECT_EQ(sim->try_move(bomb, 60, 50, 60, 51), 0);
}

TEST(TryMove, FastParticlesSplinterWood)
{
	auto sim = NewWorld();
	int wood = Place(*sim, PT_WOOD, 70, 70);
	int sand = Place(*sim, PT_SAND, 70, 69);
	// A speed of 4 leaves the wood whole and 6 splinters it. The sand is stopped both times, so
	// the wood's type is the only sign of the difference.
	sim->parts[sand].vy = 4.0f;
	EXPECT_EQ(sim->try_move(sand, 70, 69, 70, 70), 0);
	EXPECT_EQ(sim->parts[wood].type, PT_WOOD);
	sim->parts[sand].vy = 6.0f;
	EXPECT_EQ(sim->try_move(sand, 70, 69, 70, 70), 0);
	EXPECT_EQ(sim->parts[wood].type, PT_SAWD);
}

TEST(TryMove, NeutronPassesPiercedMatter)
{
	auto sim = NewWorld();
	// From empty space into wood: the wood comes back to the neutron's pixel.
	int wood = Place(*sim, PT_WOOD, 51, 50);
	int neut = Place(*sim, PT_NEUT, 50, 50);
	// The neutron's entry is in the photon map, so the wood can take over the pixel it leaves
	// without the two overwriting each other.
	EXPECT_EQ(sim->do_move(neut, 50, 50, 51.0f, 50.0f), 1);
	EXPECT_EQ(sim->pmap[50][50], PMAP(wood, PT_WOOD));
	EXPECT_EQ(sim->parts[wood].x, 50.0f);
	EXPECT_EQ(sim->pmap[50][51], 0);
	EXPECT_EQ(sim->photons[50][51], PMAP(neut, PT_NEUT));

	// From inside wood into more wood: the neutron's wood moves on with it.
	int ahead = Place(*sim, PT_WOOD, 52, 50);
	EXPECT_EQ(sim->do_move(neut, 51, 50, 52.0f, 50.0f), 1);
	// The wood ahead steps back from 52 to 51, the pixel the neutron has just left.
	EXPECT_EQ(sim->pmap[50][51], PMAP(ahead, PT_WOOD));
	EXPECT_EQ(sim->pmap[50][52], 0);
	EXPECT_EQ(sim->parts[ahead].x, 51.0f);
}

TEST(TryMove, PortalStoresEnergyParticlesBySlotAndChannel)
{
	auto sim = NewWorld();
	// Without heat conduction the portal keeps the temperature set below, which selects its
	// channel.
	sim->elements[PT_PRTI].HeatConduct = 0;
	int prti = Place(*sim, PT_PRTI, 100, 100);
	sim->parts[prti].temp = 373.15f;
	int phot = Place(*sim, PT_PHOT, 99, 100);
	EXPECT_EQ(sim->do_move(phot, 99, 100, 100.0f, 100.0f), 0);
	EXPECT_EQ(sim->parts[prti].tmp, 4);
	// The indices are channel, slot and place. The channel is the 4 just stored in tmp, and a
	// photon coming from the left lands in slot 7.
	EXPECT_EQ(sim->portalParticles[4][7][0].type, PT_PHOT);
	EXPECT_EQ(sim->parts[phot].type, 0);
	EXPECT_EQ(sim->photons[100][99], 0);

	// From above and to the right: slot 2.
	int other = Place(*sim, PT_PHOT, 101, 99);
	EXPECT_EQ(sim->try_move(other, 101, 99, 100, 100), 0);
	EXPECT_EQ(sim->portalParticles[4][2][0].type, PT_PHOT);

	// A full slot leaves the particle where it is.
	for (int k = 1; k < PortalPlaces; k++)
		sim->portalParticles[4][7][k].type = PT_PHOT;
	// Place 0 still holds the first photon and the loop filled the rest, so nothing is free in
	// slot 7.
	int extra = Place(*sim, PT_PHOT, 99, 100);
	EXPECT_EQ(sim->try_move(extra, 99, 100, 100, 100), 0);
	// The result is 0 for a stored photon too; here the type and the map entry show that this one
	// was kept.
	EXPECT_EQ(sim->parts[extra].type, PT_PHOT);
	EXPECT_EQ(sim->photons[100][99], PMAP(extra, PT_PHOT));
}

TEST(TryMove, PhotonsChangeInPassingMatter)
{
	auto sim = NewWorld();
	Place(*sim, PT_BIZR, 20, 30);
	int phot = Place(*sim, PT_PHOT, 19, 30);
	EXPECT_EQ(sim->do_move(phot, 19, 30, 20.0f, 30.0f), 1);
	EXPECT_EQ(sim->parts[phot].type, PT_ELEC);
	EXPECT_EQ(sim->parts[phot].ctype, 0);
	// The map entry must carry the new type as well, since it packs the type together with the
	// slot index.
	EXPECT_EQ(sim->photons[30][20], PMAP(phot, PT_ELEC));

	int filt = Place(*sim, PT_FILT, 30, 30);
	sim->parts[filt].ctype = 0x3F00;
	sim->parts[filt].tmp = 1;  // AND with the filter
	int light = Place(*sim, PT_PHOT, 29, 30);
	EXPECT_EQ(sim->do_move(light, 29, 30, 30.0f, 30.0f), 1);
	// A new photon has all 30 wavelength bits set, so the AND leaves exactly the filter's bits:
	// 0x3FFFFFFF & 0x3F00 = 0x3F00.
	EXPECT_EQ(sim->parts[light].ctype, 0x3F00);

	// A C5 particle stores one photon's motion and gives it to the next.
	int c5 = Place(*sim, PT_C5, 40, 30);
	int first = Place(*sim, PT_PHOT, 39, 30);
	sim->parts[first].vx = 1.0f;
	sim->parts[first].vy = 0.0f;
	// The result is 1 although the photon is gone: its motion and wavelengths now sit in the C5
	// particle, and a life of 1 marks it as loaded.
	EXPECT_EQ(sim->try_move(first, 39, 30, 40, 30), 1);
	EXPECT_EQ(sim->parts[first].type, 0);
	EXPECT_EQ(sim->parts[c5].life, 1);
	EXPECT_EQ(sim->parts[c5].ctype, 0x3FFFFFFF);
	EXPECT_EQ(sim->parts[c5].tmp, 255);
	int second = Place(*sim, PT_PHOT, 40, 31);
	sim->parts[second].vx = 0.0f;
	sim->parts[second].vy = -1.0f;
	EXPECT_EQ(sim->try_move(second, 40, 31, 40, 30), 1);
	// Giving the stored photon away empties the particle, so it can take another.
	EXPECT_EQ(sim->parts[c5].life, 0);
	EXPECT_EQ(sim->parts[c5].ctype, 0);
	EXPECT_EQ(sim->parts[second].ctype, 0x3FFFFFFF >> 6);
	// The stored motion (1, 0) and the photon's own (0, -1) add up to (1, -1). Scaled to length 1,
	// that is 0.7071 each way.
	EXPECT_FLOAT_EQ(sim->parts[second].vx, 0.70710677f);
	EXPECT_FLOAT_EQ(sim->parts[second].vy, -0.70710677f);
}

TEST(FloodWater, LiquidJumpsToALowerSurfaceOfItsBody)
{
	auto sim = NewWorld();
	// An L of water: a column from y 250 down to 300, then a row along y 300.
	int top = -1;
	for (int y = 250; y <= 300; y++)
	{
		int i = Place(*sim, PT_WATR, 100, y);
		if (y == 250)
			top = i;
	}
	for (int x = 101; x <= 150; x++)
		Place(*sim, PT_WATR, x, 300);

	// The last argument is the visit bit the particle carries now; particles with that value count
	// as not yet visited. The result 0 means the particle was moved.
	EXPECT_EQ(sim->flood_water(100, 250, top, 250, sim->parts[top].flags & FLAG_WATEREQUAL), 0);
	// (101, 299) is the free pixel on top of the row, right beside the column and 49 pixels lower
	// than the start.
	EXPECT_EQ(sim->parts[top].x, 101.0f);
	EXPECT_EQ(sim->parts[top].y, 299.0f);
	EXPECT_EQ(sim->pmap[299][101], PMAP(top, PT_WATR));
	EXPECT_EQ(sim->pmap[250][100], 0);
}

TEST(FloodWater, LevelBodyStaysAndWalksAlternateTheVisitBit)
{
	auto sim = NewWorld();
	std::vector<int> pool;
	for (int y = 370; y <= 379; y++)
		for (int x = 200; x <= 260; x++)
			pool.push_back(Place(*sim, PT_WATR, x, y));
	// The rows were filled from x = 200, so entry 30 is the particle at (230, 370), in the top
	// row.
	int i = pool[30];
	// The pool is flat and rests on the last live row, so there is no lower surface and the result
	// is 1. The walk leaves the bit set on every particle it reached.
	EXPECT_EQ(sim->flood_water(230, 370, i, 370, 0), 1);
	for (int p : pool)
		ASSERT_EQ(sim->parts[p].flags & FLAG_WATEREQUAL, FLAG_WATEREQUAL) << p;
	// Passing the bit as it now stands lets the next walk reach them all again and clear it. No
	// separate pass is needed to reset the marks.
	EXPECT_EQ(sim->flood_water(230, 370, i, 370, FLAG_WATEREQUAL), 1);
	for (int p : pool)
		ASSERT_EQ(sim->parts[p].flags & FLAG_WATEREQUAL, 0u) << p;
	EXPECT_EQ(sim->parts[i].y, 370.0f);
	// There is no water at (10, 10), so there is nothing to walk.
	EXPECT_EQ(sim->flood_water(10, 10, i, 10, 0), 1);
}

TEST(FloodWater, DeepWindingBodiesDoNotExhaustTheStack)
{
	auto sim = NewWorld();
	// A one-pixel serpentine from the top to the bottom of the field, every other column.
	int top = -1;
	// 299 columns of 374 pixels plus the joins make about 112000 particles in one chain. A walk
	// that recursed once per pixel would need that many nested calls.
	for (int x = 4; x <= 600; x += 2)
	{
		for (int y = 5; y <= 378; y++)
		{
			int i = Place(*sim, PT_WATR, x, y);
			if (top < 0)
				top = i;
		}
		// The joins alternate: x = 4 is linked to the next column at the bottom, x = 6 at the top,
		// and so on, which turns the columns into one path.
		int joinY = ((x / 2) % 2) ? 5 : 378;
		Place(*sim, PT_WATR, x + 1, joinY);
	}
	// Everything is full below the start, so the walk covers the whole body and finds nothing.
	for (int x = 4; x <= 601; x++)
		for (int y = 6; y <= 379; y++)
			if (!sim->pmap[y][x])
				Place(*sim, PT_DMND, x, y);
	// Gaps in row 5 remain open, but they are level with the start and do not count as lower.
	EXPECT_EQ(sim->flood_water(4, 5, top, 5, 0), 1);
	EXPECT_EQ(sim->parts[top].y, 5.0f);
}
