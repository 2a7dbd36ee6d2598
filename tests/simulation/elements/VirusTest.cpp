// Virus: infection in the state the victim's temperature picks, ageing and what stops it, the
// cure that soap starts and that spreads through the virus, plasma igniting it, and the looks of
// its three states.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "simulation/ElementCommon.h"
#include "simulation/elements/VIRS.h"

#include "RuleHarness.h"

namespace {

// Sets up small arrangements of particles and checks how a virus infects, ages, is cured, burns
// and is drawn. Some tests step the whole world with Frame, while others call Update on a single
// particle so that its neighbours stay as placed. Results are read from the particle's fields:
// tmp2 holds the type to turn back into, pavg[0] the cure's countdown and pavg[1] the life
// countdown, where zero means no ageing. The update result is 1 once the particle has died or
// changed and 0 while it stays.
class VirusWorld : public rules::ElementWorld
{
protected:
	int Viruses() { return Count(PT_VIRS) + Count(PT_VRSS) + Count(PT_VRSG); }
};

TEST_F(VirusWorld, VirusSpreadsThroughWoodAndSoapCuresItBackIntoWood)
{
	for (int x = 100; x < 105; x++)
		for (int y = 100; y < 105; y++)
			Add((x == 102 && y == 102) ? PT_VRSS : PT_WOOD, x, y);
	// Infection depends on chance, so the loop ends as soon as no wood is left; the 400 frames
	// only bound a run that fails.
	for (int n = 0; n < 400 && Count(PT_WOOD); n++)
		Frame();
	ASSERT_EQ(Count(PT_WOOD), 0);
	ASSERT_EQ(Count(PT_VRSS), 25) << "cool wood becomes solid virus";
	for (int x = 100; x < 105; x++)
		for (int y = 100; y < 105; y++)
		{
			const Particle &p = P(ID(sim->pmap[y][x]));
			// The virus in the middle was drawn and has no former type, so its tmp2 stays 0; the
			// 24 infected ones remember wood.
			EXPECT_EQ(p.tmp2, (x == 102 && y == 102) ? 0 : PT_WOOD) << x << "," << y;
			EXPECT_GT(p.pavg[1], 0) << x << "," << y;
		}

	// Soap in place of the virus that was drawn; enclosed, it cannot flow away.
	sim->kill_part(ID(sim->pmap[102][102]));
	Add(PT_SOAP, 102, 102);
	for (int n = 0; n < 400 && Viruses(); n++)
		Frame();
	EXPECT_EQ(Viruses(), 0);
	// 25 cells less the middle one, which now holds soap, leaves 24 to turn back.
	EXPECT_EQ(Count(PT_WOOD), 24);
	for (int x = 100; x < 105; x++)
		for (int y = 100; y < 105; y++)
		{
			if (x == 102 && y == 102)
				continue;
			ASSERT_EQ(rules::TypeAt(*sim, x, y), PT_WOOD) << x << "," << y;
			const Particle &p = P(ID(sim->pmap[y][x]));
			EXPECT_EQ(p.tmp2, 0);
			EXPECT_EQ(p.pavg[0], 0);
			EXPECT_EQ(p.pavg[1], 0);
		}
}

TEST_F(VirusWorld, InfectedParticleTakesTheStateOfItsTemperatureAndTheInfectorsAgePlusOne)
{
	struct Case
	{
		float temp;
		float age;  // the infector's life countdown
		int becomes;
	};
	const Case cases[] = {
		{300, 250, PT_VRSS},
		{400, 250, PT_VIRS},
		{700, 250, PT_VRSG},
		{400, 0, PT_VIRS},  // a virus that never ages passes that on
	};
	for (const Case &c : cases)
	{
		// Each case gets a fresh world, so nothing left from the previous temperature can take
		// part.
		sim = rules::NewWorld();
		int virus = Add(PT_VRSS, 100, 100);
		P(virus).pavg[1] = c.age;
		int water = Add(PT_WATR, 101, 100);
		P(water).temp = c.temp;
		bool infected = rules::UpdateUntil(*sim, virus, 200, [&] { return P(water).type != PT_WATR; });
		ASSERT_TRUE(infected) << c.temp;
		EXPECT_EQ(P(water).type, c.becomes) << c.temp;
		EXPECT_EQ(P(water).tmp2, PT_WATR);
		EXPECT_EQ(P(water).pavg[0], 0);
		// Compared with the infector's countdown after the update, because it may have aged while
		// trying: an infector at 240 gives 241. Zero is passed on as zero, not as 1, or an ageless
		// virus would start to age.
		EXPECT_EQ(P(water).pavg[1], c.age ? P(virus).pavg[1] + 1 : 0) << c.temp;
		EXPECT_EQ(rules::TypeAt(*sim, 101, 100), c.becomes);

		// Cured, it is water again.
		P(water).pavg[0] = 1;
		// Now the former water is the one updated, as a cure runs out in the particle's own
		// update.
		ASSERT_TRUE(rules::UpdateUntil(*sim, water, 50, [&] { return P(water).type == PT_WATR; })) << c.temp;
		EXPECT_EQ(P(water).tmp2, 0);
		EXPECT_EQ(P(water).pavg[0], 0);
		EXPECT_EQ(P(water).pavg[1], 0);
	}
}

TEST_F(VirusWorld, DiamondIsNeverInfectedAndAProtonBesideKeepsTheVirusFromAgeing)
{
	int virus = Add(PT_VIRS, 100, 100);
	int dmnd = Add(PT_DMND, 101, 100);
	for (int n = 0; n < 200; n++)
		rules::Update(*sim, virus);
	EXPECT_EQ(P(dmnd).type, PT_DMND);
	EXPECT_GT(P(virus).pavg[1], 0);

	Add(PT_PROT, 101, 100);
	rules::Update(*sim, virus);
	EXPECT_EQ(P(virus).pavg[1], 0);
	// With the countdown at 0 the virus must outlast 200 more updates, each returning 0.
	for (int n = 0; n < 200; n++)
		EXPECT_EQ(rules::Update(*sim, virus), 0);
	EXPECT_EQ(P(virus).type, PT_VIRS);
}

TEST_F(VirusWorld, VirusDiesOfAgeWhenItsCountdownRunsOut)
{
	int virus = Add(PT_VIRS, 100, 100);
	P(virus).pavg[1] = 1;
	int result = 0;
	for (int n = 0; n < 200 && !result; n++)
		result = rules::Update(*sim, virus);
	EXPECT_EQ(result, 1);
	EXPECT_EQ(P(virus).type, 0);
	EXPECT_EQ(sim->pmap[100][100], 0);
}

TEST_F(VirusWorld, SoapStartsACureThatStopsInfectionAndRemovesAVirusDrawnAsSuch)
{
	int virus = Add(PT_VIRS, 100, 100);
	Add(PT_SOAP, 99, 100);  // met before the wood in the scan
	int wood = Add(PT_WOOD, 101, 100);
	EXPECT_EQ(rules::Update(*sim, virus), 0);
	EXPECT_EQ(P(virus).pavg[0], 10);
	int frames = 0;
	while (P(virus).type == PT_VIRS && frames < 100)
	{
		EXPECT_EQ(rules::Update(*sim, virus), 0);
		frames++;
	}
	// Counting down about every second update from 10.
	EXPECT_GE(frames, 10);
	// A drawn virus has tmp2 0, so there is nothing to turn back into and it vanishes.
	EXPECT_EQ(P(virus).type, 0);
	EXPECT_EQ(sim->pmap[100][100], 0);
	EXPECT_EQ(P(wood).type, PT_WOOD);
}

TEST_F(VirusWorld, CureSpreadsToANeighbourWithARisingCount)
{
	int cured = Add(PT_VRSS, 99, 100);
	P(cured).pavg[0] = 5;
	int virus = Add(PT_VRSS, 100, 100);
	int wood = Add(PT_WOOD, 101, 100);
	EXPECT_EQ(rules::Update(*sim, virus), 0);
	// The neighbour's count of 5 rises by 1 or 2, giving 6 or 7.
	EXPECT_TRUE(P(virus).pavg[0] == 6 || P(virus).pavg[0] == 7) << P(virus).pavg[0];
	EXPECT_EQ(P(wood).type, PT_WOOD);
}

TEST_F(VirusWorld, PlasmaIgnitesAVirusWithRoomAroundIt)
{
	int virus = Add(PT_VIRS, 100, 100);
	// Without ageing the virus cannot die first, which would also return 1.
	P(virus).pavg[1] = 0;
	Add(PT_PLSM, 101, 100);
	int result = 0;
	for (int n = 0; n < 300 && !result; n++)
		result = rules::Update(*sim, virus);
	EXPECT_EQ(result, 1);
	EXPECT_EQ(P(virus).type, PT_PLSM);
}

TEST_F(VirusWorld, EnclosedVirusIsNotIgnitedByPlasma)
{
	int virus = Add(PT_VIRS, 100, 100);
	P(virus).pavg[1] = 0;
	// Diamond cannot be infected, so the seven around the plasma keep the ring closed throughout.
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
			if (dx || dy)
				Add(dx == 1 && dy == 0 ? PT_PLSM : PT_DMND, 100 + dx, 100 + dy);
	for (int n = 0; n < 300; n++)
		ASSERT_EQ(rules::Update(*sim, virus), 0);
	EXPECT_EQ(P(virus).type, PT_VIRS);
}

TEST(VirusGraphics, EachStateHasItsOwnFixedLook)
{
	auto sim = rules::NewWorld();
	Renderer ren(nullptr, sim.get());
	struct Look
	{
		int type;
		int pixelMode;
		int firea, firer, fireg, fireb;
	};
	const Look looks[] = {
		{PT_VIRS, PixelMode::Flat | PixelMode::Blur | PixelMode::NoDecoration, 0, 0, 0, 0},
		{PT_VRSS, PixelMode::Flat | PixelMode::NoDecoration, 0, 0, 0, 0},
		// 0xFE68FE halved.
		{PT_VRSG, PixelMode::FireBlend | PixelMode::NoDecoration, 125, 127, 52, 127},
	};
	for (const Look &l : looks)
	{
		Particle p = rules::Make(l.type);
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_EQ(d.result, 1) << l.type;
		EXPECT_EQ(d.pixelMode, l.pixelMode) << l.type;
		EXPECT_EQ(d.cola, 255);
		// The channels are packed back into one number, so 0xFE, 0x68 and 0xFE compare as
		// 0xFE68FE.
		EXPECT_EQ((uint32_t)((d.colr << 16) | (d.colg << 8) | d.colb), sim->elements[l.type].Colour) << l.type;
		EXPECT_EQ(d.firea, l.firea) << l.type;
		EXPECT_EQ(d.firer, l.firer) << l.type;
		EXPECT_EQ(d.fireg, l.fireg) << l.type;
		EXPECT_EQ(d.fireb, l.fireb) << l.type;
	}
}
}
