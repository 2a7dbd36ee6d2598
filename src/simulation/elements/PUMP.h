// PUMP, the pressure pump: pulls its air toward its temperature while on. Also holds the push
// spreading of the on/off state that PBCN, GPMP and HSWC share.
#pragma once

#include "simulation/Element.h"

class Element_PUMP : public Element
{
public:
	Element_PUMP();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
	// Push spreading of the on/off state from an on particle to one neighbour of its body:
	// an off neighbour is switched on, a neighbour still switching off switches this one off.
	static void pushPower(Particle &self, Particle &neighbour);
	// Push spreading over the 5x5 square, among particles of the same element as i.
	static void pushPowerAround(Simulation *sim, int i, int x, int y);
	// The start of a pump's step (PUMP and GPMP): true when the pump is on (life 10), its
	// temperature then held within 17.15..529.15 K; otherwise a pump switching off counts down.
	static bool runs(Particle &pump);
};
