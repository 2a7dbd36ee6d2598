// Allocation of the save's cell maps: one block per map holding the row pointers and then the
// zeroed cells, so that map[y][x] indexing works and one delete[] releases it. The save and the
// transform's scratch copy hold the same seven maps and allocate and free them together.
#pragma once

#include <cstddef>
#include <cstring>

template<class T>
T **AllocateMap(int width, int height)
{
	size_t rowsBytes = sizeof(T *) * (size_t)height;
	size_t cellsBytes = sizeof(T) * (size_t)width * (size_t)height;
	char *block = new char[rowsBytes + cellsBytes];
	T **rows = reinterpret_cast<T **>(block);
	T *cells = reinterpret_cast<T *>(block + rowsBytes);
	memset(cells, 0, cellsBytes);
	for (int y = 0; y < height; y++)
		rows[y] = cells + (size_t)y * width;
	return rows;
}

template<class T>
void FreeMap(T **&map)
{
	delete[] reinterpret_cast<char *>(map);
	map = nullptr;
}

// Frees the seven cell maps of a save or of its scratch copy (maps not allocated are null).
template<class Maps>
void FreeCellMaps(Maps &maps)
{
	FreeMap(maps.wallMap);
	FreeMap(maps.fanVelocityX);
	FreeMap(maps.fanVelocityY);
	FreeMap(maps.pressure);
	FreeMap(maps.velocityX);
	FreeMap(maps.velocityY);
	FreeMap(maps.ambientHeat);
}

// Allocates the seven cell maps, zeroed; when one allocation fails those made are freed again
// before the failure is passed on.
template<class Maps>
void AllocateCellMaps(Maps &maps, int width, int height)
{
	try
	{
		maps.wallMap = AllocateMap<unsigned char>(width, height);
		maps.fanVelocityX = AllocateMap<float>(width, height);
		maps.fanVelocityY = AllocateMap<float>(width, height);
		maps.pressure = AllocateMap<float>(width, height);
		maps.velocityX = AllocateMap<float>(width, height);
		maps.velocityY = AllocateMap<float>(width, height);
		maps.ambientHeat = AllocateMap<float>(width, height);
	}
	catch (...)
	{
		FreeCellMaps(maps);
		throw;
	}
}
