// WATR, water: puts out fire, dissolves salt into salt water and sets rubidium burning.
#pragma once

#include "simulation/Element.h"

class Element_WATR : public Element
{
public:
	Element_WATR();

	static int update(UPDATE_FUNC_ARGS);

	// Reactions the water family (WATR, SLTW, DSTW, CBNW, WTRV) shares.
	// Puts out fire particle n; one time in dryOdds the water i is used up too (true: i is gone).
	static bool quench(Simulation *sim, int i, int n, int dryOdds);
	// Salt n at (nx, ny) dissolves: one time in 50 water i becomes salt water, and then one time
	// in three the salt does too.
	static void dissolveSalt(Simulation *sim, int i, int x, int y, int n, int nx, int ny);
	// Water i catches fire on rubidium; waterFlame tags the flame as water's own, which water
	// then leaves burning.
	static void burnOnRubidium(Simulation *sim, int i, int x, int y, bool waterFlame);
	// Water i touching rubidium burns one time in odds when warmer than minTemp (at any
	// temperature in legacy mode).
	static void touchRubidium(Simulation *sim, int i, int x, int y, float minTemp, int odds, bool waterFlame);
};
