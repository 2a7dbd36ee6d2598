// The photon filter: its own wavelength set, what each of its modes does to light passing it,
// and how it is drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>

#include "graphics/RenderModes.h"
#include "simulation/Particle.h"
#include "simulation/elements/FILT.h"

namespace {

constexpr int White = 0x3FFFFFFF;

Particle Filter(int mode, int ctype, float temp, int life = 0)
{
	Particle p{};
	p.type = 125;  // FILT
	p.tmp = mode;
	p.ctype = ctype;
	p.temp = temp;
	p.life = life;
	return p;
}

struct BandCase
{
	int ctype;
	float temp;
	int expected;
};

TEST(PhotonFilter, WavelengthsComeFromTheCtypeOrElseFromTheTemperature)
{
	const BandCase cases[] = {
		{0, 273.0f, 0x1F},               // the blue end
		{0, 200.0f, 0x1F},               // colder stays at the blue end
		{0, 313.0f, 0x1F << 1},          // one bit per 40 K
		{0, 1273.0f, 0x1F << 25},        // the red end
		{0, 1300.0f, 0x3E000000},
		{0, 9999.0f, 0x3E000000},
		{0x00FF00, 1300.0f, 0x00FF00},   // a set of its own wins
		{0x40000000, 273.0f, 0x1F},      // bits above the 30 wavelengths do not count as a set
		{0x40000001, 273.0f, 0x40000001},  // but stay when there is one
	};
	for (const BandCase &c : cases)
	{
		Particle p = Filter(0, c.ctype, c.temp);
		EXPECT_EQ(Element_FILT::getWavelengths(&p), c.expected) << std::hex << c.ctype << " at " << c.temp;
	}
}

struct ModeCase
{
	int mode;
	int ctype;
	float temp;
	int light;
	int expected;
};

TEST(PhotonFilter, ModesTransformTheLightAsDocumented)
{
	const ModeCase cases[] = {
		{0, 0, 273.0f, White, 0x1F},                 // take the filter's colour
		{1, 0, 273.0f, White, 0x1F},                 // AND
		{1, 0x0F0, 273.0f, 0x3C, 0x30},
		{2, 0, 273.0f, 0x3E0, 0x3FF},                // OR
		{3, 0, 273.0f, White, 0x3FFFFFE0},           // remove
		{4, 0, 273.0f, 0x1F, 0x3E},                  // red shift, at least one bit
		{4, 0, 473.0f, 0x1F, 0x3E0},                 // five bits at 473 K
		{4, 0, 273.0f, 0x20000001, 0x2},             // bits shifted past red are lost
		{4, 0, 9999.0f, White, 0},                   // shifted out entirely
		{5, 0, 273.0f, 0x3E, 0x1F},                  // blue shift
		{5, 0, 473.0f, 0x3E0, 0x1F},
		{5, 0, 9999.0f, White, 0},
		{5, 0, 273.0f, -2, 0x3FFFFFFF},              // an out-of-range set is shifted unsigned and masked
		{5, 0, 433.0f, -2, 0x0FFFFFFF},
		{6, 0, 273.0f, 0x12345, 0x12345},            // unchanged
		{6, 0, 273.0f, -7, -7},
		{7, 0, 273.0f, 0x3F, 0x20},                  // XOR
		{8, 0, 273.0f, White, 0},                    // complement
		{8, 0, 273.0f, 0x1F, 0x3FFFFFE0},
		{10, 0x4, 273.0f, 0x3, 0xC},                 // multiply by the lowest set bit
		{10, 0xC, 273.0f, White, 0x3FFFFFFC},        // overflow wraps and is masked
		{10, 0x20000000, 273.0f, 0x3, 0x20000000},
		{11, 0x4, 273.0f, 0x30, 0xC},                // divide by the lowest set bit
		{11, 0x4, 273.0f, -8, 0x3FFFFFFE},           // signed division
		{11, 0, 313.0f, 0x3E0, 0x1F0},               // lowest bit of the 313 K band is 2
		{12, 0, 273.0f, White, 0x1F},                // unknown modes act as mode 0
		{-1, 0, 273.0f, White, 0x1F},
	};
	RandomGenerator rng;
	for (const ModeCase &c : cases)
	{
		Particle p = Filter(c.mode, c.ctype, c.temp);
		EXPECT_EQ(Element_FILT::interactWavelengths(rng, &p, c.light), c.expected)
			<< "mode " << c.mode << ", filter " << std::hex << c.ctype << ", light " << c.light;
	}
}

TEST(PhotonFilter, ScatterModeMovesEachLowByteByAtMostTwo)
{
	RandomGenerator rng(1);
	Particle p = Filter(9, 0, 273.0f);
	const int light = 0x20101010;
	std::set<int> seen;
	for (int n = 0; n < 200; n++)
	{
		int out = Element_FILT::interactWavelengths(rng, &p, light);
		seen.insert(out);
		EXPECT_EQ(out & 0xFF000000, 0x20000000);
		for (int shift = 0; shift < 24; shift += 8)
		{
			int byte = (out >> shift) & 0xFF;
			EXPECT_GE(byte, 0x0E);
			EXPECT_LE(byte, 0x12);
		}
	}
	EXPECT_GT(seen.size(), 10u);
}

TEST(PhotonFilter, ScatterModeIsNotMaskedWhenAByteUnderflows)
{
	RandomGenerator rng(1);
	Particle p = Filter(9, 0, 273.0f);
	// With a low byte of 0 some draws go negative, which sets the bits above the wavelengths.
	bool sawHighBits = false;
	for (int n = 0; n < 100; n++)
		if ((unsigned)Element_FILT::interactWavelengths(rng, &p, 0) & 0xC0000000u)
			sawHighBits = true;
	EXPECT_TRUE(sawHighBits);
}

struct DrawCase
{
	int ctype;
	float temp;
	int life;
	int r, g, b, a;
};

TEST(PhotonFilter, GraphicsBlendTheFilterColourPerParticle)
{
	const DrawCase cases[] = {
		// 12 bits in each channel: 624 / 37 = 16 per bit.
		{White, 295.0f, 0, 192, 192, 192, 127},
		// Blue end band: five blue bits, 624 / 6 = 104 each (past 255; the renderer clamps).
		{0, 273.0f, 2, 0, 0, 520, 187},
		// Bits 18..29: twelve red, three green (18..20): 624 / 16 = 39.
		{0x3FFC0000, 295.0f, 4, 468, 117, 0, 247},
		{0x3FFC0000, 295.0f, 5, 468, 117, 0, 127},
		{0x3FFC0000, 295.0f, -1, 468, 117, 0, 127},
		{0x1, 295.0f, 1, 0, 0, 312, 157},
	};
	for (const DrawCase &c : cases)
	{
		Particle p = Filter(0, c.ctype, c.temp, c.life);
		int mode = PixelMode::Flat | PixelMode::NoDecoration, cola = 255, colr = 0, colg = 0, colb = 0x56;
		int firea = 0, firer = 0, fireg = 0, fireb = 0;
		int same = Element_FILT::graphics(nullptr, &p, 100, 100, &mode, &cola, &colr, &colg, &colb, &firea, &firer,
		                                  &fireg, &fireb);
		SCOPED_TRACE(testing::Message() << std::hex << c.ctype << std::dec << " life " << c.life);
		EXPECT_EQ(same, 0);
		// The low mode bits give way to Blend; bits from NoDecoration up stay.
		EXPECT_EQ(mode, PixelMode::Blend | PixelMode::NoDecoration);
		EXPECT_EQ(colr, c.r);
		EXPECT_EQ(colg, c.g);
		EXPECT_EQ(colb, c.b);
		EXPECT_EQ(cola, c.a);
		EXPECT_EQ(firea, 0);
	}
}

}
