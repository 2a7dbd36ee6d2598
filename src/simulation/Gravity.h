// Newtonian gravity: a worker thread recomputes the field from the mass grid while the world
// runs its frame; the two exchange grids once per running frame in gravity_update_async.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "simulation/SimulationConfig.h"

class Gravity
{
public:
	// Main-thread grids; the world keeps pointers to them and re-reads them after each exchange.
	float (*gravmap)[CellColumns];   // mass deposited this frame
	float (*gravp)[CellColumns];     // potential
	float (*gravy)[CellColumns];     // field y
	float (*gravx)[CellColumns];     // field x
	unsigned (*gravmask)[CellColumns];  // 0xFFFFFFFF where gravity acts, 0 where masked

	const uint8_t (*bmap)[CellColumns] = nullptr;  // the world's wallMap
	int enabled;  // the worker is running

	Gravity();
	~Gravity();
	Gravity(const Gravity &) = delete;
	Gravity &operator=(const Gravity &) = delete;

	void Clear();
	void start_grav_async();
	void stop_grav_async();
	void gravity_update_async();
	void gravity_mask();
	static void bilinear_interpolation(const float *src, float *dst, int sw, int sh, int rw, int rh);
};
