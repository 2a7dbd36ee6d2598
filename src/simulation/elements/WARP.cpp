#include "simulation/elements/WARP.h"

#include "simulation/ElementCommon.h"

Element_WARP::Element_WARP()
{
	Identifier = "DEFAULT_PT_WARP";
	Name = "WARP";
	Colour = 0x101010;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.8f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.7f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 3.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Meltable = 0;

	Weight = 1;
	Temperature = 295.15f;
	HeatConduct = 100;
	Description = "Displaces other elements.";

	Properties = Gas | LifeCountdown | DiesAtZeroLife;
}
