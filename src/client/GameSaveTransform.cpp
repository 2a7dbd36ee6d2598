// Moving, rotating and mirroring a save in place before it is pasted. Items that no longer fit
// into the (at most field-sized) area are dropped: particles lose their type, signs their text.
#include "client/GameSave.h"

#include <algorithm>
#include <cmath>

#include "client/GameSaveMaps.h"
#include "common/Numeric.h"

namespace
{
// Coordinates far beyond the field are all equally outside; keeping them in this range lets
// every later step use plain int arithmetic.
constexpr float CoordinateLimit = 1.0e7f;

bool Finite(vector2d v)
{
	return std::isfinite(v.x) && std::isfinite(v.y);
}

// floor(v + 0.5), clamped into the coordinate range; NaN counts as 0.
int SnapClamped(float v)
{
	float snapped = std::floor(v + 0.5f);
	if (std::isnan(snapped))
		return 0;
	return (int)restrict_flt(snapped, -CoordinateLimit, CoordinateLimit);
}

// Snaps p to a pixel; false when p is not a usable position.
bool SnapToPixel(vector2d p, int &x, int &y)
{
	if (!Finite(p))
		return false;
	x = SnapClamped(p.x);
	y = SnapClamped(p.y);
	return true;
}

// Cell alignment for one axis: keeps cell maps in step with particles when a save is moved
// by amounts that are not whole cells.
int AlignmentOffset(float requested, float accumulated)
{
	accumulated = restrict_flt(accumulated, -CoordinateLimit, CoordinateLimit);
	if (std::isnan(accumulated))
		accumulated = 0;
	int remainder = (int)accumulated % 4;
	if (requested > 0 && (remainder == 3 || (accumulated < 0 && remainder == 0)))
		return 4;
	if (requested < 0 && (remainder == -3 || (accumulated > 0 && remainder == 0)))
		return -4;
	return 0;
}

struct CellMaps
{
	unsigned char **wallMap = nullptr;
	float **fanVelocityX = nullptr, **fanVelocityY = nullptr, **pressure = nullptr;
	float **velocityX = nullptr, **velocityY = nullptr, **ambientHeat = nullptr;

	CellMaps(int width, int height) { AllocateCellMaps(*this, width, height); }
	~CellMaps() { FreeCellMaps(*this); }
};
}

vector2d GameSave::Translate(vector2d translate)
{
	Expand();
	int minX = 0, minY = 0, maxX = 0, maxY = 0;
	auto widen = [&](float x, float y) {
		int nx, ny;
		if (!SnapToPixel(v2d_add(v2d_new(x, y), translate), nx, ny))
			return;
		minX = std::min(minX, nx);
		minY = std::min(minY, ny);
		maxX = std::max(maxX, nx);
		maxY = std::max(maxY, ny);
	};
	for (const sign &s : signs)
		widen((float)s.x, (float)s.y);
	int count = std::clamp(particlesCount, 0, ParticleCapacity);
	for (int i = 0; i < count; i++)
		if (particles[i].type)
			widen(particles[i].x, particles[i].y);

	int backX = minX < 0 ? -(int)std::floor(minX / 4.0f) : 0;
	int backY = minY < 0 ? -(int)std::floor(minY / 4.0f) : 0;
	int endX = maxX / 4 + 1, endY = maxY / 4 + 1;
	int frontX = endX > blockWidth ? endX - blockWidth : 0;
	int frontY = endY > blockHeight ? endY - blockHeight : 0;
	// Growing past the field is not possible; whatever then falls outside is dropped.
	if ((blockWidth + backX + frontX) * 4 > FieldWidth)
		backX = frontX = 0;
	if ((blockHeight + backY + frontY) * 4 > FieldHeight)
		backY = frontY = 0;

	vector2d offset = v2d_add(translate, v2d_new(4.0f * backX, 4.0f * backY));
	Transform(m2d_identity, offset, translate, (blockWidth + backX + frontX) * 4, (blockHeight + backY + frontY) * 4);
	return v2d_new(4.0f * (frontX - backX), 4.0f * (frontY - backY));
}

void GameSave::Transform(matrix2d transform, vector2d translate)
{
	Expand();
	vector2d corners[4] = {
		v2d_new(0, 0),
		v2d_new(4.0f * blockWidth - 1, 0),
		v2d_new(0, 4.0f * blockHeight - 1),
		v2d_new(4.0f * blockWidth - 1, 4.0f * blockHeight - 1),
	};
	int minX = 0, minY = 0, maxX = 0, maxY = 0;
	for (int k = 0; k < 4; k++)
	{
		vector2d c = m2d_multiply_v2d(transform, corners[k]);
		int x = SnapClamped(c.x), y = SnapClamped(c.y);
		if (!k || x < minX)
			minX = x;
		if (!k || y < minY)
			minY = y;
		if (!k || x > maxX)
			maxX = x;
		if (!k || y > maxY)
			maxY = y;
	}
	vector2d offset = v2d_sub(translate, v2d_new((float)minX, (float)minY));
	Transform(transform, offset, translate, maxX - minX + 1, maxY - minY + 1);
}

void GameSave::Transform(matrix2d transform, vector2d translate, vector2d translateReal, int newWidth, int newHeight)
{
	Expand();
	const int W = std::clamp(newWidth, 0, FieldWidth);
	const int H = std::clamp(newHeight, 0, FieldHeight);
	const int newBlockWidth = W / CellSize, newBlockHeight = H / CellSize;
	CellMaps maps(newBlockWidth, newBlockHeight);

	for (sign &s : signs)
	{
		vector2d position = v2d_add(m2d_multiply_v2d(transform, v2d_new((float)s.x, (float)s.y)), translate);
		int nx, ny;
		if (SnapToPixel(position, nx, ny) && nx >= 0 && nx < W && ny >= 0 && ny < H)
		{
			s.x = nx;
			s.y = ny;
		}
		else
		{
			// An empty sign is neither placed nor written.
			s.text = "";
		}
	}

	const int count = std::clamp(particlesCount, 0, ParticleCapacity);
	for (int i = 0; i < count; i++)
	{
		Particle &p = particles[i];
		if (!p.type)
			continue;
		vector2d position = v2d_add(m2d_multiply_v2d(transform, v2d_new(p.x, p.y)), translate);
		int nx, ny;
		if (SnapToPixel(position, nx, ny) && nx >= 0 && nx < W && ny >= 0 && ny < H)
		{
			p.x = (float)nx;
			p.y = (float)ny;
			vector2d velocity = m2d_multiply_v2d(transform, v2d_new(p.vx, p.vy));
			p.vx = velocity.x;
			p.vy = velocity.y;
		}
		else
		{
			p.type = 0;
		}
	}

	const int offsetX = AlignmentOffset(translateReal.x, accumulatedTranslation.x);
	const int offsetY = AlignmentOffset(translateReal.y, accumulatedTranslation.y);
	for (int y = 0; y < blockHeight; y++)
	{
		for (int x = 0; x < blockWidth; x++)
		{
			vector2d centre = v2d_new(4.0f * x + 1.6f + offsetX, 4.0f * y + 1.6f + offsetY);
			vector2d position = v2d_add(m2d_multiply_v2d(transform, centre), translate);
			if (!(position.x >= 0 && position.y >= 0))
				continue;
			float cellX = position.x / 4, cellY = position.y / 4;
			if (!(cellX < newBlockWidth && cellY < newBlockHeight))
				continue;
			int nx = (int)cellX, ny = (int)cellY;
			if (wallMap[y][x])
			{
				maps.wallMap[ny][nx] = wallMap[y][x];
				if (wallMap[y][x] == 5)
				{
					vector2d fan = m2d_multiply_v2d(transform, v2d_new(fanVelocityX[y][x], fanVelocityY[y][x]));
					maps.fanVelocityX[ny][nx] = fan.x;
					maps.fanVelocityY[ny][nx] = fan.y;
				}
			}
			// Air is carried along but not rotated.
			maps.pressure[ny][nx] = pressure[y][x];
			maps.velocityX[ny][nx] = velocityX[y][x];
			maps.velocityY[ny][nx] = velocityY[y][x];
			maps.ambientHeat[ny][nx] = ambientHeat[y][x];
		}
	}

	accumulatedTranslation = v2d_add(m2d_multiply_v2d(transform, accumulatedTranslation), translateReal);

	std::swap(wallMap, maps.wallMap);
	std::swap(fanVelocityX, maps.fanVelocityX);
	std::swap(fanVelocityY, maps.fanVelocityY);
	std::swap(pressure, maps.pressure);
	std::swap(velocityX, maps.velocityX);
	std::swap(velocityY, maps.velocityY);
	std::swap(ambientHeat, maps.ambientHeat);
	blockWidth = newBlockWidth;
	blockHeight = newBlockHeight;
}
