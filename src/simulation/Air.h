// Air: pressure, velocity and ambient heat on the 153 x 96 cell grid under the particles.
//
// The frame step calls update_air once per running frame and update_airh as well while ambient
// heat is on; particles, tools and fans read and write the current grids in between. Each grid
// has a next-step twin that a step fills completely and then copies back: the world keeps plain
// pointers to the current grids for its whole life, so they are never swapped. Only the
// simulation thread touches an Air.
#pragma once

#include <cstdint>

#include "simulation/SimulationConfig.h"

class Simulation;

class Air
{
public:
	Simulation &sim;
	int airMode;           // 0 normal, 1 pressure off, 2 velocity off, 3 air off, 4 no update
	float ambientAirTemp;  // kelvin that empty air returns to

	// The world's cell maps, set by the Simulation constructor.
	const uint8_t (*wallMap)[CellColumns];
	const uint8_t (*wallPowerMap)[CellColumns];
	const float (*fanVelocityX)[CellColumns];
	const float (*fanVelocityY)[CellColumns];

	// Current grids, each followed by its next-step grid, indexed [cell y][cell x]. Callers
	// use only the current ones; the next-step grids hold nothing between steps.
	float velocityX[CellRows][CellColumns];
	float nextVelocityX[CellRows][CellColumns];
	float velocityY[CellRows][CellColumns];
	float nextVelocityY[CellRows][CellColumns];
	float pressure[CellRows][CellColumns];
	float nextPressure[CellRows][CellColumns];
	float ambientHeat[CellRows][CellColumns];  // kelvin
	float nextAmbientHeat[CellRows][CellColumns];

	// Non-zero where air may not flow. Rebuilt from the walls every running frame.
	uint8_t blockAir[CellRows][CellColumns];
	// Bit 8 (value 8) blocks heat; the low three bits count insulating particles seen in the
	// cell this frame, and the count stops once it reaches 8.
	uint8_t blockAirH[CellRows][CellColumns];

	// 3 x 3 normalised Gaussian, row-major: index (dy + 1) * 3 + (dx + 1).
	float kernel[9];

	explicit Air(Simulation &sim);
	Air(const Air &) = delete;
	Air &operator=(const Air &) = delete;

	void make_kernel();
	// One step of velocity and pressure (does nothing in air mode 4).
	void update_air();
	// One step of ambient heat; also lets hot air rise under vertical gravity.
	void update_airh();
	// Zeroes the current pressure and velocity grids.
	void Clear();
	// Sets every current ambient-heat cell to ambientAirTemp.
	void ClearAirH();
	// Negates the current pressure and velocity grids.
	void Invert();
	// Adds the particles' contributions (TTAN, insulators) to the blocking maps.
	void RecalculateBlockAirMaps();

	// Width of the steps' scratch rows: a spare column on the left, room for whole groups of
	// four cells on the right.
	static constexpr int PaddedColumns = 160;
	using PaddedGrid = float[CellRows][PaddedColumns];
	using LendMask = int32_t[CellRows + 1][PaddedColumns];

private:
	// Scratch of the steps, kept here so that a step allocates nothing.
	PaddedGrid padded[4];  // copies of the grids a step sums over
	PaddedGrid sums[3];    // the 3 x 3 kernel sums of every cell
	float risenVelocityY[CellRows][CellColumns];  // velocity y after hot air has risen
	LendMask lends;  // which cells lend their own values to the sums
	int blockedBefore[CellRows + 1][CellColumns + 1];  // prefix counts of blocking cells
};
