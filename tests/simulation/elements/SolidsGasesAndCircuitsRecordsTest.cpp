// Property records of the plants, shields and other solids, the second-half explosives and
// gases, the spark with its conductors and switches, the powered materials and the two
// sensors, read back through the registry. Every expected value is typed in by hand, so a
// slip in a constructor shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/RecordChecks.h"

namespace {

// Checks the property records of 46 elements against three hand-typed tables: identity, menu place
// and heat in one, transitions in the second, motion and matter in the third. Each row starts with
// an element id, which indexes the list from records::Elements() and so ties the tables to the
// registry. The first test proves that the three tables list the same ids; the others walk one
// table each and compare field by field, with the element named in the failure trace. The records
// are read and not changed, so the tests do not depend on each other's order.
struct IdentityRow
{
	// Doubles as the index into the element list. The tests use it with operator[], which checks
	// no range, so it has to be a valid position there.
	int id;
	const char *identifier;
	// The short label is not always the tail of the identifier: PT_PLEX shows "C-4", PT_O2 shows
	// "OXYG" and PT_WIRE shows "WWLD". It has to be typed from the record and cannot be derived.
	const char *name;
	// Packed as 0xRRGGBB. For PT_PLNT, 0x0CAC00 gives red 12, green 172 and blue 0.
	uint32_t colour;
	int menuSection;
	// Independent of the enabled flag. PT_SHLD2 has 0 here and 1 there: it is kept out of the menu
	// but is still a working element.
	int menuVisible;
	int enabled;
	// Has to stay signed, because PT_MORT carries -1 while the solids here carry 100.
	int weight;
	// The sign matters: PT_PLSM, PT_SMKE and PT_WTRV have -0.1, the opposite direction to the
	// positive value of a falling powder such as PT_THRM.
	float gravity;
	int heatConduct;
	// The whole mask is compared, so one extra bit fails as surely as a missing one. For PT_PLNT,
	// 0x4084 is 0x4000 + 0x0080 + 0x0004.
	uint32_t properties;
	// The temperature a new particle starts with, in kelvin. 295.15 is 22 C, and 9273.15 for
	// PT_THDR is 9000 C.
	float temperature;
	const char *description;
};

// Rows are filled by position, in the order of the fields above. Neighbouring columns of the same
// type, such as menuVisible and enabled, can be swapped without a compile error, so a new row
// needs care. Menu sections are named where a constant is used and given as plain 16 or 17 for
// PT_PSTS, PT_SHLD2, PT_SHLD3, PT_SHLD4 and PT_MORT.
const IdentityRow identityRows[] = {
	{PT_PLNT, "DEFAULT_PT_PLNT", "PLNT", 0x0CAC00, SC_SOLIDS, 1, 1, 100, 0.0f, 65, 0x4084, 295.15f, "Plant, drinks water and grows."},
	{PT_VINE, "DEFAULT_PT_VINE", "VINE", 0x079A00, SC_SOLIDS, 1, 1, 100, 0.0f, 65, 0x4, 295.15f, "Vine, can grow along WOOD."},
	{PT_WOOD, "DEFAULT_PT_WOOD", "WOOD", 0xC0A040, SC_SOLIDS, 1, 1, 100, 0.0f, 164, 0x84, 295.15f, "Wood, flammable."},
	{PT_SPNG, "DEFAULT_PT_SPNG", "SPNG", 0xFFBE30, SC_SOLIDS, 1, 1, 100, 0.0f, 251, 0x4, 295.15f, "Sponge, absorbs water. Is not a moving solid."},
	{PT_SHLD1, "DEFAULT_PT_SHLD1", "SHLD", 0xAAAAAA, SC_SOLIDS, 1, 1, 100, 0.0f, 0, 0x4004, 295.15f, "Shield, spark it to grow."},
	{PT_SHLD2, "DEFAULT_PT_SHLD2", "SHD2", 0x777777, 17, 0, 1, 100, 0.0f, 0, 0x4004, 295.15f, "Shield lvl 2."},
	{PT_SHLD3, "DEFAULT_PT_SHLD3", "SHD3", 0x444444, 17, 0, 1, 100, 0.0f, 0, 0x4004, 295.15f, "Shield lvl 3."},
	{PT_SHLD4, "DEFAULT_PT_SHLD4", "SHD4", 0x212121, 17, 0, 1, 100, 0.0f, 0, 0x4004, 295.15f, "Shield lvl 4."},
	{PT_QRTZ, "DEFAULT_PT_QRTZ", "QRTZ", 0xAADDDD, SC_SOLIDS, 1, 1, 100, 0.0f, 3, 0x4804, 295.15f, "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures."},
	{PT_TTAN, "DEFAULT_PT_TTAN", "TTAN", 0x909090, SC_SOLIDS, 1, 1, 100, 0.0f, 251, 0x4824, 295.15f, "Titanium. Higher melting temperature than most other metals, blocks all air pressure."},
	{PT_RIME, "DEFAULT_PT_RIME", "RIME", 0xCCCCCC, SC_SOLIDS, 1, 1, 100, 0.0f, 100, 0x4, 243.15f, "Solid, created when steam cools rapidly and goes through sublimation."},
	{PT_NICE, "DEFAULT_PT_NICE", "NICE", 0xC0E0FF, SC_SOLIDS, 1, 1, 100, 0.0f, 46, 0x4, 35.0f, "Nitrogen Ice. Very cold, will melt into LN2 when heated only slightly."},
	{PT_WAX, "DEFAULT_PT_WAX", "WAX", 0xF0F0BB, SC_SOLIDS, 1, 1, 100, 0.0f, 44, 0x4, 295.15f, "Wax. Melts at moderately high temperatures."},
	{PT_PSTS, "DEFAULT_PT_PSTS", "PSTS", 0x776677, 16, 0, 1, 100, 0.0f, 29, 0x4, 293.15f, "Solid form of PSTE."},
	{PT_SPAWN, "DEFAULT_PT_SPAWN", "SPWN", 0xAAAAAA, SC_SOLIDS, 0, 1, 100, 0.0f, 0, 0x4, 295.15f, "STKM spawn point."},
	{PT_SPAWN2, "DEFAULT_PT_SPAWN2", "SPWN2", 0xAAAAAA, SC_SOLIDS, 0, 1, 100, 0.0f, 0, 0x4, 295.15f, "STK2 spawn point."},
	{PT_MORT, "DEFAULT_PT_MORT", "MORT", 0xE0E0E0, 17, 1, 1, -1, 0.0f, 60, 0x8, 299.15f, "Steam Train."},
	{PT_NITR, "DEFAULT_PT_NITR", "NITR", 0x20E010, SC_EXPLOSIVE, 1, 1, 23, 0.2f, 50, 0x2, 295.15f, "Nitroglycerin. Pressure sensitive explosive. Mix with CLST to make TNT."},
	{PT_PLEX, "DEFAULT_PT_PLEX", "C-4", 0xD080E0, SC_EXPLOSIVE, 1, 1, 100, 0.0f, 88, 0x84, 295.15f, "Solid pressure sensitive explosive."},
	{PT_RBDM, "DEFAULT_PT_RBDM", "RBDM", 0xCCCCCC, SC_EXPLOSIVE, 1, 1, 100, 0.0f, 240, 0x4024, 295.15f, "Rubidium. Explosive, especially on contact with water. Low melting point."},
	{PT_THRM, "DEFAULT_PT_THRM", "THRM", 0xA08090, SC_EXPLOSIVE, 1, 1, 90, 0.3f, 211, 0x1, 295.15f, "Thermite. Burns at extremely high temperature."},
	{PT_THDR, "DEFAULT_PT_THDR", "THDR", 0xFFFFA0, SC_EXPLOSIVE, 1, 1, 1, 0.6f, 1, 0x1, 9273.15f, "Lightning! Very hot, inflicts damage upon most materials, and transfers current to metals."},
	{PT_NBLE, "DEFAULT_PT_NBLE", "NBLE", 0xEB4917, SC_GAS, 1, 1, 1, 0.0f, 106, 0x4028, 297.15f, "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity."},
	{PT_O2, "DEFAULT_PT_O2", "OXYG", 0x80A0FF, SC_GAS, 1, 1, 1, 0.0f, 70, 0x8, 295.15f, "Oxygen gas. Ignites easily."},
	{PT_PLSM, "DEFAULT_PT_PLSM", "PLSM", 0xBB99FF, SC_GAS, 1, 1, 1, -0.1f, 5, 0xC008, 10273.15f, "Plasma, extremely hot."},
	{PT_RFRG, "DEFAULT_PT_RFRG", "RFRG", 0x72D2D4, SC_GAS, 1, 1, 1, 0.0f, 3, 0x408, 295.15f, "Refrigerant. Heats up and liquefies under pressure."},
	{PT_SMKE, "DEFAULT_PT_SMKE", "SMKE", 0x222222, SC_GAS, 1, 1, 1, -0.1f, 88, 0x14008, 615.15f, "Smoke, created by fire."},
	{PT_WTRV, "DEFAULT_PT_WTRV", "WTRV", 0xA0A0FF, SC_GAS, 1, 1, 1, -0.1f, 48, 0x8, 395.15f, "Steam. Produced from hot water."},
	{PT_SPRK, "DEFAULT_PT_SPRK", "SPRK", 0xFFFF80, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4004, 295.15f, "Electricity. The basis of all electronics in VLS, travels along wires and other conductive elements."},
	{PT_METL, "DEFAULT_PT_METL", "METL", 0x404060, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4824, 295.15f, "The basic conductor. Meltable."},
	{PT_PSCN, "DEFAULT_PT_PSCN", "PSCN", 0x805050, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4024, 295.15f, "P-Type Silicon, Will transfer current to any conductor."},
	{PT_NSCN, "DEFAULT_PT_NSCN", "NSCN", 0x505080, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4024, 295.15f, "N-Type Silicon, Will not transfer current to P-Type Silicon."},
	{PT_NTCT, "DEFAULT_PT_NTCT", "NTCT", 0x505040, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4024, 295.15f, "Semi-conductor. Only conducts electricity when hot. (More than 100C)"},
	{PT_PTCT, "DEFAULT_PT_PTCT", "PTCT", 0x405050, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4024, 295.15f, "Semi-conductor. Only conducts electricity when cold. (Less than 100C)"},
	{PT_SWCH, "DEFAULT_PT_SWCH", "SWCH", 0x103B11, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4, 295.15f, "Only conducts when switched on. (PSCN switches on, NSCN switches off)"},
	{PT_TESC, "DEFAULT_PT_TESC", "TESC", 0x707040, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4824, 295.15f, "Tesla coil! Creates lightning when sparked."},
	{PT_TUNG, "DEFAULT_PT_TUNG", "TUNG", 0x505050, SC_ELEC, 1, 1, 100, 0.0f, 251, 0x4024, 295.15f, "Tungsten. Brittle metal with a very high melting point."},
	{PT_WIRE, "DEFAULT_PT_WIRE", "WWLD", 0xFFCC00, SC_ELEC, 1, 1, 100, 0.0f, 250, 0x4, 295.15f, "WireWorld wires, conducts based on a set of GOL-like rules."},
	{PT_WIFI, "DEFAULT_PT_WIFI", "WIFI", 0x40A060, SC_ELEC, 1, 1, 100, 0.0f, 0, 0x4, 295.15f, "Wireless transmitter, transfers spark to any other wifi on the same temperature channel."},
	{PT_PBCN, "DEFAULT_PT_PBCN", "PBCN", 0x3B1D0A, SC_POWERED, 1, 1, 100, 0.0f, 251, 0x100004, 295.15f, "Powered breakable clone."},
	{PT_PCLN, "DEFAULT_PT_PCLN", "PCLN", 0x3B3B0A, SC_POWERED, 1, 1, 100, 0.0f, 251, 0x100004, 295.15f, "Powered clone. When activated, duplicates any particles it touches."},
	{PT_PUMP, "DEFAULT_PT_PUMP", "PUMP", 0x0A0A3B, SC_POWERED, 1, 1, 100, 0.0f, 0, 0x4, 273.15f, "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL)."},
	{PT_PVOD, "DEFAULT_PT_PVOD", "PVOD", 0x792020, SC_POWERED, 1, 1, 100, 0.0f, 251, 0x4, 295.15f, "Powered VOID. When activated, destroys entering particles."},
	{PT_STOR, "DEFAULT_PT_STOR", "STOR", 0x50DFDF, SC_POWERED, 1, 1, 100, 0.0f, 0, 0x100004, 295.15f, "Storage. Captures and stores a single particle. Releases when charged with PSCN, also passes to PIPE."},
	{PT_PSNS, "DEFAULT_PT_PSNS", "PSNS", 0xDB2020, SC_SENSOR, 1, 1, 100, 0.0f, 0, 0x4, 277.15f, "Pressure sensor, creates a spark when the pressure is greater than its temperature."},
	{PT_TSNS, "DEFAULT_PT_TSNS", "TSNS", 0xFD00D5, SC_SENSOR, 1, 1, 100, 0.0f, 0, 0x4, 295.15f, "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature."},
};

// -1 is no transition, 512 a rule of the per-particle pass.
struct TransitionRow
{
	int id;
	// Filled straight from the flat row without inner braces. This works only while
	// records::Transitions is a plain aggregate, and a change in the order of its members silently
	// changes what each column means.
	records::Transitions transitions;
};

// After the id come four pairs of limit and target: low pressure, high pressure, low temperature,
// high temperature. PT_RFRG has 2.0 with PT_RFGL in the second pair, so it turns into PT_RFGL
// above pressure 2. The values -257, 257, -1 and 10000 fill the limits of unused pairs. A real
// limit can still go with target -1, as 3695 does for PT_TUNG. PT_NONE differs from -1: the
// shields do have a transition, and it leaves no element behind, at limits that rise with the
// level from 7 through 15 and 25 to 40.
const TransitionRow transitionRows[] = {
	{PT_PLNT, -257.0f, -1, 257.0f, -1, -1.0f, -1, 573.0f, PT_FIRE},
	{PT_VINE, -257.0f, -1, 257.0f, -1, -1.0f, -1, 573.0f, PT_FIRE},
	{PT_WOOD, -257.0f, -1, 257.0f, -1, -1.0f, -1, 873.0f, PT_FIRE},
	{PT_SPNG, -257.0f, -1, 257.0f, -1, -1.0f, -1, 2730.0f, PT_FIRE},
	{PT_SHLD1, -257.0f, -1, 7.0f, PT_NONE, -1.0f, -1, 10000.0f, -1},
	{PT_SHLD2, -257.0f, -1, 15.0f, PT_NONE, -1.0f, -1, 10000.0f, -1},
	{PT_SHLD3, -257.0f, -1, 25.0f, PT_NONE, -1.0f, -1, 10000.0f, -1},
	{PT_SHLD4, -257.0f, -1, 40.0f, PT_NONE, -1.0f, -1, 10000.0f, -1},
	{PT_QRTZ, -257.0f, -1, 257.0f, -1, -1.0f, -1, 2573.15f, PT_LAVA},
	{PT_TTAN, -257.0f, -1, 257.0f, -1, -1.0f, -1, 1941.0f, PT_LAVA},
	{PT_RIME, -257.0f, -1, 257.0f, -1, -1.0f, -1, 273.15f, PT_WATR},
	{PT_NICE, -257.0f, -1, 257.0f, -1, -1.0f, -1, 63.1f, PT_LNTG},
	{PT_WAX, -257.0f, -1, 257.0f, -1, -1.0f, -1, 319.0f, PT_MWAX},
	{PT_PSTS, 0.5f, PT_PSTE, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_SPAWN, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_SPAWN2, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_MORT, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_NITR, -257.0f, -1, 257.0f, -1, -1.0f, -1, 673.0f, PT_FIRE},
	{PT_PLEX, -257.0f, -1, 257.0f, -1, -1.0f, -1, 673.0f, PT_FIRE},
	{PT_RBDM, -257.0f, -1, 257.0f, -1, -1.0f, -1, 312.0f, PT_LRBD},
	{PT_THRM, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_THDR, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_NBLE, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_O2, -257.0f, -1, 257.0f, -1, 90.0f, PT_LO2, 10000.0f, -1},
	{PT_PLSM, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_RFRG, -257.0f, -1, 2.0f, PT_RFGL, -1.0f, -1, 10000.0f, -1},
	{PT_SMKE, -257.0f, -1, 257.0f, -1, -1.0f, -1, 625.0f, PT_FIRE},
	{PT_WTRV, -257.0f, -1, 257.0f, -1, 371.0f, 512, 10000.0f, -1},
	{PT_SPRK, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_METL, -257.0f, -1, 257.0f, -1, -1.0f, -1, 1273.0f, PT_LAVA},
	{PT_PSCN, -257.0f, -1, 257.0f, -1, -1.0f, -1, 1687.0f, PT_LAVA},
	{PT_NSCN, -257.0f, -1, 257.0f, -1, -1.0f, -1, 1687.0f, PT_LAVA},
	{PT_NTCT, -257.0f, -1, 257.0f, -1, -1.0f, -1, 1687.0f, PT_LAVA},
	{PT_PTCT, -257.0f, -1, 257.0f, -1, -1.0f, -1, 1687.0f, PT_LAVA},
	{PT_SWCH, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_TESC, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_TUNG, -257.0f, -1, 257.0f, -1, -1.0f, -1, 3695.0f, -1},
	{PT_WIRE, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_WIFI, -257.0f, -1, 15.0f, PT_BRMT, -1.0f, -1, 10000.0f, -1},
	{PT_PBCN, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_PCLN, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_PUMP, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_PVOD, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_STOR, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_PSNS, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
	{PT_TSNS, -257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1},
};

// One row of the motion and matter table. The first eight values after the id are compared one by
// one in the test; the rest go to records::ExpectMatter as a block.
struct MaterialRow
{
	int id;
	// Zero for the elements that stay where they are. The gases here lie between 0.9 for PT_PLSM
	// and 2.0 for PT_O2.
	float advection;
	float airDrag;
	// Close to 1 for most rows, but exactly 0 for PT_SPNG, PT_RIME, PT_PSTS and PT_WIRE, so a zero
	// in this column is a real value and not a gap.
	float airLoss;
	float loss;
	// Zero or negative in this table, down to -0.99 for PT_MORT and PT_THDR. A lost minus sign
	// would be a different record.
	float collision;
	float diffusion;
	// Can be negative: PT_NICE has -0.0005 where the warm gases have small positive values.
	float hotAir;
	// Takes 0, 1 or 2 here. PT_NITR, a liquid, has 2, while PT_THRM and PT_SMKE have 1 and the
	// remaining rows 0.
	int falldown;
	// Takes the last five values of a row by brace elision, so records::Matter has to stay a plain
	// aggregate with its members in column order. The last of the five is the wavelength mask.
	records::Matter matter;
};

// The low 30 bits set, one for each wavelength. The narrower masks in the table are subsets of it:
// 0x3FFF8000 for PT_NBLE leaves out the 15 lowest bits, and 0 leaves out all 30.
constexpr uint32_t AllWavelengths = 0x3FFFFFFF;

// Columns follow MaterialRow. PT_NITR reads as advection 0.5, air drag 0.02, air loss 0.92, loss
// 0.97, then collision, diffusion and hot air 0, and falldown 2. Its last five values, 1000, 2, 0,
// 3 and 0x0007C000, go into matter. Because the nested values have no braces of their own, a value
// left out in the middle shifts the later ones one place to the left, and the last member becomes
// zero.
const MaterialRow materialRows[] = {
	{PT_PLNT, 0.0f, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 20, 0, 0, 10, 0x0007C000},
	{PT_VINE, 0.0f, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 20, 0, 0, 10, AllWavelengths},
	{PT_WOOD, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 20, 0, 0, 15, AllWavelengths},
	{PT_SPNG, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 20, 0, 0, 30, AllWavelengths},
	{PT_SHLD1, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_SHLD2, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_SHLD3, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_SHLD4, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_QRTZ, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 0, AllWavelengths},
	{PT_TTAN, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 1, 50, AllWavelengths},
	{PT_RIME, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 30, AllWavelengths},
	{PT_NICE, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, -0.0005f, 0, 0, 0, 0, 20, AllWavelengths},
	{PT_WAX, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 10, AllWavelengths},
	{PT_PSTS, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 20, AllWavelengths},
	{PT_SPAWN, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_SPAWN2, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_MORT, 0.0f, 0.0f, 1.0f, 1.0f, -0.99f, 0.01f, 0.002f, 0, 0, 0, 0, 0, AllWavelengths},
	{PT_NITR, 0.5f, 0.02f, 0.92f, 0.97f, 0.0f, 0.0f, 0.0f, 2, 1000, 2, 0, 3, 0x0007C000},
	{PT_PLEX, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1000, 2, 50, 1, 0x1F00003E},
	{PT_RBDM, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 1000, 1, 50, 1, AllWavelengths},
	{PT_THRM, 0.4f, 0.04f, 0.94f, 0.95f, -0.1f, 0.0f, 0.0f, 1, 0, 0, 2, 2, AllWavelengths},
	{PT_THDR, 0.0f, 0.0f, 1.0f, 0.3f, -0.99f, 0.62f, 0.0f, 0, 0, 0, 0, 0, AllWavelengths},
	{PT_NBLE, 1.0f, 0.01f, 0.99f, 0.3f, -0.1f, 0.75f, 0.001f, 0, 0, 0, 0, 1, 0x3FFF8000},
	{PT_O2, 2.0f, 0.0f, 0.99f, 0.3f, -0.1f, 3.0f, 0.0f, 0, 0, 0, 0, 0, AllWavelengths},
	{PT_PLSM, 0.9f, 0.04f, 0.97f, 0.2f, 0.0f, 0.3f, 0.001f, 0, 0, 0, 0, 0, AllWavelengths},
	{PT_RFRG, 1.2f, 0.0f, 0.99f, 0.3f, -0.1f, 1.3f, 0.0001f, 0, 0, 0, 0, 20, AllWavelengths},
	{PT_SMKE, 0.9f, 0.04f, 0.97f, 0.2f, 0.0f, 0.0f, 0.001f, 1, 0, 0, 0, 1, AllWavelengths},
	{PT_WTRV, 1.0f, 0.01f, 0.99f, 0.3f, -0.1f, 0.75f, 0.0003f, 0, 0, 0, 0, 4, AllWavelengths},
	{PT_SPRK, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.001f, 0, 0, 0, 0, 1, 0x00000000},
	{PT_METL, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 1, 1, AllWavelengths},
	{PT_PSCN, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 1, 1, 0x00000000},
	{PT_NSCN, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 1, 1, 0x00000000},
	{PT_NTCT, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 1, 1, AllWavelengths},
	{PT_PTCT, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 1, 1, AllWavelengths},
	{PT_SWCH, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_TESC, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_TUNG, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 1, 1, AllWavelengths},
	{PT_WIRE, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 0, AllWavelengths},
	{PT_WIFI, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 2, AllWavelengths},
	{PT_PBCN, 0.0f, 0.0f, 0.97f, 0.5f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 12, AllWavelengths},
	{PT_PCLN, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_PUMP, 0.0f, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 10, AllWavelengths},
	{PT_PVOD, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_STOR, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_PSNS, 0.0f, 0.0f, 0.96f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
	{PT_TSNS, 0.0f, 0.0f, 0.96f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0, 1, AllWavelengths},
};

} // namespace

// Guards the other tests: each of them walks a single table, so an element left out of one would
// simply go unchecked there.
TEST(SolidsGasesAndCircuitsRecords, TablesCoverTheSameFortySixElements)
{
	// Sets make the comparison independent of row order and collapse repeated ids, so the size
	// below counts distinct elements and not rows.
	std::set<int> identity, transitions, materials;
	for (const IdentityRow &row : identityRows)
		identity.insert(row.id);
	for (const TransitionRow &row : transitionRows)
		transitions.insert(row.id);
	for (const MaterialRow &row : materialRows)
		materials.insert(row.id);
	// The fixed count catches an element dropped from all three tables at once, which the two
	// comparisons that follow would accept. Adding an element means raising this number and giving
	// it a row in each table.
	EXPECT_EQ(identity.size(), 46u);
	// Equality works both ways: an id missing from the transition table fails, and so does one
	// that only that table has.
	EXPECT_EQ(transitions, identity);
	EXPECT_EQ(materials, identity);
}

// Compares the identity table with the registry. Name, colour and menu fields go through the
// shared helper, and the rest are compared here so that a failure prints the field by name.
TEST(SolidsGasesAndCircuitsRecords, RecordsCarryTheirNamesMenuPlacementAndHeat)
{
	const std::vector<Element> &elements = records::Elements();
	// Stops the test at once on a mismatch, because the loop below indexes this list by id and a
	// shorter one would be read past its end. The number is the size of the whole registry, not of
	// the tables here, so it changes when the registry grows.
	ASSERT_EQ(elements.size(), 186u);
	for (const IdentityRow &row : identityRows)
	{
		// Uses the row's identifier and not the record's, so the trace still names the expected
		// element when the record itself has the wrong name.
		SCOPED_TRACE(row.identifier);
		const Element &e = elements[row.id];
		records::ExpectIdentity(e, row.identifier, row.name, row.colour, row.menuSection, row.menuVisible, row.enabled);
		EXPECT_EQ(e.Weight, row.weight);
		// Exact comparison is intended for the floats: the record and the row should hold the same
		// literal. A record value written as a sum could differ in its last bit and fail here.
		EXPECT_EQ(e.Gravity, row.gravity);
		EXPECT_EQ(e.HeatConduct, row.heatConduct);
		EXPECT_EQ(e.Properties, row.properties);
		EXPECT_EQ(e.Temperature, row.temperature);
		// Compares the characters. EXPECT_EQ on two char pointers would compare addresses, and
		// equal texts in different source files need not share one.
		EXPECT_STREQ(e.Description, row.description);
	}
}

// Hands each row's four pairs to the shared helper. Checking limits together with targets matters,
// since a right target at a wrong limit would still change when a particle turns.
TEST(SolidsGasesAndCircuitsRecords, RecordsCarryTheirPressureAndTemperatureTransitions)
{
	const std::vector<Element> &elements = records::Elements();
	for (const TransitionRow &row : transitionRows)
	{
		const Element &e = elements[row.id];
		// The transition rows hold no name, so the trace takes it from the record. If that is
		// wrong too, the identity test reports it.
		SCOPED_TRACE(e.Identifier);
		records::ExpectTransitions(e, row.transitions);
	}
}

// Compares the motion constants directly and leaves the five matter values to the helper.
TEST(SolidsGasesAndCircuitsRecords, RecordsCarryTheirAirMotionAndMaterialConstants)
{
	const std::vector<Element> &elements = records::Elements();
	for (const MaterialRow &row : materialRows)
	{
		const Element &e = elements[row.id];
		SCOPED_TRACE(e.Identifier);
		// The floats are compared without tolerance, which suits constants as small as the 0.0001
		// of PT_RFRG, where a loose margin could hide a wrong value.
		EXPECT_EQ(e.Advection, row.advection);
		EXPECT_EQ(e.AirDrag, row.airDrag);
		EXPECT_EQ(e.AirLoss, row.airLoss);
		EXPECT_EQ(e.Loss, row.loss);
		EXPECT_EQ(e.Collision, row.collision);
		EXPECT_EQ(e.Diffusion, row.diffusion);
		EXPECT_EQ(e.HotAir, row.hotAir);
		EXPECT_EQ(e.Falldown, row.falldown);
		records::ExpectMatter(e, row.matter);
	}
}

// Walks the identity table, which the first test ties to the full set of 46. An element that later
// gains an icon function of its own has to leave this loop.
TEST(SolidsGasesAndCircuitsRecords, NoneOfTheseElementsPaintsItsOwnMenuIcon)
{
	const std::vector<Element> &elements = records::Elements();
	for (const IdentityRow &row : identityRows)
	{
		SCOPED_TRACE(row.identifier);
		// A null pointer means that the record supplies no icon function.
		EXPECT_EQ(elements[row.id].IconGenerator, nullptr);
	}
}
