// SOAP, element 149: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/SOAP.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_SOAP::Element_SOAP()
{
	Identifier = "DEFAULT_PT_SOAP";
	Name = "SOAP";
	Colour = 0xF5F5DC;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 2;

	Hardness = 20;

	Weight = 35;
	Temperature = DefaultTemperatures[PT_SOAP];
	HeatConduct = 29;
	Description = "Soap. Creates bubbles, washes off deco color, and cures virus.";

	Properties = Liquid | NeutronPierced | LifeCountdown;

	Update = &Element_SOAP::update;
	Graphics = &Element_SOAP::graphics;
}

namespace
{
// Bits of a SOAP particle's ctype.
constexpr int Bubble = 1;  // a bubble particle; plain soap has it clear
constexpr int HasNext = 2;  // tmp names the next particle of the chain
constexpr int HasPrev = 4;  // tmp2 names the previous one
constexpr int RingMember = Bubble | HasNext | HasPrev;

bool InRange(int index)
{
	return index >= 0 && index < ParticleCapacity;
}

// A link may be stale or come from a save, so it is followed only to a live SOAP particle.
bool IsSoap(const Particle *parts, int index)
{
	return InRange(index) && parts[index].type == PT_SOAP;
}

// Multiplies each byte of a decoration colour, alpha included, by 0.85.
uint32_t Fade(uint32_t dcolour)
{
	uint32_t faded = 0;
	for (int shift = 0; shift < 32; shift += 8)
	{
		uint32_t channel = (dcolour >> shift) & 0xFF;
		faded |= (uint32_t)(channel * 0.85f) << shift;
	}
	return faded;
}

// Soap washes decoration off everything around it except other soap.
void Wash(Particle *parts, int (*pmap)[FieldWidth], int x, int y)
{
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r || TYP(r) == PT_SOAP)
				continue;
			parts[ID(r)].dcolour = Fade(parts[ID(r)].dcolour);
		}
}
}

void Element_SOAP::detach(Simulation *sim, int i)
{
	Particle *parts = sim->parts;
	if (!InRange(i))
		return;
	if ((parts[i].ctype & HasNext) && IsSoap(parts, parts[i].tmp) && (parts[parts[i].tmp].ctype & HasPrev))
		parts[parts[i].tmp].ctype ^= HasPrev;
	if ((parts[i].ctype & HasPrev) && IsSoap(parts, parts[i].tmp2) && (parts[parts[i].tmp2].ctype & HasNext))
		parts[parts[i].tmp2].ctype ^= HasNext;
	parts[i].ctype = 0;
}

void Element_SOAP::attach(Particle *parts, int i1, int i2)
{
	if (!(parts[i2].ctype & HasPrev))
	{
		parts[i1].ctype |= HasNext;
		parts[i1].tmp = i2;
		parts[i2].ctype |= HasPrev;
		parts[i2].tmp2 = i1;
	}
	else if (!(parts[i2].ctype & HasNext))
	{
		parts[i1].ctype |= HasPrev;
		parts[i1].tmp2 = i2;
		parts[i2].ctype |= HasNext;
		parts[i2].tmp = i1;
	}
}

int Element_SOAP::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	if (!(parts[i].ctype & Bubble))
	{
		// Air pushed or pulled hard enough blows plain soap into a bubble particle.
		float pressure = sim->pressure[y / CellSize][x / CellSize];
		if (pressure > 0.5f || pressure < -0.5f)
		{
			parts[i].life = 10;
			parts[i].ctype = Bubble;
		}
		// Soap and oil drag each other along.
		for (int rx = -2; rx <= 2; rx++)
			for (int ry = -2; ry <= 2; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (TYP(r) != PT_OIL)
					continue;
				Particle &oil = parts[ID(r)];
				float vx = (parts[i].vx * 0.5f + oil.vx) * 0.5f;
				float vy = ((parts[i].vy - 0.1f) * 0.5f + oil.vy) * 0.5f;
				oil.vx = parts[i].vx = vx;
				oil.vy = parts[i].vy = vy;
			}
		Wash(parts, pmap, x, y);
		return 0;
	}

	if (!InRange(parts[i].tmp) || !InRange(parts[i].tmp2))
	{
		parts[i].ctype = 0;
		parts[i].tmp = 0;
		parts[i].tmp2 = 0;
		return 0;
	}

	// Frozen bubbles neither damp, nor pop, nor dissolve their links.
	bool warm = parts[i].temp > 248.15f;
	if (warm)
	{
		// Links only break once the particle has been a bubble for a while.
		if (parts[i].life <= 0)
		{
			int links = parts[i].ctype & (HasNext | HasPrev);
			if (links == HasNext || links == HasPrev)
			{
				// A half-linked particle takes its partner down with it.
				int partner = links == HasNext ? parts[i].tmp : parts[i].tmp2;
				if (IsSoap(parts, partner))
					detach(sim, partner);
			}
			if ((parts[i].ctype & (HasNext | HasPrev)) != (HasNext | HasPrev))
				parts[i].ctype = 0;
			else
			{
				// A ring of two cannot hold itself open.
				int next = parts[i].tmp;
				if (IsSoap(parts, next) && (parts[next].ctype & (HasNext | HasPrev)) == (HasNext | HasPrev) &&
				    parts[next].tmp == i)
					detach(sim, i);
			}
		}
		// Damped, and drifting upward.
		parts[i].vx *= 0.5f;
		parts[i].vy = (parts[i].vy - 0.1f) * 0.5f;
	}

	if (!(parts[i].ctype & HasNext))
	{
		// Adopt every loose bubble particle nearby that has no predecessor; the last one found
		// becomes the successor.
		for (int rx = -2; rx <= 2; rx++)
			for (int ry = -2; ry <= 2; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (!r)
					continue;
				int j = ID(r);
				if (parts[j].type == PT_SOAP && (parts[j].ctype & (Bubble | HasPrev)) == Bubble)
				{
					parts[i].ctype |= HasNext;
					parts[i].tmp = j;
					parts[j].ctype |= HasPrev;
					parts[j].tmp2 = i;
				}
			}
	}
	else if (parts[i].life <= 0)
	{
		for (int rx = -2; rx <= 2; rx++)
			for (int ry = -2; ry <= 2; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				bool wall = sim->wallMap[(y + ry) / CellSize][(x + rx) / CellSize] != 0;
				if (!r && !wall)
					continue;
				if (warm && (wall || !((sim->elements[TYP(r)].Properties & Gas) || TYP(r) == PT_GLAS || TYP(r) == PT_SOAP)))
				{
					// Touching a wall or anything solid or liquid pops the bubble.
					detach(sim, i);
					continue;
				}
				if (TYP(r) != PT_SOAP)
					continue;
				int j = ID(r);
				if (parts[j].ctype == RingMember && j != parts[i].tmp && j != parts[i].tmp2)
				{
					// Two touching rings merge into one: i's successor and the other's
					// predecessor swap partners.
					int next = parts[i].tmp;
					int otherPrev = parts[j].tmp2;
					if (IsSoap(parts, next))
						parts[next].tmp2 = otherPrev;
					if (IsSoap(parts, otherPrev))
						parts[otherPrev].tmp = next;
					parts[j].tmp2 = i;
					parts[i].tmp = j;
				}
				else if (parts[j].ctype == Bubble)
				{
					// A loose bubble particle is taken into the ring after i.
					int next = parts[i].tmp;
					parts[i].tmp = j;
					if (IsSoap(parts, next))
						parts[next].tmp2 = j;
					parts[j].tmp = next;
					parts[j].tmp2 = i;
					parts[j].ctype = RingMember;
				}
			}
	}

	if (parts[i].ctype & HasNext)
	{
		int j = parts[i].tmp;
		if (IsSoap(parts, j))
		{
			// Springs settle linked particles 3 pixels apart ...
			float dx = parts[i].x - parts[j].x;
			float dy = parts[i].y - parts[j].y;
			float m = 9.0 / (dx * dx + dy * dy + 9) - 0.5;
			parts[i].vx += dx * m;
			parts[i].vy += dy * m;
			parts[j].vx -= dx * m;
			parts[j].vy -= dy * m;

			// ... and particles two links apart 9 pixels apart, which keeps the ring round.
			if ((parts[j].ctype & (Bubble | HasNext)) == (Bubble | HasNext))
			{
				int k = parts[j].tmp;
				if (IsSoap(parts, k) && (parts[k].ctype & (Bubble | HasNext)) == (Bubble | HasNext) &&
				    IsSoap(parts, parts[k].tmp))
				{
					int l = parts[k].tmp;
					float ex = parts[l].x - parts[j].x;
					float ey = parts[l].y - parts[j].y;
					float u = 81.0 / (ex * ex + ey * ey + 81) - 0.5;
					parts[j].vx -= ex * u * 0.5f;
					parts[j].vy -= ey * u * 0.5f;
					parts[l].vx += ex * u * 0.5f;
					parts[l].vy += ey * u * 0.5f;
				}
			}
		}
	}

	Wash(parts, pmap, x, y);
	return 0;
}

int Element_SOAP::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	*pixel_mode |= PixelMode::Blur | PixelMode::SoapLinks;
	return 1;
}
