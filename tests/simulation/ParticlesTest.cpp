// Creating, changing and removing particles: the creation modes and their refusals, the free
// list, the particle maps, element counts and the stick-figure and fighter bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
// The free list from its head, as a sequence of slots (first few only).
std::vector<int> FreeSlots(const Simulation &sim, int count)
{
	std::vector<int> slots;
	// A free slot keeps the index of the next free slot in its life field, and -1 ends the chain.
	// The count limit also stops the walk if a broken list loops back on itself.
	for (int i = sim.freeListHead; i != -1 && (int)slots.size() < count; i = sim.parts[i].life)
		slots.push_back(i);
	return slots;
}
}

TEST(CreatePart, RefusesBadRequestsAndChangesNothing)
{
	auto sim = NewWorld();
	struct Case
	{
		const char *what;
		int p, x, y, t;
	};
	// Each row is meant to fail for one reason. The first number is the creation mode (-1, -2, -3)
	// or, when not negative, a slot. The bounds follow from the rows: x = 612 and y = 384 lie just
	// outside, so 611 and 383 are the last valid pixels.
	const Case cases[] = {
		{"negative element id", -1, 100, 100, -1},
		{"element id 512", -1, 100, 100, 512},
		{"huge element id", -3, 100, 100, 1 << 20},
		{"disabled element 146", -1, 100, 100, PT_146},
		{"unused element id", -3, 100, 100, 300},
		{"empty element", -2, 100, 100, PT_NONE},
		{"left of the field", -3, -1, 100, PT_SAND},
		{"right of the field", -3, 612, 100, PT_SAND},
		{"below the field", -3, 100, 384, PT_SAND},
		{"slot past the array", ParticleCapacity, 100, 100, PT_SAND},
		{"unknown mode", -4, 100, 100, PT_SAND},
		{"bad id with a slot", 5, 100, 100, 600},
	};
	for (const Case &c : cases)
	{
		EXPECT_EQ(sim->create_part(c.p, c.x, c.y, c.t), -1) << c.what;
		// The cases share one world, so a slot or map entry leaked by one refusal would also show
		// up in the cases after it.
		EXPECT_EQ(sim->freeListHead, 0) << c.what;
		EXPECT_EQ(sim->pmap[100][100], 0) << c.what;
		EXPECT_EQ(sim->photons[100][100], 0) << c.what;
	}
	EXPECT_EQ(sim->lastActiveIndex, 0);
	for (int t = 0; t < ElementSlots; t++)
		EXPECT_EQ(sim->elementCount[t], 0) << t;
}

TEST(CreatePart, NewParticleTakesTheFreeListHeadAndGetsStartValues)
{
	auto sim = NewWorld();
	int i = sim->create_part(-1, 50, 60, PT_COAL);
	// A new world hands out slot 0 first, which is why the expected map entry below is built with
	// index 0.
	ASSERT_EQ(i, 0);
	const Particle &p = sim->parts[i];
	EXPECT_EQ(p.type, PT_COAL);
	EXPECT_EQ(p.x, 50.0f);
	EXPECT_EQ(p.y, 60.0f);
	EXPECT_EQ(p.life, 110);
	EXPECT_EQ(p.tmp, 50);
	EXPECT_EQ(p.temp, sim->elements[PT_COAL].Temperature);
	// Maps are indexed [y][x], the reverse of the create_part argument order. The entry packs the
	// type with the slot, so slot 0 holding coal still differs from an empty 0.
	EXPECT_EQ(sim->pmap[60][50], PMAP(0, PT_COAL));
	EXPECT_EQ(sim->freeListHead, 1);
	EXPECT_EQ(sim->elementCount[PT_COAL], 1);
}

TEST(CreatePart, PlacementFollowsTheMoveRules)
{
	auto sim = NewWorld();
	int stone = Place(*sim, PT_STNE, 100, 100);
	// Equal weights: sand may not enter stone, but a forced creation shares the pixel.
	EXPECT_EQ(sim->create_part(-1, 100, 100, PT_SAND), -1);
	int sand = sim->create_part(-3, 100, 100, PT_SAND);
	ASSERT_GE(sand, 0);
	// A pixel has one matter entry, and the newest particle takes it. The stone stays alive in
	// parts but can no longer be found through pmap here.
	EXPECT_EQ(sim->pmap[100][100], PMAP(sand, PT_SAND));
	EXPECT_EQ(sim->parts[stone].type, PT_STNE);

	// Light enters glass, and goes to the energy map.
	Place(*sim, PT_GLAS, 200, 100);
	int phot = sim->create_part(-1, 200, 100, PT_PHOT);
	ASSERT_GE(phot, 0);
	EXPECT_EQ(sim->photons[100][200], PMAP(phot, PT_PHOT));
	EXPECT_EQ(TypeAt(*sim, 200, 100), PT_GLAS);

	// An empty pixel inside a solid wall refuses everything but the forced mode.
	SetWall(*sim, 300, 100, WL_WALL);
	EXPECT_EQ(sim->create_part(-1, 300, 100, PT_SAND), -1);
	EXPECT_EQ(sim->create_part(-2, 300, 100, PT_SAND), -1);
	// Mode -3 skips the wall check that stopped -1 and -2 on this same pixel, so it must run last:
	// afterwards the pixel is no longer empty.
	EXPECT_GE(sim->create_part(-3, 300, 100, PT_SAND), 0);
}

TEST(CreatePart, BrushRespectsWallAdmission)
{
	auto sim = NewWorld();
	struct Case
	{
		int wall, power, t;
		bool created;
	};
	// The power column decides the outcome for WL_EWALL, which refuses sand at 0 and admits it at
	// 1. The other walls are tried only unpowered.
	const Case cases[] = {
		{WL_WALLELEC, 0, PT_SAND, false},
		{WL_ALLOWAIR, 0, PT_GAS, false},
		{WL_EWALL, 0, PT_SAND, false},
		{WL_EWALL, 1, PT_SAND, true},
		{WL_ALLOWLIQUID, 0, PT_WATR, true},
		{WL_ALLOWLIQUID, 0, PT_SAND, false},
		{WL_ALLOWZOVUZI, 0, PT_SAND, true},
		{WL_ALLOWZOVUZI, 0, PT_WATR, false},
		{WL_ALLOWGAS, 0, PT_GAS, true},
		{WL_ALLOWGAS, 0, PT_WATR, false},
		{WL_ALLOWENERGY, 0, PT_PHOT, true},
		{WL_ALLOWENERGY, 0, PT_GAS, false},
		{WL_FAN, 0, PT_SAND, true},
		{WL_STREAM, 0, PT_WATR, true},
	};
	int x = 20;
	for (const Case &c : cases)
	{
		SetWall(*sim, x, 40, c.wall, c.power);
		int i = sim->create_part(-2, x, 40, c.t);
		EXPECT_EQ(i >= 0, c.created) << "wall " << c.wall << " element " << c.t;
		// Stepping by a whole cell gives each case its own wall, so neither the wall nor the
		// particle of an earlier case can influence the next.
		x += CellSize;
	}
}

TEST(CreatePart, BrushRefusesASecondPhotonOnAPixel)
{
	auto sim = NewWorld();
	ASSERT_GE(sim->create_part(-2, 80, 80, PT_PHOT), 0);
	EXPECT_EQ(sim->create_part(-2, 80, 80, PT_PHOT), -1);
	EXPECT_EQ(sim->elementCount[PT_PHOT], 1);
}

TEST(CreatePart, BrushOntoAParticleHandsOverTheDrawnElement)
{
	auto sim = NewWorld();
	int clne = Place(*sim, PT_CLNE, 10, 10);
	int stne = Place(*sim, PT_STNE, 12, 10);
	int conv = Place(*sim, PT_CONV, 14, 10);
	int cray = Place(*sim, PT_CRAY, 16, 10);
	int stor = Place(*sim, PT_STOR, 18, 10);
	int pcln = Place(*sim, PT_PCLN, 20, 10);
	// Remembered so that the last check can prove that none of these strokes took a slot.
	int head = sim->freeListHead;

	// The result is -1 although the clone did change: on an occupied pixel the stroke only
	// rewrites ctype, so callers can't read -1 as "nothing happened".
	EXPECT_EQ(sim->create_part(-2, 10, 10, PT_WATR), -1);
	EXPECT_EQ(sim->parts[clne].ctype, PT_WATR);
	EXPECT_EQ(sim->create_part(-2, 12, 10, PT_WATR), -1);
	EXPECT_EQ(sim->parts[stne].ctype, 0);
	// A life rule travels in the converter's ctype bits above the element.
	EXPECT_EQ(sim->create_part(-2, 14, 10, PT_LIFE, 5), -1);
	// Element ids stay below 512 and fill the low nine bits, so the rule starts at bit 9: 5 << 9
	// is 2560 and can't overlap the id.
	EXPECT_EQ(sim->parts[conv].ctype, PT_LIFE | (5 << 9));
	// Rays take lightning with its size and the temperature of the drawn element.
	EXPECT_EQ(sim->create_part(-2, 16, 10, PT_LIGH), -1);
	// 0x3C00 is 30 << 9, so the value 30 sits above the nine element bits, in the same layout as
	// the converter's rule.
	EXPECT_EQ(sim->parts[cray].ctype, PT_LIGH | 0x3C00);
	EXPECT_EQ(sim->parts[cray].temp, sim->elements[PT_LIGH].Temperature);
	// Storage takes only what is not solid; powered clones refuse the semiconductors.
	EXPECT_EQ(sim->create_part(-2, 18, 10, PT_METL), -1);
	EXPECT_EQ(sim->parts[stor].ctype, 0);
	EXPECT_EQ(sim->create_part(-2, 18, 10, PT_WATR), -1);
	EXPECT_EQ(sim->parts[stor].ctype, PT_WATR);
	EXPECT_EQ(sim->create_part(-2, 20, 10, PT_PSCN), -1);
	EXPECT_EQ(sim->parts[pcln].ctype, 0);
	// Elements that are never drawn types stay out of ctype.
	EXPECT_EQ(sim->create_part(-2, 10, 10, PT_CONV), -1);
	// The clone still holds the water from the first stroke, which shows that a refused element
	// leaves the old ctype in place instead of clearing it.
	EXPECT_EQ(sim->parts[clne].ctype, PT_WATR);

	EXPECT_EQ(sim->freeListHead, head);
}

TEST(CreatePart, SparkingConductors)
{
	auto sim = NewWorld();
	int metl = Place(*sim, PT_METL, 30, 30);
	float temp = sim->parts[metl].temp;
	int tired = Place(*sim, PT_METL, 32, 30);
	// Any life left on the conductor counts as recovery here: with 2 remaining, the spark below is
	// refused and the metal keeps its type.
	sim->parts[tired].life = 2;
	int wire = Place(*sim, PT_WIRE, 34, 30);
	int count = sim->elementCount[PT_METL];

	// Sparking changes the conductor in place, so the result is its own slot and not a new one.
	// ctype then remembers which element to return to.
	EXPECT_EQ(sim->create_part(-2, 30, 30, PT_SPRK), metl);
	EXPECT_EQ(sim->parts[metl].type, PT_SPRK);
	EXPECT_EQ(sim->parts[metl].life, 4);
	EXPECT_EQ(sim->parts[metl].ctype, PT_METL);
	EXPECT_EQ(sim->parts[metl].temp, temp + 10.0f);
	EXPECT_EQ(sim->pmap[30][30], PMAP(metl, PT_SPRK));

	EXPECT_EQ(sim->create_part(-2, 32, 30, PT_SPRK), -1);
	EXPECT_EQ(sim->parts[tired].type, PT_METL);
	EXPECT_EQ(sim->create_part(-2, 40, 30, PT_SPRK), -1);

	EXPECT_EQ(sim->create_part(-2, 34, 30, PT_SPRK), wire);
	// Wire shows its charge in ctype, where metal turns into SPRK.
	EXPECT_EQ(sim->parts[wire].ctype, 1);
	// Of the two metals counted above, one is SPRK by now, yet the count is the same: sparking by
	// brush does not move element counts.
	EXPECT_EQ(sim->elementCount[PT_METL], count);

	// In legacy mode sparking adds no heat.
	int cold = Place(*sim, PT_METL, 36, 30);
	// Set after the metal is placed, so only the spark runs in legacy mode. The first metal's
	// starting temperature serves as the reference, since both began alike.
	sim->legacyEnable = 1;
	EXPECT_EQ(sim->create_part(-2, 36, 30, PT_SPRK), cold);
	EXPECT_EQ(sim->parts[cold].temp, temp);
}

TEST(CreatePart, BrushSparkingAnInstBodySparksAllOfIt)
{
	auto sim = NewWorld();
	// A U of INST: two columns joined at the bottom.
	std::vector<int> inst;
	for (int y = 50; y <= 60; y++)
	{
		inst.push_back(Place(*sim, PT_INST, 50, y));
		inst.push_back(Place(*sim, PT_INST, 56, y));
	}
	for (int x = 51; x <= 55; x++)
		inst.push_back(Place(*sim, PT_INST, x, 60));
	// Same element but with a gap of empty pixels to the U, so the spark must not reach it.
	int apart = Place(*sim, PT_INST, 70, 50);

	// Only the top of the left column is touched. To reach the right column the spark has to run
	// down to y = 60, across and up again, so a fill that only follows one straight line would
	// fail for part of the 27 particles.
	EXPECT_GE(sim->create_part(-2, 50, 50, PT_SPRK), 0);
	for (int i : inst)
	{
		EXPECT_EQ(sim->parts[i].type, PT_SPRK) << i;
		EXPECT_EQ(sim->parts[i].ctype, PT_INST) << i;
	}
	EXPECT_EQ(sim->parts[apart].type, PT_INST);
}

TEST(CreatePart, AirPuffAddsPressureAndCreatesNothing)
{
	auto sim = NewWorld();
	EXPECT_EQ(sim->create_part(-2, 611, 383, Simulation::AirPuff), -1);
	// Pressure is stored per cell of 4 pixels: 611 / 4 = 152 and 383 / 4 = 95, the last cell of
	// the field. There is no cell to the right or below, so only this one may change.
	EXPECT_FLOAT_EQ(sim->pressure[95][152], 0.03f);
	EXPECT_EQ(sim->pressure[94][152], 0.0f);
	EXPECT_EQ(sim->pressure[95][151], 0.0f);

	EXPECT_EQ(sim->create_part(-1, 100, 100, Simulation::AirPuff), -1);
	// Away from the edge a puff covers a block of 2 by 2 cells, starting at the pixel's own: 100 /
	// 4 = 25, hence 25 and 26 on both axes.
	EXPECT_FLOAT_EQ(sim->pressure[25][25], 0.03f);
	EXPECT_FLOAT_EQ(sim->pressure[26][25], 0.03f);
	EXPECT_FLOAT_EQ(sim->pressure[25][26], 0.03f);
	EXPECT_FLOAT_EQ(sim->pressure[26][26], 0.03f);
	EXPECT_EQ(sim->freeListHead, 0);
	EXPECT_EQ(sim->pmap[100][100], 0);
}

TEST(FreeList, KilledSlotsAreReusedFirstAndLastActiveIndexOnlyRises)
{
	auto sim = NewWorld();
	int a = Place(*sim, PT_DUST, 10, 10);
	int b = Place(*sim, PT_DUST, 11, 10);
	int c = Place(*sim, PT_DUST, 12, 10);
	ASSERT_EQ(a, 0);
	ASSERT_EQ(b, 1);
	ASSERT_EQ(c, 2);
	EXPECT_EQ(sim->lastActiveIndex, 2);

	// Killing b before a matters for the expected order: each freed slot becomes the new head, so
	// a (0) comes first, then b (1), then the untouched slots from 3 on.
	sim->kill_part(b);
	sim->kill_part(a);
	EXPECT_EQ(FreeSlots(*sim, 4), (std::vector<int>{0, 1, 3, 4}));
	EXPECT_EQ(sim->pmap[10][10], 0);
	EXPECT_EQ(sim->pmap[10][11], 0);
	EXPECT_EQ(sim->lastActiveIndex, 2);

	// A second kill of a free slot changes nothing.
	sim->kill_part(a);
	// Were slot 0 pushed again, its link would point to itself and the walk would read 0, 0, 0, 0.
	// The count of 1 is for c, the one dust left.
	EXPECT_EQ(FreeSlots(*sim, 4), (std::vector<int>{0, 1, 3, 4}));
	EXPECT_EQ(sim->elementCount[PT_DUST], 1);

	EXPECT_EQ(Place(*sim, PT_SAND, 20, 20), 0);
	EXPECT_EQ(Place(*sim, PT_SAND, 21, 20), 1);
	// The two recycled slots are used up, so the third sand takes slot 3, and only now does
	// lastActiveIndex rise.
	EXPECT_EQ(Place(*sim, PT_SAND, 22, 20), 3);
	EXPECT_EQ(sim->lastActiveIndex, 3);
	EXPECT_EQ(sim->elementCount[PT_SAND], 3);

	// Slot numbers outside the array are ignored.
	sim->kill_part(-1);
	sim->kill_part(ParticleCapacity);
	EXPECT_EQ(sim->freeListHead, 4);
}

TEST(FreeList, FullWorldRefusesNewParticles)
{
	auto sim = NewWorld();
	// An empty list is how a full world looks to create_part, so this stands for using up every
	// slot. Even the forced mode has to refuse.
	sim->freeListHead = -1;
	EXPECT_EQ(sim->create_part(-3, 10, 10, PT_DUST), -1);
	EXPECT_EQ(sim->pmap[10][10], 0);
	EXPECT_EQ(sim->elementCount[PT_DUST], 0);
}

TEST(CreatePart, RecreatingASlotKeepsItsIndexAndMovesItsEntry)
{
	auto sim = NewWorld();
	int i = Place(*sim, PT_DUST, 10, 10);
	int head = sim->freeListHead;
	// A non-negative first argument names the slot to rebuild. The old particle's map entry and
	// count must go before the new ones are set, or (10, 10) would keep pointing to a particle
	// that now sits at (30, 40).
	EXPECT_EQ(sim->create_part(i, 30, 40, PT_SAND), i);
	EXPECT_EQ(sim->pmap[10][10], 0);
	EXPECT_EQ(sim->pmap[40][30], PMAP(i, PT_SAND));
	EXPECT_EQ(sim->freeListHead, head);
	EXPECT_EQ(sim->elementCount[PT_DUST], 0);
	EXPECT_EQ(sim->elementCount[PT_SAND], 1);

	// A slot above lastActiveIndex raises it.
	EXPECT_EQ(sim->create_part(500, 31, 40, PT_SAND), 500);
	EXPECT_EQ(sim->lastActiveIndex, 500);

	// Re-creating as an energy element moves the slot into the photon map.
	EXPECT_EQ(sim->create_part(i, 30, 40, PT_PHOT), i);
	EXPECT_EQ(sim->pmap[40][30], 0);
	EXPECT_EQ(sim->photons[40][30], PMAP(i, PT_PHOT));
}

TEST(ElementCount, FollowsCreationChangesAndRemoval)
{
	auto sim = NewWorld();
	int a = Place(*sim, PT_WATR, 10, 10);
	int b = Place(*sim, PT_WATR, 11, 10);
	Place(*sim, PT_OIL, 12, 10);
	EXPECT_EQ(sim->elementCount[PT_WATR], 2);
	EXPECT_EQ(sim->elementCount[PT_OIL], 1);

	sim->part_change_type(a, 10, 10, PT_OIL);
	EXPECT_EQ(sim->elementCount[PT_WATR], 1);
	EXPECT_EQ(sim->elementCount[PT_OIL], 2);

	sim->kill_part(b);
	// delete_part finds its target by pixel, kill_part by slot; both must lower the count. The oil
	// left over is a, converted above.
	sim->delete_part(12, 10);
	EXPECT_EQ(sim->elementCount[PT_WATR], 0);
	EXPECT_EQ(sim->elementCount[PT_OIL], 1);

	// A count never goes below zero.
	sim->elementCount[PT_OIL] = 0;
	// The count was forced to 0 while a still lives, so an unguarded decrement would give -1.
	sim->kill_part(a);
	EXPECT_EQ(sim->elementCount[PT_OIL], 0);
}

TEST(PartChangeType, MovesTheEntryBetweenMatterAndEnergyMaps)
{
	auto sim = NewWorld();
	int i = Place(*sim, PT_DUST, 40, 40);
	// The entry must leave pmap as well as appear in photons, or the pixel would show the same
	// slot twice.
	sim->part_change_type(i, 40, 40, PT_PHOT);
	EXPECT_EQ(sim->parts[i].type, PT_PHOT);
	EXPECT_EQ(sim->pmap[40][40], 0);
	EXPECT_EQ(sim->photons[40][40], PMAP(i, PT_PHOT));

	sim->part_change_type(i, 40, 40, PT_SAND);
	EXPECT_EQ(sim->photons[40][40], 0);
	EXPECT_EQ(sim->pmap[40][40], PMAP(i, PT_SAND));

	// Slot 0 in the photon map is cleared too (an empty entry is not slot 0).
	auto other = NewWorld();
	int zero = Place(*other, PT_PHOT, 50, 50);
	ASSERT_EQ(zero, 0);
	// Clearing has to compare entries with care for slot 0, whose index bits equal those of an
	// empty entry; only the type bits tell them apart.
	other->part_change_type(zero, 50, 50, PT_DUST);
	EXPECT_EQ(other->photons[50][50], 0);
	EXPECT_EQ(other->pmap[50][50], PMAP(0, PT_DUST));
}

TEST(PartChangeType, KillsOnDisabledOrEmptyTargetsAndIgnoresBadArguments)
{
	auto sim = NewWorld();
	int a = Place(*sim, PT_DUST, 10, 10);
	int b = Place(*sim, PT_DUST, 11, 10);
	sim->part_change_type(a, 10, 10, PT_146);
	// A change to a disabled element or to PT_NONE ends in removal, with map entry and count
	// cleaned up as in a kill.
	EXPECT_EQ(sim->parts[a].type, 0);
	EXPECT_EQ(sim->pmap[10][10], 0);
	sim->part_change_type(b, 11, 10, PT_NONE);
	EXPECT_EQ(sim->parts[b].type, 0);
	EXPECT_EQ(sim->elementCount[PT_DUST], 0);

	int c = Place(*sim, PT_DUST, 12, 10);
	// One bad argument per call: element id, x, then a slot on either side of the array. Unlike
	// the disabled element above, an id out of range leaves the particle alive.
	sim->part_change_type(c, 12, 10, 512);
	sim->part_change_type(c, 612, 10, PT_SAND);
	sim->part_change_type(-1, 12, 10, PT_SAND);
	sim->part_change_type(ParticleCapacity, 12, 10, PT_SAND);
	EXPECT_EQ(sim->parts[c].type, PT_DUST);
	// A free slot stays free.
	sim->part_change_type(a, 10, 10, PT_SAND);
	EXPECT_EQ(sim->parts[a].type, 0);
}

TEST(DeletePart, RemovesTheEnergyParticleFirst)
{
	auto sim = NewWorld();
	int dust = Place(*sim, PT_DUST, 60, 60);
	// Matter and energy have separate maps, so both particles can hold an entry at the same pixel.
	int phot = Place(*sim, PT_PHOT, 60, 60);
	sim->delete_part(60, 60);
	EXPECT_EQ(sim->parts[phot].type, 0);
	EXPECT_EQ(sim->parts[dust].type, PT_DUST);
	sim->delete_part(60, 60);
	EXPECT_EQ(sim->parts[dust].type, 0);
	sim->delete_part(60, 60);
	sim->delete_part(-5, 700);
	// The dust was freed last and so heads the list, followed by the photon. The two calls that
	// found nothing to delete added no slot.
	EXPECT_EQ(FreeSlots(*sim, 2), (std::vector<int>{dust, phot}));
}

TEST(StickFigures, OneFigureAtATimeWithItsSpawnPoint)
{
	auto sim = NewWorld();
	int first = sim->create_part(-1, 100, 100, PT_STKM);
	ASSERT_GE(first, 0);
	EXPECT_EQ(sim->player.spawned, 1);
	EXPECT_EQ(sim->parts[first].life, 100);
	// Figures get no map entry; their spawn point sits at their pixel.
	int spawn = sim->player.spawnPoint;
	ASSERT_GE(spawn, 0);
	EXPECT_EQ(sim->parts[spawn].type, PT_SPAWN);
	EXPECT_EQ(sim->pmap[100][100], PMAP(spawn, PT_SPAWN));
	// legs stores x and y in turn, as offsets from the figure at (100, 100): the first pair is -1
	// and +6, the pair at 12 and 13 is +3 and +12.
	EXPECT_EQ(sim->player.legs[0], 99.0f);
	EXPECT_EQ(sim->player.legs[1], 106.0f);
	EXPECT_EQ(sim->player.legs[12], 103.0f);
	EXPECT_EQ(sim->player.legs[13], 112.0f);

	EXPECT_EQ(sim->create_part(-1, 200, 100, PT_STKM), -1);

	// Killing the figure clears spawned, which is what lets the next one in. Its spawn point is a
	// particle of its own and survives.
	sim->kill_part(first);
	EXPECT_EQ(sim->player.spawned, 0);
	int second = sim->create_part(-1, 200, 100, PT_STKM);
	ASSERT_GE(second, 0);
	// A SPAWN already exists, so no second one is made.
	EXPECT_EQ(sim->player.spawnPoint, spawn);
	EXPECT_EQ(sim->elementCount[PT_SPAWN], 1);

	sim->kill_part(spawn);
	EXPECT_EQ(sim->player.spawnPoint, -1);

	// The second figure is independent of the first.
	int other = sim->create_part(-1, 300, 100, PT_STKM2);
	ASSERT_GE(other, 0);
	EXPECT_EQ(sim->player2.spawned, 1);
	EXPECT_EQ(sim->parts[sim->player2.spawnPoint].type, PT_SPAWN2);
}

TEST(StickFigures, TypeChangesRespectTheLimits)
{
	auto sim = NewWorld();
	int a = Place(*sim, PT_DUST, 10, 10);
	int b = Place(*sim, PT_DUST, 11, 10);
	sim->part_change_type(a, 10, 10, PT_SPAWN);
	EXPECT_EQ(sim->player.spawnPoint, a);
	sim->part_change_type(b, 11, 10, PT_SPAWN);
	// Only one SPAWN may exist. A type change that would make a second one kills the particle,
	// while a creation, even forced, just returns -1.
	EXPECT_EQ(sim->parts[b].type, 0);
	EXPECT_EQ(sim->create_part(-3, 12, 10, PT_SPAWN), -1);

	sim->part_change_type(a, 10, 10, PT_DUST);
	// Changing the type away must drop the reference as a kill does, or spawnPoint would go on
	// naming a dust particle.
	EXPECT_EQ(sim->player.spawnPoint, -1);
	EXPECT_EQ(sim->elementCount[PT_SPAWN], 0);
}

TEST(Fighters, HundredAtMostAndTheirRecordsAreReleased)
{
	auto sim = NewWorld();
	std::vector<int> fighters;
	for (int f = 0; f < MaxFighters; f++)
	{
		// Fighters stand in two rows of 50, 2 pixels apart, so no two share a pixel: f = 99 lands
		// at x = 10 + 49 * 2 = 108 and y = 10 + 20 = 30.
		int i = sim->create_part(-1, 10 + (f % 50) * 2, 10 + (f / 50) * 20, PT_FIGH);
		ASSERT_GE(i, 0) << f;
		// tmp holds the number of the fighter's record, and records are handed out from the lowest
		// free one up.
		EXPECT_EQ(sim->parts[i].tmp, f);
		fighters.push_back(i);
	}
	EXPECT_EQ(sim->fighterCount, MaxFighters);
	EXPECT_EQ(sim->fighters[99].element, PT_DUST);
	int head = sim->freeListHead;
	EXPECT_EQ(sim->create_part(-1, 300, 300, PT_FIGH), -1);
	// The refused slot leaves the free list until the next rebuild.
	EXPECT_NE(sim->freeListHead, head);
	EXPECT_EQ(sim->parts[head].type, 0);

	// The local vector holds particle slots, sim->fighters holds records. They match by position
	// here because record f went to the f-th fighter.
	sim->kill_part(fighters[40]);
	EXPECT_EQ(sim->fighterCount, MaxFighters - 1);
	EXPECT_EQ(sim->fighters[40].spawned, 0);
	int again = sim->create_part(-1, 300, 300, PT_FIGH);
	ASSERT_GE(again, 0);
	// Record 40 is the only free one, so the newcomer has to get it.
	EXPECT_EQ(sim->parts[again].tmp, 40);
	EXPECT_EQ(sim->fighterCount, MaxFighters);
}

TEST(Fighters, OutOfRangeRecordNumbersAreLeftAlone)
{
	auto sim = NewWorld();
	int i = sim->create_part(-1, 50, 50, PT_FIGH);
	ASSERT_GE(i, 0);
	sim->parts[i].tmp = 300;
	sim->kill_part(i);
	// 300 lies beyond the 100 records, so the kill can't tell which to release: record 0 stays in
	// use and the count stays at 1.
	EXPECT_EQ(sim->fighters[0].spawned, 1);
	EXPECT_EQ(sim->fighterCount, 1);

	// The count never drops below zero.
	sim->fighterCount = 0;
	int j = sim->create_part(-1, 52, 50, PT_FIGH);
	ASSERT_GE(j, 0);
	// Creating j raised the count, so it is put back to 0 to make the kill start from there.
	sim->fighterCount = 0;
	sim->kill_part(j);
	EXPECT_EQ(sim->fighterCount, 0);
}

TEST(CreatePart, PhotonOnAFilterTakesTheFilterColour)
{
	auto sim = NewWorld();
	int filt = Place(*sim, PT_FILT, 70, 70);
	// The temperature has to be fixed before the photon is made, because the colour is taken at
	// creation. At 273 the result is the lowest five bits, 0x1F.
	sim->parts[filt].temp = 273.0f;
	int phot = sim->create_part(-1, 70, 70, PT_PHOT);
	ASSERT_GE(phot, 0);
	EXPECT_EQ(sim->parts[phot].ctype, 0x1F);
}

TEST(CreatePart, LifeRulesOnlyForKnownRuleNumbers)
{
	auto sim = NewWorld();
	int known = sim->create_part(-1, 10, 10, PT_LIFE, 3);
	ASSERT_GE(known, 0);
	EXPECT_EQ(sim->parts[known].ctype, 3);
	// Rule 3 reads row 4, so rows are shifted by one against rule numbers. The starting tmp is
	// that row's last column used here, less one.
	EXPECT_EQ(sim->parts[known].tmp, sim->golRules[4][9] - 1);
	for (int v : {-1, -7, 24, 1000})
	{
		int i = sim->create_part(-1, 20, 10, PT_LIFE, v);
		// An unknown rule number doesn't refuse the creation; the particle just starts with ctype
		// and tmp at 0.
		ASSERT_GE(i, 0) << v;
		EXPECT_EQ(sim->parts[i].ctype, 0) << v;
		EXPECT_EQ(sim->parts[i].tmp, 0) << v;
		sim->kill_part(i);
	}
}

TEST(CreatePart, StartValuesDrawnInOrder)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int tron = sim->create_part(-1, 10, 10, PT_TRON);
	// Seeding again replays the same numbers, so the draws below must match create_part in number
	// and order. An added or swapped draw there breaks this test.
	sim->rng.Seed(1);
	int hue = sim->rng() % 360;
	int direction = sim->rng() % 4;
	// The hue starts at bit 7, the direction fills bits 5 and 6, and bit 0 is set. With hue 10 and
	// direction 3 that gives 1280 + 96 + 1 = 1377.
	EXPECT_EQ(sim->parts[tron].tmp, (hue << 7) | (direction * 32) | 1);
	EXPECT_EQ(sim->parts[tron].tmp2, 4);
	EXPECT_EQ(sim->parts[tron].life, 5);

	sim->rng.Seed(7);
	int neut = sim->create_part(-1, 12, 10, PT_NEUT);
	sim->rng.Seed(7);
	// One statement per draw keeps the order fixed, which C++ would not promise for several draws
	// in one expression. Speed runs from 128 / 127 to 255 / 127, life from 480 to 959.
	float speed = (sim->rng() % 128 + 128) / 127.0f;
	float angle = (sim->rng() % 360) * 3.14159f / 180.0f;
	int life = sim->rng() % 480 + 480;
	EXPECT_EQ(sim->parts[neut].life, life);
	EXPECT_FLOAT_EQ(sim->parts[neut].vx, speed * cosf(angle));
	EXPECT_FLOAT_EQ(sim->parts[neut].vy, speed * sinf(angle));
	EXPECT_EQ(sim->photons[10][12], PMAP(neut, PT_NEUT));

	// Lightning aims along vertical gravity (270 degrees, y up), within 20 degrees either side.
	for (int k = 0; k < 20; k++)
	{
		int ligh = sim->create_part(-1, 100, 100, PT_LIGH, 40);
		ASSERT_GE(ligh, 0);
		EXPECT_EQ(sim->parts[ligh].life, 40);
		EXPECT_EQ(sim->parts[ligh].temp, 6000.0f);
		EXPECT_GE(sim->parts[ligh].tmp, 250);
		EXPECT_LT(sim->parts[ligh].tmp, 290);
		sim->kill_part(ligh);
	}
	// The requested size becomes the life, but 90 is cut to 55 and a negative value gives 30.
	EXPECT_EQ(sim->parts[sim->create_part(-1, 102, 100, PT_LIGH, 90)].life, 55);
	EXPECT_EQ(sim->parts[sim->create_part(-1, 104, 100, PT_LIGH, -5)].life, 30);
}

TEST(CreatePart, SandEffectTintsZovuzis)
{
	auto sim = NewWorld();
	int plain = Place(*sim, PT_SAND, 10, 10);
	EXPECT_EQ(sim->parts[plain].dcolour, 0u);

	sim->sandEffect = 1;
	// With a fixed seed the two tints are the same on every run, so the check that they differ
	// can't fail by chance.
	sim->rng.Seed(1);
	int a = Place(*sim, PT_SAND, 11, 10);
	int b = Place(*sim, PT_SAND, 12, 10);
	EXPECT_NE(sim->parts[a].dcolour, sim->parts[b].dcolour);
	// The top byte of the tint stays below 150, which keeps its strength limited.
	EXPECT_LT(sim->parts[a].dcolour >> 24, 150u);
	// Only zovuzis are tinted.
	int water = Place(*sim, PT_WATR, 13, 10);
	EXPECT_EQ(sim->parts[water].dcolour, 0u);
}

TEST(KillPart, DetachesSoapFromItsRing)
{
	auto sim = NewWorld();
	int a = Place(*sim, PT_SOAP, 10, 10);
	int b = Place(*sim, PT_SOAP, 11, 10);
	int c = Place(*sim, PT_SOAP, 12, 10);
	// A ring of three: a -> b -> c -> a.
	const int ring[3] = {a, b, c};
	for (int k = 0; k < 3; k++)
	{
		sim->parts[ring[k]].ctype = 7;
		// tmp names the next soap in the ring and tmp2 the previous one: a gets b and c, b gets c
		// and a, c gets a and b.
		sim->parts[ring[k]].tmp = ring[(k + 1) % 3];
		sim->parts[ring[k]].tmp2 = ring[(k + 2) % 3];
	}
	sim->kill_part(b);
	// Each neighbour loses only the bit for its link to b. For a that is the tmp link, bit 2,
	// leaving 5; for c it is the tmp2 link, bit 4, leaving 3. The link between c and a stays.
	EXPECT_EQ(sim->parts[a].ctype, 7 & ~2);
	EXPECT_EQ(sim->parts[c].ctype, 7 & ~4);
}
