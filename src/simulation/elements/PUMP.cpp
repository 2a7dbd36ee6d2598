// PUMP, element 97: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/PUMP.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

#include <algorithm>

// Moves the air pressure toward a target set by the pump's own temperature, with life as the
// switch: 10 is on, 1 to 9 is switching off, 0 is off. Each update first passes through runs, and
// only a pump that is on goes on to change pressure and spread its state to its body.
Element_PUMP::Element_PUMP()
{
	Identifier = "DEFAULT_PT_PUMP";
	Name = "PUMP";
	Colour = 0x0A0A3B;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;
	AirLoss = 0.95f;
	Loss = 0.0f;
	Hardness = 10;
	Weight = 100;
	// The pump's temperature is its pressure target.
	Temperature = DefaultTemperatures[PT_PUMP];
	HeatConduct = 0;
	Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
	Properties = Solid;

	Update = &Element_PUMP::update;
	Graphics = &Element_PUMP::graphics;
}

void Element_PUMP::pushPower(Particle &self, Particle &neighbour)
{
	if (neighbour.life > 0 && neighbour.life < 10)
		self.life = 9;
	else if (neighbour.life == 0)
		neighbour.life = 10;
}

bool Element_PUMP::runs(Particle &pump)
{
	if (pump.life != 10)
	{
		// While this counts from 9 to 0, neighbours that are on see a value in 1..9 and switch off
		// too.
		if (pump.life > 0)
			pump.life--;
		return false;
	}
	if (pump.temp < 17.15)
		pump.temp = 17.15f;
	if (pump.temp > 529.15)
		pump.temp = 529.15f;
	return true;
}

void Element_PUMP::pushPowerAround(Simulation *sim, int i, int x, int y)
{
	Particle *parts = sim->parts;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = sim->pmap[y + ry][x + rx];
			if (r && TYP(r) == parts[i].type)
				pushPower(parts[i], parts[ID(r)]);
		}
}

int Element_PUMP::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	Particle &self = parts[i];
	// With the temperature held, the target pressure, temp - 273.15, stays within -256..256.
	if (!runs(self))
		return 0;
	int cx = x / CellSize, cy = y / CellSize;
	static const int cells[5][2] = {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}};
	for (const auto &cell : cells)
	{
		float &p = sim->pressure[cy + cell[1]][cx + cell[0]];
		// Closes a tenth of the gap: with a target of 100, a cell at 0 goes to 10, then 19.
		p = (float)(p + ((self.temp - 273.15) - p) * 0.1);
	}
	// Spreading comes last, so a pump switched off here has still done this frame's pressure step.
	pushPowerAround(sim, i, x, y);
	return 0;
}

// Blue follows the switch state, from nothing added at life 0 through 95 at 5 to 190 at 10.
int Element_PUMP::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *, int *, int *colb, int *, int *, int *, int *)
{
	// Far-negative values (only the property tool makes them) draw the same without overflowing.
	int life = std::max(cpart->life, -1000);
	*colb += life <= 10 ? 19 * life : 190;
	return 0;
}
