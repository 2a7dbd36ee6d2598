// DTEC, element 162: its property record, update rule and helpers.
#include "simulation/elements/DTEC.h"

#include "simulation/ElementCommon.h"

// Sets up a sensor that scans a square around itself for the element in its ctype and sparks
// nearby conductors one update later. The life field carries the sighting from one update to the
// next. The same scan also picks up light and copies its wavelengths into adjoining lines of FILT,
// whether or not the ctype matches.
Element_DTEC::Element_DTEC()
{
	Identifier = "DEFAULT_PT_DTEC";
	Name = "DTEC";
	Colour = 0xFD9D18;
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
	Temperature = DefaultTemperatures[PT_DTEC];
	HeatConduct = 0;
	Description = "Detector, creates a spark when something with its ctype is nearby.";

	// LifeCountdown is left out because life is a flag here: it must stay 1 until the next update
	// reads and clears it.
	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_DTEC::update;
}

void Element_DTEC::sparkNeighbours(Simulation *sim, int i, int x, int y)
{
	Particle *parts = sim->parts;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = sim->pmap[y + ry][x + rx];
			if (!r)
				continue;
			int t = TYP(r);
			if (sim->parts_avg(i, ID(r), PT_INSL) == PT_INSL)
				continue;
			if (!(sim->elements[t].Properties & Conductor))
				continue;
			// Water would carry the charge back; semiconductors and wire switch by their own rules.
			if (t == PT_WATR || t == PT_SLTW || t == PT_NTCT || t == PT_PTCT || t == PT_INWR)
				continue;
			Particle &n = parts[ID(r)];
			// A conductor with life left is skipped, so it is not sparked again yet.
			if (n.life)
				continue;
			n.life = 4;
			// The spark keeps its conductor's type in ctype, which other rules read; DLAY, for
			// one, looks for PT_PSCN there.
			n.ctype = t;
			sim->part_change_type(ID(r), x + rx, y + ry, PT_SPRK);
		}
}

// The cap is written back into the particle, so a larger tmp2 is lost. At 25 the scan covers 51 x
// 51 pixels, 2600 without its own.
int Element_DTEC::detectionRange(Particle &sensor)
{
	if (sensor.tmp2 > 25)
		sensor.tmp2 = 25;
	// A negative range detects nothing; -1 keeps the scans' -r..r loops from negating INT_MIN.
	return sensor.tmp2 < 0 ? -1 : sensor.tmp2;
}

// Returning 0 outside the field spares the caller a bounds test. Matter hides an energy particle
// on the same pixel.
int Element_DTEC::seenAt(Simulation *sim, int x, int y)
{
	if (x < 0 || y < 0 || x >= FieldWidth || y >= FieldHeight)
		return 0;
	int r = sim->pmap[y][x];
	return r ? r : sim->photons[y][x];
}

void Element_DTEC::setFilterLines(Simulation *sim, int x, int y, int value)
{
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			// Each of the eight directions is followed until the first pixel that is not FILT, so
			// a gap ends the line.
			for (int nx = x + rx, ny = y + ry; nx >= 0 && ny >= 0 && nx < FieldWidth && ny < FieldHeight;
			     nx += rx, ny += ry)
			{
				int r = sim->pmap[ny][nx];
				if (TYP(r) != PT_FILT)
					break;
				sim->parts[ID(r)].ctype = value;
			}
		}
}

int Element_DTEC::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	Particle &self = parts[i];
	int range = detectionRange(self);
	// What was seen last frame sparks now.
	if (self.life)
	{
		// Cleared before the scan, which sets it again while the target remains in range.
		self.life = 0;
		sparkNeighbours(sim, i, x, y);
	}
	bool sawLight = false;
	int wavelengths = 0;
	for (int rx = -range; rx <= range; rx++)
		for (int ry = -range; ry <= range; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = seenAt(sim, x + rx, y + ry);
			if (!r)
				continue;
			const Particle &seen = parts[ID(r)];
			int t = TYP(r);
			// For PT_LIFE, tmp selects one rule and 0 accepts them all.
			if (t == self.ctype && (t != PT_LIFE || !self.tmp || self.tmp == seen.ctype))
				self.life = 1;
			if (t == PT_PHOT || (t == PT_BRAY && seen.tmp != 2))
			{
				sawLight = true;
				// With several lights in range the last one scanned wins: greatest rx, then
				// greatest ry.
				wavelengths = seen.ctype;
			}
		}
	if (sawLight)
		setFilterLines(sim, x, y, wavelengths);
	return 0;
}
