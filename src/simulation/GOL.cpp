// One generation of the Game of Life: all LIFE particles, of every one of the 24 life types,
// step together on the live area, whose neighbourhoods wrap around its edges.
#include "simulation/Simulation.h"

#include <climits>
#include <cstring>

namespace
{
constexpr int AreaLeft = LiveAreaMin, AreaRight = LiveAreaMaxX;
constexpr int AreaTop = LiveAreaMin, AreaBottom = LiveAreaMaxY;

inline int WrapX(int x)
{
	return x < AreaLeft ? AreaRight : (x > AreaRight ? AreaLeft : x);
}

inline int WrapY(int y)
{
	return y < AreaTop ? AreaBottom : (y > AreaBottom ? AreaTop : y);
}

// Rule codes per neighbour count: bit 0 survive, bit 1 birth. Column 9 is the number of states.
constexpr int SurviveBit = 1;
constexpr int BirthBit = 2;
constexpr int StatesColumn = 9;
}

void Simulation::SimulateGoL()
{
	golTimer = 0;

	// Counting: every live cell adds itself to the tallies of its 3 x 3 block, per life type.
	// Only the previous generation is counted, so every cell changes at once below.
	for (int y = AreaTop; y <= AreaBottom; y++)
	{
		for (int x = AreaLeft; x <= AreaRight; x++)
		{
			int r = pmap[y][x];
			if (!r)
			{
				gol[y][x] = 0;
				continue;
			}
			if (TYP(r) != PT_LIFE)
				continue;
			Particle &cell = parts[ID(r)];
			int type = cell.ctype;
			// The rule tables are indexed by the type, which a save or a tool may set to anything.
			if (type < 0 || type >= GOLTypeCount)
			{
				kill_part(ID(r));
				continue;
			}
			gol[y][x] = (uint8_t)(type + 1);
			if (cell.tmp != golRules[type + 1][StatesColumn] - 1)
			{
				// Dying states fade by one per generation (a tool may have left any tmp).
				if (cell.tmp != INT_MIN)
					cell.tmp--;
				continue;
			}
			const uint16_t key = (uint16_t)(type + 1);
			for (int dx = -1; dx <= 1; dx++)
			{
				int nx = WrapX(x + dx);
				for (int dy = -1; dy <= 1; dy++)
				{
					int ny = WrapY(y + dy);
					int nr = pmap[ny][nx];
					if (nr && TYP(nr) != PT_LIFE)
						continue;
					uint16_t *tally = golNeighbours[ny][nx];
					tally[0]++;
					for (int e = 1; e < 9; e++)
					{
						if (!tally[e])
						{
							tally[e] = (uint16_t)(key << 4 | 1);
							break;
						}
						if ((tally[e] >> 4) == key)
						{
							tally[e]++;
							break;
						}
					}
				}
			}
		}
	}

	// Rules: survival of live cells, births on empty pixels, removal of faded cells.
	for (int y = AreaTop; y <= AreaBottom; y++)
	{
		for (int x = AreaLeft; x <= AreaRight; x++)
		{
			int r = pmap[y][x];
			if (r && TYP(r) != PT_LIFE)
				continue;
			uint16_t *tally = golNeighbours[y][x];
			int n = tally[0];
			if (n > 0)
			{
				if (r)
				{
					Particle &cell = parts[ID(r)];
					int row = gol[y][x];
					// n counts the cell itself.
					if (!(golRules[row][n - 1] & SurviveBit) && cell.tmp == golRules[row][StatesColumn] - 1)
						cell.tmp--;
				}
				else if (tally[1] < 0xFF0)
				{
					// The majority needed is half the neighbours, rounded up; of the types that
					// have it and are born at this count, the lowest wins.
					int needed = (n + 1) / 2;
					int born = 0;
					for (int e = 1; e < 9; e++)
					{
						int key = tally[e] >> 4;
						int count = tally[e] & 0xF;
						if (key && count >= needed && (golRules[key][n] & BirthBit) && (!born || key < born))
							born = key;
					}
					if (born)
						create_part(-1, x, y, PT_LIFE, born - 1);
				}
				memset(tally, 0, sizeof(golNeighbours[0][0]));
			}
			r = pmap[y][x];
			if (r && TYP(r) == PT_LIFE && parts[ID(r)].tmp < 1)
				kill_part(ID(r));
		}
	}
}
