// Hydrogen: burns at the touch of flame, lava or plasma, hydrogenates diesel under pressure and fuses
// into noble gas when hot and compressed.
#pragma once

#include "simulation/Element.h"

class Element_H2 : public Element
{
public:
	Element_H2();
	static int update(UPDATE_FUNC_ARGS);

	// Fusion of hydrogen and of noble gas: particle i of element fuel at (x, y) becomes product
	// and gives off a neutron, one time in elecOdds an electron, a photon of the given
	// wavelengths and, where plasma can go (or into more fuel), a plasma that lights nothing,
	// all at its temperature; it then heats by heat + a draw of 0..499 and its cell's pressure rises.
	struct Fusion
	{
		int fuel, product, elecOdds, photonWavelengths, heat;
		float pressureRise;
	};
	static void fuse(Simulation *sim, int i, int x, int y, const Fusion &fusion);
	// The plasma every fusion (also O2's) throws at a random pixel around (x, y), when plasma
	// can go there or it holds fuel: at temperature temp, and not a flame for the hydrogen and
	// oxygen around it.
	static void fusionPlasma(Simulation *sim, int x, int y, int fuel, float temp);
};
