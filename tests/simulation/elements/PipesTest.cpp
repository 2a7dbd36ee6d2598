// Pipes: a drawn pipe grows its shell, colours itself from the exit, carries a particle to the
// exit and lets it out; powered pipes follow PSCN, NSCN and INST sparks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RuleHarness.h"
#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/CircuitWorld.h"
#include "simulation/elements/PIPE.h"
#include "simulation/elements/PPIP.h"

namespace
{
constexpr unsigned Initialising = 0x20000;
constexpr unsigned SwitchedOff = 0x2000000;
constexpr unsigned Reversed = 0x1000000;
constexpr unsigned PendingBits = 0xE0000000u;
constexpr unsigned ActiveCommands = 0x1C000000;

int PhaseOf(const Particle &p)
{
	return (p.tmp >> 18) & 3;
}

void Erase(Simulation &sim, int x, int y)
{
	if (sim.pmap[y][x])
		sim.kill_part(ID(sim.pmap[y][x]));
}

// The pipe (if any) that carries something, or -1.
int CarryingPipe(const Simulation &sim, const std::vector<int> &pipes)
{
	for (int p : pipes)
		if (sim.parts[p].ctype & 0x1FF)
			return p;
	return -1;
}

// A finished pipe from x0 to x1 on row y whose exit lies right of x1: phases 1, 3, 2, ... counted
// from the exit, a brick row above and below, life 0.
std::vector<int> ReadyPipe(Simulation &sim, int type, int x0, int x1, int y, bool off = false)
{
	static const int phases[3] = {1, 3, 2};
	std::vector<int> pipes;
	for (int x = x0; x <= x1; x++)
	{
		int p = Place(sim, type, x, y);
		sim.parts[p].life = 0;
		sim.parts[p].tmp = phases[(x1 - x) % 3] << 18 | (off ? (int)SwitchedOff : 0);
		pipes.push_back(p);
	}
	for (int x = x0 - 1; x <= x1 + 1; x++)
	{
		Place(sim, PT_BRCK, x, y - 1);
		Place(sim, PT_BRCK, x, y + 1);
	}
	return pipes;
}

class Pipes : public rules::ElementWorld
{
};
} // namespace

TEST_F(Pipes, DrawnPipeCarriesAParticleToItsExitAndLetsItOut)
{
	std::vector<int> pipes;
	for (int x = 100; x <= 119; x++)
		pipes.push_back(Place(*sim, PT_PIPE, x, 100));

	// The shell grows in the pipe's last ten frames of life; then it waits for an exit.
	Frames(*sim, 70);
	for (int x = 98; x <= 121; x++)
	{
		EXPECT_EQ(TypeAt(*sim, x, 98), PT_BRCK) << x;
		EXPECT_EQ(TypeAt(*sim, x, 102), PT_BRCK) << x;
	}
	for (int p : pipes)
	{
		EXPECT_TRUE(sim->parts[p].tmp & Initialising);
		EXPECT_EQ(PhaseOf(sim->parts[p]), 0);
	}
	Frames(*sim, 60);
	for (int p : pipes)
		EXPECT_EQ(PhaseOf(sim->parts[p]), 0) << "no exit, no colouring";

	// An exit at the right end, open downwards so what comes out falls away.
	for (int x = 120; x <= 121; x++)
		for (int y = 100; y <= 102; y++)
			Erase(*sim, x, y);
	Frames(*sim, 150);
	const int fromExit[3] = {1, 3, 2};
	for (size_t k = 0; k < pipes.size(); k++)
		EXPECT_EQ(PhaseOf(sim->parts[pipes[k]]), fromExit[(pipes.size() - 1 - k) % 3]) << "pipe " << k;

	// An intake at the left end, with a grain that carries fields of its own.
	Erase(*sim, 99, 100);
	int sand = Place(*sim, PT_SAND, 99, 100);
	sim->parts[sand].life = 7;
	sim->parts[sand].tmp = 3;

	int furthest = -1;
	bool out = false;
	for (int f = 0; f < 400 && !out; f++)
	{
		Frames(*sim);
		int carrier = CarryingPipe(*sim, pipes);
		if (carrier >= 0)
		{
			int x = (int)(sim->parts[carrier].x + 0.5f);
			EXPECT_GE(x, furthest) << "the particle only runs towards the exit";
			furthest = x;
			EXPECT_EQ(sim->parts[carrier].ctype, PT_SAND);
		}
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type == PT_SAND && sim->parts[i].y > 102.5f)
			{
				out = true;
				EXPECT_EQ(sim->parts[i].life, 7);
				EXPECT_EQ(sim->parts[i].tmp, 3);
			}
	}
	EXPECT_EQ(furthest, 119);
	EXPECT_TRUE(out);
	EXPECT_EQ(CountOf(*sim, PT_SAND), 1);
	EXPECT_EQ(CarryingPipe(*sim, pipes), -1);
}

TEST_F(Pipes, ReleasedParticleGetsTheCarriedFields)
{
	const struct
	{
		const char *name;
		int type, life, tmp, ctype;
		float temp;
		int releasedCtype;
		bool moving;
	} cases[] = {
		{"sand", PT_SAND, 7, 3, 0, 350.0f, 0, false},
		{"water", PT_WATR, 0, 0, 0, 300.0f, 0, false},
		{"white photon keeps its full wavelength mask", PT_PHOT, 680, 0, 0x3FFFFFFF, 900.0f, 0x3FFFFFFF, true},
		{"coloured photon", PT_PHOT, 680, 0, 0x3F, 900.0f, 0x3F, true},
		// A fighter keeps the record its creation claimed (the first free one, 0), not the one
		// it had when it was swallowed.
		{"fighter", PT_FIGH, 100, 0, PT_DUST, 300.0f, PT_DUST, false},
		{"bubble loses its ring links", PT_SOAP, 0, 0, 1 | 2 | 4, 300.0f, 1, false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		// A lone coloured pipe pixel in open space lets its particle out on its first update.
		int pipe = Place(*sim, PT_PIPE, 100, 100);
		Particle &p = sim->parts[pipe];
		p.life = 0;
		p.tmp = 1 << 18;
		p.ctype = c.type;
		p.temp = c.temp;
		p.tmp2 = c.life;
		p.pavg[0] = c.type == PT_FIGH ? 42.0f : (float)c.tmp;
		p.pavg[1] = (float)c.ctype;
		ASSERT_EQ(rules::Update(*sim, pipe), 0);
		EXPECT_EQ(p.ctype, 0);
		int found = -1;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type == c.type)
				found = i;
		ASSERT_GE(found, 0);
		const Particle &out = sim->parts[found];
		EXPECT_LE(std::abs((int)(out.x + 0.5f) - 100), 1);
		EXPECT_LE(std::abs((int)(out.y + 0.5f) - 100), 1);
		EXPECT_FLOAT_EQ(out.temp, c.temp);
		EXPECT_EQ(out.life, c.life);
		EXPECT_EQ(out.tmp, c.tmp);
		EXPECT_EQ(out.ctype, c.releasedCtype);
		EXPECT_EQ(out.tmp2, 0);
		EXPECT_EQ(out.dcolour, 0u);
		EXPECT_EQ(out.vx != 0.0f || out.vy != 0.0f, c.moving);
	}
}

TEST_F(Pipes, EmptyPipeTakesInLooseNeighboursAndStoredParticles)
{
	const struct
	{
		const char *name;
		int neighbour;
		int storTmp;
		int expectCarried;
		bool neighbourGone;
	} cases[] = {
		{"sand", PT_SAND, 0, PT_SAND, true},
		{"gas", PT_GAS, 0, PT_GAS, true},
		{"solid stays", PT_DMND, 0, 0, false},
		{"stored water", PT_STOR, PT_WATR, PT_WATR, false},
		{"stored solid stays", PT_STOR, PT_DMND, 0, false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		int pipe = Place(*sim, PT_PIPE, 100, 100);
		sim->parts[pipe].life = 0;
		sim->parts[pipe].tmp = 1 << 18;
		// Every neighbour is the same particle kind, so the random pick always finds one.
		std::vector<int> around;
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
				if (rx || ry)
				{
					int n = Place(*sim, c.neighbour, 100 + rx, 100 + ry);
					sim->parts[n].tmp = c.storTmp;
					around.push_back(n);
				}
		rules::Update(*sim, pipe);
		EXPECT_EQ(sim->parts[pipe].ctype, c.expectCarried);
		int gone = 0;
		for (int n : around)
			if (sim->parts[n].type != c.neighbour)
				gone++;
		EXPECT_EQ(gone, c.neighbourGone ? 1 : 0);
		if (c.neighbour == PT_STOR && c.expectCarried)
		{
			int emptied = 0;
			for (int n : around)
				if (sim->parts[n].tmp == 0)
					emptied++;
			EXPECT_EQ(emptied, 1);
		}
	}
}

TEST_F(Pipes, PipeNextToAPortalDropsItsParticleIntoThePortalStore)
{
	// A single-path pipe pixel pushing to its right, where the portal is.
	int pipe = Place(*sim, PT_PIPE, 100, 100);
	int portal = Place(*sim, PT_PRTI, 101, 100);
	sim->parts[portal].tmp = 7;
	sim->parts[pipe].life = 0;
	// Recorded direction index 1 (left); the push goes to the opposite neighbour, index 6 (right).
	sim->parts[pipe].tmp = 1 << 18 | 0x100 | 0x200 | (1 << 10);
	sim->parts[pipe].ctype = PT_WATR;
	sim->parts[pipe].temp = 310.0f;
	Element_PIPE::pushParticle(sim.get(), pipe, 0, pipe);
	EXPECT_EQ(sim->parts[pipe].ctype, 0);
	const Particle &stored = sim->portalParticles[7][0][0];
	EXPECT_EQ(stored.type, PT_WATR);
	EXPECT_FLOAT_EQ(stored.temp, 310.0f);
}

TEST(PoweredPipes, FloodTriggerMarksTheConnectedBodyOnly)
{
	const struct
	{
		int sparkType;
		unsigned bit;
	} cases[] = {
		{PT_PSCN, 0x80000000u},
		{PT_NSCN, 0x40000000u},
		{PT_INST, 0x20000000u},
		{PT_METL, 0},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.sparkType));
		auto sim = NewWorld();
		// An L-shaped body and a separate piece two pixels away.
		std::vector<int> body, apart;
		for (int x = 100; x <= 110; x++)
			body.push_back(Place(*sim, PT_PPIP, x, 100));
		for (int y = 101; y <= 105; y++)
			body.push_back(Place(*sim, PT_PPIP, 110, y));
		for (int x = 100; x <= 105; x++)
			apart.push_back(Place(*sim, PT_PPIP, x, 102));
		Element_PPIP::flood_trigger(sim.get(), 103, 100, c.sparkType);
		for (int p : body)
			EXPECT_EQ((unsigned)sim->parts[p].tmp & PendingBits, c.bit);
		for (int p : apart)
			EXPECT_EQ((unsigned)sim->parts[p].tmp & PendingBits, 0u);
		EXPECT_EQ(sim->ppip_changed, c.bit ? 1 : 0);

		// The next frame start makes the pending bits active ones; the pipes apply and clear them.
		sim->ppip_changed = 0;
		Element_PPIP::flood_trigger(sim.get(), 103, 100, c.sparkType);
		EXPECT_EQ(sim->ppip_changed, 0) << "nothing new to mark";
	}
}

TEST(PoweredPipes, SparksSwitchAndReverseTheWholePipe)
{
	const struct
	{
		const char *name;
		int spark;
		bool startsOff;
		bool endsOff;
		int shellTmp;
		bool reversed;
	} cases[] = {
		{"PSCN turns it on", PT_PSCN, true, false, 1, false},
		{"NSCN turns it off", PT_NSCN, false, true, 0, false},
		{"INST reverses it", PT_INST, false, false, -1, true},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		std::vector<int> pipes = ReadyPipe(*sim, PT_PPIP, 100, 105, 100, c.startsOff);
		for (int x = 99; x <= 106; x++)
		{
			sim->parts[ID(sim->pmap[99][x])].tmp = c.startsOff ? 0 : 1;
			sim->parts[ID(sim->pmap[101][x])].tmp = c.startsOff ? 0 : 1;
		}
		std::vector<int> before;
		for (int p : pipes)
			before.push_back(PhaseOf(sim->parts[p]));
		PlaceSpark(*sim, c.spark, 102, 98);
		Frames(*sim, 3);
		for (size_t k = 0; k < pipes.size(); k++)
		{
			const Particle &p = sim->parts[pipes[k]];
			EXPECT_EQ(p.type, PT_PPIP);
			EXPECT_EQ((p.tmp & SwitchedOff) != 0, c.endsOff) << k;
			EXPECT_EQ((unsigned)p.tmp & (PendingBits | ActiveCommands), 0u) << k;
			int expect = before[k];
			if (c.reversed && expect != 2)
				expect = 4 - expect;
			EXPECT_EQ(PhaseOf(p), expect) << k;
			EXPECT_EQ((p.tmp & Reversed) != 0, c.reversed) << k;
		}
		if (c.shellTmp >= 0)
			for (int x = 99; x <= 106; x++)
			{
				EXPECT_EQ(sim->parts[ID(sim->pmap[99][x])].tmp, c.shellTmp) << x;
				EXPECT_EQ(sim->parts[ID(sim->pmap[101][x])].tmp, c.shellTmp) << x;
			}
	}
}

TEST(PoweredPipes, SwitchedOffPipeHoldsItsParticleAndReversedPipeCarriesItBack)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	std::vector<int> pipes = ReadyPipe(*sim, PT_PPIP, 100, 105, 100, true);
	sim->parts[pipes[2]].ctype = PT_SAND;
	Frames(*sim, 30);
	EXPECT_EQ(sim->parts[pipes[2]].ctype, PT_SAND) << "an unpowered pipe moves nothing";

	// On and reversed: the flow now runs to the left end.
	for (int p : pipes)
		sim->parts[p].tmp = (int)((unsigned)sim->parts[p].tmp | 0x80000000u | 0x20000000u);
	sim->ppip_changed = 1;
	int lastX = 102;
	bool reachedLeft = false;
	for (int f = 0; f < 100 && !reachedLeft; f++)
	{
		Frames(*sim);
		int carrier = CarryingPipe(*sim, pipes);
		if (carrier < 0)
			break;
		int x = (int)(sim->parts[carrier].x + 0.5f);
		EXPECT_LE(x, lastX);
		lastX = x;
		reachedLeft = x == 100;
	}
	EXPECT_TRUE(reachedLeft);
}

TEST_F(Pipes, GraphicsShowPhaseOrCarriedParticle)
{
	Renderer ren(nullptr, sim.get());
	const struct
	{
		const char *name;
		int type, tmp;
		int r, g, b;
	} phases[] = {
		{"uncoloured pipe", PT_PIPE, 0, 0x44, 0x44, 0x44},
		{"uncoloured powered pipe", PT_PPIP, Initialising, 0x44, 0x44, 0x66},
		{"phase 1", PT_PIPE, 1 << 18, 50, 1, 1},
		{"phase 2", PT_PPIP, 2 << 18, 1, 50, 1},
		{"phase 3", PT_PIPE, 3 << 18 | 0x100, 1, 1, 50},
	};
	for (const auto &c : phases)
	{
		SCOPED_TRACE(c.name);
		Particle p = rules::Make(c.type, 0, 0, c.tmp);
		rules::ExpectDrawn(rules::Draw(ren, p), {0, PixelMode::Flat, 255, c.r, c.g, c.b, 0, 0, 0, 0});
	}

	// A carried particle is drawn as its own element draws it.
	const int carried[] = {PT_SAND, PT_WATR, PT_GAS, PT_PLUT, PT_FIRE};
	for (int t : carried)
	{
		SCOPED_TRACE(t);
		Particle pipe = rules::Make(PT_PIPE, 0, t, 2 << 18, 500.0f);
		pipe.tmp2 = 40;
		Particle alone = rules::Make(t, 40, 0, 0, 500.0f);
		rules::Drawn d = rules::Draw(ren, pipe);
		rules::Drawn e = rules::Draw(ren, alone);
		rules::Drawn expected = e;
		expected.result = 0;
		rules::ExpectDrawn(d, expected);
	}

	// Stick figures inside are not drawn; the pipe keeps its own colour.
	Particle figure = rules::Make(PT_PIPE, 0, PT_STKM, 1 << 18);
	rules::Drawn d = rules::Draw(ren, figure);
	EXPECT_EQ(d.pixelMode, PixelMode::Flat);
	EXPECT_EQ(d.colr, 0x44);
	EXPECT_EQ(d.colg, 0x44);
	EXPECT_EQ(d.colb, 0x44);
}

TEST_F(Pipes, GraphicsUseTheCarriedElementsCachedLook)
{
	Renderer ren(nullptr, sim.get());
	ren.graphicsCache[PT_SAND] = GraphicsCacheItem{1, PixelMode::Glow, 200, 1, 2, 3, 4, 5, 6, 7};
	Particle p = rules::Make(PT_PIPE, 0, PT_SAND, 1 << 18);
	rules::Drawn d = rules::Draw(ren, p);
	EXPECT_EQ(d.pixelMode, PixelMode::Glow);
	EXPECT_EQ(d.cola, 200);
	EXPECT_EQ(d.colr, 1);
	EXPECT_EQ(d.colg, 2);
	EXPECT_EQ(d.colb, 3);
	EXPECT_EQ(d.firea, 4);
	EXPECT_EQ(d.firer, 5);
	EXPECT_EQ(d.fireg, 6);
	EXPECT_EQ(d.fireb, 7);
}
