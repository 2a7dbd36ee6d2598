// EMP, element 134: its property record, graphics rule and helpers.
#include "simulation/elements/EMP.h"

#include "common/Probability.h"
#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Describes the pulse solid and holds the discharge that its particles set off together. Trigger
// does not start from any EMP particle: it sweeps the whole particle array for things carrying
// current, then damages those sources and the devices within two pixels of them. Several pulses in
// one frame are folded into a single sweep by raising the odds, so the cost does not grow with
// their number. The graphics rule depends on life alone.
Element_EMP::Element_EMP()
{
	Identifier = "DEFAULT_PT_EMP";
	Name = "EMP";
	Colour = 0x66AAFF;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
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
	Hardness = 3;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_EMP];
	HeatConduct = 121;
	Description = "Electromagnetic pulse. Breaks activated electronics.";

	Properties = Solid | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Graphics = &Element_EMP::graphics;
}

int Element_EMP::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)pixel_mode; (void)cola; (void)firea; (void)firer; (void)fireg; (void)fireb;
	// Bright while recharging, fading back to its own colour as it rearms.
	if (cpart->life)
	{
		// A value of 100 gives 150, 150, 100, and a value of 10 gives 15, 15, 190.
		const int life = HookField(cpart->life);
		*colr = (int)(life * 1.5);
		*colg = (int)(life * 1.5);
		*colb = 200 - life;
	}
	return 0;
}

namespace
{
// A particle that still carries current and so takes the pulse.
bool IsDischargeSource(const Particle &p)
{
	// A switch at life 0 or 10 does not count as a source; other life values do.
	return p.type == PT_SPRK || (p.type == PT_WIRE && p.ctype > 0) ||
		(p.type == PT_SWCH && p.life != 0 && p.life != 10);
}

// Sources whose current comes through semiconductors, switches or wire: the pulse burns them.
bool IsElectrified(const Particle &p)
{
	// A spark's ctype names the conductor it runs in. With PT_METL there the answer is false, so
	// Trigger leaves the source itself and nearby METL, BMTL and WIFI alone, but still strikes
	// ARAY, DLAY and SWCH.
	switch (p.ctype)
	{
	case PT_PSCN:
	case PT_NSCN:
	case PT_NTCT:
	case PT_PTCT:
	case PT_INST:
	case PT_SWCH:
		return true;
	default:
		return p.type == PT_WIRE || p.type == PT_SWCH;
	}
}

void AddHeat(Particle &p, float amount)
{
	p.temp = restrict_flt(p.temp + amount, MinTemperature, MaxTemperature);
}
}

void Element_EMP::Trigger(Simulation *sim, int triggerCount)
{
	using Probability::binomial_gte1;
	using Probability::randFloat;
	using Probability::SmallKBinomialGenerator;

	// n pulses at once: each chance is that of at least one success among n single pulses.
	const int n = triggerCount;
	// For ten pulses this is 1 - (47/48)^10, about 0.19, and it can never pass 1 as a plain sum of
	// the odds could.
	const float centreChange = binomial_gte1(n, 1.0f / 48);
	// The heat generators depend only on n and fixed odds, so they are built once here and reused
	// for every target in the sweep.
	const SmallKBinomialGenerator centreHeat((unsigned)n, 0.01f, 4);
	const float metlToBmtl = binomial_gte1(n, 1.0f / 300);
	const float bmtlToBrmt = binomial_gte1(n, 1.0f / 160);
	const SmallKBinomialGenerator metalHeat((unsigned)n, 1.0f / 280, 4);
	// The halving is in whole numbers: a single pulse gives zero trials and so no chance of this
	// second step.
	const float metlOnToBrmt = binomial_gte1(n / 2, 1.0f / 160);
	const float wifiScramble = binomial_gte1(n, 1.0f / 8);
	const float wifiBreak = binomial_gte1(n, 1.0f / 16);
	const float swchBreak = binomial_gte1(n, 1.0f / 100);
	const SmallKBinomialGenerator swchHeat((unsigned)n, 0.01f, 5);
	const float arayBreak = binomial_gte1(n, 1.0f / 60);
	const float dlayScramble = binomial_gte1(n, 1.0f / 70);

	Particle *parts = sim->parts;
	// Changes take effect during the sweep: a switch broken by an earlier source is no longer a
	// source when its own slot comes up. A device near several sources is rolled for once per
	// source.
	for (int r = 0; r <= sim->lastActiveIndex; r++)
	{
		if (!IsDischargeSource(parts[r]))
			continue;
		int x = (int)parts[r].x, y = (int)parts[r].y;
		// Read before the source may change type below, so its neighbours are still treated
		// according to what it was.
		bool electrified = IsElectrified(parts[r]);
		if (electrified)
		{
			AddHeat(parts[r], 3000.0f * centreHeat.calc(randFloat(sim->rng)));
			if (randFloat(sim->rng) < centreChange)
			{
				// The map entry lives at the rounded pixel, which a fractional position may not share with (x, y).
				int px = (int)(parts[r].x + 0.5f), py = (int)(parts[r].y + 0.5f);
				// Two rolls in five leave PT_BREC and three leave PT_NTCT.
				sim->part_change_type(r, px, py, sim->rng() % 5 < 2 ? PT_BREC : PT_NTCT);
			}
		}
		for (int nx = -2; nx <= 2; nx++)
			for (int ny = -2; ny <= 2; ny++)
			{
				int rx = x + nx, ry = y + ny;
				if ((!nx && !ny) || rx < 0 || rx >= FieldWidth || ry < 0 || ry >= FieldHeight)
					continue;
				int entry = sim->pmap[ry][rx];
				if (!entry)
					continue;
				int id = ID(entry);
				switch (TYP(entry))
				{
				case PT_METL:
					if (!electrified)
						break;
					AddHeat(parts[id], 3000.0f * metalHeat.calc(randFloat(sim->rng)));
					if (randFloat(sim->rng) < metlToBmtl)
					{
						sim->part_change_type(id, rx, ry, PT_BMTL);
						// This roll is made only after the change to BMTL, so METL can pass
						// through both stages in one visit, and the extra heat comes only with the
						// second.
						if (randFloat(sim->rng) < metlOnToBrmt)
						{
							sim->part_change_type(id, rx, ry, PT_BRMT);
							AddHeat(parts[id], 1000.0f);
						}
					}
					break;
				case PT_BMTL:
					if (!electrified)
						break;
					AddHeat(parts[id], 3000.0f * metalHeat.calc(randFloat(sim->rng)));
					if (randFloat(sim->rng) < bmtlToBrmt)
					{
						sim->part_change_type(id, rx, ry, PT_BRMT);
						AddHeat(parts[id], 1000.0f);
					}
					break;
				case PT_WIFI:
					if (!electrified)
						break;
					if (randFloat(sim->rng) < wifiScramble)
						parts[id].temp = (float)(sim->rng() % 9999);  // a random channel
					if (randFloat(sim->rng) < wifiBreak)
					{
						sim->create_part(id, rx, ry, PT_BREC);
						// The heat is added after create_part so that it goes to the new PT_BREC
						// particle.
						AddHeat(parts[id], 1000.0f);
					}
					break;
				case PT_ARAY:
					// Unlike the metals and WIFI, this and the two cases below do not ask for an
					// electrified source.
					if (randFloat(sim->rng) < arayBreak)
					{
						sim->create_part(id, rx, ry, PT_BREC);
						AddHeat(parts[id], 1000.0f);
					}
					break;
				case PT_DLAY:
					// The new temperature is a whole number of degrees Celsius from 0 to 255,
					// stored in kelvin.
					if (randFloat(sim->rng) < dlayScramble)
						parts[id].temp = sim->rng() % 256 + 273.15f;
					break;
				case PT_SWCH:
					if (randFloat(sim->rng) < swchBreak)
						sim->part_change_type(id, rx, ry, PT_BREC);
					// The heat roll is made whether or not the switch has just broken.
					AddHeat(parts[id], 2000.0f * swchHeat.calc(randFloat(sim->rng)));
					break;
				default:
					break;
				}
			}
	}
}
