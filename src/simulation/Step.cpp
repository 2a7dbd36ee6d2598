// The frame step around the particle pass: BeforeSim advances the fields and counters, rebuilds
// the particle maps and the free list, and does the whole-field work that has to sit between two
// particle passes; AfterSim fires the EMP discharges counted during the pass.
#include "simulation/Simulation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/Numeric.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/elements/EMP.h"
#include "simulation/elements/LOLZ.h"
#include "simulation/elements/LOVE.h"

namespace
{
// A world runs a frame when it is not paused or a single-frame step is pending.
inline bool Running(const Simulation &sim)
{
	return !sim.paused || sim.frameStep;
}

// A pixel whose stacking count has this added is marked for collapse; what is left above it is
// the number of particles still to be turned into the black hole.
constexpr int StackFlag = ParticleCapacity;
}

void Simulation::Frame()
{
	BeforeSim();
	if (Running(*this))
	{
		UpdateParticles(0, ParticleCapacity);
		AfterSim();
	}
}

void Simulation::BeforeSim()
{
	const bool running = Running(*this);
	if (running)
	{
		air->update_air();
		if (aheatEnable)
			air->update_airh();

		if (grav->enabled)
		{
			grav->gravity_update_async();
			// The exchange may have swapped the gravity object's grids.
			gravX = grav->gravx;
			gravY = grav->gravy;
			gravPotential = grav->gravp;
			gravMass = grav->gravmap;
		}
		if (gravWallChanged)
		{
			grav->gravity_mask();
			gravWallChanged = false;
		}

		if (empFlash > 0)
		{
			empFlash -= empFlash / 25 + 2;
			if (empFlash < 0)
				empFlash = 0;
		}

		etrdCountValid = false;
		etrdLife0Count = 0;

		currentTick++;
		if (currentTick % 180 == 0)
			elementRecount = true;
		if (elementRecount)
			memset(elementCount, 0, sizeof(elementCount));
	}

	sandColour = (int)(sin(sandColourFrame * 0.017453292519943295) * 20);
	sandColourFrame = (sandColourFrame + 1) % 360;

	RecalcFreeParticles(true);

	if (!running)
		return;

	// Wall power runs down, and the air-blocking maps follow the walls as they are now.
	for (int cy = 0; cy < CellRows; cy++)
	{
		for (int cx = 0; cx < CellColumns; cx++)
		{
			if (wallPowerMap[cy][cx])
				wallPowerMap[cy][cx]--;
			int wall = wallMap[cy][cx];
			bool unpoweredEWall = wall == WL_EWALL && !wallPowerMap[cy][cx];
			bool blocksAir = wall == WL_WALLELEC || wall == WL_WALL || wall == WL_BLOCKAIR || unpoweredEWall;
			air->blockAir[cy][cx] = blocksAir ? 1 : 0;
			air->blockAirH[cy][cx] = (blocksAir || wall == WL_GRAV) ? 8 : 0;
		}
	}

	if (forceStackingCheck || rng() % 10 == 0)
		CheckStacking();

	if (elementCount[PT_LOVE] > 0 || elementCount[PT_LOLZ] > 0)
	{
		for (int y = 0; y < FieldHeight - LiveAreaMin; y++)
		{
			for (int x = 0; x < FieldWidth - LiveAreaMin; x++)
			{
				int r = pmap[y][x];
				int rt = TYP(r);
				if (rt != PT_LOVE && rt != PT_LOLZ)
					continue;
				if (x < 9 || x > 602 || y < 9 || y > 377)
				{
					kill_part(ID(r));
					continue;
				}
				if (rt == PT_LOVE)
					love[x / StampBlockSize][y / StampBlockSize] = 1;
				else
					lolz[x / StampBlockSize][y / StampBlockSize] = 1;
			}
		}
		// Visiting every pixel but clearing a block's flag once it is stamped stamps each block
		// exactly once, from its top-left pixel.
		for (int x = 9; x <= 594; x++)
		{
			for (int y = 9; y <= 377; y++)
			{
				int &loveBlock = love[x / StampBlockSize][y / StampBlockSize];
				if (loveBlock)
				{
					for (int dx = 0; dx < StampBlockSize; dx++)
					{
						for (int dy = 0; dy < StampBlockSize && y + dy < FieldHeight; dy++)
						{
							int r = pmap[y + dy][x + dx];
							int rule = Element_LOVE::RuleTable[dx][dy];
							if (!r && rule == 1)
								create_part(-1, x + dx, y + dy, PT_LOVE);
							else if (r && TYP(r) == PT_LOVE && rule == 0)
								kill_part(ID(r));
						}
					}
					loveBlock = 0;
				}
				int &lolzBlock = lolz[x / StampBlockSize][y / StampBlockSize];
				if (lolzBlock)
				{
					for (int dx = 0; dx < StampBlockSize; dx++)
					{
						for (int dy = 0; dy < StampBlockSize && y + dy < FieldHeight; dy++)
						{
							int r = pmap[y + dy][x + dx];
							int rule = Element_LOLZ::RuleTable[dy][dx];
							if (!r && rule == 1)
								create_part(-1, x + dx, y + dy, PT_LOLZ);
							else if (r && TYP(r) == PT_LOLZ && rule == 0)
								kill_part(ID(r));
						}
					}
					lolzBlock = 0;
				}
			}
		}
	}

	// WireWorld reads its neighbours' state of the previous frame from tmp.
	if (elementCount[PT_WIRE] > 0)
	{
		for (int y = 0; y < FieldHeight; y++)
		{
			for (int x = 0; x < FieldWidth; x++)
			{
				int r = pmap[y][x];
				if (TYP(r) == PT_WIRE)
					parts[ID(r)].tmp = parts[ID(r)].ctype;
			}
		}
	}

	// Pending pipe bits (29..31) become the bits the pipes act on (26..28).
	if (ppip_changed)
	{
		for (int i = 0; i <= lastActiveIndex; i++)
		{
			if (parts[i].type == PT_PPIP)
			{
				unsigned tmp = (unsigned)parts[i].tmp;
				parts[i].tmp = (int)((tmp & 0x1FFFFFFF) | ((tmp >> 3) & 0x1C000000));
			}
		}
		ppip_changed = 0;
	}

	if (elementCount[PT_LIFE] > 0 && ++golTimer >= golSpeed)
		SimulateGoL();

	if (wirelessCountdown > 0)
	{
		for (int q = 0; q < WirelessChannels; q++)
		{
			wireless[q][0] = wireless[q][1];
			wireless[q][1] = 0;
		}
		wirelessCountdown--;
	}

	// A dead figure whose spawn point remains comes back there; one figure per frame.
	auto validSpawn = [](const playerst &figure) {
		return !figure.spawned && figure.spawnPoint >= 0 && figure.spawnPoint < ParticleCapacity;
	};
	if (validSpawn(player))
	{
		const Particle &spawn = parts[player.spawnPoint];
		create_part(-1, (int)spawn.x, (int)spawn.y, PT_STKM);
	}
	else if (validSpawn(player2))
	{
		const Particle &spawn = parts[player2.spawnPoint];
		create_part(-1, (int)spawn.x, (int)spawn.y, PT_STKM2);
	}
}

namespace
{
// What the rebuild needs to know of an element, gathered into one byte per id.
constexpr uint8_t RebuildEnergy = 0x1;     // entered in photons, not pmap
constexpr uint8_t RebuildUncounted = 0x2;  // never counted in pmapCount
constexpr uint8_t RebuildUnder = 0x4;      // never hides a particle already entered
constexpr uint8_t RebuildDisabled = 0x8;   // removed in a running frame
constexpr uint8_t RebuildLifeRules = 0x10; // has a life bit
}

void Simulation::RecalcFreeParticles(bool doLifeDec)
{
	const bool lifeRules = doLifeDec && Running(*this);

	uint8_t rebuild[ElementSlots];
	for (int t = 0; t < ElementSlots; t++)
	{
		uint32_t properties = elements[t].Properties;
		rebuild[t] = (uint8_t)(((properties & Energy) ? RebuildEnergy : 0) | (elements[t].Enabled ? 0 : RebuildDisabled) |
		                       ((properties & (LifeCountdown | DiesAtZeroLife)) ? RebuildLifeRules : 0));
	}
	for (int t : {PT_THDR, PT_PLSM, PT_EMBR, PT_FIGH})
		rebuild[t] |= RebuildUncounted;
	rebuild[PT_INVIS] |= RebuildUnder;
	rebuild[PT_FILT] |= RebuildUnder;

	particleCount = 0;
	memset(pmap, 0, sizeof(pmap));
	memset(photons, 0, sizeof(photons));
	if (!pmapCountZero)
		memset(pmapCount, 0, sizeof(pmapCount));

	int lastFree = -1;
	int newLastActive = 0;
	int i = 0;
	for (; i <= lastActiveIndex; i++)
	{
		Particle &part = parts[i];
		int t = part.type;
		if (!t)
		{
			if (lastFree < 0)
				freeListHead = i;
			else
				parts[lastFree].life = i;
			lastFree = i;
			continue;
		}

		newLastActive = i;
		particleCount++;
		// An id outside the table cannot be encoded in a map entry (nor looked up); such a
		// particle is only kept out of the maps until a running frame removes it.
		bool validType = t > 0 && t < ElementSlots;
		const uint8_t role = validType ? rebuild[t] : RebuildDisabled;
		int x = PixelCoordinate(part.x);
		int y = PixelCoordinate(part.y);
		if (validType && InField(x, y))
		{
			if (role & RebuildEnergy)
				photons[y][x] = PMAP(i, t);
			else
			{
				// INVIS and FILT never hide a particle that shares their pixel.
				if (!(role & RebuildUnder) || !pmap[y][x])
					pmap[y][x] = PMAP(i, t);
				if (!(role & RebuildUncounted))
					pmapCount[y][x]++;
			}
		}

		if (!lifeRules)
			continue;
		if (role & RebuildDisabled)
		{
			kill_part(i);
			continue;
		}
		if (elementRecount)
			elementCount[t]++;
		if (!(role & RebuildLifeRules))
			continue;
		uint32_t properties = elements[t].Properties;
		if ((properties & LifeCountdown) && part.life >= 1)
		{
			part.life--;
			if (part.life == 0 && (properties & (DiesAtZeroLife | DiesWhenCountdownEnds)))
				kill_part(i);
		}
		else if (part.life <= 0 && (properties & DiesAtZeroLife))
			kill_part(i);
	}

	// Everything above the old last active slot is still chained in order from the clear.
	int tail = i < ParticleCapacity ? i : -1;
	if (lastFree < 0)
		freeListHead = tail;
	else
		parts[lastFree].life = tail;
	lastActiveIndex = newLastActive;
	pmapCountZero = particleCount == 0;

	if (lifeRules && elementRecount)
		elementRecount = false;
}

void Simulation::CheckStacking()
{
	forceStackingCheck = false;
	bool excessive = false;
	for (int y = 0; y < FieldHeight; y++)
	{
		// Most rows hold no pile at all; find that out without a branch per pixel.
		int most = 0;
		for (int x = 0; x < FieldWidth; x++)
			most = std::max(most, pmapCount[y][x]);
		if (most <= 5)
			continue;
		for (int x = 0; x < FieldWidth; x++)
		{
			int n = pmapCount[y][x];
			if (n <= 5)
				continue;
			// The draw is made only for counts the chance can decide, outside e-holes.
			if (n > 1500 || (wallMap[y / CellSize][x / CellSize] != WL_EHOLE && n + 100 >= rng() % 1600))
			{
				pmapCount[y][x] += StackFlag;
				excessive = true;
			}
		}
	}
	if (!excessive)
		return;

	for (int i = 0; i <= lastActiveIndex; i++)
	{
		int t = parts[i].type;
		if (t <= 0 || t >= ElementSlots || (elements[t].Properties & Energy))
			continue;
		int x = PixelCoordinate(parts[i].x);
		int y = PixelCoordinate(parts[i].y);
		if (!InField(x, y) || pmapCount[y][x] < StackFlag)
			continue;
		int remaining = pmapCount[y][x] - StackFlag;
		if (!remaining)
		{
			kill_part(i);
			continue;
		}
		// The first particle of the pile becomes the black hole; the rest are removed.
		if (create_part(i, x, y, PT_NBHL) >= 0)
		{
			parts[i].temp = MaxTemperature;
			parts[i].tmp = remaining < 51200 ? remaining : 51200;
		}
		pmapCount[y][x] = StackFlag;
	}
}

void Simulation::AfterSim()
{
	if (empTriggerCount)
	{
		Element_EMP::Trigger(this, empTriggerCount);
		empTriggerCount = 0;
	}
}
