// ETRD, element 50: its property record and helpers.
#include "simulation/elements/ETRD.h"

#include <algorithm>

#include "simulation/ElementCommon.h"

Element_ETRD::Element_ETRD()
{
	Identifier = "DEFAULT_PT_ETRD";
	Name = "ETRD";
	Colour = 0x404040;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_ETRD];
	HeatConduct = 251;
	Description = "Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)";

	Properties = Solid | Conductor | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	initDeltaPos();
}

bool compareFunc(const ETRD_deltaWithLength &a, const ETRD_deltaWithLength &b)
{
	return a.length < b.length;
}

namespace
{
constexpr int SearchRadius = 12;

std::vector<ETRD_deltaWithLength> BuildDeltaPos()
{
	std::vector<ETRD_deltaWithLength> offsets;
	for (int dy = -SearchRadius; dy <= SearchRadius; dy++)
		for (int dx = -SearchRadius; dx <= SearchRadius; dx++)
		{
			int length = std::abs(dx) + std::abs(dy);
			if (length <= SearchRadius)
				offsets.push_back({dx, dy, length});
		}
	// Stable, so offsets of one length keep the row-by-row order they were made in.
	std::stable_sort(offsets.begin(), offsets.end(), compareFunc);
	return offsets;
}

// Farther than any two pixels of the field can be apart.
constexpr int NoDistance = 996;
}

const std::vector<ETRD_deltaWithLength> &Element_ETRD::deltaPos()
{
	// Built on first use under the language's once-only guard, then only read.
	static const std::vector<ETRD_deltaWithLength> offsets = BuildDeltaPos();
	return offsets;
}

void Element_ETRD::initDeltaPos()
{
	deltaPos();
}

int Element_ETRD::nearestSparkablePart(Simulation *sim, int targetId)
{
	if (!sim->elementCount[PT_ETRD])
		return -1;
	if (sim->etrdCountValid && sim->etrdLife0Count <= 0)
		return -1;

	Particle *parts = sim->parts;
	const int tx = (int)parts[targetId].x, ty = (int)parts[targetId].y;
	int foundDistance = NoDistance;
	int foundI = -1;

	// The scan of every slot; it also counts the ETRD ready to spark when the count is stale.
	auto scan = [&](bool count) {
		int life0Count = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
		{
			if (parts[i].type != PT_ETRD || parts[i].life != 0)
				continue;
			life0Count++;
			int d = std::abs((int)(parts[i].x - tx)) + std::abs((int)(parts[i].y - ty));
			if (d < foundDistance && i != targetId)
			{
				foundDistance = d;
				foundI = i;
			}
		}
		if (count)
		{
			sim->etrdLife0Count = life0Count;
			sim->etrdCountValid = true;
		}
	};

	if (!sim->etrdCountValid)
	{
		scan(true);
		return foundI;
	}

	const std::vector<ETRD_deltaWithLength> &offsets = deltaPos();
	// Walking the offsets pays only when there are many more particles than offsets.
	if (sim->lastActiveIndex > (int)(2 * offsets.size()))
	{
		for (const ETRD_deltaWithLength &delta : offsets)
		{
			if (delta.length > foundDistance)
				break;
			int px = tx + delta.dx, py = ty + delta.dy;
			if (px < 0 || px >= FieldWidth || py < 0 || py >= FieldHeight)
				continue;
			int r = sim->pmap[py][px];
			if (TYP(r) == PT_ETRD && !parts[ID(r)].life && ID(r) != targetId && delta.length < foundDistance)
			{
				foundDistance = delta.length;
				foundI = ID(r);
			}
		}
	}
	if (foundI < 0)
		scan(false);
	return foundI;
}
