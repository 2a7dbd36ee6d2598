// PLEX, element 11: its property record.
#include "simulation/elements/PLEX.h"

#include "simulation/ElementCommon.h"

// Fills in plain data and installs no update or graphics hook, so no rule runs from here: how it
// burns rests on Flammable, Explosive and the change to PT_FIRE tied to a temperature of 673.
Element_PLEX::Element_PLEX()
{
	Identifier = "DEFAULT_PT_PLEX";
	Name = "C-4";
	Colour = 0xD080E0;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;
	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	Falldown = 0;
	Flammable = 1000;
	Explosive = 2;
	Meltable = 50;
	Hardness = 1;
	PhotonReflectWavelengths = 0x1F00003E;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_PLEX];
	HeatConduct = 88;
	Description = "Solid pressure sensitive explosive.";
	Properties = Solid | NeutronPierced;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
}
