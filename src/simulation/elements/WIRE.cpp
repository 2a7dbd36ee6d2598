// WIRE, element 156: its property record, update rule and graphics rule.
#include "simulation/elements/WIRE.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Runs the WireWorld automaton on particles: plain wire turns into a head beside one or two heads,
// a head becomes a tail, and a tail becomes wire again. The update reads the neighbours' tmp and
// stores its result in its own ctype, so the head count does not depend on which wire is updated
// first. The graphics rule colours by ctype, the state just worked out.
Element_WIRE::Element_WIRE()
{
	Identifier = "DEFAULT_PT_WIRE";
	Name = "WWLD";
	Colour = 0xFFCC00;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.0f;
	Loss = 0.0f;
	Hardness = 0;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_WIRE];
	HeatConduct = 250;
	Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
	Properties = Solid;

	Update = &Element_WIRE::update;
	Graphics = &Element_WIRE::graphics;
}

int Element_WIRE::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	// WireWorld: tmp is this frame's state (0 wire, 1 head, 2 tail), ctype the next one.
	parts[i].ctype = 0;
	if (parts[i].tmp == 1)
		parts[i].ctype = 2;
	int heads = 0;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			switch (TYP(r))
			{
			case PT_WIRE:
				if (parts[ID(r)].tmp == 1 && parts[i].tmp == 0)
					heads++;
				break;
			case PT_NSCN:
				if (parts[i].tmp == 1)
					sim->create_part(-1, x + rx, y + ry, PT_SPRK, -1);
				break;
			case PT_SPRK:
				// A PSCN spark at life 3 forces a head whatever the current state, and the return
				// leaves neighbours later in the scan unvisited.
				if (parts[ID(r)].life == 3 && parts[ID(r)].ctype == PT_PSCN)
				{
					parts[i].ctype = 1;
					return 0;
				}
				break;
			default:
				break;
			}
		}
	// Three or more heads leave a wire at 0. For a head or tail the count stays 0, so the value
	// set at the top stands.
	if (heads == 1 || heads == 2)
		parts[i].ctype = 1;
	return 0;
}

int Element_WIRE::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)pixel_mode; (void)cola; (void)firea; (void)firer; (void)fireg; (void)fireb;
	switch (cpart->ctype)
	{
	case 0:
		*colr = 255;
		*colg = 204;
		*colb = 0;
		break;
	case 1:
		*colr = 50;
		*colg = 100;
		*colb = 255;
		break;
	case 2:
		*colr = 255;
		*colg = 100;
		*colb = 50;
		break;
	default:
		break;
	}
	return 0;
}
