// The flame and plasma colour ramps the renderer builds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "graphics/Gradients.h"

namespace
{
struct FreeDeleter
{
	void operator()(unsigned char *p) const { free(p); }
};
using Ramp = std::unique_ptr<unsigned char, FreeDeleter>;

unsigned Entry(const unsigned char *ramp, int k)
{
	return (unsigned)(ramp[3 * k] << 16 | ramp[3 * k + 1] << 8 | ramp[3 * k + 2]);
}

TEST(GradientsTest, FlameRampPassesThroughItsStops)
{
	Ramp ramp(Gradients::MakeFlameGradient());
	ASSERT_NE(ramp, nullptr);
	struct Case
	{
		int entry;
		unsigned colour;
	};
	const Case cases[] = {
		{0, 0x000000},    // position 0: black
		{50, 0x301807},   // halfway to the 0.5 stop, each channel truncated
		{100, 0x60300F},  // the 0.5 stop
		{140, 0x9F773F},  // halfway between the 0.5 and 0.9 stops
		{180, 0xDFBF6F},  // the 0.9 stop
		{190, 0xC7AF3F},  // halfway between 0.9 and 1
		{199, 0xB1A013},  // nearly at the 1 stop
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.entry);
		EXPECT_EQ(Entry(ramp.get(), c.entry), c.colour);
	}
}

TEST(GradientsTest, PlasmaRampPassesThroughItsStops)
{
	Ramp ramp(Gradients::MakePlasmaGradient());
	ASSERT_NE(ramp, nullptr);
	struct Case
	{
		int entry;
		unsigned colour;
	};
	const Case cases[] = {
		{0, 0x000000},
		{25, 0x180820},   // halfway to the 0.25 stop
		{50, 0x301040},   // the 0.25 stop
		{75, 0x301050},   // halfway between 0.25 and 0.5
		{100, 0x301060},  // the 0.5 stop
		{180, 0xAFFFFF},  // the 0.9 stop; the ramp stays there up to 1
		{199, 0xAFFFFF},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.entry);
		unsigned got = Entry(ramp.get(), c.entry);
		if (c.entry == 199)
		{
			// Between two equal stops the interpolation may lose a unit to truncation.
			EXPECT_NEAR((int)(got >> 16), 0xAF, 1);
			EXPECT_NEAR((int)((got >> 8) & 0xFF), 0xFF, 1);
			EXPECT_NEAR((int)(got & 0xFF), 0xFF, 1);
		}
		else
		{
			EXPECT_EQ(got, c.colour);
		}
	}
}

TEST(GradientsTest, FlameRampBrightensTowardsFreshFlames)
{
	Ramp ramp(Gradients::MakeFlameGradient());
	ASSERT_NE(ramp, nullptr);
	// Red never falls on the way from a dying flame (entry 0) to the 0.9 stop.
	for (int k = 1; k <= 180; k++)
		EXPECT_GE(ramp.get()[3 * k], ramp.get()[3 * (k - 1)]) << k;
}
}
