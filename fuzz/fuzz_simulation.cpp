// Bytes into a world, the way a player, the property tool or a corrupt save could make one:
// world options, then a list of edits (particles of any id 0..511 placed by every creation
// mode, fields written raw, walls, air, tools, lines, fills, decorations, signs, snapshots and
// copied areas) mixed with up to eight frames, then one rendered frame. After every frame the
// world's invariants must hold; a break aborts, so libFuzzer keeps the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "FuzzWorld.h"
#include "client/GameSave.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Snapshot.h"

namespace
{
constexpr int MaxFrames = 8;
constexpr int MaxEdits = 48;

const int InterestingInts[] = {INT_MIN, INT_MIN + 1, -235008, -512, -256, -2, -1, 0, 1, 2, 3, 4, 7, 8, 9, 10, 11,
                               12, 16, 23, 24, 29, 30, 31, 32, 63, 64, 99, 100, 101, 127, 128, 185, 186, 255, 256,
                               300, 360, 400, 511, 512, 1000, 0x3FFF, 0xFFFF, 51200, 235007, 235008, 0x3FFFFFFF,
                               0x40000000, INT_MAX - 1, INT_MAX};
const float InterestingFloats[] = {0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 3.0f, 9999.0f, 10000.0f, -9999.0f,
                                   273.15f, 1e4f, -1e4f, 1e6f, -1e6f, 1e30f, -1e30f, FLT_MAX, -FLT_MAX,
                                   FLT_MIN, FLT_TRUE_MIN, 256.0f, -256.0f, 612.0f, 384.0f};

int FuzzInt(FuzzedDataProvider &in)
{
	switch (in.ConsumeIntegralInRange(0, 2))
	{
	case 0:
		return in.PickValueInArray(InterestingInts);
	case 1:
		return in.ConsumeIntegralInRange(-16, 600);
	default:
		return in.ConsumeIntegral<int32_t>();
	}
}

// Temperatures and the like: anything but NaN.
float FuzzFloat(FuzzedDataProvider &in)
{
	switch (in.ConsumeIntegralInRange(0, 2))
	{
	case 0:
		return in.PickValueInArray(InterestingFloats);
	case 1:
		return in.ConsumeFloatingPointInRange(-50.0f, 10050.0f);
	default:
	{
		float v = in.ConsumeFloatingPoint<float>();
		return std::isnan(v) ? 0.0f : v;
	}
	}
}

// Velocities: any float, infinite and NaN included; the frame step's conversions saturate.
float FuzzSpeed(FuzzedDataProvider &in)
{
	static const float speeds[] = {0.0f, -0.0f, 0.5f, -1.0f, 2.0f, 10.0f, -10.0f, 600.0f, 1e4f, -1e4f, 1e9f, -1e9f,
	                               1e12f, -1e12f, FLT_MAX, INFINITY, -INFINITY, NAN};
	switch (in.ConsumeIntegralInRange(0, 2))
	{
	case 0:
		return in.PickValueInArray(speeds);
	case 1:
		return in.ConsumeFloatingPointInRange(-1e9f, 1e9f);
	default:
		return in.ConsumeFloatingPoint<float>();
	}
}

int FuzzX(FuzzedDataProvider &in)
{
	return in.ConsumeIntegralInRange(-4, FieldWidth + 3);
}

int FuzzY(FuzzedDataProvider &in)
{
	return in.ConsumeIntegralInRange(-4, FieldHeight + 3);
}

int FuzzElement(FuzzedDataProvider &in)
{
	// Mostly real elements, sometimes any id a table could be indexed with.
	return in.ConsumeBool() ? in.ConsumeIntegralInRange(1, 185) : in.ConsumeIntegralInRange(0, ElementSlots - 1);
}

// The property tool's write: one field of the particle at a pixel (matter first, then energy),
// raw, with no map update. Types must name an enabled element, as the property window checks.
void WriteField(Simulation &sim, FuzzedDataProvider &in)
{
	const int x = in.ConsumeIntegralInRange(0, FieldWidth - 1), y = in.ConsumeIntegralInRange(0, FieldHeight - 1);
	int r = sim.pmap[y][x];
	if (!r)
		r = sim.photons[y][x];
	const int field = in.ConsumeIntegralInRange(0, 13);
	if (!r)
		return;
	Particle &p = sim.parts[ID(r)];
	switch (field)
	{
	case 0:
	{
		int t = in.ConsumeIntegralInRange(0, ElementSlots - 1);
		if (sim.elements[t].Enabled)
			p.type = t;
		break;
	}
	case 1: p.life = FuzzInt(in); break;
	case 2: p.ctype = FuzzInt(in); break;
	case 3: p.tmp = FuzzInt(in); break;
	case 4: p.tmp2 = FuzzInt(in); break;
	case 5: p.temp = FuzzFloat(in); break;
	case 6: p.vx = FuzzSpeed(in); break;
	case 7: p.vy = FuzzSpeed(in); break;
	case 8: p.flags = (uint32_t)FuzzInt(in); break;
	case 9: p.dcolour = (uint32_t)FuzzInt(in); break;
	case 10: p.pavg[0] = FuzzFloat(in); break;
	case 11: p.pavg[1] = FuzzFloat(in); break;
	// Positions mostly near the field, sometimes any float.
	case 12: p.x = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(-40.0f, 650.0f) : FuzzSpeed(in); break;
	default: p.y = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(-40.0f, 420.0f) : FuzzSpeed(in); break;
	}
}

void Place(Simulation &sim, FuzzedDataProvider &in)
{
	static const int modes[] = {-1, -2, -3};
	const int mode = in.PickValueInArray(modes);
	const int x = FuzzX(in), y = FuzzY(in), t = FuzzElement(in);
	const int v = in.ConsumeBool() ? -1 : FuzzInt(in);
	const int i = sim.create_part(mode, x, y, t, v);
	// Hostile fields straight after creation, as a corrupt save leaves them.
	const int writes = in.ConsumeIntegralInRange(0, 4);
	for (int k = 0; k < writes && i >= 0; k++)
	{
		Particle &p = sim.parts[i];
		switch (in.ConsumeIntegralInRange(0, 7))
		{
		case 0: p.life = FuzzInt(in); break;
		case 1: p.ctype = FuzzInt(in); break;
		case 2: p.tmp = FuzzInt(in); break;
		case 3: p.tmp2 = FuzzInt(in); break;
		case 4: p.temp = FuzzFloat(in); break;
		case 5: p.vx = FuzzSpeed(in); p.vy = FuzzSpeed(in); break;
		case 6: p.dcolour = (uint32_t)FuzzInt(in); break;
		default: p.flags = (uint32_t)FuzzInt(in); break;
		}
	}
}

void Edit(Simulation &sim, FuzzedDataProvider &in, std::unique_ptr<Snapshot> &snapshot)
{
	switch (in.ConsumeIntegralInRange(0, 13))
	{
	case 0:
	case 1:
		Place(sim, in);
		break;
	case 2:
		WriteField(sim, in);
		break;
	case 3:
	{
		// A brush of an element value: the id in the low 9 bits, a creation value above.
		const int x = FuzzX(in), y = FuzzY(in), rx = in.ConsumeIntegralInRange(0, 10), ry = in.ConsumeIntegralInRange(0, 10);
		const int c = FuzzElement(in) | (in.ConsumeIntegralInRange(0, 63) << PmapBits);
		sim.CreateParts(x, y, rx, ry, c, in.ConsumeIntegralInRange(-1, 3));
		break;
	}
	case 4:
	{
		const int x1 = FuzzX(in), y1 = FuzzY(in), x2 = FuzzX(in), y2 = FuzzY(in);
		sim.CreateLine(x1, y1, x2, y2, FuzzElement(in));
		break;
	}
	case 5:
	{
		const int x = FuzzX(in), y = FuzzY(in), c = FuzzElement(in), cm = in.ConsumeIntegralInRange(-1, 185);
		const int flags = in.ConsumeIntegralInRange(-1, 3);
		// Water equalisation walks a whole body of liquid for one particle in 200 each frame;
		// over a field-filling body that is minutes per input here, so such fills are left out.
		if (sim.waterEqualisation && sim.elements[c].Falldown == 2)
			break;
		sim.FloodParts(x, y, c, cm, flags);
		break;
	}
	case 6:
	{
		// A wall cell written as a save would, fans with their velocity.
		const int cx = in.ConsumeIntegralInRange(0, CellColumns - 1), cy = in.ConsumeIntegralInRange(0, CellRows - 1);
		const int wall = in.ConsumeIntegralInRange(0, WallTypeCount - 2);
		sim.wallMap[cy][cx] = (uint8_t)wall;
		sim.wallPowerMap[cy][cx] = in.ConsumeIntegral<uint8_t>();
		if (wall == WL_FAN)
		{
			sim.fanVelocityX[cy][cx] = in.ConsumeFloatingPointInRange(-256.0f, 256.0f);
			sim.fanVelocityY[cy][cx] = in.ConsumeFloatingPointInRange(-256.0f, 256.0f);
		}
		sim.gravWallChanged = true;
		break;
	}
	case 7:
	{
		const int x1 = FuzzX(in), y1 = FuzzY(in), x2 = FuzzX(in), y2 = FuzzY(in);
		const int wall = in.ConsumeIntegralInRange(0, WallTypeCount - 1);
		if (in.ConsumeBool())
			sim.CreateWallLine(x1, y1, x2, y2, in.ConsumeIntegralInRange(0, 12), in.ConsumeIntegralInRange(0, 12), wall);
		else
			sim.CreateWallBox(x1, y1, x2, y2, wall);
		break;
	}
	case 8:
	{
		// Air as tools and saves leave it: within the air's own limits.
		const int cx = in.ConsumeIntegralInRange(0, CellColumns - 1), cy = in.ConsumeIntegralInRange(0, CellRows - 1);
		sim.pressure[cy][cx] = in.ConsumeFloatingPointInRange(-256.0f, 256.0f);
		sim.velocityX[cy][cx] = in.ConsumeFloatingPointInRange(-256.0f, 256.0f);
		sim.velocityY[cy][cx] = in.ConsumeFloatingPointInRange(-256.0f, 256.0f);
		sim.ambientHeat[cy][cx] = in.ConsumeFloatingPointInRange(0.0f, 9999.0f);
		break;
	}
	case 9:
	{
		// A Newtonian field, as the gravity worker would hand over.
		const int cx = in.ConsumeIntegralInRange(0, CellColumns - 1), cy = in.ConsumeIntegralInRange(0, CellRows - 1);
		sim.gravX[cy][cx] = in.ConsumeFloatingPointInRange(-64.0f, 64.0f);
		sim.gravY[cy][cx] = in.ConsumeFloatingPointInRange(-64.0f, 64.0f);
		sim.gravPotential[cy][cx] = in.ConsumeFloatingPointInRange(-64.0f, 64.0f);
		break;
	}
	case 10:
	{
		const int x1 = FuzzX(in), y1 = FuzzY(in), x2 = FuzzX(in), y2 = FuzzY(in);
		sim.ToolBox(x1, y1, x2, y2, in.ConsumeIntegralInRange(0, 7), in.ConsumeFloatingPointInRange(0.0f, 10.0f));
		break;
	}
	case 11:
	{
		const int x = FuzzX(in), y = FuzzY(in);
		uint8_t rgba[4];
		for (uint8_t &c : rgba)
			c = in.ConsumeIntegral<uint8_t>();
		sim.ApplyDecoration(x, y, rgba[0], rgba[1], rgba[2], rgba[3], in.ConsumeIntegralInRange(0, 7));
		break;
	}
	case 12:
	{
		if (sim.signs.size() >= MaxSigns)
			break;
		const int x = FuzzX(in), y = FuzzY(in);
		const auto ju = (sign::Justification)in.ConsumeIntegralInRange(0, 3);
		sim.signs.emplace_back(in.ConsumeRandomLengthString(48), x, y, ju);
		break;
	}
	default:
	{
		// The undo history and the clipboard: a snapshot taken or put back, an area copied
		// and placed somewhere else.
		switch (in.ConsumeIntegralInRange(0, 2))
		{
		case 0:
			snapshot.reset(sim.CreateSnapshot());
			break;
		case 1:
			if (snapshot)
				sim.Restore(*snapshot);
			break;
		default:
		{
			const int x1 = FuzzX(in), y1 = FuzzY(in), x2 = FuzzX(in), y2 = FuzzY(in);
			const int px = FuzzX(in), py = FuzzY(in);
			std::unique_ptr<GameSave> area(sim.Save(x1, y1, x2, y2, true));
			if (area)
				sim.Load(px, py, area.get(), in.ConsumeBool());
			break;
		}
		}
		break;
	}
	}
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	FuzzedDataProvider in(data, size);
	const unsigned seed = in.ConsumeIntegral<uint16_t>();
	FreshWorld world;
	Simulation &sim = *world;
	sim.rng.Seed(seed);

	sim.SetEdgeMode(in.ConsumeIntegralInRange(0, 2));
	sim.gravityMode = in.ConsumeIntegralInRange(0, 2);
	sim.legacyEnable = in.ConsumeBool();
	sim.aheatEnable = in.ConsumeBool();
	sim.waterEqualisation = in.ConsumeBool();
	sim.sandEffect = in.ConsumeBool();
	sim.air->airMode = in.ConsumeIntegralInRange(0, 4);
	sim.air->ambientAirTemp = in.ConsumeFloatingPointInRange(0.0f, 9999.0f);
	if (in.ConsumeBool())
		sim.air->ClearAirH();

	std::unique_ptr<Snapshot> snapshot;
	const int totalFrames = in.ConsumeIntegralInRange(1, MaxFrames);
	int frames = 0;
	for (int edits = 0; edits < MaxEdits && in.remaining_bytes() > 0; edits++)
	{
		// A frame between edits now and then, so that hostile values meet running rules.
		if (frames < totalFrames && in.ConsumeIntegralInRange(0, 7) == 0)
			Frame(sim, ++frames);
		else
			Edit(sim, in, snapshot);
	}
	while (frames < totalFrames)
		Frame(sim, ++frames);
	Render(sim, in);
	return 0;
}
