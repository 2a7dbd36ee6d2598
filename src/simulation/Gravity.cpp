#include "simulation/Gravity.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "simulation/WallType.h"

namespace
{
constexpr double GravitationalConstant = 0.6673;
constexpr int OffsetColumns = 2 * CellColumns - 1;  // dx from -152 to 152
constexpr int OffsetRows = 2 * CellRows - 1;        // dy from -95 to 95
constexpr size_t GridBytes = sizeof(float) * CellRows * CellColumns;
constexpr unsigned Unmasked = 0xFFFFFFFFu;

template<class T>
T (*NewGrid())[CellColumns]
{
	return new T[CellRows][CellColumns]();
}

// Clears a float to +0 where the mask word is 0, bit for bit.
inline void MaskFloat(float &value, unsigned mask)
{
	uint32_t bits;
	memcpy(&bits, &value, sizeof(bits));
	bits &= mask;
	memcpy(&value, &bits, sizeof(bits));
}

typedef double Doubles2 __attribute__((vector_size(16)));
typedef float Floats2 __attribute__((vector_size(8)));

inline Floats2 Load2(const float *p)
{
	Floats2 v;
	memcpy(&v, p, sizeof(v));
	return v;
}

inline void Store2(float *p, Floats2 v)
{
	memcpy(p, &v, sizeof(v));
}

inline Doubles2 ToDoubles(Floats2 v)
{
	return __builtin_convertvector(v, Doubles2);
}

inline Floats2 ToFloats(Doubles2 v)
{
	return __builtin_convertvector(v, Floats2);
}

void MaskGrid(float (*grid)[CellColumns], const unsigned (*mask)[CellColumns])
{
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			MaskFloat(grid[y][x], mask[y][x]);
}
}

Gravity::Gravity() :
	th_ogravmap(NewGrid<float>()),
	th_gravmap(NewGrid<float>()),
	th_gravx(NewGrid<float>()),
	th_gravy(NewGrid<float>()),
	th_gravp(NewGrid<float>()),
	changed(0),
	ready(0),
	done(0),
	gravMask(NewGrid<unsigned>()),
	gravmap(NewGrid<float>()),
	gravp(NewGrid<float>()),
	gravy(NewGrid<float>()),
	gravx(NewGrid<float>()),
	bmap(nullptr),
	enabled(0),
	workerMask(NewGrid<unsigned>()),
	stopRequested(false),
	distanceSquared(new float[OffsetRows][OffsetColumns]),
	distanceCubed(new float[OffsetRows][OffsetColumns])
{
	for (int dy = -(CellRows - 1); dy < CellRows; dy++)
		for (int dx = -(CellColumns - 1); dx < CellColumns; dx++)
		{
			float r = sqrtf((float)(dx * dx + dy * dy));
			// The zero offset is never used (a cell does not pull itself); keep it finite.
			if (dx == 0 && dy == 0)
				r = 1.0f;
			distanceSquared[dy + CellRows - 1][dx + CellColumns - 1] = r * r;
			distanceCubed[dy + CellRows - 1][dx + CellColumns - 1] = powf(r, 3.0f);
		}
}

Gravity::~Gravity()
{
	stop_grav_async();
	delete[] th_ogravmap;
	delete[] th_gravmap;
	delete[] th_gravx;
	delete[] th_gravy;
	delete[] th_gravp;
	delete[] gravMask;
	delete[] gravmap;
	delete[] gravp;
	delete[] gravy;
	delete[] gravx;
	delete[] workerMask;
	delete[] distanceSquared;
	delete[] distanceCubed;
}

void Gravity::ZeroMainGrids()
{
	memset(gravy, 0, GridBytes);
	memset(gravx, 0, GridBytes);
	memset(gravp, 0, GridBytes);
	memset(gravmap, 0, GridBytes);
}

void Gravity::Clear()
{
	ZeroMainGrids();
	std::fill(&gravMask[0][0], &gravMask[0][0] + CellRows * CellColumns, Unmasked);
	SyncIdleWorkerMask();
}

void Gravity::SyncIdleWorkerMask()
{
	// A running worker gets the mask at the next exchange instead.
	if (!enabled)
		memcpy(workerMask, gravMask, sizeof(unsigned) * CellRows * CellColumns);
}

bool Gravity::start_grav_async()
{
	if (enabled)
		stop_grav_async();
	ready = 0;
	done = 0;
	stopRequested.store(false);
	memcpy(workerMask, gravMask, sizeof(unsigned) * CellRows * CellColumns);
	try
	{
		worker = std::thread(&Gravity::WorkerLoop, this);
	}
	catch (const std::system_error &)
	{
		ZeroMainGrids();
		return false;
	}
	enabled = 1;
	ZeroMainGrids();
	return true;
}

void Gravity::stop_grav_async()
{
	if (enabled)
	{
		stopRequested.store(true);
		{
			std::lock_guard<std::mutex> lock(mutex);
			done = 1;
			wake.notify_one();
		}
		worker.join();
		enabled = 0;
	}
	ZeroMainGrids();
}

void Gravity::WorkerLoop()
{
	memset(th_ogravmap, 0, GridBytes);
	memset(th_gravmap, 0, GridBytes);
	memset(th_gravx, 0, GridBytes);
	memset(th_gravy, 0, GridBytes);
	memset(th_gravp, 0, GridBytes);

	std::unique_lock<std::mutex> lock(mutex);
	while (!done)
	{
		lock.unlock();
		update_grav();
		lock.lock();
		if (done)
			break;
		ready = 1;
		// Sleep until the main thread has taken the result or asks us to end; the predicate
		// makes a wake-up that came early or spuriously harmless.
		wake.wait(lock, [this] { return !ready || done; });
	}
}

void Gravity::update_grav()
{
	changed = 1;
	MaskGrid(th_gravmap, workerMask);

	// Sources in row-major order (row i, then column j); each changed source adds its pull
	// to every other cell, targets in row-major order. A target's sum therefore receives the
	// sources in row-major order, one float rounding per source, exactly as the plain double
	// loop over sources and then targets does; the distance tables only save recomputing
	// sqrtf and powf, which give the same floats.
	for (int i = 0; i < CellRows; i++)
		for (int j = 0; j < CellColumns; j++)
		{
			if (th_gravmap[i][j] == th_ogravmap[i][j])
				continue;
			if (stopRequested.load(std::memory_order_relaxed))
				return;
			double dm = (th_gravmap[i][j] - th_ogravmap[i][j]) * GravitationalConstant;
			for (int k = 0; k < CellRows; k++)
			{
				const float *cubed = distanceCubed[k - i + CellRows - 1] + (CellColumns - 1 - j);
				const float *squared = distanceSquared[k - i + CellRows - 1] + (CellColumns - 1 - j);
				float *fieldX = th_gravx[k];
				float *fieldY = th_gravy[k];
				float *potential = th_gravp[k];
				double dmdy = dm * (double)(i - k);
				// The source's own cell is computed with the rest of its row and then restored,
				// which keeps the inner loop free of branches.
				float selfX = fieldX[j], selfY = fieldY[j], selfP = potential[j];
				// Two targets at a time; each lane does the plain loop's double operations.
				const Doubles2 dm2 = {dm, dm}, dmdy2 = {dmdy, dmdy};
				int l = 0;
				for (; l + 1 < CellColumns; l += 2)
				{
					Doubles2 r3 = ToDoubles(Load2(cubed + l));
					Doubles2 r2 = ToDoubles(Load2(squared + l));
					Doubles2 dx = {(double)(j - l), (double)(j - l - 1)};
					Store2(fieldX + l, ToFloats(ToDoubles(Load2(fieldX + l)) + dm2 * dx / r3));
					Store2(fieldY + l, ToFloats(ToDoubles(Load2(fieldY + l)) + dmdy2 / r3));
					Store2(potential + l, ToFloats(ToDoubles(Load2(potential + l)) + dm2 / r2));
				}
				for (; l < CellColumns; l++)
				{
					double r3 = cubed[l];
					fieldX[l] = (float)(fieldX[l] + dm * (double)(j - l) / r3);
					fieldY[l] = (float)(fieldY[l] + dmdy / r3);
					potential[l] = (float)(potential[l] + dm / (double)squared[l]);
				}
				if (k == i)
				{
					fieldX[j] = selfX;
					fieldY[j] = selfY;
					potential[j] = selfP;
				}
			}
		}

	memcpy(th_ogravmap, th_gravmap, GridBytes);
}

void Gravity::gravity_update_async()
{
	if (!enabled)
		return;
	{
		std::lock_guard<std::mutex> lock(mutex);
		if (ready)
		{
			if (changed)
			{
				memcpy(gravy, th_gravy, GridBytes);
				memcpy(gravx, th_gravx, GridBytes);
				memcpy(gravp, th_gravp, GridBytes);
			}
			// The frame's deposits go to the worker; its processed grid comes back to be zeroed.
			std::swap(gravmap, th_gravmap);
			memcpy(workerMask, gravMask, sizeof(unsigned) * CellRows * CellColumns);
			ready = 0;
			wake.notify_one();
		}
	}
	MaskGrid(gravy, gravMask);
	MaskGrid(gravx, gravMask);
	// Deposits made while the worker was busy are dropped with the rest.
	memset(gravmap, 0, GridBytes);
}

void Gravity::gravity_mask()
{
	if (!gravMask)
		return;
	auto isGravityWall = [this](int x, int y) { return bmap && bmap[y][x] == WL_GRAV; };

	std::vector<uint8_t> checked(CellRows * CellColumns, 0);
	std::vector<int> region;
	std::vector<std::pair<int, int>> pending;
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			gravMask[y][x] = 0;

	// Regions are found column by column; each is filled by horizontal runs. A region is open
	// when any of its cells lies on the border of the grid: gravity acts there.
	for (int sx = 0; sx < CellColumns; sx++)
		for (int sy = 0; sy < CellRows; sy++)
		{
			if (isGravityWall(sx, sy) || checked[sy * CellColumns + sx])
				continue;
			region.clear();
			bool open = false;
			pending.assign(1, {sx, sy});
			while (!pending.empty())
			{
				auto [x, y] = pending.back();
				pending.pop_back();
				if (checked[y * CellColumns + x])
					continue;
				int x1 = x, x2 = x;
				while (x1 > 0 && !checked[y * CellColumns + x1 - 1] && !isGravityWall(x1 - 1, y))
					x1--;
				while (x2 < CellColumns - 1 && !checked[y * CellColumns + x2 + 1] && !isGravityWall(x2 + 1, y))
					x2++;
				for (int cx = x1; cx <= x2; cx++)
				{
					checked[y * CellColumns + cx] = 1;
					region.push_back(y * CellColumns + cx);
				}
				if (y == 0 || y == CellRows - 1 || x1 == 0 || x2 == CellColumns - 1)
					open = true;
				for (int ny : {y - 1, y + 1})
				{
					if (ny < 0 || ny >= CellRows)
						continue;
					for (int cx = x1; cx <= x2; cx++)
						if (!checked[ny * CellColumns + cx] && !isGravityWall(cx, ny))
							pending.push_back({cx, ny});
				}
			}
			if (open)
				for (int cell : region)
					gravMask[cell / CellColumns][cell % CellColumns] = Unmasked;
		}
	SyncIdleWorkerMask();
}

void Gravity::bilinear_interpolation(const float *src, float *dst, int sw, int sh, int rw, int rh)
{
	if (rw <= 0 || rh <= 0 || sw <= 0 || sh <= 0)
		return;
	for (int r = 0; r < rh; r++)
	{
		float fy = ((float)sh * r) / rh;
		int row0 = std::min((int)floorf(fy), sh - 1);
		int row1 = std::min((int)ceilf(fy), sh - 1);
		float ty = fy - floorf(fy);
		for (int c = 0; c < rw; c++)
		{
			float fx = ((float)sw * c) / rw;
			int col0 = std::min((int)floorf(fx), sw - 1);
			int col1 = std::min((int)ceilf(fx), sw - 1);
			float tx = fx - floorf(fx);
			dst[r * rw + c] = (1 - ty) * (tx * src[row0 * sw + col1] + (1 - tx) * src[row0 * sw + col0]) +
			                  ty * (tx * src[row1 * sw + col1] + (1 - tx) * src[row1 * sw + col0]);
		}
	}
}
