// SLTW, element 27: its property record and update rule.
#include "simulation/elements/SLTW.h"

#include "simulation/ElementCommon.h"
#include "simulation/NeighbourTypes.h"
#include "simulation/elements/WATR.h"

Element_SLTW::Element_SLTW()
{
	Identifier = "DEFAULT_PT_SLTW";
	Name = "SLTW";
	Colour = 0x4050F0;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 2;

	Hardness = 20;

	Weight = 35;
	Temperature = DefaultTemperatures[PT_SLTW];
	HeatConduct = 75;
	Description = "Saltwater, conducts electricity, difficult to freeze.";

	Properties = Liquid | Conductor | NeutronPierced | LifeCountdown;

	LowTemperature = 252.05f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 383.0f;
	// Boils into WTRV or leaves SALT behind; the per-particle pass picks which.
	HighTemperatureTransition = TransitionSpecial;

	Update = &Element_SLTW::update;
}

namespace
{
using Reactive = NeighbourTypeSet<PT_FIRE, PT_PLNT, PT_SALT, PT_RBDM, PT_LRBD>;

// Kept out of line so that the common case, no neighbour to react with, costs only the quick
// survey.
__attribute__((noinline)) int React(Simulation *sim, int i, int x, int y, Particle *parts, int (*pmap)[FieldWidth])
{
	return Reactive::Visit(pmap, x, y, [&](int r, int rx, int ry) {
		int n = ID(r);
		switch (TYP(r))
		{
		case PT_FIRE:
			if (parts[n].ctype != PT_WATR && Element_WATR::quench(sim, i, n, 30))
				return true;
			break;
		case PT_PLNT:
			if (sim->rng() % 40 == 0)
				sim->kill_part(n);
			break;
		case PT_SALT:
			if (sim->rng() % 2000 == 0)
				sim->part_change_type(n, x + rx, y + ry, PT_SLTW);
			break;
		case PT_RBDM:
		case PT_LRBD:
			Element_WATR::touchRubidium(sim, i, x, y, 285.15f, 100, true);
			break;
		default:
			break;
		}
		return false;
	});
}
}

int Element_SLTW::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// Most salt water touches nothing it reacts with.
	return Reactive::AnyAround(pmap, x, y) ? React(sim, i, x, y, parts, pmap) : 0;
}
