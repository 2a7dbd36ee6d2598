// LSNS, element 185: its property record and update rule.
#include "simulation/elements/LSNS.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/DTEC.h"

// Describes the sensor and runs its scan, using life as a flag between updates. An update that
// finds a particle with enough life sets the flag; the next one clears it and sparks the
// neighbours, then scans afresh. The range, the lookup and the sparking come from DTEC's helpers.
Element_LSNS::Element_LSNS()
{
	Identifier = "DEFAULT_PT_LSNS";
	Name = "LSNS";
	Colour = 0x336699;
	MenuVisible = 1;
	MenuSection = SC_SENSOR;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.96f;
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
	Temperature = DefaultTemperatures[PT_LSNS];
	HeatConduct = 0;
	Description = "Life sensor, creates a spark when there's a nearby particle with a life higher than its temperature.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_LSNS::update;
}

int Element_LSNS::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	Particle &self = parts[i];
	int range = Element_DTEC::detectionRange(self);
	// This must come before the scan: clearing the flag afterwards would wipe out a new detection.
	if (self.life)
	{
		self.life = 0;
		Element_DTEC::sparkNeighbours(sim, i, x, y);
	}
	// The threshold is the sensor's temperature in degrees Celsius.
	double threshold = self.temp - 273.15;
	for (int rx = -range; rx <= range; rx++)
		for (int ry = -range; ry <= range; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = Element_DTEC::seenAt(sim, x + rx, y + ry);
			// The comparison is strict. At 300 K the threshold is 26.85, so a life of 27 triggers
			// and 26 does not; below 0 degrees Celsius even a life of 0 does.
			if (r && parts[ID(r)].life > threshold)
				self.life = 1;
		}
	return 0;
}
