// Taking and restoring undo snapshots of the world.
#include "simulation/Snapshot.h"

#include <algorithm>
#include <memory>
#include <new>

#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
constexpr int CellCount = CellRows * CellColumns;

template<class T>
void CopyOut(std::vector<T> &to, const T *from, size_t count)
{
	to.assign(from, from + count);
}

// Copies back at most what both sides hold, so a snapshot of another shape cannot overrun.
template<class T>
void CopyIn(T *to, const std::vector<T> &from, size_t count)
{
	std::copy_n(from.begin(), std::min(count, from.size()), to);
}
}

Snapshot *Simulation::CreateSnapshot()
{
	// The game screen takes a snapshot before every stroke; running out of memory must lose
	// one undo step, not the world.
	try
	{
		std::unique_ptr<Snapshot> snap(new Snapshot());
		CopyOut(snap->AirPressure, &pressure[0][0], CellCount);
		CopyOut(snap->AirVelocityX, &velocityX[0][0], CellCount);
		CopyOut(snap->AirVelocityY, &velocityY[0][0], CellCount);
		CopyOut(snap->AmbientHeat, &ambientHeat[0][0], CellCount);
		int used = std::clamp(lastActiveIndex + 1, 0, ParticleCapacity);
		CopyOut(snap->Particles, parts, used);
		CopyOut(snap->PortalParticles, &portalParticles[0][0][0], PortalChannels * PortalSlots * PortalPlaces);
		CopyOut(snap->WirelessData, &wireless[0][0], WirelessChannels * 2);
		CopyOut(snap->GravVelocityX, &gravX[0][0], CellCount);
		CopyOut(snap->GravVelocityY, &gravY[0][0], CellCount);
		CopyOut(snap->GravValue, &gravPotential[0][0], CellCount);
		CopyOut(snap->GravMap, &gravMass[0][0], CellCount);
		snap->GravityEnabled = grav->enabled != 0;
		CopyOut(snap->BlockMap, &wallMap[0][0], CellCount);
		CopyOut(snap->ElecMap, &wallPowerMap[0][0], CellCount);
		CopyOut(snap->FanVelocityX, &fanVelocityX[0][0], CellCount);
		CopyOut(snap->FanVelocityY, &fanVelocityY[0][0], CellCount);
		snap->stickmen.push_back(player2);
		snap->stickmen.push_back(player);
		snap->stickmen.insert(snap->stickmen.begin(), fighters, fighters + MaxFighters);
		snap->signs = signs;
		return snap.release();
	}
	catch (const std::bad_alloc &)
	{
		return nullptr;
	}
}

void Simulation::Restore(const Snapshot &snap)
{
	lastActiveIndex = ParticleCapacity - 1;
	elementRecount = true;
	forceStackingCheck = true;

	CopyIn(&pressure[0][0], snap.AirPressure, CellCount);
	CopyIn(&velocityX[0][0], snap.AirVelocityX, CellCount);
	CopyIn(&velocityY[0][0], snap.AirVelocityY, CellCount);
	CopyIn(&ambientHeat[0][0], snap.AmbientHeat, CellCount);

	// Every slot is emptied and the stored ones put back where they were; the rebuild then
	// relinks the free list and the maps from the particles alone.
	for (Particle &part : parts)
		part.type = 0;
	CopyIn(parts, snap.Particles, ParticleCapacity);
	lastActiveIndex = ParticleCapacity - 1;
	RecalcFreeParticles(false);

	CopyIn(&portalParticles[0][0][0], snap.PortalParticles, PortalChannels * PortalSlots * PortalPlaces);
	CopyIn(&wireless[0][0], snap.WirelessData, WirelessChannels * 2);

	// A field taken while gravity was off, or restored while it is off, means nothing now.
	if (snap.GravityEnabled && grav->enabled)
	{
		CopyIn(&gravX[0][0], snap.GravVelocityX, CellCount);
		CopyIn(&gravY[0][0], snap.GravVelocityY, CellCount);
		CopyIn(&gravPotential[0][0], snap.GravValue, CellCount);
		CopyIn(&gravMass[0][0], snap.GravMap, CellCount);
	}
	gravWallChanged = true;

	CopyIn(&wallMap[0][0], snap.BlockMap, CellCount);
	CopyIn(&wallPowerMap[0][0], snap.ElecMap, CellCount);
	CopyIn(&fanVelocityX[0][0], snap.FanVelocityX, CellCount);
	CopyIn(&fanVelocityY[0][0], snap.FanVelocityY, CellCount);

	size_t figures = snap.stickmen.size();
	if (figures >= 2)
	{
		size_t fighterRecords = std::min(figures - 2, (size_t)MaxFighters);
		std::copy_n(snap.stickmen.begin(), fighterRecords, fighters);
		player2 = snap.stickmen[figures - 2];
		player = snap.stickmen[figures - 1];
	}
	// The live-fighter count follows the restored records.
	int spawnedFighters = 0;
	for (const playerst &fighter : fighters)
		if (fighter.spawned)
			spawnedFighters++;
	fighterCount = (uint8_t)spawnedFighters;

	signs = snap.signs;
}
