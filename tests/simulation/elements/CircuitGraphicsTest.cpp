// Drawing rules of the sparks, switches, tungsten, wire, wireless transmitters and pulses.
#include <gtest/gtest.h>

#include <string>

#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/TestWorld.h"
#include "simulation/elements/RuleHarness.h"

// Draws one hand-made particle per row through its element's own graphics hook and compares the
// whole result, so a change to any colour, mode or return value shows up under that row's name.
TEST(CircuitGraphics, HooksGiveTheirColoursAndModes)
{
	struct Case
	{
		const char *what;
		int type;
		int life, ctype;
		float temp;
		// Colour channels may exceed 255: the hook's output is compared before any clamping, as in
		// the 596 of melting tungsten.
		int mode, r, g, b;
		int firea, firer, fireg, fireb;
		// Expected return value of the draw, 1 only for the spark, whose row is the only one to
		// expect it.
		int cacheable;
	};
	const int Flat = PixelMode::Flat;
	// Rows sit on both sides of each threshold. A switch is lit at life 10 but not at 9. Tungsten
	// adds nothing 1500 K below its melting point of 3695 K, half its glow at 750 K below (258 red
	// over the base 80 gives 338) and the full 516 from melting upwards. A recharging pulse fits
	// red and green of 1.5 times life, truncated, and blue of 200 less life: 150 gives 225, 225,
	// 50.
	const Case cases[] = {
		{"spark", PT_SPRK, 3, PT_METL, 295.15f, Flat | PixelMode::FireSpark, 255, 255, 128, 60, 127, 127, 64, 1},
		{"switch on", PT_SWCH, 10, 0, 295.15f, Flat | PixelMode::Glow, 17, 217, 24, 0, 0, 0, 0, 0},
		{"switch settling", PT_SWCH, 13, 0, 295.15f, Flat | PixelMode::Glow, 17, 217, 24, 0, 0, 0, 0, 0},
		{"switch off", PT_SWCH, 9, 0, 295.15f, Flat, 16, 59, 17, 0, 0, 0, 0, 0},
		{"cold tungsten", PT_TUNG, 0, 0, 295.15f, Flat, 80, 80, 80, 0, 0, 0, 0, 0},
		{"tungsten 1500 K below melting", PT_TUNG, 0, 0, 2195.0f, Flat, 80, 80, 80, 0, 0, 0, 0, 0},
		{"tungsten 750 K below melting", PT_TUNG, 0, 0, 2945.0f, Flat | PixelMode::FireAdd, 338, 236, 192, 30, 258, 156, 112, 0},
		{"tungsten at melting", PT_TUNG, 0, 0, 3695.0f, Flat | PixelMode::FireAdd, 596, 392, 304, 30, 516, 312, 224, 0},
		{"tungsten above melting", PT_TUNG, 0, 0, 5000.0f, Flat | PixelMode::FireAdd, 596, 392, 304, 30, 516, 312, 224, 0},
		{"wire", PT_WIRE, 0, 0, 295.15f, Flat, 255, 204, 0, 0, 0, 0, 0, 0},
		{"wire head", PT_WIRE, 0, 1, 295.15f, Flat, 50, 100, 255, 0, 0, 0, 0, 0},
		{"wire tail", PT_WIRE, 0, 2, 295.15f, Flat, 255, 100, 50, 0, 0, 0, 0, 0},
		{"wire in no state", PT_WIRE, 0, 7, 295.15f, Flat, 255, 204, 0, 0, 0, 0, 0, 0},
		{"wifi channel 3", PT_WIFI, 0, 0, 300.0f, Flat | PixelMode::PortalLinks, 151, 231, 18, 0, 0, 0, 0, 0},
		{"wifi channel 11", PT_WIFI, 0, 0, 1073.15f, Flat | PixelMode::PortalLinks, 208, 183, 1, 0, 0, 0, 0, 0},
		{"wifi channel 0", PT_WIFI, 0, 0, 0.0f, Flat | PixelMode::PortalLinks, 128, 243, 31, 0, 0, 0, 0, 0},
		{"wifi channel 100", PT_WIFI, 0, 0, 9999.0f, Flat | PixelMode::PortalLinks, 127, 243, 32, 0, 0, 0, 0, 0},
		{"pulse recharging", PT_EMP, 150, 0, 295.15f, Flat, 225, 225, 50, 0, 0, 0, 0, 0},
		{"pulse nearly armed", PT_EMP, 1, 0, 295.15f, Flat, 1, 1, 199, 0, 0, 0, 0, 0},
		{"pulse armed", PT_EMP, 0, 0, 295.15f, Flat, 102, 170, 255, 0, 0, 0, 0, 0},
	};
	auto sim = NewWorld();
	Renderer renderer(nullptr, sim.get());
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		const Element &e = sim->elements[c.type];
		// A missing hook ends the whole test here, not just this row.
		ASSERT_NE(e.Graphics, nullptr);
		Particle part = rules::Make(c.type, c.life, c.ctype, 0, c.temp);
		rules::ExpectDrawn(rules::Draw(renderer, part),
		                   {c.cacheable, c.mode, 255, c.r, c.g, c.b, c.firea, c.firer, c.fireg, c.fireb});
	}
}

TEST(CircuitGraphics, PlainCircuitElementsUseTheDefaultRules)
{
	auto sim = NewWorld();
	// EMP is left out because it has a hook of its own, tested above; NTCT, PTCT and BTRY appear
	// only here, so nothing is asserted about their updates.
	for (int t : {PT_METL, PT_PSCN, PT_NSCN, PT_NTCT, PT_PTCT, PT_TESC, PT_ETRD, PT_INSL, PT_BTRY, PT_INWR, PT_INST})
		EXPECT_EQ(sim->elements[t].Graphics, &Element::defaultGraphics) << t;
	// Their electrical behaviour lives in the spark rule: no update of their own.
	for (int t : {PT_METL, PT_PSCN, PT_NSCN, PT_TESC, PT_ETRD, PT_INSL, PT_INWR, PT_INST, PT_EMP})
		EXPECT_EQ(sim->elements[t].Update, nullptr) << t;
}
