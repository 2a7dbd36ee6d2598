// Newtonian gravity on the 153 x 96 cell grid.
//
// Mass is deposited into the main-thread mass grid during a frame (by tools and by elements
// that make gravity). A worker thread turns every change of mass since its last step into a
// change of the field (x and y) and of the potential; the cost of a step is one pass over all
// 14688 cells per changed cell, so the work runs beside the simulation and a frame never waits
// for it: a frame that finds the worker busy keeps the previous field.
//
// Threading. The simulation thread owns the main-thread grids and the mask; the worker owns
// the worker grids and its own copy of the mask. They meet only inside gravity_update_async,
// under `mutex`: when the worker has published a step (`ready`), the main thread copies the
// field and potential out, swaps the two mass grids (the frame's deposits go to the worker),
// refreshes the worker's mask copy, clears `ready` and wakes the worker. The worker waits
// while its result is untaken and it is not told to stop, so no wake-up can be lost, and it
// polls a stop flag between changed cells, so stopping never waits for a whole long step.
// The main thread may rewrite its mask (gravity_mask, Clear) at any time: the worker never
// reads it.
//
// Walls: regions enclosed by GRAVITY WALL cells are masked; their mass is removed before a
// step and the field read there is zero.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "simulation/SimulationConfig.h"

class Gravity
{
public:
	// Worker grids. Only the worker touches them while it runs; the main thread reads the
	// field and potential during an exchange and swaps the mass grid then.
	float (*th_ogravmap)[CellColumns];  // mass as of the last worker step
	float (*th_gravmap)[CellColumns];   // mass being processed
	float (*th_gravx)[CellColumns];
	float (*th_gravy)[CellColumns];
	float (*th_gravp)[CellColumns];

	int changed;  // the worker has a result (set by every step)

	std::thread worker;
	std::mutex mutex;
	std::condition_variable wake;
	int ready;  // a step is published and waits for the main thread; guarded by mutex
	int done;   // the worker must end; guarded by mutex

	// 0xFFFFFFFF where gravity acts, 0 inside regions enclosed by GRAVITY WALL cells.
	unsigned (*gravMask)[CellColumns];

	// Main-thread grids. The world keeps pointers to them and re-reads them after every
	// exchange, because the mass grid is swapped with the worker's.
	float (*gravmap)[CellColumns];  // mass deposited this frame
	float (*gravp)[CellColumns];    // potential
	float (*gravy)[CellColumns];    // field y
	float (*gravx)[CellColumns];    // field x

	const uint8_t (*bmap)[CellColumns];  // the world's wallMap
	int enabled;  // the worker is running

	Gravity();
	~Gravity();
	Gravity(const Gravity &) = delete;
	Gravity &operator=(const Gravity &) = delete;

	// Zeroes the main-thread grids and unmasks every cell (until the next gravity_mask).
	void Clear();
	// Starts the worker (restarting it if it runs) and zeroes the main-thread grids. Returns
	// false, with gravity left off, when the thread cannot be created.
	bool start_grav_async();
	// Stops and joins the worker if it runs; always zeroes the main-thread grids.
	void stop_grav_async();
	// The once-per-running-frame exchange with the worker.
	void gravity_update_async();
	// Recomputes the mask from the wall map.
	void gravity_mask();
	// One worker step on the worker grids: masked mass is removed, then every cell whose mass
	// changed since the last step adds its pull to all other cells. The worker thread runs
	// it; with no worker running, a caller may run it directly (benchmarks do), and the step
	// then uses the mask as of the last Clear or gravity_mask.
	void update_grav();

	// Resamples an sw x sh grid (row-major) into rw x rh.
	static void bilinear_interpolation(const float *src, float *dst, int sw, int sh, int rw, int rh);

private:
	unsigned (*workerMask)[CellColumns];  // the worker's copy of gravMask
	std::atomic<bool> stopRequested;      // polled by a running step between changed cells

	// Distances per cell offset, indexed [dy + CellRows - 1][dx + CellColumns - 1], dx and dy
	// being target minus source: r * r and powf(r, 3), r = sqrtf(dx * dx + dy * dy).
	float (*distanceSquared)[2 * CellColumns - 1];
	float (*distanceCubed)[2 * CellColumns - 1];

	void WorkerLoop();
	void ZeroMainGrids();
	void SyncIdleWorkerMask();
};
