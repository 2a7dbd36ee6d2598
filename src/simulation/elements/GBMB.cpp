// GBMB, element 157: its property record, update rule and graphics rule.
#include "simulation/elements/GBMB.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Runs a bomb in two stages told apart by life. At 0 or below, the update searches the adjacent
// pixels for something to arm on; above 0 it only writes a mass into the gravity cell. Neither
// rule lowers life, so the countdown properties must stay set for the bomb to move on and vanish.
Element_GBMB::Element_GBMB()
{
	Identifier = "DEFAULT_PT_GBMB";
	Name = "GBMB";
	Colour = 0x1144BB;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 1;

	Hardness = 20;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_GBMB];
	HeatConduct = 29;
	Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";

	Properties = Zovuzi | LifeCountdown | DiesWhenCountdownEnds;

	Update = &Element_GBMB::update;
	Graphics = &Element_GBMB::graphics;
}

int Element_GBMB::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	float &mass = sim->gravMass[y / CellSize][x / CellSize];
	if (self.life > 0)
	{
		// Written, not added: the bomb overrides whatever else is in its cell.
		mass = self.life > 20 ? 20.0f : -80.0f;
		return 0;
	}
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int t = TYP(r);
			// GBMB must stay in this list: the scan does not skip the centre, where pmap can hold
			// the bomb itself. It also keeps touching bombs from arming each other.
			if (t == PT_CLNE || t == PT_DMND || t == PT_PCLN || t == PT_BOMB || t == PT_GBMB)
				continue;
			self.life = 60;
			mass = 20.0f;
			return 0;
		}
	return 0;
}

int Element_GBMB::graphics(Renderer *, Particle *cpart, int, int, int *pixel_mode, int *, int *, int *, int *, int *, int *, int *, int *)
{
	*pixel_mode |= cpart->life <= 0 ? PixelMode::Flare : PixelMode::Spark;
	return 0;
}
