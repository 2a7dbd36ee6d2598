// One step of the undo history: a plain copy of everything a user's drawing can change (air,
// particles, gravity, walls and fans, the portal store, the wireless channels, the stick figures
// and the signs). Simulation::CreateSnapshot takes one and Simulation::Restore puts it back; the
// game screen keeps a bounded list of them and stores the author history in each.
#pragma once

#include <vector>

#include <json/json.h>

#include "simulation/Particle.h"
#include "simulation/Player.h"
#include "simulation/Sign.h"

class Snapshot
{
public:
	// The current air grids, 153 x 96 cells each, row-major.
	std::vector<float> AirPressure;
	std::vector<float> AirVelocityX;
	std::vector<float> AirVelocityY;
	std::vector<float> AmbientHeat;

	// Slots 0..lastActiveIndex as they were, free slots included.
	std::vector<Particle> Particles;

	// The main-thread gravity grids: field x, field y, potential and mass.
	std::vector<float> GravVelocityX;
	std::vector<float> GravVelocityY;
	std::vector<float> GravValue;
	std::vector<float> GravMap;

	std::vector<unsigned char> BlockMap;  // walls
	std::vector<unsigned char> ElecMap;   // wall power countdowns
	std::vector<float> FanVelocityX;
	std::vector<float> FanVelocityY;

	std::vector<Particle> PortalParticles;  // the whole portal store in memory order
	std::vector<int> WirelessData;          // the whole wireless table
	// The 100 fighter records, then the second stick figure, then the first.
	std::vector<playerst> stickmen;
	std::vector<sign> signs;

	// Newtonian gravity was running when the snapshot was taken; only then do the gravity grids
	// describe a field worth putting back.
	bool GravityEnabled = false;

	// The save-author history, filled and read by the game screen; null when taken.
	Json::Value Authors;

	Snapshot() {}
	virtual ~Snapshot() {}
};
