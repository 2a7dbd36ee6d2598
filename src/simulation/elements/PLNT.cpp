// PLNT, element 20: its property record, update rule and graphics rule.
#include "simulation/elements/PLNT.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Sets up the record and hooks in the two functions below. The update looks at the eight
// surrounding pixels and reacts to what each holds, then handles the breathing countdown in life
// and the heat record in tmp2. The graphics rule reads tmp2 back, so a past heating still shows
// after the plant has cooled.
Element_PLNT::Element_PLNT()
{
	Identifier = "DEFAULT_PT_PLNT";
	Name = "PLNT";
	Colour = 0x0CAC00;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.95f;
	Loss = 0.0f;
	Flammable = 20;
	Hardness = 10;
	PhotonReflectWavelengths = 0x0007C000;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_PLNT];
	HeatConduct = 65;
	Description = "Plant, drinks water and grows.";
	Properties = LifeCountdown | NeutronPierced | Solid;
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
	Update = &Element_PLNT::update;
	Graphics = &Element_PLNT::graphics;
}

int Element_PLNT::update(UPDATE_FUNC_ARGS)
{
	(void)otherNeighbours;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			switch (TYP(r))
			{
			case PT_WATR:
				if (sim->rng() % 50 == 0)
				{
					// The plant grows into the water's own slot.
					int np = sim->create_part(ID(r), x + rx, y + ry, PT_PLNT);
					if (np >= 0)
						parts[np].life = 0;
				}
				break;
			case PT_LAVA:
				if (sim->rng() % 50 == 0)
				{
					sim->part_change_type(i, x, y, PT_FIRE);
					parts[i].life = 4;
				}
				break;
			case PT_WOOD:
			{
				// One roll serves three choices: the low two bits give a one in four chance, and
				// higher bits pick the offset from the wood. With 40, the low bits are 0, dx is 5
				// % 3 - 1 = 1 and dy is 1 % 3 - 1 = 0, so the vine goes right of the wood if that
				// pixel is empty.
				int rnd = sim->rng();
				if (freeNeighbours && !(rnd & 3) && parts[i].tmp == 1)
				{
					int dx = ((rnd >> 3) % 3) - 1;
					int dy = ((rnd >> 5) % 3) - 1;
					if ((dx || dy) && !pmap[y + ry + dy][x + rx + dx])
					{
						int np = sim->create_part(-1, x + rx + dx, y + ry + dy, PT_VINE);
						if (np >= 0)
							parts[np].temp = parts[i].temp;
					}
				}
				break;
			}
			case PT_SMKE:
			case PT_CO2:
				if (sim->rng() % 50 == 0)
				{
					sim->kill_part(ID(r));
					// Breathed out as oxygen once this countdown reaches 2.
					parts[i].life = sim->rng() % 60 + 60;
				}
				break;
			default:
				break;
			}
		}
	if (parts[i].life == 2)
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
				if ((rx || ry) && !pmap[y + ry][x + rx])
					sim->create_part(-1, x + rx, y + ry, PT_O2);
		// Clearing life ends the countdown, so one breath releases oxygen once.
		parts[i].life = 0;
	}
	// Heat up to 350 is not recorded, so browning between 300 and 350 fades again on cooling.
	if (parts[i].temp > 350 && parts[i].temp > parts[i].tmp2)
		parts[i].tmp2 = SaturatingInt(parts[i].temp);
	return 0;
}

int Element_PLNT::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *colg, int *colb, int *, int *, int *, int *)
{
	// The hottest it has been browns it; cold turns it bluish.
	float b = cpart->temp > (float)cpart->tmp2 ? cpart->temp : (float)cpart->tmp2;
	if (b > 300)
	{
		// At b = 400, c is 20: red and blue rise by 20 and green drops by 50.
		float c = (b - 300) / 5;
		*colr += (int)restrict_flt(c, 0, 58);
		*colg -= (int)restrict_flt((b - 300) * 0.5f, 0, 102);
		*colb += (int)restrict_flt(c, 0, 70);
	}
	if (b < 273)
	{
		*colg += (int)restrict_flt((273 - b) * 0.25f, 0, 255);
		*colb += (int)restrict_flt((273 - b) / 1.5f, 0, 255);
	}
	return 0;
}
