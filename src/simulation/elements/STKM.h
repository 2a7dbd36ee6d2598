// STKM, the first player's stick figure, and the figure rules it shares with STKM2 and FIGH:
// one step of a figure (run_stickman), what touching a particle does to it, the pick-up of a
// carried element and the placing of a new figure's legs.
//
// Called by the particle pass (update rules of STKM, STKM2 and FIGH), by particle creation,
// type change and save placing (STKM_init_legs), and by the game screen, which offers the
// selected element to unspawned figures every tick (STKM_set_element).
#pragma once

#include "simulation/Element.h"

struct playerst;

class Element_STKM : public Element
{
public:
	Element_STKM();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);

	// One step of the figure kept in record playerp for particle i at pixel (x, y); 1 when the
	// figure died in it.
	static int run_stickman(playerst *playerp, UPDATE_FUNC_ARGS);
	// What the non-energy particle at pixel (x, y) does to figure particle i.
	static void STKM_interact(Simulation *sim, playerst *playerp, int i, int x, int y);
	// Offers element t to the figure by the pick-up rule.
	static void STKM_set_element(Simulation *sim, playerst *playerp, int t);
	// Knees and feet of a new figure below particle i; clears commands, accelerations and the
	// emit timer. The carried element, spawned and jet flags and spawn point are kept.
	static void STKM_init_legs(Simulation *sim, playerst *playerp, int i);
};
