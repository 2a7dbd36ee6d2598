// What the graphics rules of photons, neutrons, protons and the radioactive materials hand to the
// renderer, for a table of particles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/VIBR.h"

#include "RuleHarness.h"

namespace {

using namespace PixelMode;

struct GraphicsCase
{
	const char *what;
	Particle part;
	rules::Drawn expected;  // result, pixel mode, cola, colr, colg, colb, firea, firer, fireg, fireb
};

Particle With(Particle p, int tmp2, unsigned flags = 0)
{
	p.tmp2 = tmp2;
	p.flags = flags;
	return p;
}

TEST(RadioactiveGraphics, HooksGiveTheirColoursForATableOfParticles)
{
	using rules::Make;
	constexpr int White = 0x3FFFFFFF;
	const GraphicsCase cases[] = {
		// Photons: the colour counts the wavelength bits of three overlapping bands.
		{"white photon", Make(PT_PHOT, 680, White), {0, Add | FireAdd | NoDecoration, 255, 192, 192, 192, 100, 192, 192, 192}},
		{"blue photon", Make(PT_PHOT, 680, 0x1F), {0, Add | FireAdd | NoDecoration, 255, 0, 0, 520, 100, 0, 0, 520}},
		{"red photon", Make(PT_PHOT, 680, 0x3FF00000), {0, Add | FireAdd | NoDecoration, 255, 520, 52, 0, 100, 520, 52, 0}},
		{"decorated photon", With(Make(PT_PHOT, 680, White), 0, 0x8), {0, Add | FireAdd, 255, 192, 192, 192, 100, 192, 192, 192}},
		{"neutron", Make(PT_NEUT, 500), {1, Flat | FireAdd, 255, 0x20, 0xE0, 0xFF, 120, 10, 80, 120}},
		{"proton", Make(PT_PROT, 500), {1, Flat | FireBlend, 255, 0x99, 0, 0, 7, 250, 170, 170}},
		{"electron", Make(PT_ELEC, 500), {0, Flat | FireAdd, 255, 0xDF, 0xEF, 0xFF, 70, 0xDF, 0xEF, 0xFF}},
		{"graviton", Make(PT_GRVT, 300, 0, 7), {1, Flat | FireBlend, 255, 0, 0xEE, 0x76, 5, 0, 250, 170}},
		{"antimatter", Make(PT_AMTR), {1, Flat, 255, 0x80, 0x80, 0x80, 0, 0, 0, 0}},
		// Heavy water brightens with its compression and glows white when densely packed.
		{"deuterium", Make(PT_DEUT, 0), {0, Flat | Blur, 255, 0x00, 0x15, 0x3F, 0, 0, 0, 0}},
		{"deuterium, negative life", Make(PT_DEUT, -5), {0, Flat | Blur, 255, 0x00, 0x15, 0x3F, 0, 0, 0, 0}},
		{"packed deuterium", Make(PT_DEUT, 10), {0, Flat | Blur, 255, 10, 0x15 + 20, 0x3F + 30, 0, 0, 0, 0}},
		{"dense deuterium", Make(PT_DEUT, 240), {0, Flat | Glow | FireAdd, 255, 255, 0x15 + 255, 0x3F + 255, 60, 255, 0x15 + 255, 0x3F + 255}},
		// Exotic matter: excited, calm at two temperatures, and sparkling with stored energy.
		{"excited exotic matter", Make(PT_EXOT, 1500, 0, 120, 300.0f), {0, Flat | FireAdd | Blur, 20, 63, 63, 63, 20, 63, 63, 63}},
		{"calm exotic matter", Make(PT_EXOT, 1000, 0, 17, 0.0f), {0, Flat | FireAdd | Blur, 2, -86, -25, 135, 2, -86, -25, 135}},
		{"warm exotic matter", Make(PT_EXOT, 1000, 0, 170, 1000.0f), {0, Flat | FireAdd | Blur, 28, -22, 121, 205, 28, -22, 121, 205}},
		{"charged exotic matter", With(Make(PT_EXOT, 1000, 0, 170, 300.0f), 1002), {0, Flat | Flare, 255, 216, 220, 24, 100, 0, 0, 0}},
		// Polonium glows until it is spent, then turns grey.
		{"polonium", Make(PT_POLO, 0, 0, 4), {0, Flat | Glow, 255, 0x50, 0x60, 0x30, 0, 0, 0, 0}},
		{"spent polonium", Make(PT_POLO, 0, 0, 5), {0, Flat, 255, 112, 112, 112, 0, 0, 0, 0}},
		// Vibranium: green with its store while calm, a flicker while counting down.
		{"calm vibranium", Make(PT_VIBR, 0, 0, 0), {0, Flat | FireBlend, 255, 0, 0x50, 0, 0, 0, 0x28, 0}},
		{"charged vibranium", Make(PT_VIBR, 0, 0, 500), {0, Flat | FireBlend, 255, 100, 180, 100, 30, 50, 90, 50}},
		{"full vibranium", Make(PT_VIBR, 0, 0, 999), {0, Flat | FireBlend, 255, 198, 255, 198, 59, 99, 127, 99}},
		{"broken vibranium", Make(PT_BVBR, 0, 0, 500), {0, Flat | FireBlend, 255, 100, 180, 100, 30, 50, 90, 50}},
		{"vibranium starting its countdown", Make(PT_VIBR, 750, 0, 0), {0, FireBlend, 255, 168, 255, 168, 90, 168, 255, 168}},
		{"vibranium about to burst", Make(PT_VIBR, 0, 0, 1000), {0, FireBlend, 255, 133, 255, 133, 90, 133, 255, 133}},
		{"calmed vibranium at the end", With(Make(PT_VIBR, 1, 0, 0), 1), {0, FireBlend, 255, 49, 49, 255, 90, 49, 49, 255}},
		{"vibranium with an absurd life", Make(PT_VIBR, -200000, 0, 0), {0, FireBlend, 255, 0, 255, 0, 90, 0, 255, 0}},
		{"warp", Make(PT_WARP, 100), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
		// The default rule: radioactive zovuzis glow, the liquid isotope blurs, the solid one is flat.
		{"plutonium", Make(PT_PLUT), {1, Flat | Glow, 255, 0x40, 0x70, 0x20, 0, 0, 0, 0}},
		{"uranium", Make(PT_URAN), {1, Flat | Glow, 255, 0x70, 0x70, 0x20, 0, 0, 0, 0}},
		{"isotope-Z", Make(PT_ISOZ), {1, Flat | Blur, 255, 0xAA, 0x30, 0xD0, 0, 0, 0, 0}},
		{"solid isotope-Z", Make(PT_ISZS), {1, Flat, 255, 0x66, 0x20, 0x89, 0, 0, 0, 0}},
	};
	auto sim = std::make_unique<Simulation>();
	Renderer ren(nullptr, sim.get());
	sim->rng.Seed(1);
	for (const GraphicsCase &c : cases)
	{
		Particle p = c.part;
		rules::Drawn d = rules::Draw(ren, p);
		const rules::Drawn &e = c.expected;
		SCOPED_TRACE(c.what);
		rules::ExpectDrawn(d, e);
	}
}

TEST(RadioactiveGraphics, ExoticMatterSparklesInProportionToItsStoredEnergy)
{
	auto sim = std::make_unique<Simulation>();
	Renderer ren(nullptr, sim.get());
	sim->rng.Seed(1);
	// A sparkle when a draw % 1000 < tmp2 - 1: never with 1 or less, about half the time with 501.
	const struct
	{
		int energy;
		int low, high;
	} cases[] = {{0, 0, 0}, {1, 0, 0}, {501, 400, 600}, {1001, 1000, 1000}};
	for (const auto &c : cases)
	{
		int sparkles = 0;
		for (int n = 0; n < 1000; n++)
		{
			Particle p = With(rules::Make(PT_EXOT, 1000, 0, 100, 300.0f), c.energy);
			if (rules::Draw(ren, p).pixelMode & Flare)
				sparkles++;
		}
		EXPECT_GE(sparkles, c.low) << "energy " << c.energy;
		EXPECT_LE(sparkles, c.high) << "energy " << c.energy;
	}
}

TEST(RadioactiveGraphics, BrokenVibraniumSharesVibraniumsRules)
{
	auto sim = std::make_unique<Simulation>();
	EXPECT_EQ(sim->elements[PT_BVBR].Update, &Element_VIBR::update);
	EXPECT_EQ(sim->elements[PT_BVBR].Graphics, &Element_VIBR::graphics);
	EXPECT_EQ(sim->elements[PT_VIBR].Update, &Element_VIBR::update);
}

}
