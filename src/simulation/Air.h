// Air: pressure, velocity and ambient heat on the 153 x 96 cell grid, stepped once per frame.
#pragma once

#include "simulation/SimulationConfig.h"

class Simulation;

class Air
{
public:
	Simulation &sim;
	int airMode;           // 0 normal, 1 pressure off, 2 velocity off, 3 air off, 4 no update
	float ambientAirTemp;  // kelvin that empty air returns to

	const uint8_t (*bmap)[CellColumns];     // the world's wallMap
	const uint8_t (*emap)[CellColumns];     // the world's wallPowerMap
	const float (*fvx)[CellColumns];        // the world's fanVelocityX
	const float (*fvy)[CellColumns];        // the world's fanVelocityY

	// Current grids and their next-step grids. The world keeps pointers to the current ones,
	// so steps copy the next grid back instead of swapping.
	float vx[CellRows][CellColumns], ovx[CellRows][CellColumns];
	float vy[CellRows][CellColumns], ovy[CellRows][CellColumns];
	float pv[CellRows][CellColumns], opv[CellRows][CellColumns];
	float hv[CellRows][CellColumns], ohv[CellRows][CellColumns];

	uint8_t bmap_blockair[CellRows][CellColumns];   // non-zero where air may not flow
	uint8_t bmap_blockairh[CellRows][CellColumns];  // bit 8 blocks heat; low bits count insulators
	float kernel[9];

	explicit Air(Simulation &sim);
	void make_kernel();
	void update_air();
	void update_airh();
	void Clear();
	void ClearAirH();
	void Invert();
	void RecalculateBlockAirMaps();
};
