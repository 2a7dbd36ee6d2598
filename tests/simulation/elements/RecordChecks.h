// Checks shared by the element record tests: each table keeps its own rows and layout, and hands
// the groups of fields a record is made of to these. Floats are compared exactly: the records
// store these 32-bit values and the rules are tuned to them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "simulation/Element.h"

namespace records
{
// The element list, built once for all the record tests of a program.
inline const std::vector<Element> &Elements()
{
	static const std::vector<Element> elements = GetElements();
	return elements;
}

// What the menu and the status line show of an element.
inline void ExpectIdentity(const Element &e, const char *identifier, const char *name, uint32_t colour, int menuSection,
                           int menuVisible, int enabled)
{
	EXPECT_STREQ(e.Identifier, identifier);
	EXPECT_STREQ(e.Name, name);
	EXPECT_EQ(e.Colour, colour);
	EXPECT_EQ(e.MenuSection, menuSection);
	EXPECT_EQ(e.MenuVisible, menuVisible);
	EXPECT_EQ(e.Enabled, enabled);
}

// How the air and the movement step treat a particle of the element.
struct Motion
{
	float advection, airDrag, airLoss, loss, collision, gravity, diffusion, hotAir;
	int falldown;
};

inline void ExpectMotion(const Element &e, const Motion &m)
{
	EXPECT_EQ(e.Advection, m.advection);
	EXPECT_EQ(e.AirDrag, m.airDrag);
	EXPECT_EQ(e.AirLoss, m.airLoss);
	EXPECT_EQ(e.Loss, m.loss);
	EXPECT_EQ(e.Collision, m.collision);
	EXPECT_EQ(e.Gravity, m.gravity);
	EXPECT_EQ(e.Diffusion, m.diffusion);
	EXPECT_EQ(e.HotAir, m.hotAir);
	EXPECT_EQ(e.Falldown, m.falldown);
}

// How fire, acid and photons treat it.
struct Matter
{
	int flammable, explosive, meltable, hardness;
	uint32_t photonReflectWavelengths;
};

inline void ExpectMatter(const Element &e, const Matter &m)
{
	EXPECT_EQ(e.Flammable, m.flammable);
	EXPECT_EQ(e.Explosive, m.explosive);
	EXPECT_EQ(e.Meltable, m.meltable);
	EXPECT_EQ(e.Hardness, m.hardness);
	EXPECT_EQ(e.PhotonReflectWavelengths, m.photonReflectWavelengths);
}

// Pressure and temperature thresholds and what the element turns into past them (-1: nothing).
struct Transitions
{
	float lowPressure;
	int lowPressureTarget;
	float highPressure;
	int highPressureTarget;
	float lowTemperature;
	int lowTemperatureTarget;
	float highTemperature;
	int highTemperatureTarget;
};

inline void ExpectTransitions(const Element &e, const Transitions &t)
{
	EXPECT_EQ(e.LowPressure, t.lowPressure);
	EXPECT_EQ(e.LowPressureTransition, t.lowPressureTarget);
	EXPECT_EQ(e.HighPressure, t.highPressure);
	EXPECT_EQ(e.HighPressureTransition, t.highPressureTarget);
	EXPECT_EQ(e.LowTemperature, t.lowTemperature);
	EXPECT_EQ(e.LowTemperatureTransition, t.lowTemperatureTarget);
	EXPECT_EQ(e.HighTemperature, t.highTemperature);
	EXPECT_EQ(e.HighTemperatureTransition, t.highTemperatureTarget);
}
}
