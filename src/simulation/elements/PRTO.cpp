// PRTO, element 110: its property record, update rule and graphics rule.
#include "simulation/elements/PRTO.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/PRTI.h"

Element_PRTO::Element_PRTO()
{
	Identifier = "DEFAULT_PT_PRTO";
	Name = "PRTO";
	Colour = 0x0020EB;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;
	HotAir = 0.005f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_PRTO];
	HeatConduct = 0;
	Description = "Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)";

	Update = &Element_PRTO::update;
	Graphics = &Element_PRTO::graphics;
}

namespace
{
inline bool FighterSlot(int tmp)
{
	return tmp >= 0 && tmp < MaxFighters;
}

// A stored stick figure keeps its record marked as spawned; it is let go for the creation of
// the released figure and taken back when that creation fails.
void ReleaseFigure(Simulation *sim, const Particle &stored)
{
	switch (stored.type)
	{
	case PT_STKM:
		sim->player.spawned = 0;
		break;
	case PT_STKM2:
		sim->player2.spawned = 0;
		break;
	case PT_FIGH:
		sim->fighterCount--;
		if (FighterSlot(stored.tmp))
			sim->fighters[stored.tmp].spawned = 0;
		break;
	default:
		break;
	}
}

void RestoreFigure(Simulation *sim, const Particle &stored)
{
	switch (stored.type)
	{
	case PT_STKM:
		sim->player.spawned = 1;
		break;
	case PT_STKM2:
		sim->player2.spawned = 1;
		break;
	case PT_FIGH:
		sim->fighterCount++;
		if (FighterSlot(stored.tmp))
			sim->fighters[stored.tmp].spawned = 1;
		break;
	default:
		break;
	}
}

// Releases one stored particle at (ox, oy), the output of direction slot s; true when the slot
// is done (something left the store).
bool ReleaseInto(Simulation *sim, int x, int y, int channel, int s, int ox, int oy)
{
	for (int j = 0; j < PortalPlaces; j++)
	{
		// It comes from one of the three slots on the far side.
		int q = (s + 3 + sim->rng() % 3) % PortalSlots;
		Particle &stored = sim->portalParticles[channel][q][j];
		if (!stored.type)
			continue;
		if (stored.type == PT_SPRK)
		{
			static const int around[8][2] = {{1, 0}, {1, 1}, {1, -1}, {0, -1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
			for (const auto &d : around)
				sim->create_part(-1, x + d[0], y + d[1], PT_SPRK);
			stored = Particle{};
			return true;
		}
		ReleaseFigure(sim, stored);
		int np = sim->create_part(-1, ox, oy, stored.type);
		if (np < 0)
		{
			RestoreFigure(sim, stored);
			continue;
		}
		Particle &out = sim->parts[np];
		if (stored.type == PT_FIGH)
		{
			// The released fighter goes on with its own record.
			if (FighterSlot(out.tmp))
				sim->fighters[out.tmp].spawned = 0;
			if (FighterSlot(stored.tmp))
				sim->fighters[stored.tmp].spawned = 1;
		}
		float vx = out.vx, vy = out.vy;
		out = stored;
		if (stored.vx == 0.0f && stored.vy == 0.0f)
		{
			out.vx = vx;
			out.vy = vy;
		}
		out.x = (float)ox;
		out.y = (float)oy;
		stored = Particle{};
		return true;
	}
	return false;
}
}

int Element_PRTO::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	int channel = Element_PRTI::channelOf(self.temp);
	self.tmp = channel;

	bool active = false;
	for (int s = 0; s < PortalSlots; s++)
	{
		int ox = x + sim->portal_rx[s], oy = y + sim->portal_ry[s];
		if (pmap[oy][ox])
			continue;
		active = true;
		ReleaseInto(sim, x, y, channel, s, ox, oy);
	}

	Element_PRTI::orbit(sim, self, active, [](RandomGenerator &rng, int &distance, int &angle) {
		// Sparks spiral out and start again at the centre.
		if (distance > 238)
		{
			distance = 0;
			angle = rng() % 255;
		}
		else
		{
			distance += 16;
			angle = (angle + 1) % 255;
		}
	});
	return 0;
}

int Element_PRTO::graphics(Renderer *, Particle *, int, int, int *pixel_mode, int *, int *, int *, int *, int *firea, int *firer, int *fireg, int *fireb)
{
	*firea = 8;
	*firer = 0;
	*fireg = 0;
	*fireb = 255;
	*pixel_mode &= ~0xFFF;
	*pixel_mode |= PixelMode::Add | PixelMode::OrbitalAlt | PixelMode::PortalLinks;
	return 1;
}
