// HSWC, element 75: its property record, update rule and graphics rule.
#include "simulation/elements/HSWC.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/PUMP.h"

#include <algorithm>

Element_HSWC::Element_HSWC()
{
	Identifier = "DEFAULT_PT_HSWC";
	Name = "HSWC";
	Colour = 0x3B0A0A;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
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
	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_HSWC];
	HeatConduct = 251;
	Description = "Heat switch. Conducts heat only when activated.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_HSWC::update;
	Graphics = &Element_HSWC::graphics;
}

int Element_HSWC::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	if (self.life != 10)
	{
		if (self.life > 0)
			self.life--;
		return 0;
	}
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r && self.tmp == 1)
				r = sim->photons[y + ry][x + rx];
			if (!r)
				continue;
			int t = TYP(r);
			if (t == PT_HSWC)
				Element_PUMP::pushPower(self, parts[ID(r)]);
			// In mode 1 a light's wavelength value carries a temperature (TSNS writes it so). Any
			// ctype can arrive here, so the offset is taken in 64 bits.
			if (self.tmp == 1 && (t == PT_PHOT || t == PT_BRAY || t == PT_FILT))
				self.temp = (float)((int64_t)parts[ID(r)].ctype - 0x10000000);
		}
	return 0;
}

int Element_HSWC::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *, int *, int *, int *, int *, int *)
{
	// Far-negative values (only the property tool makes them) draw the same without overflowing.
	int life = std::max(cpart->life, -1000);
	*colr += life > 10 ? 190 : 19 * life;
	return 0;
}
