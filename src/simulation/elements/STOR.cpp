// STOR, element 83: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/STOR.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/SOAP.h"

#include <climits>

Element_STOR::Element_STOR()
{
	Identifier = "DEFAULT_PT_STOR";
	Name = "STOR";
	Colour = 0x50DFDF;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_STOR];
	HeatConduct = 0;
	Description = "Storage. Captures and stores a single particle. Releases when charged with PSCN, also passes to PIPE.";
	Properties = Solid | NotDrawnType;

	Update = &Element_STOR::update;
	Graphics = &Element_STOR::graphics;
}

namespace
{
bool StorableElement(Simulation *sim, int t)
{
	return t > 0 && t < ElementSlots && sim->elements[t].Enabled;
}

// The stored tmp and ctype come back from floats that saves and the property tool can set to
// anything; out-of-range values and NaN must not reach a float-to-int conversion.
int StoredInt(float v)
{
	if (!(v > -2147483648.0f))
		return v != v ? 0 : INT_MIN;
	if (v >= 2147483648.0f)
		return INT_MAX;
	return (int)v;
}
}

bool Element_STOR::release(Simulation *sim, Particle &stor, int x, int y)
{
	static const int order[9][2] = {{0, 1}, {1, 1}, {-1, 1}, {0, 0}, {1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}};
	int t = stor.tmp;
	if (!StorableElement(sim, t))
		return false;
	for (const auto &at : order)
	{
		int np = sim->create_part(-1, x + at[0], y + at[1], t);
		if (np < 0)
			continue;
		Particle &released = sim->parts[np];
		released.temp = stor.temp;
		released.life = stor.tmp2;
		// A fighter keeps the record slot its creation gave it.
		if (t != PT_FIGH)
			released.tmp = StoredInt(stor.pavg[0]);
		released.ctype = StoredInt(stor.pavg[1]);
		// Its old ring links name particles it no longer belongs with.
		if (t == PT_SOAP)
			released.ctype &= ~(2 | 4);
		stor.tmp = 0;
		stor.life = 10;
		return true;
	}
	return false;
}

int Element_STOR::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	if (self.tmp && !StorableElement(sim, self.tmp))
		self.tmp = 0;
	// The cool-down after a release runs only while empty.
	if (!self.tmp && self.life)
		self.life = SaturatingAdd(self.life, -1);
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int t = TYP(r);
			Particle &n = parts[ID(r)];
			if (!self.tmp && !self.life && t != PT_STOR && !(sim->elements[t].Properties & Solid) &&
			    (!self.ctype || self.ctype == t))
			{
				if (t == PT_SOAP)
					Element_SOAP::detach(sim, ID(r));
				self.temp = n.temp;
				self.tmp = t;
				self.tmp2 = n.life;
				self.pavg[0] = (float)n.tmp;
				self.pavg[1] = (float)n.ctype;
				sim->kill_part(ID(r));
			}
			else if (t == PT_SPRK && n.ctype == PT_PSCN && n.life > 0 && n.life < 4)
				release(sim, self, x, y);
		}
	return 0;
}

int Element_STOR::graphics(Renderer *, Particle *cpart, int, int, int *pixel_mode, int *, int *colr, int *colg, int *colb, int *, int *, int *, int *)
{
	if (cpart->tmp)
	{
		*pixel_mode |= PixelMode::Glow;
		*colr = 0x50;
		*colg = 0xDF;
		*colb = 0xDF;
	}
	else
	{
		*colr = 0x20;
		*colg = 0xAF;
		*colb = 0xAF;
	}
	return 0;
}
