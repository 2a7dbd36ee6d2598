// Allocation of the save's cell maps: one block per map holding the row pointers and then the
// zeroed cells, so that map[y][x] indexing works and one delete[] releases it.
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
