// Placeholders for operations whose rules are built later. Each one is replaced, and this
// file shrinks, as the part of the world it stands for is written.
#include "simulation/Simulation.h"

#include <cstring>

// Placeholder for the movement rules: every move is blocked until the can-move table is built.
void Simulation::init_can_move()
{
	memset(can_move, 0, sizeof(can_move));
}

// Placeholder for particle removal until the particle operations exist (the erase-all wall
// needs it): clears the particle's map entry and returns its slot to the free list, without
// the per-element bookkeeping (counts, stick figures, soap links) of the real operation.
void Simulation::kill_part(int i)
{
	if (i < 0 || i >= ParticleCapacity || !parts[i].type)
		return;
	int x = (int)(parts[i].x + 0.5f), y = (int)(parts[i].y + 0.5f);
	if (x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight)
	{
		if (ID(pmap[y][x]) == i)
			pmap[y][x] = 0;
		else if (ID(photons[y][x]) == i)
			photons[y][x] = 0;
	}
	parts[i].type = 0;
	parts[i].life = freeListHead;
	freeListHead = i;
}
