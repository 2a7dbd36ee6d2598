// GLAS, element 45: its property record and update rule.
#include "simulation/elements/GLAS.h"

#include "simulation/ElementCommon.h"

Element_GLAS::Element_GLAS()
{
	Identifier = "DEFAULT_PT_GLAS";
	Name = "GLAS";
	Colour = 0x404040;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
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
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_GLAS];
	HeatConduct = 150;
	Description = "Glass. Meltable. Shatters under pressure, and refracts photons.";

	Properties = Solid | NeutronClear | HeatGlow | EmberSafe;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1973.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_GLAS::update;
}

// pavg holds the cell pressure of the previous and of this frame.
int Element_GLAS::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	parts[i].pavg[0] = parts[i].pavg[1];
	parts[i].pavg[1] = sim->pressure[y / CellSize][x / CellSize];
	// A sudden change of pressure shatters it; a slow one does not.
	float change = parts[i].pavg[1] - parts[i].pavg[0];
	if (change > 0.25f || change < -0.25f)
		sim->part_change_type(i, x, y, PT_BGLA);
	return 0;
}
