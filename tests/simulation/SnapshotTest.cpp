// Snapshots: a world restored from one matches the world it was taken from, the free list goes
// on where it was, and the gravity grids come back only while gravity ran then and runs now.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/TestWorld.h"

namespace
{
// Checks that restoring a snapshot undoes what happened to a world after it was taken. The main
// test sets the covered fields aside before CreateSnapshot, overwrites the world, calls Restore
// and compares with its own copies instead of the snapshot, so a value lost while saving is
// noticed as well as one lost while restoring. Furnish writes the values, and a different seed on
// its second run makes old and new state distinguishable. The remaining tests cover the condition
// on the gravity grids and a world without particles.
constexpr int Cells = CellRows * CellColumns;

// Compares bits, so floats must be identical and not merely equal: 0.0 and -0.0 differ here.
bool SameBytes(const void *a, const void *b, size_t n)
{
	return memcmp(a, b, n) == 0;
}

// Field by field: the record has padding that copies need not keep.
bool SameFigure(const playerst &a, const playerst &b)
{
	return a.command == b.command && a.lastCommand == b.lastCommand && a.element == b.element &&
		SameBytes(a.legs, b.legs, sizeof(a.legs)) && SameBytes(a.legAccel, b.legAccel, sizeof(a.legAccel)) &&
		a.spawned == b.spawned && a.framesSinceEmit == b.framesSinceEmit && a.jetMode == b.jetMode &&
		a.spawnPoint == b.spawnPoint;
}

// Fills every part of the world a snapshot covers with recognisable values.
void Furnish(Simulation &sim, float seed)
{
	for (int j = 0; j < CellRows; j++)
		for (int i = 0; i < CellColumns; i++)
		{
			// Every float grid gets its own offset, so two grids swapped by mistake do not compare
			// equal. With seed 1, cell (0, 0) has pressure 1 and velocityX 2. Steps of a quarter
			// and a half are exact in a float.
			float v = seed + j * 0.5f + i * 0.25f;
			sim.pressure[j][i] = v;
			sim.velocityX[j][i] = v + 1;
			sim.velocityY[j][i] = v + 2;
			sim.ambientHeat[j][i] = v + 3;
			sim.gravX[j][i] = v + 4;
			sim.gravY[j][i] = v + 5;
			sim.gravPotential[j][i] = v + 6;
			sim.gravMass[j][i] = v + 7;
			// The remainder keeps each entry a valid wall type whatever the seed.
			sim.wallMap[j][i] = (uint8_t)((i + j + (int)seed) % WallTypeCount);
			sim.wallPowerMap[j][i] = (uint8_t)((i * j + (int)seed) % 16);
			sim.fanVelocityX[j][i] = v + 8;
			sim.fanVelocityY[j][i] = v + 9;
		}
	// The last entry of the array is filled, so a copy that stops short is caught.
	sim.portalParticles[PortalChannels - 1][PortalSlots - 1][PortalPlaces - 1].type = PT_DUST;
	sim.portalParticles[PortalChannels - 1][PortalSlots - 1][PortalPlaces - 1].temp = seed;
	sim.portalParticles[3][2][1].tmp = (int)seed;
	sim.wireless[WirelessChannels - 1][1] = (int)seed + 1;
	sim.wireless[0][0] = (int)seed + 2;
	sim.fighters[0].spawned = 1;
	sim.fighters[0].legs[3] = seed;
	sim.fighters[MaxFighters - 1].spawned = 1;
	sim.fighters[MaxFighters - 1].element = (int)seed;
	sim.player.element = PT_WATR;
	sim.player.legs[0] = seed + 10;
	sim.player2.element = PT_SAND;
	sim.player2.legs[0] = seed + 20;
	// Cleared first, so that a second call again leaves exactly two signs.
	sim.signs.clear();
	sim.signs.push_back(sign("first", 10, 20, sign::Left));
	sim.signs.push_back(sign("{p}", 30, 40, sign::Right));
}
}

TEST(Snapshot, RestoreBringsBackEveryCoveredField)
{
	auto sim = NewWorld();
	for (int x = 10; x < 20; x++)
		sim->create_part(-3, x, 10, PT_DUST);
	sim->create_part(-3, 30, 10, PT_PHOT);
	// The dust took slots 0 to 9 and the photon slot 10, so these two kills leave holes at x = 13
	// and x = 17 below the last active slot.
	sim->kill_part(3);
	sim->kill_part(7);
	Furnish(*sim, 1.0f);
	// Matches the two records that Furnish marks as spawned, the first and the last.
	sim->fighterCount = 2;

	// Copies of what the snapshot must reproduce.
	auto copyOf = [](const auto &field) {
		std::vector<unsigned char> bytes(sizeof(field));
		memcpy(bytes.data(), &field, sizeof(field));
		return bytes;
	};
	// Here the grid arrives as a pointer to its first row, so the length has to come from Cells.
	auto gridOf = [](float (*grid)[CellColumns]) { return std::vector<float>(&grid[0][0], &grid[0][0] + Cells); };
	std::vector<Particle> parts(sim->parts, sim->parts + ParticleCapacity);
	auto pressure = gridOf(sim->pressure), velocityX = gridOf(sim->velocityX);
	auto velocityY = gridOf(sim->velocityY), ambientHeat = gridOf(sim->ambientHeat);
	auto wallMap = copyOf(sim->wallMap), wallPowerMap = copyOf(sim->wallPowerMap);
	auto fanVelocityX = copyOf(sim->fanVelocityX), fanVelocityY = copyOf(sim->fanVelocityY);
	auto portalParticles = copyOf(sim->portalParticles), wireless = copyOf(sim->wireless);
	std::vector<playerst> fighters(sim->fighters, sim->fighters + MaxFighters);
	playerst player = sim->player, player2 = sim->player2;
	int lastActive = sim->lastActiveIndex;

	std::unique_ptr<Snapshot> snap(sim->CreateSnapshot());
	ASSERT_NE(snap, nullptr);
	EXPECT_TRUE(snap->Authors.isNull());
	// Particles are saved only up to the last active slot: 0 to 10, eleven records.
	EXPECT_EQ(snap->Particles.size(), (size_t)lastActive + 1);
	// One record per fighter, plus player and player2.
	EXPECT_EQ(snap->stickmen.size(), (size_t)MaxFighters + 2);

	// Change everything, then go back.
	sim->clear_sim();
	// Fifty particles need more slots than the eleven saved, so Restore must also empty slots the
	// snapshot has no record for.
	for (int x = 100; x < 150; x++)
		sim->create_part(-3, x, 200, PT_SAND);
	Furnish(*sim, 50.0f);
	sim->signs.push_back(sign("extra", 1, 1, sign::Left));
	sim->Restore(*snap);

	for (int i = 0; i < ParticleCapacity; i++)
	{
		// A live particle must match byte for byte. In a free slot only the type counts, since its
		// other fields describe no particle.
		if (parts[i].type)
			ASSERT_TRUE(SameBytes(&sim->parts[i], &parts[i], sizeof(Particle))) << i;
		else
			ASSERT_EQ(sim->parts[i].type, 0) << i;
	}
	EXPECT_EQ(gridOf(sim->pressure), pressure);
	EXPECT_EQ(gridOf(sim->velocityX), velocityX);
	EXPECT_EQ(gridOf(sim->velocityY), velocityY);
	EXPECT_EQ(gridOf(sim->ambientHeat), ambientHeat);
	EXPECT_EQ(copyOf(sim->wallMap), wallMap);
	EXPECT_EQ(copyOf(sim->wallPowerMap), wallPowerMap);
	EXPECT_EQ(copyOf(sim->fanVelocityX), fanVelocityX);
	EXPECT_EQ(copyOf(sim->fanVelocityY), fanVelocityY);
	EXPECT_EQ(copyOf(sim->portalParticles), portalParticles);
	EXPECT_EQ(copyOf(sim->wireless), wireless);
	for (int f = 0; f < MaxFighters; f++)
		EXPECT_TRUE(SameFigure(sim->fighters[f], fighters[f])) << f;
	EXPECT_TRUE(SameFigure(sim->player, player));
	EXPECT_TRUE(SameFigure(sim->player2, player2));
	ASSERT_EQ(sim->signs.size(), 2u);
	EXPECT_EQ(sim->signs[1].text, "{p}");
	EXPECT_EQ(sim->signs[1].x, 30);
	EXPECT_EQ(sim->signs[1].ju, sign::Right);

	// The maps are rebuilt from the particles, and the counts and gravity mask are redone soon.
	EXPECT_EQ(sim->pmap[10][10], PMAP(0, PT_DUST));
	// Column 13 held the killed slot 3, and (120, 200) held sand placed after the snapshot; both
	// must be empty in the rebuilt map.
	EXPECT_EQ(sim->pmap[10][13], 0);
	EXPECT_EQ(sim->pmap[200][120], 0);
	EXPECT_EQ(TYP(sim->photons[10][30]), PT_PHOT);
	EXPECT_TRUE(sim->elementRecount);
	EXPECT_TRUE(sim->forceStackingCheck);
	EXPECT_TRUE(sim->gravWallChanged);
	EXPECT_EQ(sim->lastActiveIndex, lastActive);
	// The live fighters are counted from the records that came back.
	EXPECT_EQ(sim->fighterCount, 2);

	// The free slots come back in order: the holes first, then the slots beyond the last one.
	EXPECT_EQ(sim->create_part(-3, 300, 300, PT_DUST), 3);
	EXPECT_EQ(sim->create_part(-3, 301, 300, PT_DUST), 7);
	EXPECT_EQ(sim->create_part(-3, 302, 300, PT_DUST), lastActive + 1);
}

TEST(Snapshot, GravityGridsComeBackOnlyWhenGravityRanThenAndRunsNow)
{
	struct Case
	{
		bool then, now, restored;
	};
	// All four combinations of the flag at saving and at restoring; only true for both brings the
	// grids back.
	const Case cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		// The flag alone: no gravity worker is started in these worlds.
		sim->grav->enabled = c.then;
		sim->gravX[5][5] = 1.0f;
		sim->gravMass[6][6] = 2.0f;
		std::unique_ptr<Snapshot> snap(sim->CreateSnapshot());
		ASSERT_NE(snap, nullptr);
		EXPECT_EQ(snap->GravityEnabled, c.then);
		// New values after the snapshot tell the outcomes apart: 1 and 2 mean the grids were
		// restored, 3 and 4 that Restore left them alone.
		sim->gravX[5][5] = 3.0f;
		sim->gravMass[6][6] = 4.0f;
		sim->grav->enabled = c.now;
		sim->Restore(*snap);
		EXPECT_EQ(sim->gravX[5][5], c.restored ? 1.0f : 3.0f) << c.then << c.now;
		EXPECT_EQ(sim->gravMass[6][6], c.restored ? 2.0f : 4.0f) << c.then << c.now;
		// The flag was set by hand with no worker behind it, so it is cleared before the world is
		// destroyed.
		sim->grav->enabled = 0;
	}
}

TEST(Snapshot, EmptyWorldRoundTrips)
{
	auto sim = NewWorld();
	std::unique_ptr<Snapshot> snap(sim->CreateSnapshot());
	ASSERT_NE(snap, nullptr);
	sim->create_part(-3, 50, 50, PT_DUST);
	sim->Restore(*snap);
	EXPECT_EQ(sim->parts[0].type, 0);
	EXPECT_EQ(sim->pmap[50][50], 0);
	// Getting slot 0 again shows that the free list restarts at the beginning even when the
	// snapshot held no particles.
	EXPECT_EQ(sim->create_part(-3, 50, 50, PT_DUST), 0);
}
