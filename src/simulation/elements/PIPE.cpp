// PIPE, element 99: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/PIPE.h"

#include <climits>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/SOAP.h"

Element_PIPE::Element_PIPE()
{
	Identifier = "DEFAULT_PT_PIPE";
	Name = "PIPE";
	Colour = 0x444444;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.95f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_PIPE];
	HeatConduct = 0;
	Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the PIPE generates and is usable.";

	Properties = Solid | LifeCountdown;

	HighPressure = 10.0f;
	HighPressureTransition = PT_BRMT;

	Update = &Element_PIPE::update;
	Graphics = &Element_PIPE::graphics;
}

namespace
{
// Bits of a pipe's tmp.
constexpr unsigned SinglePath = 0x100;       // the direction fields below are recorded and used
constexpr unsigned PushValid = 0x200;        // bits 10..12 hold the push direction k (pushed to k ^ 7)
constexpr unsigned PushField = 0x1E00;       // valid bit and index together
constexpr unsigned ReverseValid = 0x2000;    // bits 14..16 hold the reverse direction
constexpr unsigned ReverseField = 0x1E000;
constexpr unsigned Initialising = 0x20000;   // waiting to be coloured
constexpr unsigned PhaseMask = 0xC0000;      // colour phase 1..3 in bits 18 and 19
constexpr int PhaseShift = 18;
constexpr unsigned Reversed = 0x1000000;     // toggled at each reversal
constexpr unsigned SwitchedOff = 0x2000000;  // PPIP only
constexpr unsigned CommandReverse = 0x4000000;
constexpr unsigned CommandOff = 0x8000000;
constexpr unsigned CommandOn = 0x10000000;
constexpr unsigned Commands = CommandReverse | CommandOff | CommandOn;

// Particle::flags bit of a pipe that received a pushed particle and comes later in the pass.
constexpr unsigned SkipPush = 0x10000;

// States a pipe takes in: zovuzis, liquids, gases and energy particles.
constexpr uint32_t Loose = Zovuzi | Liquid | Gas | Energy;

// Neighbour offsets by direction index; index k ^ 7 is the opposite neighbour.
constexpr int pos_1_rx[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int pos_1_ry[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

inline unsigned Bits(const Particle &p)
{
	return (unsigned)p.tmp;
}

inline int PhaseOf(const Particle &p)
{
	return (int)((Bits(p) & PhaseMask) >> PhaseShift);
}

// The phase a particle may not move into: 1 is followed by 3, 3 by 2, 2 by 1.
inline int NextPhase(int phase)
{
	return ((phase + 1) % 3) + 1;
}

inline bool IsPipe(int t)
{
	return t == PT_PIPE || t == PT_PPIP;
}

inline int Carried(const Particle &p)
{
	return p.ctype & PmapMask;
}

// The carried tmp and ctype are kept as floats that saves and the property tool can set to
// anything; NaN and out-of-range values must not reach a float-to-int conversion.
int CarriedInt(float v)
{
	if (v != v)
		return 0;
	if (v <= -2147483648.0f)
		return INT_MIN;
	if (v >= 2147483648.0f)
		return INT_MAX;
	return (int)v;
}

int PortalChannelOf(const Particle &portal)
{
	if (portal.tmp < 0)
		return 0;
	if (portal.tmp >= PortalChannels)
		return PortalChannels - 1;
	return portal.tmp;
}

// Lets the pipe's carried particle out as a new particle at (tx, ty). A fighter keeps the record
// its creation claimed, and a bubble leaves its old ring links behind.
void ReleaseCarried(Simulation *sim, Particle &pipe, int tx, int ty)
{
	int np = sim->create_part(-1, tx, ty, Carried(pipe));
	if (np < 0)
		return;
	Particle &released = sim->parts[np];
	int fighter = released.tmp;
	Element_PIPE::transfer_pipe_to_part(sim, &pipe, &released, false);
	if (released.type == PT_FIGH)
		released.tmp = fighter;
	else if (released.type == PT_SOAP)
		released.ctype &= ~(2 | 4);
}

// Drops pipe's carried particle into the first free place of the portal's channel in direction
// slot `slot`; a full slot keeps it in the pipe.
void PushIntoPortal(Simulation *sim, Particle &pipe, const Particle &portal, int slot)
{
	Particle *places = sim->portalParticles[PortalChannelOf(portal)][slot];
	for (int k = 0; k < PortalPlaces; k++)
	{
		if (places[k].type)
			continue;
		Element_PIPE::transfer_pipe_to_part(sim, &pipe, &places[k], false);
		return;
	}
}

// Switching a powered pipe on or off marks its brick shell (tmp 1 on, 0 off).
void MarkShell(Simulation *sim, int x, int y, int on)
{
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			int r = sim->pmap[y + ry][x + rx];
			if (TYP(r) == PT_BRCK)
				sim->parts[ID(r)].tmp = on;
		}
}

void ApplyCommands(Simulation *sim, Particle &self, int x, int y)
{
	unsigned tmp = Bits(self);
	if (tmp & CommandOn)
	{
		bool wasOff = tmp & SwitchedOff;
		tmp &= ~SwitchedOff;
		self.tmp = (int)tmp;
		if (wasOff)
			MarkShell(sim, x, y, 1);
	}
	else if (tmp & CommandOff)
	{
		bool wasOn = !(tmp & SwitchedOff);
		tmp |= SwitchedOff;
		self.tmp = (int)tmp;
		if (wasOn)
			MarkShell(sim, x, y, 0);
	}
	if (tmp & CommandReverse)
	{
		// Phases 1 and 3 swap, so the flow runs the other way.
		tmp ^= PhaseOf(self) == 2 ? Reversed : (Reversed | 0x80000);
		if (tmp & SinglePath)
			tmp = (tmp & ~(PushField | ReverseField)) | ((tmp & PushField) << 4) | ((tmp & ReverseField) >> 4);
	}
	self.tmp = (int)(tmp & ~Commands);
}

// A coloured pipe at life 3 colours the initialising pipes beside it with the next phase.
void ColourNeighbours(Simulation *sim, Particle &self, int x, int y)
{
	int phase = PhaseOf(self);
	int next = NextPhase(phase);
	int counted = 0, last = -1;
	for (int k = 0; k < 8; k++)
	{
		int r = sim->pmap[y + pos_1_ry[k]][x + pos_1_rx[k]];
		if (!IsPipe(TYP(r)))
			continue;
		Particle &n = sim->parts[ID(r)];
		if (Bits(n) & Initialising)
		{
			n.tmp = (int)((Bits(n) & ~Initialising) | ((unsigned)next << PhaseShift));
			n.life = 6;
			if (Bits(self) & SinglePath)
			{
				n.tmp = (int)(Bits(n) | ((unsigned)k << 10) | PushValid);
				self.tmp = (int)(Bits(self) | ((unsigned)(7 - k) << 14) | ReverseValid);
			}
			counted++;
			last = ID(r);
		}
		else if (PhaseOf(n) != next)
		{
			counted++;
			last = ID(r);
		}
	}
	if (counted == 1)
		sim->parts[last].tmp = (int)(Bits(sim->parts[last]) | SinglePath);
}

// Takes a loose neighbour (or what a STOR neighbour holds) into the empty pipe.
void TakeIn(Simulation *sim, Particle &self, int r)
{
	int t = TYP(r);
	Particle &n = sim->parts[ID(r)];
	if (sim->elements[t].Properties & Loose)
	{
		if (t == PT_SOAP)
			Element_SOAP::detach(sim, ID(r));
		Element_PIPE::transfer_part_to_pipe(&n, &self);
		sim->kill_part(ID(r));
	}
	else if (t == PT_STOR && n.tmp > 0 && n.tmp < ElementSlots && sim->elements[n.tmp].Enabled &&
	         (sim->elements[n.tmp].Properties & Loose))
	{
		Element_PIPE::transfer_pipe_to_pipe(&n, &self, true);
	}
}

// A pipe that is not carrying yet: grows its brick shell, then waits for an exit.
void Grow(Simulation *sim, int i, Particle &self, int x, int y)
{
	unsigned tmp = Bits(self);
	if ((tmp & (Initialising | PhaseMask)) || self.life > 10)
	{
		if (!(tmp & Initialising))
			return;
		switch (self.life)
		{
		case 5:
		{
			bool pipeBeside = false;
			for (int k = 0; k < 8 && !pipeBeside; k++)
				pipeBeside = IsPipe(TYP(sim->pmap[y + pos_1_ry[k]][x + pos_1_rx[k]]));
			if (!pipeBeside)
				self.tmp = (int)(tmp | SinglePath);
			break;
		}
		case 2:
			self.tmp = (int)((tmp & ~(Initialising | 0x40000)) | 0x40000);
			self.life = 6;
			break;
		case 0:
			for (int k = 0; k < 8; k++)
			{
				int nx = x + pos_1_rx[k], ny = y + pos_1_ry[k];
				if (sim->pmap[ny][nx])
					continue;
				// An exit must be open space, not a wall that particles cannot pass.
				int cx = nx / CellSize, cy = ny / CellSize;
				int wall = sim->wallMap[cy][cx];
				if (wall == WL_WALLELEC || wall == WL_WALL || wall == WL_ALLOWAIR ||
				    (wall == WL_EWALL && !sim->wallPowerMap[cy][cx]))
					continue;
				self.life = 50;
				break;
			}
			break;
		default:
			break;
		}
		return;
	}

	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			if (sim->pmap[y + ry][x + rx])
				continue;
			int np = sim->create_part(-1, x + rx, y + ry, PT_BRCK);
			if (np >= 0 && sim->parts[i].type == PT_PPIP)
				sim->parts[np].tmp = 1;
		}
	if (self.life <= 1)
		self.tmp = (int)(Bits(self) | Initialising);
}
}

int Element_PIPE::update(Simulation *sim, int i, int x, int y, int freeNeighbours, int otherNeighbours, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	if (self.ctype && !sim->elements[Carried(self)].Enabled)
		self.ctype = 0;

	if (Bits(self) & Commands)
		ApplyCommands(sim, self, x, y);

	if (!PhaseOf(self) || (Bits(self) & SwitchedOff))
	{
		Grow(sim, i, self, x, y);
		return 0;
	}

	if (self.life == 3)
	{
		ColourNeighbours(sim, self, x, y);
		return 0;
	}

	if (self.flags & SkipPush)
		self.flags &= ~SkipPush;
	else
		pushParticle(sim, i, 0, i);

	if (!otherNeighbours)
		return 0;
	int k = sim->rng() & 7;
	int tx = x + pos_1_rx[k], ty = y + pos_1_ry[k];
	int r = pmap[ty][tx];
	if (!r)
		r = sim->photons[ty][tx];
	if (!r)
	{
		if (freeNeighbours && Carried(self))
			ReleaseCarried(sim, self, tx, ty);
		return 0;
	}
	if (!Carried(self))
		TakeIn(sim, self, r);
	return 0;
}

void Element_PIPE::pushParticle(Simulation *sim, int i, int count, int startIndex)
{
	if (count > 1)
		return;
	Particle *parts = sim->parts;
	while (Carried(parts[i]))
	{
		Particle &pipe = parts[i];
		int px = (int)(pipe.x + 0.5f), py = (int)(pipe.y + 0.5f);
		int forbidden = NextPhase(PhaseOf(pipe));
		if (Bits(pipe) & PushValid)
		{
			int k = (int)((Bits(pipe) >> 10) & 7) ^ 7;
			int tx = px + pos_1_rx[k], ty = py + pos_1_ry[k];
			int r = sim->pmap[ty][tx];
			int t = TYP(r);
			if (IsPipe(t) && PhaseOf(parts[ID(r)]) != forbidden && !Carried(parts[ID(r)]))
			{
				transfer_pipe_to_pipe(&pipe, &parts[ID(r)], false);
				if (ID(r) > startIndex)
					parts[ID(r)].flags |= SkipPush;
				count++;
				i = ID(r);
				if (count > 1)
					return;
				continue;
			}
			if (t == PT_PRTI)
			{
				PushIntoPortal(sim, pipe, parts[ID(r)], count);
				return;
			}
			if (r)
				return;
			ReleaseCarried(sim, pipe, tx, ty);
			return;
		}

		// No recorded direction: three random tries. Once the particle has moved on, later tries
		// still hand on the pipe's emptied fields.
		int draw = sim->rng();
		for (int q = 0; q < 3; q++)
		{
			int k = draw & 7;
			draw >>= 3;
			int tx = px + pos_1_rx[k], ty = py + pos_1_ry[k];
			int r = sim->pmap[ty][tx];
			if (!r)
				continue;
			int t = TYP(r);
			if (IsPipe(t) && PhaseOf(parts[ID(r)]) != forbidden && !Carried(parts[ID(r)]))
			{
				transfer_pipe_to_pipe(&pipe, &parts[ID(r)], false);
				if (ID(r) > startIndex)
					parts[ID(r)].flags |= SkipPush;
				pushParticle(sim, ID(r), count + 1, startIndex);
			}
			else if (t == PT_PRTI)
			{
				PushIntoPortal(sim, pipe, parts[ID(r)], count);
				count++;
			}
		}
		return;
	}
}

void Element_PIPE::transfer_pipe_to_part(Simulation *sim, Particle *pipe, Particle *part, bool fromTmp)
{
	if (fromTmp)
	{
		part->type = pipe->tmp & PmapMask;
		pipe->tmp = 0;
	}
	else
	{
		part->type = pipe->ctype & PmapMask;
		pipe->ctype = 0;
	}
	part->temp = pipe->temp;
	part->life = pipe->tmp2;
	part->tmp = CarriedInt(pipe->pavg[0]);
	part->ctype = CarriedInt(pipe->pavg[1]);
	// The full 30-bit wavelength mask reads back from the float one too high.
	if (part->type == PT_PHOT && part->ctype == 0x40000000)
		part->ctype = 0x3FFFFFFF;
	// An energy particle keeps the velocity the receiving record already has.
	if (!(sim->elements[part->type].Properties & Energy))
	{
		part->vx = 0;
		part->vy = 0;
	}
	part->flags = 0;
	part->tmp2 = 0;
	part->dcolour = 0;
}

void Element_PIPE::transfer_part_to_pipe(Particle *part, Particle *pipe)
{
	pipe->ctype = part->type;
	pipe->temp = part->temp;
	pipe->tmp2 = part->life;
	pipe->pavg[0] = (float)part->tmp;
	pipe->pavg[1] = (float)part->ctype;
}

void Element_PIPE::transfer_pipe_to_pipe(Particle *from, Particle *to, bool fromTmp)
{
	if (fromTmp)
	{
		to->ctype = from->tmp;
		from->tmp = 0;
	}
	else
	{
		to->ctype = from->ctype;
		from->ctype = 0;
	}
	to->temp = from->temp;
	to->tmp2 = from->tmp2;
	to->pavg[0] = from->pavg[0];
	to->pavg[1] = from->pavg[1];
}

int Element_PIPE::graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixel_mode, int *cola, int *colr, int *colg, int *colb, int *firea, int *firer, int *fireg, int *fireb)
{
	const Simulation *sim = ren->sim;
	int c = Carried(*cpart);
	if (c && sim->elements[c].Enabled)
	{
		if (c == PT_STKM || c == PT_STKM2 || c == PT_FIGH)
			return 0;
		const GraphicsCacheItem &cached = ren->graphicsCache[c];
		if (cached.isReady)
		{
			*pixel_mode = cached.pixelMode;
			*cola = cached.colA;
			*colr = cached.colR;
			*colg = cached.colG;
			*colb = cached.colB;
			*firea = cached.fireA;
			*firer = cached.fireR;
			*fireg = cached.fireG;
			*fireb = cached.fireB;
			return 0;
		}
		// Draw the carried particle as its own element would. The fields are read before the
		// scratch particle is refilled, since cpart may be the scratch particle itself when a
		// pipe carries a pipe.
		Particle carried{};
		carried.type = c;
		carried.temp = cpart->temp;
		carried.life = cpart->tmp2;
		carried.tmp = CarriedInt(cpart->pavg[0]);
		carried.ctype = CarriedInt(cpart->pavg[1]);
		if (c == PT_PHOT && carried.ctype == 0x40000000)
			carried.ctype = 0x3FFFFFFF;
		ren->hookScratch = carried;
		const Element &el = sim->elements[c];
		*colr = (el.Colour >> 16) & 0xFF;
		*colg = (el.Colour >> 8) & 0xFF;
		*colb = el.Colour & 0xFF;
		ElementGraphicsFunc hook = el.Graphics ? el.Graphics : &Element::defaultGraphics;
		hook(ren, &ren->hookScratch, nx, ny, pixel_mode, cola, colr, colg, colb, firea, firer, fireg, fireb);
		return 0;
	}
	switch (PhaseOf(*cpart))
	{
	case 1:
		*colr = 50;
		*colg = 1;
		*colb = 1;
		break;
	case 2:
		*colr = 1;
		*colg = 50;
		*colb = 1;
		break;
	case 3:
		*colr = 1;
		*colg = 1;
		*colb = 50;
		break;
	default:
		break;
	}
	return 0;
}
