// The pixel stack of the flood fills (FloodParts, flood_prop, ApplyDecorationFill): a fixed
// array of one entry per pixel of the field, allocated when a fill starts and freed when it ends.
// A fill never grows it; filling it is reported as CoordStackOverflowException, which the fills
// catch themselves.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <vector>

#include "simulation/SimulationConfig.h"

class CoordStackOverflowException : public std::exception
{
public:
	const char *what() const noexcept override
	{
		return "Maximum number of entries in the coordinate stack was exceeded";
	}
};

class CoordStack
{
public:
	static constexpr int Capacity = ParticleCapacity;

	// Allocates the whole stack at once; throws std::bad_alloc when that fails.
	CoordStack() : entries(new Entry[Capacity]) {}

	int Size() const { return size; }
	bool Empty() const { return size == 0; }

	// Throws CoordStackOverflowException when the stack already holds Capacity entries.
	void Push(int x, int y)
	{
		if (size >= Capacity)
			throw CoordStackOverflowException();
		entries[size].x = (int16_t)x;
		entries[size].y = (int16_t)y;
		size++;
	}

	void Top(int &x, int &y) const
	{
		x = entries[size - 1].x;
		y = entries[size - 1].y;
	}

	void Pop() { size--; }

private:
	struct Entry
	{
		int16_t x, y;  // field pixels always fit
	};
	std::unique_ptr<Entry[]> entries;
	int size = 0;
};

// What a fill needs before it starts: a clear mark for every pixel of the field and an empty
// stack. False when there is not the memory for them; the fill then gives up.
inline bool AllocateFillScratch(std::vector<uint8_t> &marks, std::unique_ptr<CoordStack> &stack)
{
	try
	{
		marks.assign(ParticleCapacity, 0);
		stack.reset(new CoordStack());
	}
	catch (const std::bad_alloc &)
	{
		return false;
	}
	return true;
}
