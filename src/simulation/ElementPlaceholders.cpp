#include "simulation/ElementPlaceholders.h"

#include <cstdlib>

#include "simulation/Simulation.h"

namespace ElementPlaceholders
{
namespace
{
// Link flags in a SOAP particle's ctype.
constexpr int SoapNext = 2;      // tmp holds the next particle
constexpr int SoapPrevious = 4;  // tmp2 holds the previous particle

bool IsSlot(int i)
{
	return i >= 0 && i < ParticleCapacity;
}
}

void Element_SOAP::detach(Simulation *sim, int i)
{
	Particle *parts = sim->parts;
	if ((parts[i].ctype & SoapNext) && IsSlot(parts[i].tmp))
	{
		Particle &next = parts[parts[i].tmp];
		if (next.type == PT_SOAP && (next.ctype & SoapPrevious))
			next.ctype ^= SoapPrevious;
	}
	if ((parts[i].ctype & SoapPrevious) && IsSlot(parts[i].tmp2))
	{
		Particle &previous = parts[parts[i].tmp2];
		if (previous.type == PT_SOAP && (previous.ctype & SoapNext))
			previous.ctype ^= SoapNext;
	}
	parts[i].ctype = 0;
}

void Element_STKM::STKM_init_legs(Simulation *sim, playerst *playerp, int i)
{
	int x = (int)(sim->parts[i].x + 0.5f);
	int y = (int)(sim->parts[i].y + 0.5f);
	// Knee 1, foot 1, knee 2, foot 2; each point's previous position starts where it is.
	const int offsets[4][2] = {{-1, 6}, {-3, 12}, {1, 6}, {3, 12}};
	for (int k = 0; k < 4; k++)
	{
		float px = (float)(x + offsets[k][0]);
		float py = (float)(y + offsets[k][1]);
		playerp->legs[4 * k] = px;
		playerp->legs[4 * k + 1] = py;
		playerp->legs[4 * k + 2] = px;
		playerp->legs[4 * k + 3] = py;
	}
	for (float &accel : playerp->legAccel)
		accel = 0;
	playerp->command = 0;
	playerp->lastCommand = 0;
	playerp->framesSinceEmit = 0;
}

int Element_FILT::getWavelengths(Particle *cpart)
{
	if (cpart->ctype & 0x3FFFFFFF)
		return cpart->ctype;
	int band = (int)((cpart->temp - 273.0f) * 0.025f);
	if (band < 0)
		band = 0;
	if (band > 25)
		band = 25;
	return 0x1F << band;
}

int Element_FILT::interactWavelengths(Particle *cpart, int origWl)
{
	const int mask = 0x3FFFFFFF;
	int filtWl = getWavelengths(cpart);
	switch (cpart->tmp)
	{
	case 1:
		return filtWl & origWl;
	case 2:
		return filtWl | origWl;
	case 3:
		return origWl & ~filtWl;
	case 4:
	case 5:
	{
		int shift = (int)((cpart->temp - 273.0f) * 0.025f);
		if (shift < 1)
			shift = 1;
		if (shift > 31)
			shift = 31;
		if (cpart->tmp == 4)
			return (int)(((unsigned)origWl << shift) & mask);
		return (origWl >> shift) & mask;
	}
	case 6:
		return origWl;
	case 7:
		return filtWl ^ origWl;
	case 8:
		return ~origWl & mask;
	case 9:
	{
		int r1 = rand() % 5;
		int r2 = rand() % 5;
		int r3 = rand() % 5;
		unsigned w = (unsigned)origWl;
		unsigned result = ((unsigned)r1 + (w & 0xFF) - 2) | (w & 0xFF000000u) |
			((w & 0xFF00) + (unsigned)r2 * 256 - 512) | ((w & 0xFF0000) + ((unsigned)r3 << 16) - 0x20000);
		return (int)result;
	}
	case 10:
	{
		unsigned lowest = (unsigned)filtWl & (0u - (unsigned)filtWl);
		return (int)(((unsigned)origWl * lowest) & mask);
	}
	case 11:
	{
		int lowest = (int)((unsigned)filtWl & (0u - (unsigned)filtWl));
		if (!lowest)
			return origWl & mask;
		return (origWl / lowest) & mask;
	}
	default:
		return filtWl;
	}
}

// ---- Used by the frame step (BeforeSim and AfterSim) ----

void Element_EMP::Trigger(Simulation *sim, int triggerCount)
{
	(void)sim;
	(void)triggerCount;
}

const int Element_LOVE::RuleTable[9][9] = {
	{0, 0, 1, 1, 0, 0, 0, 0, 0},
	{0, 1, 0, 0, 1, 1, 0, 0, 0},
	{1, 0, 0, 0, 0, 0, 1, 0, 0},
	{1, 0, 0, 0, 0, 0, 0, 1, 0},
	{0, 1, 0, 0, 0, 0, 0, 0, 1},
	{1, 0, 0, 0, 0, 0, 0, 1, 0},
	{1, 0, 0, 0, 0, 0, 1, 0, 0},
	{0, 1, 0, 0, 1, 1, 0, 0, 0},
	{0, 0, 1, 1, 0, 0, 0, 0, 0},
};

const int Element_LOLZ::RuleTable[9][9] = {
	{0, 0, 0, 0, 0, 0, 0, 0, 0},
	{1, 0, 0, 0, 0, 0, 1, 0, 0},
	{1, 0, 0, 0, 0, 0, 1, 0, 0},
	{1, 0, 0, 1, 1, 0, 0, 1, 0},
	{1, 0, 1, 0, 0, 1, 0, 1, 0},
	{1, 0, 1, 0, 0, 1, 0, 1, 0},
	{0, 1, 0, 1, 1, 0, 0, 1, 0},
	{0, 1, 0, 0, 0, 0, 0, 1, 0},
	{0, 1, 0, 0, 0, 0, 0, 1, 0},
};
}
