#include "simulation/Air.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/Numeric.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
constexpr uint8_t HeatBlocked = 8;  // bit of blockAirH that stops heat

inline float LimitAir(float v)
{
	if (v > MaxAir)
		return MaxAir;
	if (v < -MaxAir)
		return -MaxAir;
	return v;
}

// Groups of four cells, for the 3 x 3 sums. Each lane does exactly the float operations of
// the plain per-cell loop, in the same order, so the results are identical bit for bit.
typedef float Floats4 __attribute__((vector_size(16)));
typedef int32_t Ints4 __attribute__((vector_size(16)));

inline Floats4 Load4(const float *p)
{
	Floats4 v;
	memcpy(&v, p, sizeof(v));
	return v;
}

inline Ints4 LoadMask4(const int32_t *p)
{
	Ints4 v;
	memcpy(&v, p, sizeof(v));
	return v;
}

inline void Store4(float *p, Floats4 v)
{
	memcpy(p, &v, sizeof(v));
}

// Lanes of a where the mask is set, of b elsewhere.
inline Floats4 Select4(Ints4 mask, Floats4 a, Floats4 b)
{
	return (Floats4)(((Ints4)a & mask) | ((Ints4)b & ~mask));
}

// Column x of a grid lies at x + 1 of its padded copy; the spare columns hold 0.
void Pad(Air::PaddedGrid &dst, const float (*src)[CellColumns])
{
	for (int y = 0; y < CellRows; y++)
	{
		dst[y][0] = 0.0f;
		memcpy(&dst[y][1], src[y], sizeof(src[y]));
		std::fill(&dst[y][CellColumns + 1], &dst[y][Air::PaddedColumns], 0.0f);
	}
}

// The kernel-weighted sums over the 3 x 3 neighbourhood of every cell, for N grids at once.
// Each sum starts from 0 and adds the nine terms in kernel order (rows dy = -1..1, within
// each dx = -1..1). A neighbour outside columns 1..maxX or rows 1..maxY, or with one of
// `bits` set in `block`, lends the centre cell's value instead of its own. Sum n takes its
// neighbours at kernel position k from sources[n][k] and its centre values from centres[n].
template<int N>
void KernelSums(const float kernel[9], const uint8_t (*block)[CellColumns], uint8_t bits, int maxX, int maxY,
                const Air::PaddedGrid *const (&sources)[N][9], const Air::PaddedGrid *const (&centres)[N],
                Air::PaddedGrid *const (&out)[N], Air::LendMask &lends)
{
	Floats4 weights[9];
	for (int k = 0; k < 9; k++)
		weights[k] = Floats4{kernel[k], kernel[k], kernel[k], kernel[k]};

	// lends[y][x + 1]: all bits set where cell (x, y) lends its own value; rows outside
	// 1..maxY read the last row, which lends nothing.
	for (int y = 0; y <= CellRows; y++)
		for (int p = 0; p < Air::PaddedColumns; p++)
		{
			int x = p - 1;
			bool own = y >= 1 && y <= maxY && x >= 1 && x <= maxX && !(block[y][x] & bits);
			lends[y][p] = own ? -1 : 0;
		}

	for (int y = 0; y < CellRows; y++)
		for (int n = 0; n < N; n++)
		{
			const float *own[9];
			const int32_t *mask[9];
			for (int j = -1, k = 0; j <= 1; j++)
				for (int i = -1; i <= 1; i++, k++)
				{
					int ny = y + j;
					bool rowInside = ny >= 1 && ny <= maxY;
					// A row that lends nothing is read at the centre's row instead.
					own[k] = &(*sources[n][k])[rowInside ? ny : y][1 + i];
					mask[k] = &lends[rowInside ? ny : CellRows][1 + i];
				}
			const float *centre = &(*centres[n])[y][1];
			float *sum = &(*out[n])[y][0];
			for (int x = 0; x < CellColumns; x += 4)
			{
				Floats4 c = Load4(centre + x);
				Floats4 total = {0.0f, 0.0f, 0.0f, 0.0f};
#pragma GCC unroll 9
				for (int k = 0; k < 9; k++)
					total += Select4(LoadMask4(mask[k] + x), Load4(own[k] + x), c) * weights[k];
				Store4(sum + x, total);
			}
		}
}

// Bilinear weights of the four cells (i, j), (i+1, j), (i, j+1), (i+1, j+1) around a trace point.
struct Bilinear
{
	float w00, w10, w01, w11;
	Bilinear(float fx, float fy) :
		w00((1.0f - fx) * (1.0f - fy)), w10(fx * (1.0f - fy)), w01((1.0f - fx) * fy), w11(fx * fy)
	{
	}
	float Sample(float v00, float v10, float v01, float v11) const
	{
		return w00 * v00 + w10 * v10 + w01 * v01 + w11 * v11;
	}
};
}

Air::Air(Simulation &sim) :
	sim(sim),
	airMode(0),
	ambientAirTemp(295.15f),
	wallMap(nullptr),
	wallPowerMap(nullptr),
	fanVelocityX(nullptr),
	fanVelocityY(nullptr)
{
	make_kernel();
	// Temperatures start at 0 too; the world's clear_sim brings them to ambientAirTemp.
	memset(velocityX, 0, sizeof(velocityX));
	memset(nextVelocityX, 0, sizeof(nextVelocityX));
	memset(velocityY, 0, sizeof(velocityY));
	memset(nextVelocityY, 0, sizeof(nextVelocityY));
	memset(pressure, 0, sizeof(pressure));
	memset(nextPressure, 0, sizeof(nextPressure));
	memset(ambientHeat, 0, sizeof(ambientHeat));
	memset(nextAmbientHeat, 0, sizeof(nextAmbientHeat));
	memset(blockAir, 0, sizeof(blockAir));
	memset(blockAirH, 0, sizeof(blockAirH));
}

void Air::make_kernel()
{
	float sum = 0.0f;
	for (int j = -1; j <= 1; j++)
		for (int i = -1; i <= 1; i++)
		{
			float weight = expf(-2.0f * (float)(i * i + j * j));
			kernel[(j + 1) * 3 + (i + 1)] = weight;
			sum += weight;
		}
	for (float &weight : kernel)
		weight /= sum;
}

void Air::update_air()
{
	if (airMode == 4)
		return;

	float (*vx)[CellColumns] = velocityX;
	float (*vy)[CellColumns] = velocityY;
	float (*pv)[CellColumns] = pressure;
	constexpr int lastX = CellColumns - 1, lastY = CellRows - 1;

	// Damp the outer cells so that air leaving the field fades instead of reflecting.
	for (int y = 0; y < CellRows; y++)
	{
		pv[y][0] *= 0.8f;
		pv[y][1] *= 0.8f;
		pv[y][2] *= 0.8f;
		pv[y][lastX - 1] *= 0.8f;
		pv[y][lastX] *= 0.8f;
		for (float (*v)[CellColumns] : {vx, vy})
		{
			v[y][0] = v[y][1] * 0.9f;
			v[y][1] = v[y][2] * 0.9f;
			v[y][lastX - 1] = v[y][lastX - 2] * 0.9f;
			v[y][lastX] = v[y][lastX - 1] * 0.9f;
		}
	}
	for (int x = 0; x < CellColumns; x++)
	{
		pv[0][x] *= 0.8f;
		pv[1][x] *= 0.8f;
		pv[2][x] *= 0.8f;
		pv[lastY - 1][x] *= 0.8f;
		pv[lastY][x] *= 0.8f;
		for (float (*v)[CellColumns] : {vx, vy})
		{
			v[0][x] = v[1][x] * 0.9f;
			v[1][x] = v[2][x] * 0.9f;
			v[lastY - 1][x] = v[lastY - 2][x] * 0.9f;
			v[lastY][x] = v[lastY - 1][x] * 0.9f;
		}
	}

	// No flow into or out of a blocking cell.
	for (int y = 1; y < CellRows; y++)
		for (int x = 1; x < CellColumns; x++)
			if (blockAir[y][x])
			{
				vx[y][x] = 0.0f;
				vx[y][x - 1] = 0.0f;
				vy[y][x] = 0.0f;
				vy[y - 1][x] = 0.0f;
			}

	// Pressure builds where flow converges.
	for (int y = 1; y < CellRows; y++)
		for (int x = 1; x < CellColumns; x++)
			pv[y][x] = pv[y][x] * 0.9999f + 0.3f * ((vx[y][x - 1] - vx[y][x]) + (vy[y - 1][x] - vy[y][x]));

	// Air accelerates down the pressure gradient.
	for (int y = 0; y < lastY; y++)
		for (int x = 0; x < lastX; x++)
		{
			vx[y][x] = vx[y][x] * 0.999f + 0.4f * (pv[y][x] - pv[y][x + 1]);
			vy[y][x] = vy[y][x] * 0.999f + 0.4f * (pv[y][x] - pv[y + 1][x]);
			if (blockAir[y][x] || blockAir[y][x + 1])
				vx[y][x] = 0.0f;
			if (blockAir[y][x] || blockAir[y + 1][x])
				vy[y][x] = 0.0f;
		}

	// Smooth, then carry the velocity along itself. Every cell reads only the current grids
	// and writes only the next-step grids, so the visiting order does not matter here.
	// Blocked and outer neighbours lend the centre's own values to the sums.
	Pad(padded[0], vx);
	Pad(padded[1], vy);
	Pad(padded[2], pv);
	const PaddedGrid *const sources[3][9] = {
		{&padded[0], &padded[0], &padded[0], &padded[0], &padded[0], &padded[0], &padded[0], &padded[0], &padded[0]},
		{&padded[1], &padded[1], &padded[1], &padded[1], &padded[1], &padded[1], &padded[1], &padded[1], &padded[1]},
		{&padded[2], &padded[2], &padded[2], &padded[2], &padded[2], &padded[2], &padded[2], &padded[2], &padded[2]},
	};
	const PaddedGrid *const centres[3] = {&padded[0], &padded[1], &padded[2]};
	PaddedGrid *const out[3] = {&sums[0], &sums[1], &sums[2]};
	KernelSums<3>(kernel, blockAir, 0xFF, lastX - 1, lastY - 1, sources, centres, out, lends);

	// blockedBefore[y][x]: blocking cells in rows 0..y-1 and columns 0..x-1.
	for (int x = 0; x <= CellColumns; x++)
		blockedBefore[0][x] = 0;
	for (int y = 0; y < CellRows; y++)
	{
		int inRow = 0;
		blockedBefore[y + 1][0] = 0;
		for (int x = 0; x < CellColumns; x++)
		{
			inRow += blockAir[y][x] != 0;
			blockedBefore[y + 1][x + 1] = blockedBefore[y][x + 1] + inRow;
		}
	}
	auto BlockingCellsIn = [this](float left, float top, float right, float bottom) {
		int x0 = std::max((int)floorf(left), 0), y0 = std::max((int)floorf(top), 0);
		int x1 = std::min((int)ceilf(right), CellColumns - 1), y1 = std::min((int)ceilf(bottom), CellRows - 1);
		return blockedBefore[y1 + 1][x1 + 1] - blockedBefore[y0][x1 + 1] - blockedBefore[y1 + 1][x0] + blockedBefore[y0][x0];
	};

	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
		{
			float dx = sums[0][y][x], dy = sums[1][y][x], dp = sums[2][y][x];

			float tx = x - dx * 0.7f;
			float ty = y - dy * 0.7f;
			if ((dx * 0.7f > 1.0f || dy * 0.7f > 1.0f) && tx >= 2 && tx < lastX - 1 && ty >= 2 && ty < lastY - 1)
			{
				// A fast flow must not pull air through a wall: walk back along the trace and
				// stop just before the first blocking cell.
				float stepX, stepY;
				int stepCount;
				if (fabsf(dx) <= fabsf(dy))
				{
					stepX = -dx / fabsf(dy);
					stepY = dy < 0.0f ? 1.0f : -1.0f;
					stepCount = (int)fabsf(dy * 0.7f);
				}
				else
				{
					stepX = dx < 0.0f ? 1.0f : -1.0f;
					stepY = -dy / fabsf(dx);
					stepCount = (int)fabsf(dx * 0.7f);
				}
				float px = (float)x, py = (float)y;
				int step = 0;
				// Most traces cross no wall at all: skip the walk when the box around the trace
				// (with a cell to spare for rounding) holds no blocking cell.
				if (!BlockingCellsIn(std::min((float)x, tx) - 1.0f, std::min((float)y, ty) - 1.0f,
				                     std::max((float)x, tx) + 1.0f, std::max((float)y, ty) + 1.0f))
					step = stepCount;
				for (; step < stepCount; step++)
				{
					px += stepX;
					py += stepY;
					int cx = PixelCoordinate(px), cy = PixelCoordinate(py);
					if (cx >= 0 && cx < CellColumns && cy >= 0 && cy < CellRows && blockAir[cy][cx])
					{
						px -= stepX;
						py -= stepY;
						break;
					}
				}
				if (step < stepCount)
				{
					tx = px;
					ty = py;
				}
			}

			// Air values the console wrote (huge, infinite, NaN) must not make this undefined.
			int i = TruncateDefined(tx), j = TruncateDefined(ty);
			if (j >= 2 && j <= lastY - 2 && i >= 2 && i <= lastX - 2 && !blockAir[y][x])
			{
				Bilinear w(tx - i, ty - j);
				dx = dx * 0.7f + 0.3f * w.Sample(vx[j][i], vx[j][i + 1], vx[j + 1][i], vx[j + 1][i + 1]);
				dy = dy * 0.7f + 0.3f * w.Sample(vy[j][i], vy[j][i + 1], vy[j + 1][i], vy[j + 1][i + 1]);
			}

			if (wallMap && wallMap[y][x] == WL_FAN)
			{
				dx += fanVelocityX[y][x];
				dy += fanVelocityY[y][x];
			}

			if (airMode == 3)
			{
				nextPressure[y][x] = 0.0f;
				nextVelocityX[y][x] = 0.0f;
				nextVelocityY[y][x] = 0.0f;
				continue;
			}
			nextPressure[y][x] = airMode == 1 ? 0.0f : LimitAir(dp);
			nextVelocityX[y][x] = airMode == 2 ? 0.0f : LimitAir(dx);
			nextVelocityY[y][x] = airMode == 2 ? 0.0f : LimitAir(dy);
		}

	// Copy rather than swap: the world holds pointers to the current grids.
	memcpy(velocityX, nextVelocityX, sizeof(velocityX));
	memcpy(velocityY, nextVelocityY, sizeof(velocityY));
	memcpy(pressure, nextPressure, sizeof(pressure));
}

void Air::update_airh()
{
	float (*hv)[CellColumns] = ambientHeat;
	float (*vx)[CellColumns] = velocityX;
	float (*vy)[CellColumns] = velocityY;
	constexpr int lastX = CellColumns - 1, lastY = CellRows - 1;

	// The outer cells are held at the ambient temperature.
	for (int y = 0; y < CellRows; y++)
	{
		hv[y][0] = ambientAirTemp;
		hv[y][1] = ambientAirTemp;
		hv[y][lastX - 2] = ambientAirTemp;
		hv[y][lastX - 1] = ambientAirTemp;
		hv[y][lastX] = ambientAirTemp;
	}
	for (int x = 0; x < CellColumns; x++)
	{
		hv[0][x] = ambientAirTemp;
		hv[1][x] = ambientAirTemp;
		hv[lastY - 2][x] = ambientAirTemp;
		hv[lastY - 1][x] = ambientAirTemp;
		hv[lastY][x] = ambientAirTemp;
	}

	// Hot air rises under vertical gravity: a cell under a hotter one loses velocity y by the
	// difference over 5000. Cells are taken in rows top to bottom, each left to right, and
	// each cell's sums read the velocity y of the cells before it (the row above and the
	// left neighbour) as already risen, of the others as before.
	memcpy(risenVelocityY, velocityY, sizeof(risenVelocityY));
	if (sim.gravityMode == 0)
		for (int y = 1; y < CellRows; y++)
			for (int x = 0; x < CellColumns; x++)
			{
				float diff = hv[y - 1][x] - hv[y][x];
				if (diff > 0.0f && !(blockAirH[y - 1][x] & HeatBlocked))
					risenVelocityY[y][x] -= diff / 5000.0f;
			}

	Pad(padded[0], hv);
	Pad(padded[1], vx);
	Pad(padded[2], vy);
	Pad(padded[3], risenVelocityY);
	const PaddedGrid *const sources[3][9] = {
		{&padded[0], &padded[0], &padded[0], &padded[0], &padded[0], &padded[0], &padded[0], &padded[0], &padded[0]},
		{&padded[1], &padded[1], &padded[1], &padded[1], &padded[1], &padded[1], &padded[1], &padded[1], &padded[1]},
		{&padded[3], &padded[3], &padded[3], &padded[3], &padded[2], &padded[2], &padded[2], &padded[2], &padded[2]},
	};
	const PaddedGrid *const centres[3] = {&padded[0], &padded[1], &padded[2]};
	PaddedGrid *const out[3] = {&sums[0], &sums[1], &sums[2]};
	KernelSums<3>(kernel, blockAirH, HeatBlocked, lastX - 2, lastY - 2, sources, centres, out, lends);

	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
		{
			float dh = sums[0][y][x], dx = sums[1][y][x], dy = sums[2][y][x];

			float tx = x - dx * 0.7f;
			float ty = y - dy * 0.7f;
			int i = TruncateDefined(tx), j = TruncateDefined(ty);
			if (i >= 2 && i <= lastX - 3 && j >= 2 && j <= lastY - 3)
			{
				// An insulated sample cell lends the unscaled sum instead of its temperature.
				float sum = dh;
				auto heatAt = [&](int cx, int cy) { return (blockAirH[cy][cx] & HeatBlocked) ? sum : hv[cy][cx]; };
				Bilinear w(tx - i, ty - j);
				dh = dh * 0.7f + 0.3f * w.Sample(heatAt(i, j), heatAt(i + 1, j), heatAt(i, j + 1), heatAt(i + 1, j + 1));
			}

			nextAmbientHeat[y][x] = dh;
		}

	memcpy(velocityY, risenVelocityY, sizeof(velocityY));
	memcpy(ambientHeat, nextAmbientHeat, sizeof(ambientHeat));
}

void Air::Clear()
{
	memset(pressure, 0, sizeof(pressure));
	memset(velocityY, 0, sizeof(velocityY));
	memset(velocityX, 0, sizeof(velocityX));
}

void Air::ClearAirH()
{
	std::fill(&ambientHeat[0][0], &ambientHeat[0][0] + CellRows * CellColumns, ambientAirTemp);
}

void Air::Invert()
{
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
		{
			velocityX[y][x] = -velocityX[y][x];
			velocityY[y][x] = -velocityY[y][x];
			pressure[y][x] = -pressure[y][x];
		}
}

void Air::RecalculateBlockAirMaps()
{
	auto addInsulator = [this](int cx, int cy) {
		if (!(blockAirH[cy][cx] & HeatBlocked))
			blockAirH[cy][cx]++;
	};
	int last = std::min(sim.lastActiveIndex, ParticleCapacity - 1);
	for (int i = 0; i <= last; i++)
	{
		const Particle &part = sim.parts[i];
		int t = part.type;
		// Ids beyond the table cannot come from a valid world; they are left to the frame's
		// rebuild, which removes them.
		if (t <= 0 || t >= ElementSlots)
			continue;
		int x = PixelCoordinate(part.x), y = PixelCoordinate(part.y);
		if (x < 0 || x >= FieldWidth || y < 0 || y >= FieldHeight)
			continue;
		int cx = x / CellSize, cy = y / CellSize;
		if (t == PT_TTAN)
		{
			blockAir[cy][cx] = 1;
			blockAirH[cy][cx] = HeatBlocked;
		}
		else if (t == PT_HSWC && part.life != 10)
			addInsulator(cx, cy);
		else if (sim.rng() % 250 >= sim.elements[t].HeatConduct)
			addInsulator(cx, cy);
	}
}
