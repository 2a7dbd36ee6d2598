// Photons, neutrons and protons: how light is scattered, reflected, refracted and filtered, what
// neutrons turn matter into (fission and the deuterium reaction included), and how protons heat,
// unspark, implode deuterium and fuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "simulation/ElementCommon.h"
#include "simulation/elements/NEUT.h"
#include "simulation/elements/PROT.h"
#include "simulation/elements/RuleHarness.h"

namespace {

// Bits 0 to 29, one for each wavelength, so this is light with nothing filtered out.
constexpr int White = 0x3FFFFFFF;

// Adds nothing of its own; it gives these tests a suite name, while the simulation and the helpers
// that place, update and count particles come from the base class.
class EnergyWorld : public rules::ElementWorld
{
};

int BitCount(int v)
{
	return __builtin_popcount((unsigned)v);
}

// A set of adjacent wavelength bits.
bool IsBand(int v)
{
	// The shifts below have to work on an unsigned value, since a set with the top bit on would be
	// negative as an int.
	unsigned u = (unsigned)v;
	// An empty set is not a band, and the test must come first because counting the trailing zeros
	// of 0 is undefined.
	if (!u)
		return false;
	// Moves the lowest set bit down to bit 0, so the position of the band no longer matters: 0x3E0
	// becomes 0x1F.
	u >>= __builtin_ctz(u);
	// An unbroken run from bit 0 shares no bit with its successor: 0x1F & 0x20 is 0. A gap leaves
	// something over, as in 5 & 6 = 4.
	return (u & (u + 1)) == 0;
}

// ---- Photons ----

TEST_F(EnergyWorld, PhotonWithoutWavelengthsIsRemoved)
{
	// The second and third sets hold only bits above the 30 wavelengths, so they count as no light
	// at all although ctype is not zero.
	const struct
	{
		int ctype;
		bool survives;
	} cases[] = {{0, false}, {0x40000000, false}, {(int)0xC0000000u, false}, {1, true}, {White, true}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int p = AddEnergy(PT_PHOT, 100, 100, 3.0f, 0.0f);
		sim->parts[p].ctype = c.ctype;
		int result = Update(p);
		SCOPED_TRACE(testing::Message() << std::hex << "ctype " << c.ctype);
		// Update returns 1 when the particle is gone, and the checks after it make sure that both
		// its slot and its entry in the photon map were cleared.
		EXPECT_EQ(result, c.survives ? 0 : 1);
		EXPECT_EQ(sim->parts[p].type, c.survives ? PT_PHOT : 0);
		EXPECT_EQ(TYP(sim->photons[100][100]), c.survives ? PT_PHOT : 0);
	}
}

TEST_F(EnergyWorld, QuartzScattersThePhotonInsideIt)
{
	// Each material is tried with white and with coloured light, and with photons that count down
	// and photons that do not.
	const struct
	{
		int surface;
		int ctype;
		int life;
	} cases[] = {{PT_QRTZ, White, 680}, {PT_PQRT, White, 10}, {PT_QRTZ, 0x3E0, 0}, {PT_PQRT, 0x1, 5}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		Add(c.surface, 100, 100);
		int p = AddEnergy(PT_PHOT, 100, 100, 0.5f, 0.0f);
		sim->parts[p].ctype = c.ctype;
		sim->parts[p].life = c.life;
		EXPECT_EQ(Update(p), 0);
		const Particle &q = sim->parts[p];
		SCOPED_TRACE(testing::Message() << "surface " << c.surface << std::hex << " ctype " << c.ctype);
		// The photon starts at speed 0.5, so ending at 3 shows that scattering sets the speed anew
		// instead of only turning the velocity.
		EXPECT_NEAR(std::hypot(q.vx, q.vy), 3.0f, 1e-4f);
		if (c.ctype == White)
		{
			// White light leaves as a band of five neighbouring wavelengths.
			EXPECT_EQ(BitCount(q.ctype), 5);
			EXPECT_TRUE(IsBand(q.ctype));
		}
		else
		{
			// Light that is already coloured keeps its exact set, even a single wavelength such as
			// 0x1.
			EXPECT_EQ(q.ctype, c.ctype);
		}
		// A counting-down photon gets one more frame; an endless one stays endless.
		EXPECT_EQ(q.life, c.life ? c.life + 1 : 0);
	}
}

TEST_F(EnergyWorld, QuartzBesideThePhotonDoesNotScatterIt)
{
	// Both blocks touch the photon's pixel without covering it; what scatters light is the
	// particle at the photon's own position.
	Add(PT_QRTZ, 101, 100);
	Add(PT_PQRT, 100, 101);
	int p = AddEnergy(PT_PHOT, 100, 100, 2.0f, 1.0f);
	Update(p);
	EXPECT_FLOAT_EQ(sim->parts[p].vx, 2.0f);
	EXPECT_FLOAT_EQ(sim->parts[p].vy, 1.0f);
	EXPECT_EQ(sim->parts[p].ctype, White);
}

TEST_F(EnergyWorld, BrokenGlassTurnsThePhotonByASmallAngle)
{
	int turned = 0;
	for (int n = 0; n < 20; n++)
	{
		sim->clear_sim();
		Add(PT_BGLA, 100, 100);
		int p = AddEnergy(PT_PHOT, 100, 100, 3.0f, 0.0f);
		Update(p);
		const Particle &q = sim->parts[p];
		EXPECT_NEAR(std::hypot(q.vx, q.vy), 3.0f, 1e-4f);
		float angle = std::atan2(q.vy, q.vx);
		// The turn is limited to 0.05 radians either way, and the extra 0.0001 allows for float
		// rounding in the angle.
		EXPECT_LE(std::fabs(angle), 0.0501f);
		if (angle != 0.0f)
			turned++;
	}
	// The angle is drawn at random and may come out as no turn, so only more than half of the 20
	// runs have to show one.
	EXPECT_GT(turned, 10);
}

TEST_F(EnergyWorld, OnlyARandomModeFilterJittersNearbyPhotons)
{
	const struct
	{
		int mode;
		bool jitters;
	} cases[] = {{9, true}, {0, false}, {1, false}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		// The filter sits diagonally next to the photon, so any change of velocity comes from its
		// being near and not from light passing through it.
		int f = Add(PT_FILT, 99, 101);
		sim->parts[f].tmp = c.mode;
		int p = AddEnergy(PT_PHOT, 100, 100, 2.0f, -1.0f);
		Update(p);
		const Particle &q = sim->parts[p];
		SCOPED_TRACE(testing::Message() << "mode " << c.mode);
		if (c.jitters)
		{
			EXPECT_NE(q.vx, 2.0f);
			// The jitter moves each component by at most 0.5, so vx stays within 1.5 to 2.5 and vy
			// within -1.5 to -0.5.
			EXPECT_LE(std::fabs(q.vx - 2.0f), 0.5f);
			EXPECT_LE(std::fabs(q.vy + 1.0f), 0.5f);
		}
		else
		{
			EXPECT_FLOAT_EQ(q.vx, 2.0f);
			EXPECT_FLOAT_EQ(q.vy, -1.0f);
		}
	}
}

TEST_F(EnergyWorld, PhotonsReleaseIsotopeZAsNewPhotons)
{
	const struct
	{
		int isotope;
		float maxSpeed;
	} cases[] = {{PT_ISOZ, 255.0f / 127.0f}, {PT_ISZS, 355.0f / 127.0f}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int z = Add(c.isotope, 101, 100);
		int p = AddEnergy(PT_PHOT, 100, 100, 3.0f, 0.0f);
		int tries = 0;
		// The release happens by chance, so the photon is updated until the isotope changes; the
		// cap ends the loop if it never does.
		while (sim->parts[z].type == c.isotope && tries < 20000)
		{
			Update(p);
			tries++;
		}
		SCOPED_TRACE(testing::Message() << "isotope " << c.isotope);
		ASSERT_EQ(sim->parts[z].type, PT_PHOT);
		// The isotope's slot is now a fresh photon at its pixel, flying off in any direction.
		EXPECT_EQ(sim->photons[100][101], PMAP(z, PT_PHOT));
		// Photons are listed in their own map, so the pixel the isotope held must now be empty in
		// the map for matter.
		EXPECT_EQ(sim->pmap[100][101], 0);
		EXPECT_EQ(sim->parts[z].ctype, White);
		// The striking photon is slowed and the air around it drops.
		EXPECT_FLOAT_EQ(sim->parts[p].vx, 2.7f);
		// An exact value after many updates shows that the drop is applied once, at the release,
		// and not by the tries before it. The same goes for the speed, 3.0 * 0.9 = 2.7.
		EXPECT_FLOAT_EQ(PressureAt(100, 100), -15.0f);
	}
}

TEST_F(EnergyWorld, SolidIsotopeZSendsItsPhotonsFaster)
{
	const struct
	{
		int isotope;
		float maxSpeed;
	} cases[] = {{PT_ISOZ, 255.0f / 127.0f}, {PT_ISZS, 355.0f / 127.0f}};
	for (const auto &c : cases)
	{
		// Both start outside the possible range, so the first speed measured replaces them.
		float fastest = 0.0f, slowest = 100.0f;
		for (int n = 0; n < 40; n++)
		{
			sim->clear_sim();
			int z = Add(c.isotope, 101, 100);
			int p = AddEnergy(PT_PHOT, 100, 100, 3.0f, 0.0f);
			for (int tries = 0; sim->parts[z].type == c.isotope && tries < 20000; tries++)
				Update(p);
			ASSERT_EQ(sim->parts[z].type, PT_PHOT);
			float speed = std::hypot(sim->parts[z].vx, sim->parts[z].vy);
			fastest = std::max(fastest, speed);
			slowest = std::min(slowest, speed);
		}
		SCOPED_TRACE(testing::Message() << "isotope " << c.isotope);
		// The slowest release is 128/127, about 1.01, for both isotopes; only the upper limit
		// differs, about 2.01 for PT_ISOZ and 2.80 for PT_ISZS.
		EXPECT_GE(slowest, 128.0f / 127.0f - 1e-4f);
		EXPECT_LE(fastest, c.maxSpeed + 1e-4f);
		// The fastest of 40 must come close to the limit. For PT_ISZS that means more than 2.49, a
		// speed PT_ISOZ cannot reach, so the two cannot be mixed up unnoticed.
		EXPECT_GT(fastest, c.maxSpeed - 0.3f);
	}
}

TEST_F(EnergyWorld, OnlyPhotonsHotterThan506KIgniteTheirNeighbours)
{
	const struct
	{
		float temp;
		bool ignites;
	} cases[] = {{507.0f, true}, {1195.15f, true}, {506.0f, false}};
	// Exactly 506 K is on the side that does not ignite, so the comparison has to be a strict one.
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int w = Add(PT_WOOD, 101, 100);
		int p = AddEnergy(PT_PHOT, 100, 100, 0.0f, 0.0f, c.temp);
		// In the case that must not ignite, the loop runs through all 20000 updates, which makes a
		// lucky pass very unlikely.
		for (int n = 0; n < 20000 && sim->parts[w].type == PT_WOOD; n++)
			Update(p);
		SCOPED_TRACE(testing::Message() << "photon at " << c.temp << " K");
		EXPECT_EQ(sim->parts[w].type, c.ignites ? PT_FIRE : PT_WOOD);
	}
}

// A photon flying at 36.87 degrees below the x axis towards a block whose face is at x 120.
int ShootAtBlock(Simulation &sim, int block, int frames)
{
	// The block spans x 120 to 159 and y 60 to 159, tall enough that the photon meets its left
	// face and not a corner.
	for (int x = 120; x < 160; x++)
		for (int y = 60; y < 160; y++)
			sim.create_part(-3, x, y, block);
	int p = sim.create_part(-3, 100, 100, PT_PHOT);
	// The velocity has length 3. At 2.4 a frame the photon needs nine frames to cross the 20
	// pixels to the face, when y is about 116, so 15 frames leave time to see what follows.
	sim.parts[p].vx = 2.4f;
	sim.parts[p].vy = 1.8f;
	Frames(sim, frames);
	// The slot may no longer hold a photon if the block absorbed it, so callers check its type
	// before reading the rest.
	return p;
}

TEST_F(EnergyWorld, PhotonsReflectOffSolidsKeepingTheWavelengthsTheSolidReflects)
{
	const struct
	{
		int block;
		bool survives;
		int ctype;
	} cases[] = {
		{PT_DMND, true, White},
		{PT_GOLD, true, 0x3C038100},  // gold reflects only part of the spectrum
		{PT_PSCN, false, 0},          // reflects nothing: the light is absorbed
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int p = ShootAtBlock(*sim, c.block, 15);
		SCOPED_TRACE(testing::Message() << "block " << c.block);
		if (!c.survives)
		{
			EXPECT_EQ(sim->parts[p].type, 0);
			// An absorbed photon leaves a free slot, whose velocity and ctype say nothing.
			continue;
		}
		const Particle &q = sim->parts[p];
		ASSERT_EQ(q.type, PT_PHOT);
		// Mirrored at the vertical face: back to the left, still going down.
		EXPECT_FLOAT_EQ(q.vx, -2.4f);
		EXPECT_FLOAT_EQ(q.vy, 1.8f);
		EXPECT_LT(q.x, 120.0f);
		EXPECT_EQ(q.ctype, c.ctype);
	}
}

TEST_F(EnergyWorld, PhotonsRefractIntoGlassTowardsTheNormalAsANarrowBand)
{
	int p = ShootAtBlock(*sim, PT_GLAS, 15);
	const Particle &q = sim->parts[p];
	ASSERT_EQ(q.type, PT_PHOT);
	// One pixel past the face at 120, so a photon merely resting at the edge does not count as
	// having entered.
	EXPECT_GT(q.x, 121.0f);  // inside the glass
	EXPECT_GT(q.vx, 0.0f);
	// About 0.64 radians. The angle in the glass must be smaller by at least 0.1 but still above
	// 0, so the light bends towards the normal without crossing it.
	float angleIn = std::atan2(1.8f, 2.4f);
	float angleGlass = std::atan2(q.vy, q.vx);
	EXPECT_GT(angleGlass, 0.0f);
	EXPECT_LT(angleGlass, angleIn - 0.1f);
	// Glass disperses white light: only a few neighbouring wavelengths go on.
	EXPECT_TRUE(IsBand(q.ctype));
	EXPECT_LE(BitCount(q.ctype), 5);
}

TEST_F(EnergyWorld, PhotonsPassingAFilterTakeItsColour)
{
	// Sets from the low end, the high end and the middle of the spectrum, each of them part of the
	// white light that arrives.
	const int colours[] = {0x3F, 0x3FF00000, 0x00FF00};
	for (int colour : colours)
	{
		sim->clear_sim();
		for (int x = 120; x < 160; x++)
			for (int y = 60; y < 160; y++)
			{
				int f = Add(PT_FILT, x, y);
				sim->parts[f].ctype = colour;
				// Mode 0 replaces the light's wavelengths with the filter's own set.
				sim->parts[f].tmp = 0;
			}
		int p = sim->create_part(-3, 100, 100, PT_PHOT);
		sim->parts[p].vx = 2.4f;
		sim->parts[p].vy = 1.8f;
		for (int n = 0; n < 15; n++)
			Frame();
		SCOPED_TRACE(testing::Message() << std::hex << "filter " << colour);
		ASSERT_EQ(sim->parts[p].type, PT_PHOT);
		EXPECT_GT(sim->parts[p].x, 121.0f);
		EXPECT_EQ(sim->parts[p].ctype, colour);
		// Filters do not bend light.
		EXPECT_FLOAT_EQ(sim->parts[p].vx, 2.4f);
		EXPECT_FLOAT_EQ(sim->parts[p].vy, 1.8f);
	}
}

// ---- Neutrons ----

struct Conversion
{
	int from;
	// A set, because PT_RFRG may turn into either of two gases.
	std::set<int> to;
	bool keepsFields;  // changed in place (keeps its temperature) rather than made anew
	bool always;       // on the first update
};

TEST_F(EnergyWorld, NeutronsConvertTheMaterialsTheyTouch)
{
	const Conversion cases[] = {
		{PT_WATR, {PT_DSTW}, true, false}, {PT_DUST, {PT_FWRK}, true, false},
		{PT_OIL, {PT_GAS}, true, false},   {PT_DESL, {PT_GAS}, true, false},
		{PT_GUNP, {PT_DUST}, true, false}, {PT_NITR, {PT_DESL}, true, false},
		{PT_PLEX, {PT_GOO}, true, false},  {PT_YEST, {PT_DYST}, true, true},
		{PT_DYST, {PT_YEST}, true, false}, {PT_PLNT, {PT_WOOD}, false, false},
		{PT_COAL, {PT_WOOD}, false, false}, {PT_ACID, {PT_ISOZ}, false, false},
		{PT_BCOL, {PT_SAWD}, false, false}, {PT_RFRG, {PT_GAS, PT_CAUS}, false, true},
	};
	for (const Conversion &c : cases)
	{
		sim->clear_sim();
		int n = Add(c.from, 101, 100);
		// A marker temperature: it survives a change in place, while a particle made anew gets the
		// default of its new element.
		sim->parts[n].temp = 301.0f;
		int neut = AddEnergy(PT_NEUT, 100, 100);
		int tries = 0;
		// Only the neutron is updated, so any change of the target is the neutron's doing.
		while (sim->parts[n].type == c.from && tries < 20000)
		{
			Update(neut);
			tries++;
		}
		SCOPED_TRACE(testing::Message() << "element " << c.from << " after " << tries << " updates");
		EXPECT_EQ(c.to.count(sim->parts[n].type), 1u);
		// Converted in place: the slot and the pixel stay.
		EXPECT_EQ(sim->pmap[100][101], PMAP(n, sim->parts[n].type));
		if (c.keepsFields)
			EXPECT_FLOAT_EQ(sim->parts[n].temp, 301.0f);
		else
			EXPECT_FLOAT_EQ(sim->parts[n].temp, sim->elements[sim->parts[n].type].Temperature);
		if (c.always)
			EXPECT_EQ(tries, 1);
		else
			EXPECT_GT(tries, 1);
	}
}

TEST_F(EnergyWorld, NeutronsMarkFireworksAndExciteExoticMatter)
{
	int fw = Add(PT_FWRK, 101, 100);
	int ex = Add(PT_EXOT, 99, 100);
	int neut = AddEnergy(PT_NEUT, 100, 100);
	// The two effects come by chance and independently, so the loop goes on until both have been
	// seen or the cap is reached.
	for (int n = 0; n < 5000 && (sim->parts[fw].ctype != PT_DUST || sim->parts[ex].life != 1500); n++)
		Update(neut);
	EXPECT_EQ(sim->parts[fw].type, PT_FWRK);
	EXPECT_EQ(sim->parts[fw].ctype, PT_DUST);
	EXPECT_EQ(sim->parts[ex].type, PT_EXOT);
	EXPECT_EQ(sim->parts[ex].life, 1500);
}

TEST_F(EnergyWorld, WaterIceAndSnowSlowNeutronsDown)
{
	Add(PT_ICEI, 99, 100);
	Add(PT_SNOW, 101, 100);
	Add(PT_ICEI, 100, 99);
	Add(PT_STNE, 100, 101);  // no effect
	int neut = AddEnergy(PT_NEUT, 100, 100, 1.0f, -2.0f);
	Update(neut);
	float vx = 1.0f, vy = -2.0f;
	// One step for each of the three neighbours that slow the neutron. The product is rounded back
	// to float every time, so the result matches to the last digits; vx ends near 0.985.
	for (int k = 0; k < 3; k++)
	{
		vx = (float)(vx * 0.995);
		vy = (float)(vy * 0.995);
	}
	EXPECT_FLOAT_EQ(sim->parts[neut].vx, vx);
	EXPECT_FLOAT_EQ(sim->parts[neut].vy, vy);
}

TEST_F(EnergyWorld, TitaniumAbsorbsNeutrons)
{
	Add(PT_TTAN, 101, 100);
	int neut = AddEnergy(PT_NEUT, 100, 100);
	int result = 0, tries = 0;
	// Absorption is a matter of chance on each update, and a result of 1 says that the neutron is
	// gone.
	while (!result && tries < 5000)
	{
		result = Update(neut);
		tries++;
	}
	EXPECT_EQ(result, 1);
	EXPECT_EQ(sim->parts[neut].type, 0);
	EXPECT_EQ(sim->photons[100][100], 0);
	EXPECT_EQ(TypeAt(*sim, 101, 100), PT_TTAN);
}

TEST_F(EnergyWorld, NeutronsSplitPlutonium)
{
	// Under this much pressure every neutron touching plutonium splits it.
	std::map<int, int> outcomes;
	for (int trial = 0; trial < 300; trial++)
	{
		sim->clear_sim();
		// The chance to split is (p + 3) in 1000, so a pressure of 1000 makes it certain on the
		// first update.
		PressureAt(100, 100) = 1000.0f;
		int pu = Add(PT_PLUT, 101, 100);
		int neut = AddEnergy(PT_NEUT, 100, 100, 1.0f, 0.5f);
		EXPECT_EQ(Update(neut), 0);
		const Particle &q = sim->parts[pu];
		outcomes[q.type]++;
		// Every split adds 10 to the pressure, whichever product comes out.
		EXPECT_FLOAT_EQ(PressureAt(100, 100), 1010.0f);
		if (q.type == PT_NEUT)
		{
			// The new neutron carries the striking neutron's momentum plus a quarter of its own start.
			EXPECT_NEAR(q.vx, 1.0f, 0.25f * 255.0f / 127.0f + 1e-4f);
			// A quarter of 255/127 is about 0.5, so vx may lie between about 0.5 and 1.5, and vy
			// between about 0 and 1.
			EXPECT_NEAR(q.vy, 0.5f, 0.25f * 255.0f / 127.0f + 1e-4f);
			EXPECT_EQ(sim->photons[100][101], PMAP(pu, PT_NEUT));
		}
		else
		{
			// Uranium and lava both come out at the highest temperature, and the lava remembers in
			// ctype that it was plutonium.
			ASSERT_TRUE(q.type == PT_URAN || q.type == PT_LAVA) << "became " << q.type;
			EXPECT_FLOAT_EQ(q.temp, 9999.0f);
			if (q.type == PT_LAVA)
			{
				EXPECT_EQ(q.ctype, PT_PLUT);
				EXPECT_EQ(q.tmp, 100);
			}
		}
	}
	// Two in three become neutrons; the rest lava, or one time in three uranium.
	EXPECT_EQ(outcomes.size(), 3u);
	// Of 300 trials, 200 should give neutrons; the other 100 split into about 67 lava and 33
	// uranium. The margins are over three standard deviations wide. The size is checked first
	// because indexing a map adds missing keys.
	EXPECT_NEAR(outcomes[PT_NEUT], 200, 30);
	EXPECT_NEAR(outcomes[PT_LAVA], 67, 25);
	EXPECT_NEAR(outcomes[PT_URAN], 33, 18);
}

TEST_F(EnergyWorld, PlutoniumWithoutPressureRarelySplits)
{
	// (p + 3) in 1000 per update: at pressure -3 or below never.
	PressureAt(100, 100) = -3.5f;
	// At -3.5 the chance is below zero. At pressure 0 it would be 3 in 1000, and 3000 updates
	// would very likely split the plutonium.
	int pu = Add(PT_PLUT, 101, 100);
	int neut = AddEnergy(PT_NEUT, 100, 100);
	for (int n = 0; n < 3000; n++)
		Update(neut);
	EXPECT_EQ(sim->parts[pu].type, PT_PLUT);
}

TEST_F(EnergyWorld, NeutronsDoNotSplitUranium)
{
	// The pressure at which plutonium splits at once, so uranium lasting through 1000 updates is
	// no accident.
	PressureAt(100, 100) = 1000.0f;
	int u = Add(PT_URAN, 101, 100);
	int neut = AddEnergy(PT_NEUT, 100, 100);
	for (int n = 0; n < 1000; n++)
		Update(neut);
	EXPECT_EQ(sim->parts[u].type, PT_URAN);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), 1000.0f);
}

TEST_F(EnergyWorld, NeutronsSetOffDeuteriumByItsCompression)
{
	// The counts fit one neutron for every 50 of life, with at least 1 and at most 340: 49 still
	// gives 1, 100 gives 2, and 20000 would give 400 but is held at 340.
	const struct
	{
		int life;
		int neutrons;
		float temp;
	} cases[] = {
		{0, 1, 300.0f}, {49, 1, 9999.0f}, {100, 2, 9999.0f}, {20000, 340, 9999.0f},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		PressureAt(100, 100) = 1000.0f;
		int d = Add(PT_DEUT, 101, 100);
		sim->parts[d].life = c.life;
		sim->parts[d].temp = 300.0f;
		int neut = AddEnergy(PT_NEUT, 100, 100);
		EXPECT_EQ(Update(neut), 0);
		SCOPED_TRACE(testing::Message() << "compression " << c.life);
		EXPECT_EQ(sim->parts[d].type, 0);
		EXPECT_EQ(TypeAt(*sim, 101, 100), 0);
		// The striking neutron survives the reaction, hence one more than the deuterium released.
		EXPECT_EQ(Count(PT_NEUT), c.neutrons + 1);
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type == PT_NEUT && i != neut)
			{
				EXPECT_FLOAT_EQ(sim->parts[i].temp, c.temp);
				// Positions are fractional, so x is rounded to the nearest pixel; the new neutrons
				// start where the deuterium was, not where the striking neutron is.
				EXPECT_EQ((int)(sim->parts[i].x + 0.5f), 101);
			}
		// The reaction adds 6 for each neutron: compression 100 ends at 1012, compression 20000 at
		// 3040.
		EXPECT_FLOAT_EQ(PressureAt(100, 100), 1000.0f + 6.0f * c.neutrons);
	}
}

TEST_F(EnergyWorld, DeuteriumReactionStopsWhenNoSlotIsLeft)
{
	// Empties the list of free slots, so no particle can be created.
	sim->freeListHead = -1;
	EXPECT_EQ(Element_NEUT::DeutExplosion(sim.get(), 20000, 100, 100, 5000.0f, PT_NEUT), 0);
	EXPECT_EQ(Count(PT_NEUT), 0);
	// The pressure still tells of the whole reaction.
	EXPECT_FLOAT_EQ(PressureAt(100, 100), 6.0f * 340);
}

TEST_F(EnergyWorld, NeutronsInAWaterPoolLeaveDistilledWater)
{
	// A diamond tank, so that no water leaves the field.
	for (int x = 88; x <= 131; x++)
		for (int y = 330; y <= 379; y++)
			Add(x < 90 || x > 129 || y > 376 ? PT_DMND : PT_WATR, x, y);
	// Counted before any neutron runs, as the total that the last check compares with.
	const int water = Count(PT_WATR);
	for (int k = 0; k < 5; k++)
		AddEnergy(PT_NEUT, 110, 350 + k, 0.5f, 0.0f);
	for (int f = 0; f < 30; f++)
		Frame();
	EXPECT_GT(Count(PT_DSTW), 0);
	// Conversion happens in place, one particle for one, so the two kinds of water must still add
	// up to the starting number.
	EXPECT_EQ(Count(PT_WATR) + Count(PT_DSTW), water);
}

// ---- Protons ----

TEST_F(EnergyWorld, ProtonsInEmptySpaceRunDown)
{
	int p = AddEnergy(PT_PROT, 100, 100);
	// Life goes 3, 2, 1, and the third update removes the proton instead of leaving it at 0.
	sim->parts[p].life = 3;
	EXPECT_EQ(Update(p), 0);
	EXPECT_EQ(Update(p), 0);
	EXPECT_EQ(sim->parts[p].life, 1);
	EXPECT_EQ(Update(p), 1);
	EXPECT_EQ(sim->parts[p].type, 0);

	int endless = AddEnergy(PT_PROT, 100, 100);
	// A life of 0 means no countdown, not a proton about to expire.
	sim->parts[endless].life = 0;
	// With the three updates above, these ten make the 13 that the pressure check counts,
	// including the one that removed the first proton.
	for (int n = 0; n < 10; n++)
		EXPECT_EQ(Update(endless), 0);
	EXPECT_EQ(sim->parts[endless].type, PT_PROT);
	// Every update lowers the pressure a little.
	EXPECT_NEAR(PressureAt(100, 100), -0.003f * 13, 1e-5f);
}

TEST_F(EnergyWorld, ProtonsInsideMatterKeepTheirLifeAndShareHeat)
{
	int s = Add(PT_STNE, 100, 100);
	sim->parts[s].temp = 200.0f;
	int p = AddEnergy(PT_PROT, 100, 100, 0.0f, 0.0f, 1000.0f);
	sim->parts[p].life = 5;
	Update(p);
	// Inside matter the countdown stands still.
	EXPECT_EQ(sim->parts[p].life, 5);
	// The stone gains 200 K, a quarter of the 800 K difference, while the proton loses nothing.
	EXPECT_FLOAT_EQ(sim->parts[s].temp, 400.0f);
	EXPECT_FLOAT_EQ(sim->parts[p].temp, 1000.0f);
}

TEST_F(EnergyWorld, ProtonsTakeSparksAway)
{
	int m = Add(PT_METL, 100, 100);
	sim->create_part(-1, 100, 100, PT_SPRK);
	ASSERT_EQ(sim->parts[m].type, PT_SPRK);
	// Metal and proton have the same temperature, so no heat flows and only the removal of the
	// spark is tested.
	sim->parts[m].temp = 300.0f;
	int p = AddEnergy(PT_PROT, 100, 100, 0.0f, 0.0f, 300.0f);
	Update(p);
	EXPECT_EQ(sim->parts[m].type, PT_METL);
	EXPECT_EQ(sim->parts[m].life, 48);
	EXPECT_EQ(sim->parts[m].ctype, 0);
}

TEST_F(EnergyWorld, HotProtonsBurnFlammablesAndGuardConductors)
{
	// A lifeAfter of -1 marks the rows that end as fire, where life is not compared. For metal, a
	// life below 5 grows by 40, so 4 becomes 44 while 5 stays as it is.
	const struct
	{
		int element;
		int life;
		float protonTemp;
		int becomes;
		int lifeAfter;
	} cases[] = {
		{PT_WOOD, 0, 800.0f, PT_FIRE, -1},
		{PT_BANG, 0, 800.0f, PT_FIRE, -1},
		{PT_WOOD, 0, 700.0f, PT_WOOD, 0},   // not hot enough
		{PT_METL, 0, 800.0f, PT_METL, 40},  // a conductor cannot take a spark for a while
		{PT_METL, 4, 300.0f, PT_METL, 44},
		{PT_METL, 5, 300.0f, PT_METL, 5},
		{PT_STNE, 0, 800.0f, PT_STNE, 0},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int u = Add(c.element, 100, 100);
		sim->parts[u].life = c.life;
		int p = AddEnergy(PT_PROT, 100, 100, 0.0f, 0.0f, c.protonTemp);
		Update(p);
		SCOPED_TRACE(testing::Message() << "element " << c.element << " at proton temp " << c.protonTemp);
		EXPECT_EQ(sim->parts[u].type, c.becomes);
		// Catching fire adds 1 to the pressure, and the update itself takes its usual 0.003 off.
		if (c.becomes == PT_FIRE)
			EXPECT_NEAR(PressureAt(100, 100), 1.0f - 0.003f, 1e-5f);
		else
			EXPECT_EQ(sim->parts[u].life, c.lifeAfter);
	}
}

TEST_F(EnergyWorld, ProtonsTuneWirelessChannelsByTheirTemperature)
{
	// The pairs 170/180, 270/280, 370/380 and 470/480 lie on either side of a step. From cold to
	// hot the change is -1000, -100, 0, +100 and +1000, held within 0 to 9999, so 9500 + 1000 ends
	// at 9999.
	const struct
	{
		float protonTemp;
		float wifiTemp;
		float expected;
	} cases[] = {
		{100.0f, 500.0f, 0.0f},  // -1000, held at 0 K
		{170.0f, 500.0f, 0.0f}, {180.0f, 500.0f, 400.0f}, {270.0f, 500.0f, 400.0f},
		{280.0f, 500.0f, 500.0f}, {370.0f, 500.0f, 500.0f}, {380.0f, 500.0f, 600.0f},
		{470.0f, 500.0f, 600.0f}, {480.0f, 500.0f, 1500.0f}, {500.0f, 9500.0f, 9999.0f},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int w = Add(PT_WIFI, 100, 100);
		sim->parts[w].temp = c.wifiTemp;
		int p = AddEnergy(PT_PROT, 100, 100, 0.0f, 0.0f, c.protonTemp);
		Update(p);
		EXPECT_FLOAT_EQ(sim->parts[w].temp, c.expected) << "proton at " << c.protonTemp;
	}
}

TEST_F(EnergyWorld, ProtonsMarkExoticMatter)
{
	int e = Add(PT_EXOT, 100, 100);
	int p = AddEnergy(PT_PROT, 100, 100);
	Update(p);
	EXPECT_EQ(sim->parts[e].ctype, PT_PROT);
}

TEST_F(EnergyWorld, ProtonsImplodeDeuterium)
{
	// Here the reaction is expected in a single update at very low pressure, where the neutron
	// test uses very high pressure.
	PressureAt(100, 100) = -1000.0f;
	int d = Add(PT_DEUT, 100, 100);
	// A compression of 150 releases three protons, by the same rule of one for every 50.
	sim->parts[d].life = 150;
	sim->parts[d].temp = 300.0f;
	int p = AddEnergy(PT_PROT, 100, 100);
	Update(p);
	EXPECT_EQ(sim->parts[d].type, 0);
	EXPECT_EQ(Count(PT_PROT), 1 + 3);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_PROT && i != p)
		{
			EXPECT_FLOAT_EQ(sim->parts[i].temp, 9999.0f);
		}
	// The opposite of the neutron reaction: 6 is taken off for each proton, so three take 18, and
	// the update takes its own 0.003.
	EXPECT_NEAR(PressureAt(100, 100), -1000.003f - 18.0f, 1e-3f);
	// Even without compression one proton is released, which lowers the pressure by 6.
	EXPECT_EQ(Element_PROT::DeutImplosion(sim.get(), 0, 200, 200, 300.0f, PT_PROT), 0);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), -6.0f);
}

TEST_F(EnergyWorld, ProtonsWithCollisionEnergyBecomeMatter)
{
	// The energies in pairs such as 50 and 51, or 500000 and 500001, show that a limit itself
	// still belongs to the lower element.
	const struct
	{
		int energy;
		int element;
	} cases[] = {
		{18, PT_NBLE}, {50, PT_NBLE}, {51, PT_CO2}, {101, PT_O2}, {251, PT_PLSM}, {311, PT_POLO},
		{421, PT_URAN}, {701, PT_PLUT}, {500000, PT_PLUT}, {500001, PT_SING},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int p = AddEnergy(PT_PROT, 100, 100);
		sim->parts[p].tmp = c.energy;
		EXPECT_EQ(Update(p), 1);
		EXPECT_EQ(sim->parts[p].type, 0);
		int found = 0;
		// The product may land on the proton's pixel or on any of the eight around it, so the
		// whole square is searched.
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				int r = sim->pmap[100 + ry][100 + rx];
				if (!r)
					continue;
				found++;
				EXPECT_EQ(TYP(r), c.element) << "energy " << c.energy;
				// Each unit of energy gives 100 K, up to the maximum: 18 makes 1800 K, while 101
				// would make 10100 and is held at 9999.
				EXPECT_FLOAT_EQ(sim->parts[ID(r)].temp, std::min(c.energy * 100.0f, 9999.0f));
			}
		EXPECT_EQ(found, 1) << "energy " << c.energy;
	}
}

TEST_F(EnergyWorld, OnlyHeadOnProtonsMergeTheirEnergy)
{
	// The last row has an energy of 18 like the first, and so has the pair at right angles, so
	// direction alone keeps them from merging.
	const struct
	{
		float vxA, vyA, vxB, vyB;
		bool merges;
	} cases[] = {
		{3, 0, -3, 0, true},   // e = 18
		{0, 2, 0, -3, true},   // e = 13
		{3, 0, 0, 3, false},   // at right angles
		{1, 0, -1, 0, false},  // e = 2: too slow
		{3, 0, 3, 0, false},   // the same way
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int b = AddEnergy(PT_PROT, 100, 100, c.vxB, c.vyB);
		int a = AddEnergy(PT_PROT, 100, 100, c.vxA, c.vyA);
		sim->photons[100][100] = PMAP(b, PT_PROT);  // the other proton is the one the map shows
		int result = Update(a);
		SCOPED_TRACE(testing::Message() << c.vxA << "," << c.vyA << " meets " << c.vxB << "," << c.vyB);
		EXPECT_EQ(result, c.merges ? 1 : 0);
		EXPECT_EQ(sim->parts[a].type, c.merges ? 0 : PT_PROT);
		// The sum of both squared speeds, which the proton that remains stores in tmp; without a
		// merge its tmp stays 0.
		int e = (int)(c.vxA * c.vxA + c.vyA * c.vyA + c.vxB * c.vxB + c.vyB * c.vyB);
		EXPECT_EQ(sim->parts[b].tmp, c.merges ? e : 0);
	}
}

TEST_F(EnergyWorld, MergedProtonBecomesNobleGasNextUpdate)
{
	int b = AddEnergy(PT_PROT, 100, 100, -3.0f, 0.0f);
	int a = AddEnergy(PT_PROT, 100, 100, 3.0f, 0.0f);
	sim->photons[100][100] = PMAP(b, PT_PROT);
	// The updated proton disappears and leaves its energy with the other one, which has not been
	// updated yet.
	Update(a);
	ASSERT_EQ(sim->parts[b].tmp, 18);
	// The stored energy of 18 is now spent: the second proton goes too, and two protons have
	// become a single gas particle.
	EXPECT_EQ(Update(b), 1);
	EXPECT_EQ(Count(PT_NBLE), 1);
	EXPECT_EQ(Count(PT_PROT), 0);
}

}
