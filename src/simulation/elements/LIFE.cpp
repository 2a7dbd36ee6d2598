// LIFE, element 78: its property record, graphics rule and helpers.
#include "simulation/elements/LIFE.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

#include <array>
#include <cstdlib>

// Sets up the life cell's record and works out the colour a cell is drawn in. The graphics rule
// picks the colours of the multi-state types from ctype and tmp; the other types read theirs from
// a table copied out of the Game-of-Life menu. The constructor asks for that table once, so the
// menu is loaded at set-up and later draws only read the finished copy.
Element_LIFE::Element_LIFE()
{
	Identifier = "DEFAULT_PT_LIFE";
	Name = "LIFE";
	Colour = 0x0CAC00;
	MenuVisible = 0;
	MenuSection = SC_LIFE;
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
	Temperature = DefaultTemperatures[PT_LIFE];
	HeatConduct = 40;
	Description = "Game Of Life! B3/S23";

	Properties = Solid | LifeCell;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Graphics = &Element_LIFE::graphics;
	// Built here, before any world can be drawn.
	GOLColours();
}

const int *Element_LIFE::GOLColours()
{
	// A function-local static is built once, under the language's own guard.
	static const std::array<int, GOLTypeCount> colours = [] {
		// The braces zero the table, so a type the menu does not reach reads as black, not as
		// garbage.
		std::array<int, GOLTypeCount> table{};
		int count = 0;
		gol_info *menu = LoadGOLMenu(count);
		for (int k = 0; k < GOLTypeCount && k < count; k++)
			table[k] = (int)menu[k].colour;
		// The colours were copied by value, so nothing in the table points into the menu array.
		free(menu);
		return table;
	}();
	return colours.data();
}

int Element_LIFE::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)nx;
	(void)ny;
	(void)pixel_mode;
	(void)cola;
	(void)firea;
	(void)firer;
	(void)fireg;
	(void)fireb;
	int tmp = cpart->tmp;
	int colour;
	switch (cpart->ctype)
	{
	case 19:  // LOTE
		colour = tmp == 2 ? 0xFF8000 : tmp == 1 ? 0xFFFF00 : 0xFF0000;
		break;
	case 20:  // FRG2
		colour = tmp == 2 ? 0x006432 : 0x00FF5A;
		break;
	case 21:  // STAR: blue, darker as the state counts down
		switch (tmp)
		{
		// A bare number below 256 fills only the blue byte: 230 is 0x0000E6, so red and green come
		// out 0.
		case 1: colour = 230; break;
		case 2: colour = 190; break;
		case 3: colour = 150; break;
		case 4: colour = 128; break;
		default: colour = 70; break;
		}
		break;
	case 22:  // FROG
		colour = tmp == 2 ? 0x006400 : 0x00FF00;
		break;
	case 23:  // BRAN
		colour = tmp == 1 ? 0x969600 : 0xFFFF00;
		break;
	default:
		// Only 0 to 18 may index the table here. A ctype outside 0 to 23 takes the element's own
		// colour, and if the type is out of range too, the colour passed in is kept.
		if (cpart->ctype >= 0 && cpart->ctype <= 18)
			colour = GOLColours()[cpart->ctype];
		else if (cpart->type > 0 && cpart->type < ElementSlots)
			colour = (int)ren->sim->elements[cpart->type].Colour;
		else
			colour = (*colr << 16) | (*colg << 8) | *colb;
		break;
	}
	*colr = (colour >> 16) & 0xFF;
	*colg = (colour >> 8) & 0xFF;
	*colb = colour & 0xFF;
	return 0;
}
