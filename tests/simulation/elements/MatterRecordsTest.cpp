// Property records of the liquids, zovuzis, radioactive matter, solids, life cells, the photon
// filter and the heat conductor of the first half of the element list, checked field by field
// against the published values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/RecordChecks.h"

namespace {

// Selects which of three checks the test applies to the record's Graphics pointer: null, equal to
// the default function, or merely set. A row states its choice because the table stores no
// function pointers of its own.
enum class Drawing
{
	// Expects a null pointer. DUST is the row that uses it, so giving DUST the default hook would
	// fail the test even if it looked the same on screen.
	PlainColour,  // no graphics hook at all
	// Compared by address, so a different function that draws the same picture does not count as
	// the default.
	Default,      // Element::defaultGraphics
	// Asks for a non-null pointer without naming the function, so renaming or sharing a hook needs
	// no change in the table.
	OwnRule,      // a hook of its own (or of a class it shares rules with)
};

using records::Matter;
using records::Motion;
using records::Transitions;

// One expected record, filled by position in the table below. Neighbouring fields often share a
// type, as with menuVisible, menuSection and enabled, so reordering them here would still compile
// while silently changing what every row means. Change the struct and the rows together.
struct RecordRow
{
	// Index into the element list and the sole link between a row and its record; the position in
	// the table plays no part, as 21 is followed by 82.
	int id;
	// Kept apart from the name because the two can differ: DEFAULT_PT_LNTG is shown as LN2, and
	// DEFAULT_PT_CBNW as BUBW.
	const char *identifier;
	const char *name;
	// Packed as 0xRRGGBB with no alpha byte: gold's 0xDCAD2C means red 0xDC, green 0xAD, blue
	// 0x2C.
	uint32_t colour;
	int menuVisible;
	// An SC_ constant or, in rows such as BIZRG and FRZW, the plain number 17.
	int menuSection;
	// Separate from menu visibility: LIFE is hidden but enabled, while DEFAULT_PT_146 is hidden
	// and disabled.
	int enabled;
	// Nine values in the member order of records::Motion. Signs matter: ANAR has -0.7, -0.02 and
	// -0.1 where DUST has 0.7, 0.02 and 0.1. The last value is 2 in the SC_LIQUID rows, 1 in the
	// SC_ZOVUZI rows and 0 in the SC_SOLIDS rows.
	Motion motion;
	Matter matter;
	// Signed on purpose: ELEC and GRVT expect -1, which an unsigned field could not hold.
	int weight;
	// In kelvin, so 295.15 is 22 degrees Celsius. It is compared exactly, so write the literal
	// with the digits the record uses.
	float temperature;
	int heatConduct;
	// A bit mask compared as one number, so a missing bit and an extra bit both fail.
	uint32_t properties;
	// Four threshold and target pairs, in the order low pressure, high pressure, low temperature,
	// high temperature. DSTW shows the last two: ice at 273.15 and vapour at 373. DESL shows the
	// second: fire at pressure 5.
	Transitions transitions;
	const char *description;
	Drawing drawing;
};

// Differs from target 0, which is a real result: liquid nitrogen has 0 at 77 K because it
// vanishes, whereas None leaves the particle's type alone.
constexpr int None = -1;      // no transition
// Lies above the 186 element ids, so it cannot be mistaken for a target element. It is used where
// one fixed target is not enough, for example for lava, which solidifies into different materials.
constexpr int ByRule = 512;   // the per-particle pass decides

// A transition set with no transitions at all.
constexpr Transitions Stable = {-257.0f, None, 257.0f, None, -1.0f, None, 10000.0f, None};

// Builds a set whose single active pair is the high-temperature one, leaving the other three as in
// Stable. The target may also be None: HEAC passes 1887.15 with None, which pins the threshold
// although nothing is named to follow it.
constexpr Transitions HeatsInto(float threshold, int target)
{
	// For DYST, HeatsInto(473, PT_DUST) puts 473 and PT_DUST in the last two places, replacing
	// 10000 and None.
	return {-257.0f, None, 257.0f, None, -1.0f, None, threshold, target};
}

// The low-temperature counterpart of HeatsInto. Rows that need both temperature pairs, or a
// pressure pair, spell out all eight values instead.
constexpr Transitions CoolsInto(float threshold, int target)
{
	// For ISOZ, CoolsInto(160, PT_ISZS) replaces -1 and None in the third pair. Lava's 9999 is far
	// above its starting 1795.15, so its rule is consulted at ordinary lava temperatures too.
	return {-257.0f, None, 257.0f, None, threshold, target, 10000.0f, None};
}

// Expected values are written out as literals rather than read from the element code, so an
// accidental edit to a record shows up as a mismatch. An id without a row is simply not examined
// by this table.
const RecordRow Rows[] = {
	// Liquids
	{21, "DEFAULT_PT_ACID", "ACID", 0xED55FF, 1, SC_LIQUID, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {40, 0, 0, 0, 0x1FE001FE},
	 10, 295.15f, 34, 0x402, Stable,
	 "Dissolves almost everything.", Drawing::OwnRule},
	{82, "DEFAULT_PT_CBNW", "BUBW", 0x2030D0, 1, SC_LIQUID, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {0, 0, 0, 20, 0x3FFFFFFF},
	 30, 293.15f, 29, 0x40A2, {-257.0f, None, 257.0f, None, 273.15f, PT_ICEI, 373.0f, PT_WTRV},
	 "Carbonated water. Slowly releases CO2.", Drawing::OwnRule},
	{25, "DEFAULT_PT_DSTW", "DSTW", 0x1020C0, 1, SC_LIQUID, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {0, 0, 0, 20, 0x3FFFFFFF},
	 30, 293.15f, 23, 0x202, {-257.0f, None, 257.0f, None, 273.15f, PT_ICEI, 373.0f, PT_WTRV},
	 "Distilled water, does not conduct electricity.", Drawing::Default},
	{58, "DEFAULT_PT_DESL", "DESL", 0x440000, 1, SC_LIQUID, 1,
	 {1.0f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {2, 0, 0, 5, 0x3FFFFFFF},
	 15, 295.15f, 42, 0x2, {-257.0f, None, 5.0f, PT_FIRE, -1.0f, None, 335.0f, PT_FIRE},
	 "Liquid diesel. Explodes under high pressure and temperatures.", Drawing::Default},
	{142, "DEFAULT_PT_GEL", "GEL", 0xFF9900, 1, SC_LIQUID, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {0, 0, 0, 20, 0x3FFFFFFF},
	 35, 293.15f, 29, 0x4082, Stable,
	 "Gel. A liquid with variable viscosity and heat conductivity.", Drawing::OwnRule},
	{66, "DEFAULT_PT_GLOW", "GLOW", 0x445464, 1, SC_LIQUID, 1,
	 {0.3f, 0.02f, 0.98f, 0.8f, 0.0f, 0.15f, 0.0f, 0.0f, 2}, {0, 0, 0, 2, 0x3FFFFFFF},
	 40, 315.15f, 44, 0x4002, Stable,
	 "Glow, Glows under pressure.", Drawing::OwnRule},
	{6, "DEFAULT_PT_LAVA", "LAVA", 0xE05010, 1, SC_LIQUID, 1,
	 {0.3f, 0.02f, 0.95f, 0.8f, 0.0f, 0.15f, 0.0f, 0.0003f, 2}, {0, 0, 0, 2, 0x3FF00000},
	 45, 1795.15f, 60, 0x4002, CoolsInto(9999.0f, ByRule),
	 "Molten lava. Ignites flammable materials. Generated when metals and other materials melt, solidifies when cold.",
	 Drawing::OwnRule},

	// Zovuzis
	{1, "DEFAULT_PT_DUST", "DUST", 0xFFE0A0, 1, SC_ZOVUZI, 1,
	 {0.7f, 0.02f, 0.96f, 0.8f, 0.0f, 0.1f, 0.0f, 0.0f, 1}, {10, 0, 0, 30, 0x3FFFFFC0},
	 85, 295.15f, 70, 0x1, Stable,
	 "Very light dust. Flammable.", Drawing::PlainColour},
	{64, "DEFAULT_PT_DYST", "DYST", 0xBBB0A0, 0, SC_ZOVUZI, 1,
	 {0.7f, 0.02f, 0.96f, 0.8f, 0.0f, 0.1f, 0.0f, 0.0f, 1}, {20, 0, 0, 30, 0x3FFFFFFF},
	 80, 295.15f, 70, 0x1, HeatsInto(473.0f, PT_DUST),
	 "Dead Yeast.", Drawing::Default},
	{24, "DEFAULT_PT_CNCT", "CNCT", 0xC0C0C0, 1, SC_ZOVUZI, 1,
	 {0.4f, 0.04f, 0.94f, 0.95f, -0.1f, 0.3f, 0.0f, 0.0f, 1}, {0, 0, 2, 2, 0x3FFFFFFF},
	 55, 295.15f, 100, 0x801, HeatsInto(1123.0f, PT_LAVA),
	 "Concrete, stronger than stone.", Drawing::Default},
	{47, "DEFAULT_PT_BGLA", "BGLA", 0x606060, 1, SC_ZOVUZI, 1,
	 {0.4f, 0.04f, 0.94f, 0.95f, -0.1f, 0.3f, 0.0f, 0.0f, 1}, {0, 0, 5, 0, 0x3FFFFFFF},
	 90, 295.15f, 150, 0x801, HeatsInto(1973.0f, PT_LAVA),
	 "Broken Glass, heavy particles formed when glass breaks under pressure. Meltable. Bagels.", Drawing::Default},
	{73, "DEFAULT_PT_BCOL", "BCOL", 0x333333, 1, SC_ZOVUZI, 1,
	 {0.4f, 0.04f, 0.94f, 0.95f, -0.1f, 0.3f, 0.0f, 0.0f, 1}, {0, 0, 0, 2, 0x00000000},
	 90, 295.15f, 150, 0x1, Stable,
	 "Broken Coal. Heavy particles, burns slowly.", Drawing::OwnRule},
	{113, "DEFAULT_PT_ANAR", "ANAR", 0xFFFFEE, 1, SC_ZOVUZI, 1,
	 {-0.7f, -0.02f, 0.96f, 0.8f, 0.1f, -0.1f, 0.0f, 0.0f, 1}, {0, 0, 0, 30, 0x3FFFFFFF},
	 85, 295.15f, 70, 0x1, Stable,
	 "Anti-air. Very light dust, which behaves opposite gravity.", Drawing::Default},
	{135, "DEFAULT_PT_BREC", "BREL", 0x707060, 1, SC_ZOVUZI, 1,
	 {0.4f, 0.04f, 0.94f, 0.95f, -0.1f, 0.18f, 0.0f, 0.0f, 1}, {0, 0, 2, 2, 0x3FFFFFFF},
	 90, 295.15f, 211, 0x4821, Stable,
	 "Broken electronics. Formed from EMP blasts, and when constantly sparked while under pressure, turns to EXOT.",
	 Drawing::Default},
	{30, "DEFAULT_PT_BRMT", "BRMT", 0x705060, 1, SC_ZOVUZI, 1,
	 {0.4f, 0.04f, 0.94f, 0.95f, -0.1f, 0.3f, 0.0f, 0.0f, 1}, {0, 0, 2, 2, 0x3FFFFFFF},
	 90, 295.15f, 211, 0x4821, HeatsInto(1273.0f, ByRule),
	 "Broken metal. Created when iron rusts or when metals break from pressure.", Drawing::Default},
	{155, "DEFAULT_PT_CLST", "CLST", 0xE4A4A4, 1, SC_ZOVUZI, 1,
	 {0.7f, 0.02f, 0.94f, 0.95f, 0.0f, 0.2f, 0.0f, 0.0f, 1}, {0, 0, 2, 2, 0x3FFFFFFF},
	 55, 295.15f, 70, 0x1, HeatsInto(1256.0f, PT_LAVA),
	 "Clay dust. Produces paste when mixed with water.", Drawing::OwnRule},
	{100, "DEFAULT_PT_FRZZ", "FRZZ", 0xC0E0FF, 1, SC_ZOVUZI, 1,
	 {0.7f, 0.01f, 0.96f, 0.9f, -0.1f, 0.05f, 0.01f, -0.00005f, 1}, {0, 0, 0, 20, 0x3FFFFFFF},
	 50, 253.15f, 46, 0x1, {-257.0f, None, 1.8f, PT_SNOW, 50.0f, PT_ICEI, 273.15f, PT_FRZW},
	 "Freeze zovuzi. When melted, forms ice that always cools. Spreads with regular water.", Drawing::Default},
	{102, "DEFAULT_PT_GRAV", "GRAV", 0x202020, 1, SC_ZOVUZI, 1,
	 {0.7f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1}, {10, 0, 0, 30, 0x3FFFFFFF},
	 85, 295.15f, 70, 0x4001, Stable,
	 "Very light dust. Changes colour based on velocity.", Drawing::OwnRule},

	// Bizarre, cryogenic and freezing liquids
	{103, "DEFAULT_PT_BIZR", "BIZR", 0x00FF77, 1, SC_LIQUID, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {0, 0, 0, 20, 0x3FFFFFFF},
	 30, 295.15f, 29, 0x2, {-257.0f, None, 257.0f, None, 100.0f, PT_BIZRG, 400.0f, PT_BIZRS},
	 "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.", Drawing::OwnRule},
	{104, "DEFAULT_PT_BIZRG", "BIZG", 0x00FFBB, 1, 17, 1,
	 {1.0f, 0.01f, 0.99f, 0.3f, -0.1f, 0.0f, 2.75f, 0.0f, 0}, {0, 0, 0, 1, 0x3FFFFFFF},
	 1, 95.149994f, 42, 0x8, HeatsInto(100.0f, PT_BIZR),
	 "Bizarre gas.", Drawing::OwnRule},
	{105, "DEFAULT_PT_BIZRS", "BIZS", 0x00E455, 1, 17, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 1, 0x3FFFFFFF},
	 100, 595.15f, 251, 0x4, CoolsInto(400.0f, PT_BIZR),
	 "Bizarre solid.", Drawing::OwnRule},
	{37, "DEFAULT_PT_LNTG", "LN2", 0x80A0DF, 1, SC_LIQUID, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {0, 0, 0, 0, 0x3FFFFFFF},
	 30, 70.15f, 70, 0x2, {-257.0f, None, 257.0f, None, 63.0f, PT_NICE, 77.0f, 0},
	 "Liquid Nitrogen. Very cold, disappears whenever it touches anything warmer.", Drawing::Default},
	{60, "DEFAULT_PT_LO2", "LOXY", 0x80A0EF, 1, SC_LIQUID, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {5000, 0, 0, 0, 0x3FFFFFFF},
	 30, 80.0f, 70, 0x2, HeatsInto(90.1f, PT_O2),
	 "Liquid Oxygen. Very cold. Reacts with fire.", Drawing::Default},
	{101, "DEFAULT_PT_FRZW", "FRZW", 0x1020C0, 1, 17, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {0, 0, 0, 20, 0x3FFFFFFF},
	 30, 120.0f, 29, 0x4002, CoolsInto(53.0f, PT_ICEI),
	 "Freeze water. Hybrid liquid formed when Freeze zovuzi melts.", Drawing::Default},

	// Radioactive
	{72, "DEFAULT_PT_AMTR", "AMTR", 0x808080, 1, SC_NUCLEAR, 1,
	 {0.7f, 0.02f, 0.96f, 0.8f, 0.0f, 0.1f, 1.0f, 0.0f, 0}, {0, 0, 0, 0, 0x3FFFFFFF},
	 100, 295.15f, 70, 0x8, Stable,
	 "Anti-Matter, destroys a majority of particles.", Drawing::OwnRule},
	{166, "DEFAULT_PT_BVBR", "BVBR", 0x005000, 1, SC_NUCLEAR, 1,
	 {0.3f, 0.02f, 0.95f, 0.8f, 0.0f, 0.15f, 0.0f, 0.0f, 1}, {0, 0, 0, 0, 0x3FFFFFFF},
	 67, 273.15f, 164, 0x4001, Stable,
	 "Broken vibranium.", Drawing::OwnRule},
	{95, "DEFAULT_PT_DEUT", "DEUT", 0x00153F, 1, SC_NUCLEAR, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {0, 0, 0, 20, 0x3FFFFFFF},
	 31, 293.15f, 251, 0x202, Stable,
	 "Deuterium oxide. Volume changes with temp, radioactive with neutrons.", Drawing::OwnRule},
	{136, "DEFAULT_PT_ELEC", "ELEC", 0xDFEFFF, 1, SC_NUCLEAR, 1,
	 {0.0f, 0.0f, 1.0f, 1.0f, -0.99f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 0, 0x3FFFFFFF},
	 -1, 495.15f, 251, 0x14010, Stable,
	 "Electrons. Sparks electronics, reacts with NEUT and WATR.", Drawing::OwnRule},
	{145, "DEFAULT_PT_EXOT", "EXOT", 0x247BFE, 1, SC_NUCLEAR, 1,
	 {0.3f, 0.02f, 0.95f, 0.8f, 0.0f, 0.15f, 0.0f, 0.0003f, 2}, {0, 0, 0, 2, 0x3FFFFFFF},
	 46, 293.15f, 250, 0x202, Stable,
	 "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.", Drawing::OwnRule},
	{177, "DEFAULT_PT_GRVT", "GRVT", 0x00EE76, 1, SC_NUCLEAR, 1,
	 {0.0f, 0.0f, 1.0f, 1.0f, -0.99f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 1, 0x3FFFFFFF},
	 -1, 295.15f, 61, 0x14010, Stable,
	 "Gravitons. Create Newtonian Gravity.", Drawing::OwnRule},
	{107, "DEFAULT_PT_ISOZ", "ISOZ", 0xAA30D0, 1, SC_NUCLEAR, 1,
	 {0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 2}, {0, 0, 0, 0, 0x3FFFFFFF},
	 24, 293.15f, 29, 0x82, CoolsInto(160.0f, PT_ISZS),
	 "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under negative pressure.",
	 Drawing::Default},
	{108, "DEFAULT_PT_ISZS", "ISZS", 0x662089, 1, SC_NUCLEAR, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, -0.0007f, 0}, {0, 0, 1, 1, 0x3FFFFFFF},
	 100, 140.0f, 251, 0x4, HeatsInto(300.0f, PT_ISOZ),
	 "Solid form of ISOZ, slowly decays into PHOT.", Drawing::Default},

	// Solids
	{29, "DEFAULT_PT_BMTL", "BMTL", 0x505070, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 1, 1, 0x3FFFFFFF},
	 100, 295.15f, 251, 0x4824, {-257.0f, None, 1.0f, ByRule, -1.0f, None, 1273.0f, PT_LAVA},
	 "Breakable metal. Common conductive building material, can melt and break under pressure.", Drawing::Default},
	{67, "DEFAULT_PT_BRCK", "BRCK", 0x808080, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 1, 0x3FFFFFFF},
	 100, 295.15f, 251, 0x804, {-257.0f, None, 8.8f, PT_STNE, -1.0f, None, 1223.0f, PT_LAVA},
	 "Brick, breakable building material.", Drawing::OwnRule},
	{59, "DEFAULT_PT_COAL", "COAL", 0x222222, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 20, 0x0},
	 100, 295.15f, 200, 0x4, Stable,
	 "Coal, Burns very slowly. Gets red when hot.", Drawing::OwnRule},
	{179, "DEFAULT_PT_CRMC", "CRMC", 0xD6D1D4, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 5, 0x3FFFFFFF},
	 100, 295.15f, 35, 0x204, HeatsInto(2887.15f, ByRule),
	 "Ceramic. Gets stronger under pressure.", Drawing::OwnRule},
	{81, "DEFAULT_PT_DRIC", "DRIC", 0xE0E0E0, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, -0.0005f, 0}, {0, 0, 0, 20, 0x3FFFFFFF},
	 100, 172.65f, 2, 0x4, HeatsInto(195.65f, PT_CO2),
	 "Dry Ice, formed when CO2 is cooled.", Drawing::Default},
	{45, "DEFAULT_PT_GLAS", "GLAS", 0x404040, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 0, 0x3FFFFFFF},
	 100, 295.15f, 150, 0x20A04, HeatsInto(1973.0f, PT_LAVA),
	 "Glass. Meltable. Shatters under pressure, and refracts photons.", Drawing::Default},
	{170, "DEFAULT_PT_GOLD", "GOLD", 0xDCAD2C, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 1, 0, 0x3C038100},
	 100, 295.15f, 251, 0x4A24, HeatsInto(1337.0f, PT_LAVA),
	 "Corrosion resistant metal, will reverse corrosion of iron.", Drawing::OwnRule},
	{12, "DEFAULT_PT_GOO", "GOO", 0x804000, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.97f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 12, 0x3FFAAA00},
	 100, 295.15f, 75, 0x14084, Stable,
	 "Deforms and disappears under pressure.", Drawing::Default},
	{13, "DEFAULT_PT_ICEI", "ICE", 0xA0C0FF, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, -0.0003f, 0}, {0, 0, 0, 20, 0x3FFFFFFF},
	 100, 245.15f, 46, 0x4204, {-257.0f, None, 0.8f, PT_SNOW, -1.0f, None, 252.05f, ByRule},
	 "Crushes under pressure. Cools down air.", Drawing::Default},
	{76, "DEFAULT_PT_IRON", "IRON", 0x707070, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 1, 50, 0x3FFFFFFF},
	 100, 295.15f, 251, 0x4824, HeatsInto(1687.0f, PT_LAVA),
	 "Rusts with salt, can be used for electrolysis of WATR.", Drawing::Default},

	// Life cells, stamps and placeholders
	{78, "DEFAULT_PT_LIFE", "LIFE", 0x0CAC00, 0, SC_LIFE, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 0, 0x3FFFFFFF},
	 100, 9000.0f, 40, 0x1004, Stable,
	 "Game Of Life! B3/S23", Drawing::OwnRule},
	{146, "DEFAULT_PT_146", "BRAN", 0xCCCC00, 0, SC_LIFE, 0,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 0, 0x3FFFFFFF},
	 100, 9000.0f, 40, 0x1004, Stable,
	 "Brian 6 S6/B246/3", Drawing::Default},
	{123, "DEFAULT_PT_LOLZ", "LOLZ", 0x569212, 1, 17, 1,
	 {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 0, 0x3FFFFFFF},
	 100, 373.0f, 40, 0x4, Stable,
	 "Lolz", Drawing::Default},
	{94, "DEFAULT_PT_LOVE", "LOVE", 0xFF30FF, 1, 17, 1,
	 {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 0, 0x3FFFFFFF},
	 100, 373.0f, 40, 0x4, Stable,
	 "Love...", Drawing::Default},
	{116, "DEFAULT_PT_116", "EQVE", 0xFFE0A0, 0, 17, 1,
	 {0.7f, 0.02f, 0.96f, 0.8f, 0.0f, 0.1f, 0.0f, 0.0f, 1}, {0, 0, 0, 30, 0x3FFFFFFF},
	 85, 295.15f, 70, 0x1, Stable,
	 "A failed shared velocity test.", Drawing::Default},

	// Photon filter and heat conductor
	{125, "DEFAULT_PT_FILT", "FILT", 0x000056, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 0, 1, 0x3FFFFFFF},
	 100, 295.15f, 251, 0x44004, Stable,
	 "Filter for photons, changes the color.", Drawing::OwnRule},
	{180, "DEFAULT_PT_HEAC", "HEAC", 0xCB6351, 1, SC_SOLIDS, 1,
	 {0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0}, {0, 0, 1, 0, 0x3FFFFFFF},
	 100, 295.15f, 251, 0x4, HeatsInto(1887.15f, None),
	 "Rapid heat conductor.", Drawing::Default},
};

// Walks the table and compares each row with the record at its id. Field checks mostly use EXPECT,
// so one run can report several wrong fields; the ASSERT lines stop the whole test, because
// indexing would be meaningless after them.
TEST(MatterRecordsTest, EveryRecordHoldsItsPublishedValues)
{
	const std::vector<Element> &elements = records::Elements();
	// Must come before any indexing: the upper bound of 186 on the ids is valid only for a list of
	// this size. Adding an element means changing both numbers.
	ASSERT_EQ(elements.size(), 186u);
	for (const RecordRow &row : Rows)
	{
		// Adds the identifier to every failure reported in this pass, including those raised
		// inside the shared helpers, which would otherwise not say which row was wrong.
		SCOPED_TRACE(row.identifier);
		// A negative id would turn into a huge index when converted to the vector's unsigned size
		// type, so it is rejected before the lookup.
		ASSERT_GE(row.id, 0);
		ASSERT_LT(row.id, 186);
		const Element &e = elements[row.id];

		// The section goes before the visibility flag here, the reverse of their order in
		// RecordRow. Both are int, so swapping them would compile.
		records::ExpectIdentity(e, row.identifier, row.name, row.colour, row.menuSection, row.menuVisible, row.enabled);
		records::ExpectMotion(e, row.motion);
		records::ExpectMatter(e, row.matter);
		EXPECT_EQ(e.Weight, row.weight);
		// Exact equality rather than EXPECT_FLOAT_EQ, which tolerates a few representable steps
		// and would accept 95.15 for the bizarre gas.
		EXPECT_EQ(e.Temperature, row.temperature);
		EXPECT_EQ(e.HeatConduct, row.heatConduct);
		// Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
		EXPECT_STREQ(e.Description, row.description);
		EXPECT_EQ(e.Properties, row.properties);
		// Covers unused pairs as well, so a Stable row also pins the placeholder thresholds -257,
		// 257, -1 and 10000.
		records::ExpectTransitions(e, row.transitions);

		// Has no default branch, which lets a compiler warn when a new Drawing value is left
		// without a check.
		switch (row.drawing)
		{
		case Drawing::PlainColour:
			EXPECT_EQ(e.Graphics, nullptr);
			break;
		case Drawing::Default:
			EXPECT_EQ(e.Graphics, &Element::defaultGraphics);
			break;
		case Drawing::OwnRule:
			EXPECT_NE(e.Graphics, nullptr);
			break;
		}
		// Stands outside the switch because it holds for every row, whichever way the element is
		// drawn.
		EXPECT_EQ(e.IconGenerator, nullptr);
	}
}

TEST(MatterRecordsTest, BizarreGasKeepsItsSlightlyLowTemperature)
{
	// 95.149994 and 95.15 are neighbouring floats; the gas must hold the lower one.
	const Element &gas = records::Elements()[PT_BIZRG];
	// Floats in this range are about 0.0000076 apart, so the expected value is a single step below
	// 95.15.
	EXPECT_EQ(gas.Temperature, 95.149994f);
	// Also proves that the two literals are distinct floats; if they rounded to the same value,
	// the equality above could not tell them apart.
	EXPECT_LT(gas.Temperature, 95.15f);
}

}  // namespace
