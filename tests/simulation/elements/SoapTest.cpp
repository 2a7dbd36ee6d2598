// Soap: blowing bubbles, linking them into rings, merging and popping rings, keeping links safe
// when they name the wrong particle, dragging oil and washing decoration off its neighbours.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/RuleHarness.h"
#include "simulation/elements/SOAP.h"

namespace {

constexpr int Loose = 1;     // a bubble particle without links
constexpr int Member = 7;    // a bubble particle linked both ways
constexpr int NextOnly = 3;  // bubble with a successor, no predecessor
constexpr int PrevOnly = 5;  // bubble with a predecessor, no successor

class SoapWorld : public rules::ElementWorld
{
protected:
	int Update(int i) { return ElementWorld::Update(i, Element_SOAP::update); }

	// A closed ring of bubble particles, in the order given, whose countdown has run out.
	std::vector<int> Ring(const std::vector<std::pair<int, int>> &pixels, float temp)
	{
		std::vector<int> ring;
		for (auto pixel : pixels)
			ring.push_back(Add(PT_SOAP, pixel.first, pixel.second));
		for (size_t k = 0; k < ring.size(); k++)
		{
			Particle &p = P(ring[k]);
			p.ctype = Member;
			p.tmp = ring[(k + 1) % ring.size()];
			p.tmp2 = ring[(k + ring.size() - 1) % ring.size()];
			p.life = 0;
			p.temp = temp;
		}
		return ring;
	}

	// The particles met by following next links from start until it comes back round.
	std::vector<int> Walk(int start)
	{
		std::vector<int> seen;
		int i = start;
		do
		{
			seen.push_back(i);
			i = P(i).tmp;
		} while (i != start && seen.size() < 100);
		return seen;
	}
};

// Four members four pixels apart: none of them lies within another's 5 x 5 square.
const std::vector<std::pair<int, int>> Square = {{100, 100}, {104, 100}, {104, 104}, {100, 104}};

TEST_F(SoapWorld, BlownSoapBecomesABubbleAndAFreshOneResetsItsLinksNextTime)
{
	int soap = Add(PT_SOAP, 100, 100);
	EXPECT_EQ(P(soap).tmp, -1);
	EXPECT_EQ(P(soap).tmp2, -1);
	sim->pressure[100 / CellSize][100 / CellSize] = 0.6f;
	Update(soap);
	EXPECT_EQ(P(soap).ctype, Loose);
	EXPECT_EQ(P(soap).life, 10);
	EXPECT_EQ(P(soap).tmp, -1);

	// The -1 links are out of range: the next update turns it back into plain soap.
	Update(soap);
	EXPECT_EQ(P(soap).ctype, 0);
	EXPECT_EQ(P(soap).tmp, 0);
	EXPECT_EQ(P(soap).tmp2, 0);
}

TEST_F(SoapWorld, GentleAirLeavesSoapPlain)
{
	int soap = Add(PT_SOAP, 100, 100);
	const float pressures[] = {0.5f, -0.5f, 0.0f};
	for (float p : pressures)
	{
		sim->pressure[100 / CellSize][100 / CellSize] = p;
		Update(soap);
		EXPECT_EQ(P(soap).ctype, 0) << p;
	}
	sim->pressure[100 / CellSize][100 / CellSize] = -0.6f;
	Update(soap);
	EXPECT_EQ(P(soap).ctype, Loose);
}

TEST_F(SoapWorld, TwoLooseBubblesLinkIntoARingOfTwoThatDissolvesOnceTheirTimeIsUp)
{
	int a = Add(PT_SOAP, 100, 100);
	int b = Add(PT_SOAP, 101, 100);
	for (int i : {a, b})
	{
		P(i).ctype = Loose;
		P(i).tmp = P(i).tmp2 = 0;
		P(i).life = 10;
	}
	Update(a);
	EXPECT_EQ(P(a).ctype, NextOnly);
	EXPECT_EQ(P(b).ctype, PrevOnly);
	Update(b);
	EXPECT_EQ(P(a).ctype, Member);
	EXPECT_EQ(P(b).ctype, Member);
	EXPECT_EQ(P(a).tmp, b);
	EXPECT_EQ(P(a).tmp2, b);
	EXPECT_EQ(P(b).tmp, a);
	EXPECT_EQ(P(b).tmp2, a);

	// Still counting down: nothing breaks.
	Update(a);
	Update(b);
	EXPECT_EQ(P(a).ctype, Member);
	EXPECT_EQ(P(b).ctype, Member);

	P(a).life = P(b).life = 0;
	Update(a);
	Update(b);
	EXPECT_EQ(P(a).ctype, 0);
	EXPECT_EQ(P(b).ctype, 0);
}

TEST_F(SoapWorld, AWarmRingPopsWhereItTouchesAWallOrAnythingButGasGlassAndSoap)
{
	struct Case
	{
		const char *what;
		int type;   // placed at (99, 101), next to the first member; 0 for a wall there instead
		bool pops;
	} cases[] = {
		{"wall", 0, true}, {"metal", PT_METL, true}, {"water", PT_WATR, true},
		{"glass", PT_GLAS, false}, {"gas", PT_GAS, false}, {"plain soap", PT_SOAP, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		std::vector<int> ring = Ring(Square, 250.0f);
		if (c.type)
			Add(c.type, 99, 101);
		else
			sim->wallMap[101 / CellSize][99 / CellSize] = 8;
		Update(ring[0]);
		SCOPED_TRACE(c.what);
		if (c.pops)
		{
			EXPECT_EQ(P(ring[0]).ctype, 0);
			EXPECT_EQ(P(ring[1]).ctype, NextOnly);  // lost its predecessor
			EXPECT_EQ(P(ring[3]).ctype, PrevOnly);  // lost its successor
		}
		else
		{
			EXPECT_EQ(P(ring[0]).ctype, Member);
			EXPECT_EQ(P(ring[1]).ctype, Member);
			EXPECT_EQ(P(ring[3]).ctype, Member);
		}
		EXPECT_EQ(P(ring[2]).ctype, Member);
	}
}

TEST_F(SoapWorld, AFrozenRingDoesNotPop)
{
	std::vector<int> ring = Ring(Square, 240.0f);
	sim->wallMap[101 / CellSize][99 / CellSize] = 8;
	Add(PT_METL, 101, 98);
	for (int k = 0; k < 3; k++)
		for (int i : ring)
			Update(i);
	for (int i : ring)
		EXPECT_EQ(P(i).ctype, Member);
	EXPECT_EQ(Walk(ring[0]), ring);
}

TEST_F(SoapWorld, APoppedRingFallsApartOverTheNextUpdates)
{
	std::vector<int> ring = Ring(Square, 293.15f);
	sim->wallMap[101 / CellSize][99 / CellSize] = 8;
	for (int k = 0; k < 3; k++)
		for (int i : ring)
			Update(i);
	for (int i : ring)
		EXPECT_EQ(P(i).ctype, 0) << i;
}

TEST_F(SoapWorld, KillingARingMemberUnlinksItsNeighbours)
{
	std::vector<int> ring = Ring(Square, 293.15f);
	sim->kill_part(ring[1]);
	EXPECT_EQ(P(ring[0]).ctype, PrevOnly);
	EXPECT_EQ(P(ring[2]).ctype, NextOnly);
	EXPECT_EQ(P(ring[3]).ctype, Member);
}

TEST_F(SoapWorld, ARingTakesInALooseBubbleAfterTheMemberThatTouchesIt)
{
	std::vector<int> ring = Ring(Square, 293.15f);
	int loose = Add(PT_SOAP, 101, 98);
	P(loose).ctype = Loose;
	P(loose).tmp = P(loose).tmp2 = 0;
	Update(ring[0]);
	EXPECT_EQ(P(loose).ctype, Member);
	EXPECT_EQ(P(ring[0]).tmp, loose);
	EXPECT_EQ(P(loose).tmp2, ring[0]);
	EXPECT_EQ(P(loose).tmp, ring[1]);
	EXPECT_EQ(P(ring[1]).tmp2, loose);
	EXPECT_EQ(Walk(ring[0]), (std::vector<int>{ring[0], loose, ring[1], ring[2], ring[3]}));
}

TEST_F(SoapWorld, TwoTouchingRingsMergeIntoOne)
{
	std::vector<int> first = Ring(Square, 293.15f);
	std::vector<int> second = Ring({{98, 98}, {94, 98}, {94, 94}, {98, 94}}, 293.15f);
	Update(first[0]);
	std::vector<int> merged = Walk(first[0]);
	EXPECT_EQ(merged, (std::vector<int>{first[0], second[0], second[1], second[2], second[3], first[1], first[2],
	                                    first[3]}));
	// The previous links run the same ring backwards.
	for (size_t k = 0; k < merged.size(); k++)
		EXPECT_EQ(P(merged[k]).tmp2, merged[(k + merged.size() - 1) % merged.size()]) << k;
}

TEST_F(SoapWorld, LinksThatNameOtherElementsOrNoSlotAreNeverFollowed)
{
	// A bubble whose links name a metal particle: the springs must not push the metal, and
	// nothing of the metal may change.
	int metal = Add(PT_METL, 103, 100);
	int bubble = Add(PT_SOAP, 100, 100);
	P(bubble).ctype = Member;
	P(bubble).tmp = P(bubble).tmp2 = metal;
	P(bubble).life = 0;
	P(bubble).temp = 240.0f;
	P(metal).ctype = 6;
	P(metal).tmp = bubble;
	Update(bubble);
	EXPECT_EQ(P(metal).ctype, 6);
	EXPECT_FLOAT_EQ(P(metal).vx, 0.0f);
	EXPECT_FLOAT_EQ(P(metal).vy, 0.0f);

	// Warm, the half-linked check must not detach the metal either.
	P(bubble).ctype = NextOnly;
	P(bubble).temp = 293.15f;
	Update(bubble);
	EXPECT_EQ(P(metal).ctype, 6);
	EXPECT_EQ(P(bubble).ctype & 1, 0);

	// Merging with a ring member whose predecessor link is out of range.
	sim->clear_sim();
	std::vector<int> ring = Ring(Square, 240.0f);
	int stray = Add(PT_SOAP, 101, 98);
	P(stray).ctype = Member;
	P(stray).tmp = 0;
	P(stray).tmp2 = 300000;
	Update(ring[0]);
	EXPECT_EQ(P(ring[0]).tmp, stray);
	EXPECT_EQ(P(stray).tmp2, ring[0]);

	// Detaching with links out of range or onto other elements touches nothing else.
	int otherMetal = Add(PT_METL, 210, 200);
	P(otherMetal).ctype = 6;
	int lone = Add(PT_SOAP, 200, 200);
	P(lone).ctype = Member;
	P(lone).tmp = -5;
	P(lone).tmp2 = otherMetal;
	Element_SOAP::detach(sim.get(), lone);
	EXPECT_EQ(P(lone).ctype, 0);
	EXPECT_EQ(P(otherMetal).ctype, 6);
}

TEST_F(SoapWorld, SpringsPullLinkedParticlesTowardsThreePixelsApart)
{
	int a = Add(PT_SOAP, 100, 100);
	int b = Add(PT_SOAP, 106, 100);
	// Cold, so no damping: a ring of two six pixels apart.
	P(a).ctype = P(b).ctype = Member;
	P(a).tmp = P(a).tmp2 = b;
	P(b).tmp = P(b).tmp2 = a;
	P(a).temp = P(b).temp = 240.0f;
	P(a).life = P(b).life = 5;
	Update(a);
	// m = 9 / (36 + 9) - 0.5 = -0.3, times the offset of -6.
	EXPECT_FLOAT_EQ(P(a).vx, 1.8f);
	EXPECT_FLOAT_EQ(P(b).vx, -1.8f);
	EXPECT_FLOAT_EQ(P(a).vy, 0.0f);
}

TEST_F(SoapWorld, SoapWashesDecorationOffItsNeighboursButNotOffSoap)
{
	int soap = Add(PT_SOAP, 100, 100);
	int stone = Add(PT_STNE, 102, 98);
	int far = Add(PT_STNE, 103, 100);
	int other = Add(PT_SOAP, 99, 100);
	P(stone).dcolour = 0xFF804020;
	P(far).dcolour = 0xFF804020;
	P(other).dcolour = 0xFF804020;
	Update(soap);
	EXPECT_EQ(P(stone).dcolour, 0xD86C361Bu);  // each byte x 0.85, truncated
	EXPECT_EQ(P(far).dcolour, 0xFF804020u);    // outside the 5 x 5 square
	EXPECT_EQ(P(other).dcolour, 0xFF804020u);
	Update(soap);
	EXPECT_EQ(P(stone).dcolour, 0xB75B2D16u);

	// A bubble washes too.
	P(soap).ctype = Loose;
	P(soap).tmp = P(soap).tmp2 = 0;
	P(soap).life = 10;
	Update(soap);
	EXPECT_EQ(P(stone).dcolour, 0x9B4D2612u);
}

TEST_F(SoapWorld, PlainSoapAndOilEndWithTheSameVelocity)
{
	int soap = Add(PT_SOAP, 100, 100);
	int oil = Add(PT_OIL, 101, 101);
	P(soap).vx = 1.0f;
	P(soap).vy = 0.5f;
	P(oil).vx = -0.2f;
	P(oil).vy = 0.4f;
	Update(soap);
	// A quarter of the soap's velocity (0.1 taken from vy first) plus half of the oil's.
	EXPECT_FLOAT_EQ(P(soap).vx, 0.15f);
	EXPECT_FLOAT_EQ(P(soap).vy, 0.3f);
	EXPECT_FLOAT_EQ(P(oil).vx, 0.15f);
	EXPECT_FLOAT_EQ(P(oil).vy, 0.3f);
}

TEST_F(SoapWorld, BlownSoapInAFrameBecomesBubblesThatLinkUp)
{
	for (int x = 100; x < 104; x++)
		for (int y = 100; y < 104; y++)
			Add(PT_SOAP, x, y);
	// Even pressure over a patch of cells around the soap, restored after each air step, so the
	// soap is blown on without being blown away.
	auto blow = [this] {
		for (int cy = 23; cy <= 27; cy++)
			for (int cx = 23; cx <= 27; cx++)
				sim->pressure[cy][cx] = 4.0f;
	};
	// Frame 1 blows the fresh soap into bubbles, frame 2 clears their -1 links, frame 3 blows
	// them again and frame 4 links them.
	for (int n = 0; n < 4; n++)
	{
		sim->BeforeSim();
		blow();
		sim->UpdateParticles(0, ParticleCapacity);
		sim->AfterSim();
	}
	int bubbles = 0, linked = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (P(i).type == PT_SOAP)
		{
			if (P(i).ctype & 1)
				bubbles++;
			if (P(i).ctype & 2)
			{
				linked++;
				// A successor link always names a soap particle that links back.
				ASSERT_GE(P(i).tmp, 0);
				ASSERT_LT(P(i).tmp, ParticleCapacity);
				EXPECT_EQ(P(P(i).tmp).type, PT_SOAP);
			}
		}
	EXPECT_GT(bubbles, 8);
	EXPECT_GT(linked, 4);
}

TEST_F(SoapWorld, GraphicsBlurAndDrawTheLinksTheSameForEveryParticle)
{
	Renderer ren(nullptr, sim.get());
	Particle p = rules::Make(PT_SOAP, 0, Member, 0, 0.0f);
	rules::Drawn d = rules::Draw(ren, p);
	EXPECT_NE(d.result, 0);
	const int mode = PixelMode::Flat | PixelMode::Blur | PixelMode::SoapLinks;
	rules::ExpectDrawn(d, {d.result, mode, 255, 0xF5, 0xF5, 0xDC, 0, 0, 0, 0});
}

}
