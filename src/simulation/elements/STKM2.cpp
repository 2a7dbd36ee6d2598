// STKM2, element 128: its property record, update rule and graphics rule.
#include "simulation/elements/STKM2.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/STKM.h"

Element_STKM2::Element_STKM2()
{
	Identifier = "DEFAULT_PT_STKM2";
	Name = "STK2";
	Colour = 0x6464FF;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	Advection = 0.5f;
	AirLoss = 0.2f;

	Hardness = 0;

	Temperature = DefaultTemperatures[PT_STKM2];
	HeatConduct = 0;
	Description = "Second stickman. Don't kill him! Control with wasd.";

	// No state bit: a figure is none of zovuzi, liquid, solid or gas.
	Properties = NotDrawnType;

	HighTemperature = 620.0f;
	HighTemperatureTransition = PT_FIRE;

	Update = &Element_STKM2::update;
	Graphics = &Element_STKM::graphics;
}

int Element_STKM2::update(UPDATE_FUNC_ARGS)
{
	Element_STKM::run_stickman(&sim->player2, UPDATE_FUNC_SUBCALL_ARGS);
	return 0;
}
