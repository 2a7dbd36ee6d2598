// A quick survey for element rules that react to only a few neighbour types: which of the
// eight pixels around (x, y) hold one of them, read at once from pmap. Most particles of such an
// element touch none, and their rule can then end without walking its neighbours one by one; the
// others visit only the pixels found, in the order of a full walk (column by column, x offset
// outer and y offset inner), so they make the same draws in the same order.
#pragma once

#include <cstdint>

#include "simulation/SimulationConfig.h"

// The offsets of neighbour k in that order: bit k of a NeighbourTypeSet::Around mask.
constexpr int NeighbourDX[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int NeighbourDY[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

template <int... Types>
struct NeighbourTypeSet
{
	struct Table
	{
		uint8_t member[ElementSlots] = {};
		constexpr Table()
		{
			for (int t : {Types...})
				member[t] = 1;
		}
	};
	static constexpr Table table{};

	// Whether any neighbour holds one of the types. (x, y) lies inside the live area, so all
	// eight neighbours are in the field.
	static bool AnyAround(const int (*pmap)[FieldWidth], int x, int y)
	{
		const int *above = pmap[y - 1], *row = pmap[y], *below = pmap[y + 1];
		const uint8_t *m = table.member;
		return m[TYP(above[x - 1])] | m[TYP(above[x])] | m[TYP(above[x + 1])] | m[TYP(row[x - 1])] |
		       m[TYP(row[x + 1])] | m[TYP(below[x - 1])] | m[TYP(below[x])] | m[TYP(below[x + 1])];
	}

	// Bit k is set when neighbour k holds one of the types. (x, y) lies inside the live area, so
	// all eight neighbours are in the field.
	static unsigned Around(const int (*pmap)[FieldWidth], int x, int y)
	{
		const int *above = pmap[y - 1], *row = pmap[y], *below = pmap[y + 1];
		const uint8_t *m = table.member;
		return m[TYP(above[x - 1])] | m[TYP(row[x - 1])] << 1 | m[TYP(below[x - 1])] << 2 | m[TYP(above[x])] << 3 |
		       m[TYP(below[x])] << 4 | m[TYP(above[x + 1])] << 5 | m[TYP(row[x + 1])] << 6 | m[TYP(below[x + 1])] << 7;
	}

	// Calls react(entry, rx, ry) for the neighbours holding one of the types, in the order of a
	// full walk, each entry read as it is when its turn comes; stops with 1 once react says the
	// particle is gone, else gives 0. The rule may change its own particle and the neighbour
	// visited: the pixels still ahead then read as they did when the walk began.
	template <typename React>
	static int Visit(const int (*pmap)[FieldWidth], int x, int y, React react)
	{
		for (unsigned around = Around(pmap, x, y); around; around &= around - 1)
		{
			const int k = __builtin_ctz(around);
			const int rx = NeighbourDX[k], ry = NeighbourDY[k];
			const int r = pmap[y + ry][x + rx];
			if (r && react(r, rx, ry))
				return 1;
		}
		return 0;
	}
};
