// DEST, element 89: its property record, update rule and graphics rule.
#include "simulation/elements/DEST.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Sets up a falling bomb that tests one random nearby pixel per update and attacks what it finds
// there. Its life field ties the steps together: contact starts it, destruction spends it, and the
// record's countdown properties end the particle. Pressure and heat are added on each contact that
// is not exempt.
Element_DEST::Element_DEST()
{
	Identifier = "DEFAULT_PT_DEST";
	Name = "DEST";
	Colour = 0xFF3311;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = -0.05f;
	AirDrag = 0.0f;
	AirLoss = 0.95f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.4f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;

	Weight = 101;
	Temperature = DefaultTemperatures[PT_DEST];
	HeatConduct = 150;
	Description = "More destructive Bomb, can break through virtually anything.";

	Properties = Zovuzi | LifeCountdown | DiesWhenCountdownEnds;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_DEST::update;
	Graphics = &Element_DEST::graphics;
}

// life is the bomb's remaining strength: set on first contact, spent on what it destroys, and
// counted down by the frame step until the DEST is gone.
int Element_DEST::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	int rx = sim->rng() % 5 - 2;
	int ry = sim->rng() % 5 - 2;
	// Offsets reach two pixels and have no bounds test; this relies on particles never standing
	// within the four-pixel border.
	int r = pmap[y + ry][x + rx];
	if (!r)
		return 0;
	int rt = TYP(r);
	if (rt == PT_DMND || rt == PT_CLNE || rt == PT_PCLN || rt == PT_DEST || rt == PT_BCLN || rt == PT_PBCN)
		return 0;

	Particle &self = parts[i];
	float &cellPressure = sim->pressure[y / CellSize][x / CellSize];
	// The roll gives 30 to 49. If life is still above 37 at the next contact, it is rolled again
	// and another 60 of pressure is added.
	if (self.life <= 0 || self.life > 37)
	{
		self.life = sim->rng() % 20 + 30;
		cellPressure += 60.0f;
	}

	int n = ID(r);
	if (rt == PT_PLUT || rt == PT_DEUT)
	{
		cellPressure += 20.0f;
		if (sim->rng() % 2)
		{
			sim->create_part(n, x + rx, y + ry, PT_NEUT);
			parts[n].temp = MaxTemperature;
			cellPressure += 10.0f;
			self.life -= 4;
		}
	}
	else if (rt == PT_INSL)
		sim->create_part(n, x + rx, y + ry, PT_PLSM);
	else if (sim->rng() % 3 == 0)
	{
		sim->kill_part(n);
		// A solid costs three times as much: from life 30, two solids leave 6 and a third is held
		// at 1. Zero or less would count as not started at the next contact and bring a fresh
		// roll.
		self.life -= (sim->elements[rt].Properties & Solid) ? 12 : 4;
		if (self.life < 1)
			self.life = 1;
	}
	else if (sim->elements[rt].HeatConduct)
		parts[n].temp = MaxTemperature;

	self.temp = MaxTemperature;
	// A first contact that turns PLUT into a neutron adds 60 + 20 + 10 + 80 = 170 in one update.
	cellPressure += 80.0f;
	return 0;
}

int Element_DEST::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	*pixel_mode |= cpart->life ? PixelMode::LargeFlare : PixelMode::Spark;
	return 0;
}
