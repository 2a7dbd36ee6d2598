// WATR, element 2: its property record, update rule and helpers.
#include "simulation/elements/WATR.h"

#include "simulation/ElementCommon.h"
#include "simulation/NeighbourTypes.h"

// Lets water react with fire, salt, salt water and rubidium in the pixels around it. A cheap
// survey in update decides whether React runs at all; React then picks a reaction by neighbour
// type. The public helpers hold the odds and the particle changes, so other elements can reuse
// them with their own settings.
Element_WATR::Element_WATR()
{
	Identifier = "DEFAULT_PT_WATR";
	Name = "WATR";
	Colour = 0x2030D0;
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

	Weight = 30;
	Temperature = DefaultTemperatures[PT_WATR];
	HeatConduct = 29;
	Description = "Water. Conducts electricity, freezes, and extinguishes fires.";

	Properties = Liquid | Conductor | NeutronClear | LifeCountdown;

	LowTemperature = 273.15f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_WTRV;

	Update = &Element_WATR::update;
}

namespace
{
using Reactive = NeighbourTypeSet<PT_FIRE, PT_SALT, PT_SLTW, PT_RBDM, PT_LRBD>;

// Kept out of line so that the common case, no neighbour to react with, costs only the quick
// survey.
__attribute__((noinline)) int React(Simulation *sim, int i, int x, int y, Particle *parts, int (*pmap)[FieldWidth])
{
	// A true result from the callback means that particle i was killed and must not be used again.
	return Reactive::Visit(pmap, x, y, [&](int r, int rx, int ry) {
		int n = ID(r);
		switch (TYP(r))
		{
		case PT_FIRE:
			// The flame water itself makes of rubidium (ctype WATR) is left burning.
			if (parts[n].ctype != PT_WATR && Element_WATR::quench(sim, i, n, 30))
				return true;
			break;
		case PT_SALT:
			Element_WATR::dissolveSalt(sim, i, x, y, n, x + rx, y + ry);
			break;
		case PT_SLTW:
			// Salt water spreads slowly into fresh water: 1 chance in 2000 per contact.
			if (sim->rng() % 2000 == 0)
				sim->part_change_type(i, x, y, PT_SLTW);
			break;
		case PT_RBDM:
		case PT_LRBD:
			// Needs more than 285.15 K outside legacy mode, then burns 1 time in 100.
			Element_WATR::touchRubidium(sim, i, x, y, 285.15f, 100, true);
			break;
		default:
			break;
		}
		return false;
	});
}
}

int Element_WATR::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// Most water touches nothing it reacts with.
	return Reactive::AnyAround(pmap, x, y) ? React(sim, i, x, y, parts, pmap) : 0;
}

bool Element_WATR::quench(Simulation *sim, int i, int n, int dryOdds)
{
	sim->kill_part(n);
	// The fire is already gone by now; this draw only decides whether the water goes with it.
	// dryOdds must not be zero, as it is the divisor.
	if (sim->rng() % dryOdds == 0)
	{
		sim->kill_part(i);
		return true;
	}
	return false;
}

void Element_WATR::dissolveSalt(Simulation *sim, int i, int x, int y, int n, int nx, int ny)
{
	if (sim->rng() % 50 == 0)
	{
		sim->part_change_type(i, x, y, PT_SLTW);
		// Drawn only after the water has changed, so both turn in 1 of 150 contacts (50 times 3).
		if (sim->rng() % 3 == 0)
			sim->part_change_type(n, nx, ny, PT_SLTW);
	}
}

void Element_WATR::touchRubidium(Simulation *sim, int i, int x, int y, float minTemp, int odds, bool waterFlame)
{
	// The short circuit means that water too cold to burn uses up no random number.
	if ((sim->legacyEnable || sim->parts[i].temp > minTemp) && sim->rng() % odds == 0)
		burnOnRubidium(sim, i, x, y, waterFlame);
}

void Element_WATR::burnOnRubidium(Simulation *sim, int i, int x, int y, bool waterFlame)
{
	sim->part_change_type(i, x, y, PT_FIRE);
	sim->parts[i].life = 4;
	if (waterFlame)
		sim->parts[i].ctype = PT_WATR;
}
