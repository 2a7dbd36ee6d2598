// TSNS, element 164: its property record and update rule.
#include "simulation/elements/TSNS.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/DTEC.h"

Element_TSNS::Element_TSNS()
{
	Identifier = "DEFAULT_PT_TSNS";
	Name = "TSNS";
	Colour = 0xFD00D5;
	MenuVisible = 1;
	MenuSection = SC_SENSOR;
	Enabled = 1;
	AirLoss = 0.96f;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_TSNS];
	HeatConduct = 0;
	Description = "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
	Properties = Solid;

	Update = &Element_TSNS::update;
}

int Element_TSNS::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	Particle &self = parts[i];
	int range = Element_DTEC::detectionRange(self);
	if (self.life)
	{
		self.life = 0;
		Element_DTEC::sparkNeighbours(sim, i, x, y);
	}
	bool sawValue = false;
	int value = 0;
	for (int rx = -range; rx <= range; rx++)
		for (int ry = -range; ry <= range; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = Element_DTEC::seenAt(sim, x + rx, y + ry);
			if (!r)
				continue;
			int t = TYP(r);
			const Particle &seen = parts[ID(r)];
			// Sparked METL warms by 10 K a time and sensors sit in their own circuits; counting
			// either would let a sensor trigger itself.
			if (t != PT_METL && t != PT_TSNS && seen.temp > self.temp)
				self.life = 1;
			if (self.tmp == 1 && t != PT_FILT && t != PT_TSNS)
			{
				sawValue = true;
				value = SaturatingInt(seen.temp);
			}
		}
	// The temperature travels down FILT as a wavelength value; HSWC in mode 1 reads it back.
	if (sawValue)
		Element_DTEC::setFilterLines(sim, x, y, SaturatingAdd(value, 0x10000000));
	return 0;
}
