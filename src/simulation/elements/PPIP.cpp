// PPIP, element 161: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/PPIP.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "simulation/ElementCommon.h"
#include "simulation/elements/PIPE.h"

// Registers powered pipe with PIPE's update and graphics hooks, so what is added here is the
// spreading of spark commands. flood_trigger maps the spark type to one high bit of tmp and sets
// it across the connected body, leaving the other bits alone. It raises ppip_changed when a pipe
// gains a bit and moves no particles itself.
Element_PPIP::Element_PPIP()
{
	Identifier = "DEFAULT_PT_PPIP";
	Name = "PPIP";
	Colour = 0x444466;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;

	AirLoss = 0.95f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_PPIP];
	HeatConduct = 0;
	Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";

	Properties = Solid | LifeCountdown;

	Update = &Element_PIPE::update;
	Graphics = &Element_PIPE::graphics;
}

namespace
{
// Room for one entry per slot of the world; a flood that would need more stops where it is.
constexpr size_t FloodStackCapacity = ParticleCapacity;

inline bool IsPPIP(const Simulation *sim, int x, int y)
{
	return TYP(sim->pmap[y][x]) == PT_PPIP;
}

// The command bit doubles as the flood's visited mark: a pipe that has it is not queued again,
// which lets the flood end.
inline bool Lacks(const Simulation *sim, int x, int y, unsigned bit)
{
	int r = sim->pmap[y][x];
	return TYP(r) == PT_PPIP && !((unsigned)sim->parts[ID(r)].tmp & bit);
}
}

void Element_PPIP::flood_trigger(Simulation *sim, int x, int y, int sparkType)
{
	unsigned bit;
	switch (sparkType)
	{
	case PT_PSCN:
		bit = 0x80000000u;
		break;
	case PT_NSCN:
		bit = 0x40000000u;
		break;
	case PT_INST:
		bit = 0x20000000u;
		break;
	default:
		return;
	}
	// The bounds tests come first because Lacks indexes pmap directly. A start pipe already
	// holding the bit ends the call at once.
	if (x < 0 || x >= FieldWidth || y < 0 || y >= FieldHeight || !Lacks(sim, x, y, bit))
		return;

	// Scanline flood over the connected PPIP, one row run at a time.
	std::vector<std::pair<uint16_t, uint16_t>> stack;
	stack.emplace_back((uint16_t)x, (uint16_t)y);
	while (!stack.empty())
	{
		x = stack.back().first;
		y = stack.back().second;
		stack.pop_back();
		int x1 = x, x2 = x;
		// The run is widened by type alone, so pipes already marked do not cut it short.
		while (x1 >= LiveAreaMin && IsPPIP(sim, x1 - 1, y))
			x1--;
		while (x2 <= LiveAreaMaxX && IsPPIP(sim, x2 + 1, y))
			x2++;
		for (int cx = x1; cx <= x2; cx++)
		{
			int r = sim->pmap[y][cx];
			if (TYP(r) != PT_PPIP)
				continue;
			Particle &pipe = sim->parts[ID(r)];
			if (!((unsigned)pipe.tmp & bit))
			{
				pipe.tmp = (int)((unsigned)pipe.tmp | bit);
				sim->ppip_changed = 1;
			}
		}
		for (int side = -1; side <= 1; side += 2)
		{
			int ny = y + side;
			if (side < 0 ? y <= LiveAreaMin : y >= LiveAreaMaxY)
				continue;
			// Reaching one pixel past both ends joins diagonal neighbours too: a run from 10 to 12
			// checks 9 to 13 in the rows above and below.
			for (int cx = x1 - 1; cx <= x2 + 1; cx++)
			{
				if (!Lacks(sim, cx, ny, bit))
					continue;
				if (stack.size() >= FloodStackCapacity)
					return;
				stack.emplace_back((uint16_t)cx, (uint16_t)ny);
			}
		}
	}
}
