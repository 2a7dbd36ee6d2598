// A save from outside placed into a live world, as opening a file, a stamp, a download, a save
// state or content does: read from bytes, placed at an offset, the world's invariants checked,
// up to three frames (the gravity worker sometimes running), drawn, its signs laid out, the whole
// field saved and read back; and the thumbnail renderer on the same bytes.
//   input: 12 control bytes, then either a save file or (form bit set) a VSF1 version byte,
//   width byte and height byte followed by a raw BSON document, compressed here so that
//   mutations reach the reader. Control: byte 0 flags (bit 0 form, 1 apply the save's options,
//   2 place the air, 3 gravity worker, 4 settle fire in the thumbnail, 5 thumbnail decorations),
//   byte 1 frames (0..3), byte 2 the world's random seed, bytes 3..6 the offset (two signed 16-bit
//   values), byte 7 an extreme offset selector, bytes 8..11 the render modes.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSaveChecks.h"
#include "FuzzWorld.h"
#include "graphics/SaveRenderer.h"
#include "graphics/VideoBuffer.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"

namespace
{
constexpr size_t ControlBytes = 12;
constexpr int MaxFrames = 3;

// The placement offset: near the field, or now and then one near the int limits.
int Offset(const uint8_t *at, int selector)
{
	static const int extremes[] = {INT_MIN, INT_MIN + 1, -1000000, 1000000, INT_MAX - 2, INT_MAX};
	if (selector % 16 == 15)
		return extremes[(selector / 16) % 6];
	return (int16_t)(uint16_t)(at[0] | (at[1] << 8)) % 800;
}

// The options a loader applies from the save, within the ranges the options screen offers.
void ApplyOptions(Simulation &sim, const GameSave &save)
{
	if (save.gravityMode >= 0 && save.gravityMode <= 2)
		sim.gravityMode = save.gravityMode;
	if (save.airMode >= 0 && save.airMode <= 4)
		sim.air->airMode = save.airMode;
	if (save.edgeMode >= 0 && save.edgeMode <= 2)
		sim.SetEdgeMode(save.edgeMode);
	sim.legacyEnable = save.legacyEnable;
	sim.waterEqualisation = save.waterEEnabled;
	sim.aheatEnable = save.aheat_enable;
	sim.paused = save.paused;
}

int LiveParticles(const Simulation &sim)
{
	int n = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		n += sim.parts[i].type != 0;
	return n;
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	// The readers and the image code explain refusals on the standard streams.
	if (!std::freopen("/dev/null", "w", stdout))
		return 0;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < ControlBytes)
		return 0;
	const uint8_t flags = data[0];
	const uint8_t *saveBytes = data + ControlBytes;
	const size_t saveSize = size - ControlBytes;

	std::vector<char> file;
	if (flags & 1)
	{
		if (saveSize < 3)
			return 0;
		const char head[8] = {'V', 'S', 'F', '1', (char)saveBytes[0], 4, (char)saveBytes[1], (char)saveBytes[2]};
		file = CompressedSaveFile(head, saveBytes + 3, saveSize - 3);
	}
	else
		file.assign(saveBytes, saveBytes + saveSize);
	if (file.empty())
		return 0;

	std::unique_ptr<GameSave> save;
	try
	{
		save.reset(new GameSave(file));
	}
	catch (const ParseException &)
	{
		return 0;
	}

	FreshWorld world;
	Simulation &sim = *world;
	sim.rng.Seed(data[2]);
	if (flags & 2)
		ApplyOptions(sim, *save);
	const int x = Offset(data + 3, data[7]), y = Offset(data + 5, data[7] / 3);
	if (sim.Load(x, y, save.get(), flags & 4) != 0)
		abort();
	CheckInvariants(sim, "after placing at", 0);

	const bool gravity = flags & 8;
	if (gravity && !sim.grav->start_grav_async())
		abort();
	const int frames = data[1] % (MaxFrames + 1);
	for (int f = 1; f <= frames; f++)
		Frame(sim, f);
	if (gravity)
		sim.grav->stop_grav_async();

	FuzzedDataProvider modes(data + 8, 4);
	Render(sim, modes);
	for (sign &s : sim.signs)
	{
		int x0, y0, w, h;
		s.pos(s.getText(&sim), x0, y0, w, h);
	}

	// The whole field as a save state: written, read back with every particle that was kept.
	std::unique_ptr<GameSave> state(sim.Save(true));
	if (!state)
		abort();
	std::vector<char> written = state->Serialise();
	if (written.empty())
	{
		fprintf(stderr, "the field could not be written\n");
		abort();
	}
	try
	{
		GameSave back(written.data(), (int)written.size());
		if (CountParticles(back) != CountParticles(*state) || CountParticles(*state) > LiveParticles(sim))
		{
			fprintf(stderr, "the field read back with %d of %d particles\n", CountParticles(back), CountParticles(*state));
			abort();
		}
	}
	catch (const ParseException &e)
	{
		fprintf(stderr, "the field could not be read back: %s\n", e.what());
		abort();
	}

	std::unique_ptr<VideoBuffer> thumbnail(
	    SaveRenderer::Ref().Render(reinterpret_cast<unsigned char *>(file.data()), (int)file.size(), flags & 32, flags & 16));
	// The save's own area in pixels; an area of no cells gives an empty picture.
	if (!thumbnail || thumbnail->width != std::min(save->blockWidth, CellColumns) * CellSize ||
	    thumbnail->height != std::min(save->blockHeight, CellRows) * CellSize)
		abort();
	return 0;
}
