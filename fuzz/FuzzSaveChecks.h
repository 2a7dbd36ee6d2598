// Checks shared by the save harnesses: a save that was read must write, and what it writes
// must read back with the same particles. A failure aborts, so libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "client/GameSave.h"

inline int CountParticles(const GameSave &save)
{
	int count = 0;
	for (int i = 0; i < save.particlesCount; i++)
		count += save.particles[i].type != 0;
	return count;
}

// Writes the save, reads it back and moves and turns the copy, checking that nothing is lost.
inline void CheckLoadedSave(GameSave &save)
{
	save.Expand();
	std::vector<char> written = save.Serialise();
	if (written.empty())
	{
		fprintf(stderr, "a save that was read could not be written\n");
		abort();
	}
	GameSave back(written.data(), (int)written.size());
	if (CountParticles(back) != CountParticles(save) || back.blockWidth != save.blockWidth || back.blockHeight != save.blockHeight)
	{
		fprintf(stderr, "written save reads back different: %d/%d particles\n", CountParticles(back), CountParticles(save));
		abort();
	}
	back.Translate(v2d_new(-7, 13));
	back.Transform(m2d_new(0, -1, 1, 0), v2d_new(0, 0));
	if (back.Serialise().empty())
	{
		fprintf(stderr, "a moved save could not be written\n");
		abort();
	}
}
