// BREC, element 135: its property record and update rule.
#include "simulation/elements/BREC.h"

#include "simulation/ElementCommon.h"

// Records a conducting powder and heats it while it has life left and its air cell is above
// pressure 10. The heat builds up over many steps, until, at much higher pressure and temperature,
// a rare random draw turns the particle into EXOT. The record itself has no transitions, so that
// draw is its only type change here.
Element_BREC::Element_BREC()
{
	Identifier = "DEFAULT_PT_BREC";
	Name = "BREL";
	Colour = 0x707060;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.18f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 2;
	Hardness = 2;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_BREC];
	HeatConduct = 211;
	Description = "Broken electronics. Formed from EMP blasts, and when constantly sparked while under pressure, turns to EXOT.";

	Properties = Zovuzi | Conductor | HeatGlow | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_BREC::update;
}

// life: non-zero for a while after the particle has carried a spark.
int Element_BREC::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	if (!parts[i].life)
		return 0;
	int cx = x / CellSize, cy = y / CellSize;
	if (!(sim->pressure[cy][cx] > 10.0f))
		return 0;
	// All three conditions must hold, and the random draw comes last, so it is made only when the
	// particle is ready. The chance is 1 in 200 per step.
	if (sim->pressure[cy][cx] > 30.0f && parts[i].temp > 9000.0f && sim->rng() % 200 == 0)
	{
		sim->part_change_type(i, x, y, PT_EXOT);
		parts[i].life = 1000;
	}
	// Pressure 40 adds 5 degrees per step. A particle that has just become EXOT gets this heat
	// too.
	parts[i].temp += sim->pressure[cy][cx] * 0.125f;
	return 0;
}
