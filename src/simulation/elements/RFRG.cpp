// RFRG, element 183: its property record and update rule.
#include "simulation/elements/RFRG.h"

#include "simulation/ElementCommon.h"

Element_RFRG::Element_RFRG()
{
	Identifier = "DEFAULT_PT_RFRG";
	Name = "RFRG";
	Colour = 0x72D2D4;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 1.2f;
	AirDrag = 0.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 1.3f;
	HotAir = 0.0001f;
	Falldown = 0;
	Hardness = 20;
	Weight = 1;
	Temperature = DefaultTemperatures[PT_RFRG];
	HeatConduct = 3;
	Description = "Refrigerant. Heats up and liquefies under pressure.";
	Properties = Gas | HurtsFigures;
	HighPressure = 2.0f;
	HighPressureTransition = PT_RFGL;

	Update = &Element_RFRG::update;
}

int Element_RFRG::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	float pressure = sim->pressure[y / CellSize][x / CellSize];
	// tmp keeps last frame's pressure as the bits of a float; a new particle's 0 reads as 0.0.
	float previous;
	std::memcpy(&previous, &parts[i].tmp, sizeof(previous));
	// Pressure -257 is the absolute zero of this scale: compression heats and expansion cools in proportion.
	if (!std::isnan(previous))
		parts[i].temp = restrict_flt((pressure + 257.0f) / (previous + 257.0f) * parts[i].temp, MinTemperature, MaxTemperature);
	std::memcpy(&parts[i].tmp, &pressure, sizeof(pressure));
	return 0;
}
