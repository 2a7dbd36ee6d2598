// A quick survey for element rules that react to only a few neighbour types: whether any of the
// eight pixels around (x, y) holds one of them, read at once from pmap. Most particles of such an
// element touch none, and their rule can then end without walking its neighbours one by one
// (and without the draws that walk makes only beside a reacting neighbour).
#pragma once

#include <cstdint>

#include "simulation/SimulationConfig.h"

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

	// (x, y) lies inside the live area, so all eight neighbours are in the field.
	static bool AnyAround(const int (*pmap)[FieldWidth], int x, int y)
	{
		const int *above = pmap[y - 1], *row = pmap[y], *below = pmap[y + 1];
		const uint8_t *m = table.member;
		return m[TYP(above[x - 1])] | m[TYP(above[x])] | m[TYP(above[x + 1])] | m[TYP(row[x - 1])] |
		       m[TYP(row[x + 1])] | m[TYP(below[x - 1])] | m[TYP(below[x])] | m[TYP(below[x + 1])];
	}
};
