// PRTI, element 109: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/PRTI.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/PIPE.h"
#include "simulation/elements/SOAP.h"

// Takes loose particles from the positions around the portal and parks copies of them in
// sim->portalParticles, indexed by channel, direction slot and place, where PRTO later picks them
// up. The channel is worked out afresh from the temperature on each update. What was found around
// the portal also decides whether orbit keeps the four sparks moving or clears their packed state
// in life and ctype.
Element_PRTI::Element_PRTI()
{
	Identifier = "DEFAULT_PT_PRTI";
	Name = "PRTI";
	Colour = 0xEB5917;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;
	HotAir = -0.005f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_PRTI];
	HeatConduct = 0;
	Description = "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)";

	Update = &Element_PRTI::update;
	Graphics = &Element_PRTI::graphics;
}

namespace
{
// One of these flags is enough for an element to be swallowed; sparks and STOR are admitted by
// type in update.
constexpr uint32_t Loose = Zovuzi | Liquid | Gas | Energy;

inline bool StorHoldsLoose(const Simulation *sim, const Particle &stor)
{
	// The range test must come first, since tmp then indexes the element table.
	return stor.tmp >= 0 && stor.tmp < ElementSlots && sim->elements[stor.tmp].Enabled &&
		(sim->elements[stor.tmp].Properties & Loose);
}

// The wrapping 32-bit product that seeds an empty orbit record.
inline int OrbitSeed(RandomGenerator &rng)
{
	unsigned a = (unsigned)rng();
	unsigned b = (unsigned)rng();
	unsigned c = (unsigned)rng();
	return (int)(a * b * c);
}
}

int Element_PRTI::channelOf(float temp)
{
	// At 295.15 K this is 222 / 100 + 1 = 3.22, hence channel 3.
	float c = (temp - 73.15f) / 100 + 1;
	// Truncation toward zero; NaN and values beyond the ends are held to the end channels.
	if (!(c > 0.0f))
		return 0;
	// Compared as a float, because converting a value beyond the range of int is undefined.
	if (c >= (float)(PortalChannels - 1))
		return PortalChannels - 1;
	return (int)c;
}

int Element_PRTI::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	int channel = channelOf(self.temp);
	self.tmp = channel;

	bool active = false;
	for (int s = 0; s < PortalSlots; s++)
	{
		int nx = x + sim->portal_rx[s], ny = y + sim->portal_ry[s];
		int r = pmap[ny][nx];
		if (!r || TYP(r) == PT_STOR)
			active = true;
		// A pixel with nothing to swallow still gets a second look in the photon map, so a photon
		// crossing a solid neighbour can be taken.
		if (!r || (!(sim->elements[TYP(r)].Properties & Loose) && TYP(r) != PT_SPRK && TYP(r) != PT_STOR))
		{
			r = sim->photons[ny][nx];
			if (!r)
				continue;
		}
		int t = TYP(r);
		if (t == PT_STKM || t == PT_STKM2 || t == PT_FIGH)
			continue;
		// Runs before the copy below, so whatever detaching changes in the particle is stored too.
		if (t == PT_SOAP)
			Element_SOAP::detach(sim, ID(r));

		Particle *places = sim->portalParticles[channel][s];
		Particle &n = parts[ID(r)];
		for (int k = 0; k < PortalPlaces; k++)
		{
			// Type 0 marks a free place; when none is free the particle stays where it is.
			if (places[k].type)
				continue;
			if (t == PT_STOR)
			{
				if (StorHoldsLoose(sim, n))
					Element_PIPE::transfer_pipe_to_part(sim, &n, &places[k], true);
			}
			else
			{
				// The copy must precede the kill or type change, because n refers to the live
				// particle.
				places[k] = n;
				// A spark leaves its conductor behind.
				if (t == PT_SPRK)
					sim->part_change_type(ID(r), nx, ny, n.ctype);
				else
					sim->kill_part(ID(r));
				active = true;
			}
			// At most one particle per position is taken in an update.
			break;
		}
	}

	orbit(sim, self, active, [](RandomGenerator &rng, int &distance, int &angle) {
		// Sparks spiral in and start again further out.
		if (distance <= 12)
		{
			// Gives 128..255; from 128, ten steps of 12 lead to 8, which triggers the next
			// restart.
			distance = rng() % 128 + 128;
			angle = rng() % 255;
		}
		else
		{
			distance -= 12;
			angle = (angle + 2) % 255;
		}
	});
	return 0;
}

void Element_PRTI::orbit(Simulation *sim, Particle &self, bool active, void (*step)(RandomGenerator &rng, int &distance, int &angle))
{
	if (!active)
	{
		self.life = 0;
		self.ctype = 0;
		return;
	}
	if (!self.life)
		self.life = OrbitSeed(sim->rng);
	if (!self.ctype)
		self.ctype = OrbitSeed(sim->rng);
	int distance[4], angle[4];
	sim->orbitalparts_get(self.life, self.ctype, distance, angle);
	for (int k = 0; k < 4; k++)
		step(sim->rng, distance[k], angle[k]);
	sim->orbitalparts_set(&self.life, &self.ctype, distance, angle);
}

int Element_PRTI::graphics(Renderer *, Particle *, int, int, int *pixel_mode, int *, int *, int *, int *, int *firea, int *firer, int *fireg, int *fireb)
{
	*firea = 8;
	*firer = 255;
	*fireg = 0;
	*fireb = 0;
	*pixel_mode &= ~0xFFF;
	*pixel_mode |= PixelMode::Add | PixelMode::Orbital | PixelMode::PortalLinks;
	return 1;
}
