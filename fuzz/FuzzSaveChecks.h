// Checks shared by the save harnesses: a save that was read must write, and what it writes
// must read back with the same particles. A failure aborts, so libFuzzer keeps the input.
// Also the file the body harnesses build around a raw body.
#pragma once

#include <algorithm>
#include <bzlib.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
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

// Reads a save (the arguments go to GameSave's constructor) and checks it; a save the reader
// refuses is a fine outcome.
template<class... Args>
void ReadAndCheck(Args &&...args)
{
	try
	{
		GameSave save(std::forward<Args>(args)...);
		CheckLoadedSave(save);
	}
	catch (const ParseException &)
	{
	}
}

// A save file around a raw body: the eight header bytes given, the body's size in the next four,
// then the body compressed here. Mutating compressed bytes rarely gets past bzip2's checksum, so
// this lets mutations reach the readers. Empty when bzip2 fails.
inline std::vector<char> CompressedSaveFile(const char (&head)[8], const uint8_t *data, size_t size)
{
	const char *body = reinterpret_cast<const char *>(data);
	unsigned bodySize = (unsigned)size;
	std::vector<char> file(12 + bodySize + bodySize / 100 + 1024);
	unsigned compressed = (unsigned)file.size() - 12;
	// Block size 1 keeps each run fast; the readers accept any block size.
	if (BZ2_bzBuffToBuffCompress(file.data() + 12, &compressed, const_cast<char *>(body), bodySize, 1, 0, 0) != BZ_OK)
		return {};
	file.resize(12 + compressed);
	const char sizeBytes[4] = {(char)(bodySize & 0xFF), (char)((bodySize >> 8) & 0xFF), (char)((bodySize >> 16) & 0xFF),
	                           (char)(bodySize >> 24)};
	std::copy(head, head + 8, file.begin());
	std::copy(sizeBytes, sizeBytes + 4, file.begin() + 8);
	return file;
}
