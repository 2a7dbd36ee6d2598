// NBLE, element 52: its property record and update rule.
#include "simulation/elements/NBLE.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/H2.h"

// Describes a conductive gas and its fusion rule. An update does nothing until the gas is both hot
// and compressed; it then marks the particle and now and then hands it to H2's fuse.
Element_NBLE::Element_NBLE()
{
	Identifier = "DEFAULT_PT_NBLE";
	Name = "NBLE";
	Colour = 0xEB4917;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 0.75f;
	HotAir = 0.001f;
	Falldown = 0;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFF8000;
	Weight = 1;
	Temperature = DefaultTemperatures[PT_NBLE];
	HeatConduct = 106;
	Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
	Properties = Gas | Conductor | LifeCountdown;

	Update = &Element_NBLE::update;
}

int Element_NBLE::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	// Both limits must be exceeded; 5273.15 K is 5000 degrees Celsius.
	if (!(parts[i].temp > 5273.15f && sim->pressure[y / CellSize][x / CellSize] > 100.0f))
		return 0;
	// Hot, compressed gas can no longer be ionised by sparks.
	parts[i].tmp |= 1;
	// Only a draw divisible by 5 goes on to fuse, but the mark above is already set whatever the
	// draw.
	if (sim->rng() % 5)
		return 0;

	Element_H2::fuse(sim, i, x, y, {PT_NBLE, PT_CO2, 25, 0xF800000, 1750, 50.0f});
	return 0;
}
