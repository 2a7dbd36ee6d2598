// Property records of the force, special, liquid, zovuzi, virus, radioactive, figure, pipe,
// portal, piston, hole and TRON elements, read back from the registry.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/RecordChecks.h"

namespace {

using records::Transitions;

// No phase change at all.
constexpr Transitions None = {-257.0f, -1, 257.0f, -1, -1.0f, -1, 10000.0f, -1};

// Starts from None and overwrites just the hot side, so the pressure limits and the cold limit
// stay inert. HighTemp(620.0f, PT_FIRE) gives {-257, -1, 257, -1, -1, -1, 620, PT_FIRE}. Rows that
// also react to cold need Temps; rows that react to pressure spell out all eight values.
Transitions HighTemp(float t, int target)
{
	// The copy supplies the six values this helper never assigns. A Transitions declared without
	// it would not be sure to hold the "no change" limits that ExpectTransitions is later given.
	Transitions r = None;
	r.highTemperature = t;
	r.highTemperatureTarget = target;
	return r;
}

// Mirror of HighTemp for a record that changes only when it cools, such as VRSG, which turns into
// VIRS under 673. The high limit keeps None's 10000 with target -1.
Transitions LowTemp(float t, int target)
{
	Transitions r = None;
	r.lowTemperature = t;
	r.lowTemperatureTarget = target;
	return r;
}

// Layers the hot side over LowTemp, so both temperature changes are set while the pressure limits
// still come from None. WATR uses Temps(273.15f, PT_ICEI, 373.0f, PT_WTRV): ice on the cold side,
// steam on the hot one. The arguments go low pair first, and each target follows its own limit;
// swapping the pairs compiles without complaint.
Transitions Temps(float low, int lowTarget, float high, int highTarget)
{
	Transitions r = LowTemp(low, lowTarget);
	r.highTemperature = high;
	r.highTemperatureTarget = highTarget;
	return r;
}

// One expected record. The rows are filled by position, so the order of these fields is the order
// of the values in each row of Records(). Moving a field, or adding one in the middle, means
// changing every row, and neighbouring fields of the same type can be swapped without the compiler
// noticing.
struct Record
{
	// Doubles as the index into the registry's vector, so the main test checks its range before
	// using it.
	int id;
	// Follows the constant's spelling in every row (PT_NBHL has DEFAULT_PT_NBHL), and labels the
	// failures of that row.
	const char *identifier;
	// The displayed name can differ from the constant, and the differences cross over: PT_BHOL is
	// shown as VACU while PT_NBHL is shown as BHOL, and PT_WHOL is shown as VENT while PT_NWHL is
	// shown as WHOL. Copying the name from the constant would break those rows.
	const char *name;
	uint32_t colour;
	int section;
	// Zero for RFGL, VRSS and VRSG, which are nevertheless enabled. The two flags are separate, so
	// one can't be derived from the other.
	int visible;
	int enabled;
	float advection;
	float airLoss;
	float loss;
	// May be negative: PHOT, NEUT and PROT all carry -0.99, and several others -0.1.
	float collision;
	float gravity;
	// Takes the values 0, 1 and 2 here. Every SC_LIQUID row has 2 and every SC_ZOVUZI row has 1,
	// while the solid and gas forms of the virus both have 0.
	int falldown;
	int flammable;
	int hardness;
	// A bit mask rather than a colour. SNOW, PLUT, URAN and POLO reflect a narrower set than
	// AllWavelengths.
	uint32_t reflect;
	// Signed because PHOT, NEUT and PROT use -1.
	int weight;
	// In kelvin, like the temperature limits in transitions: MWAX hardens under 318, the 45
	// degrees of its description. It is the starting temperature and need not lie near room
	// temperature; TRON starts at 0 and PHOT at 1195.15.
	float temperature;
	int heatConduct;
	// The whole flag word is compared, so an extra flag on an element fails the row just as a
	// missing one does.
	uint32_t properties;
	// Limits come in pairs of value and target: low pressure, high pressure, low temperature, high
	// temperature. A target of -1 means no change on that side.
	Transitions transitions;
	bool plainColour;  // drawn without any graphics hook
	const char *description;
};

// The low thirty bits set, the value shared by all rows that don't restrict what they reflect.
const uint32_t AllWavelengths = 0x3FFFFFFF;

// Builds a fresh vector on each call, in which each row states its values in full instead of
// taking them from the element classes. That independence is what gives the comparison its worth:
// a changed property has to be changed here as well. The order of rows has no effect, since the
// test looks each one up by id.
std::vector<Record> Records()
{
	// Three rows write their transitions out because pressure is involved. PIPE becomes BRMT above
	// pressure 10. PSTE becomes PSTS above pressure 0.5 and BRCK above temperature 747. RFGL
	// becomes RFRG below pressure 2. The virus rows have to agree with one another: VIRS freezes
	// to VRSS at 305 and boils to VRSG at 673, and those two return to VIRS at the same limits.
	return {
		// Force
		{PT_ACEL, "DEFAULT_PT_ACEL", "ACEL", 0x0099CC, SC_FORCE, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 1, AllWavelengths, 100, 295.15f, 251, 0x4, None, false,
			"Accelerator, speeds up nearby elements."},
		{PT_DCEL, "DEFAULT_PT_DCEL", "DCEL", 0x99CC00, SC_FORCE, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 1, AllWavelengths, 100, 295.15f, 251, 0x4, None, false,
			"Decelerator, slows down nearby elements."},
		{PT_DMG, "DEFAULT_PT_DMG", "DMG", 0x88FF88, SC_FORCE, 1, 1, 0.0f, 0.98f, 0.95f, 0.0f, 0.1f, 1, 0, 20, AllWavelengths, 30, 293.15f, 29, 0x20001, None, false,
			"Generates damaging pressure and breaks any elements it hits."},
		{PT_FRAY, "DEFAULT_PT_FRAY", "FRAY", 0x00BBFF, SC_FORCE, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 1, AllWavelengths, 100, 293.15f, 0, 0x4, None, false,
			"Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY."},
		{PT_FRME, "DEFAULT_PT_FRME", "FRME", 0x999988, SC_FORCE, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 295.15f, 0, 0x4, None, false,
			"Frame, can be used with pistons to push many particles."},
		{PT_GBMB, "DEFAULT_PT_GBMB", "GBMB", 0x1144BB, SC_FORCE, 1, 1, 0.6f, 0.98f, 0.95f, 0.0f, 0.1f, 1, 0, 20, AllWavelengths, 30, 293.15f, 29, 0x14001, None, false,
			"Gravity bomb. Sticks to the first object it touches then produces a strong gravity push."},
		{PT_PIPE, "DEFAULT_PT_PIPE", "PIPE", 0x444444, SC_FORCE, 1, 1, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 273.15f, 0, 0x4004,
			{-257.0f, -1, 10.0f, PT_BRMT, -1.0f, -1, 10000.0f, -1}, false,
			"PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the PIPE generates and is usable."},
		{PT_PPIP, "DEFAULT_PT_PPIP", "PPIP", 0x444466, SC_POWERED, 1, 1, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 273.15f, 0, 0x4004, None, false,
			"Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate."},
		{PT_PSTN, "DEFAULT_PT_PSTN", "PSTN", 0xAA9999, SC_FORCE, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 283.15f, 0, 0x4, None, false,
			"Piston, extends and pushes particles."},
		{PT_RPEL, "DEFAULT_PT_RPEL", "RPEL", 0x99CC00, SC_FORCE, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 1, AllWavelengths, 100, 293.15f, 0, 0x80004, None, false,
			"Repels or attracts particles based on its temperature."},

		// Special
		{PT_CLNE, "DEFAULT_PT_CLNE", "CLNE", 0xFFD010, SC_SPECIAL, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 1, AllWavelengths, 100, 295.15f, 251, 0x180004, None, false,
			"Clone. Duplicates any particles it touches."},
		{PT_BCLN, "DEFAULT_PT_BCLN", "BCLN", 0xFFD040, SC_SPECIAL, 1, 1, 0.0f, 0.97f, 0.5f, 0.0f, 0.0f, 0, 0, 12, AllWavelengths, 100, 295.15f, 251, 0x194004, None, false,
			"Breakable Clone."},
		{PT_CONV, "DEFAULT_PT_CONV", "CONV", 0x0AAB0A, SC_SPECIAL, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 1, AllWavelengths, 100, 295.15f, 251, 0x180004, None, false,
			"Converter. Converts everything into whatever it first touches."},
		{PT_DMND, "DEFAULT_PT_DMND", "DMND", 0xCCFFFF, SC_SPECIAL, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 295.15f, 186, 0x4, None, false,
			"Diamond. Indestructible."},
		{PT_BHOL, "DEFAULT_PT_BHOL", "VACU", 0x303030, SC_SPECIAL, 1, 1, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 365.15f, 255, 0x4, None, false,
			"Vacuum, sucks in other particles and heats up."},
		{PT_FIGH, "DEFAULT_PT_FIGH", "FIGH", 0xFFE0A0, SC_SPECIAL, 1, 1, 0.5f, 0.2f, 1.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 50, 309.75f, 0, 0x100000, HighTemp(620.0f, PT_FIRE), false,
			"Fighter. Tries to kill stickmen. You must first give it an element to kill him with."},
		{PT_STKM, "DEFAULT_PT_STKM", "STKM", 0xFFE0A0, SC_SPECIAL, 1, 1, 0.5f, 0.2f, 1.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 50, 309.75f, 0, 0x100000, HighTemp(620.0f, PT_FIRE), false,
			"Stickman. Don't kill him! Control with the arrow keys."},
		{PT_STKM2, "DEFAULT_PT_STKM2", "STK2", 0x6464FF, SC_SPECIAL, 1, 1, 0.5f, 0.2f, 1.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 50, 309.75f, 0, 0x100000, HighTemp(620.0f, PT_FIRE), false,
			"Second stickman. Don't kill him! Control with wasd."},
		{PT_PRTI, "DEFAULT_PT_PRTI", "PRTI", 0xEB5917, SC_SPECIAL, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 295.15f, 0, 0x4, None, false,
			"Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)"},
		{PT_PRTO, "DEFAULT_PT_PRTO", "PRTO", 0x0020EB, SC_SPECIAL, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 295.15f, 0, 0x4, None, false,
			"Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)"},
		{PT_NONE, "DEFAULT_PT_NONE", "", 0x000000, SC_SPECIAL, 1, 1, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0, 0, 1, AllWavelengths, 100, 295.15f, 0, 0x0, None, false,
			"Erases particles."},
		{PT_VOID, "DEFAULT_PT_VOID", "VOID", 0x790B0B, SC_SPECIAL, 1, 1, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 295.15f, 251, 0x4, None, false,
			"Hole, will drain away any particles."},
		{PT_WHOL, "DEFAULT_PT_WHOL", "VENT", 0xEFEFEF, SC_SPECIAL, 1, 1, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 279.15f, 255, 0x4, None, false,
			"Air vent, creates pressure and pushes other particles away."},
		{PT_NBHL, "DEFAULT_PT_NBHL", "BHOL", 0x202020, SC_SPECIAL, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 295.15f, 186, 0x4, None, false,
			"Black hole, sucks in particles using gravity. (Requires Newtonian gravity)"},
		{PT_NWHL, "DEFAULT_PT_NWHL", "WHOL", 0xFFFFFF, SC_SPECIAL, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 295.15f, 186, 0x4, None, false,
			"White hole, pushes away other particles with gravity. (Requires Newtonian gravity)"},
		{PT_TRON, "DEFAULT_PT_TRON", "TRON", 0xA9FF00, SC_SPECIAL, 1, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 0.0f, 40, 0xC004, None, false,
			"Smart particles, Travels in straight lines and avoids obstacles. Grows with time."},

		// Liquids
		{PT_WATR, "DEFAULT_PT_WATR", "WATR", 0x2030D0, SC_LIQUID, 1, 1, 0.6f, 0.98f, 0.95f, 0.0f, 0.1f, 2, 0, 20, AllWavelengths, 30, 293.15f, 29, 0x4222,
			Temps(273.15f, PT_ICEI, 373.0f, PT_WTRV), false,
			"Water. Conducts electricity, freezes, and extinguishes fires."},
		{PT_SLTW, "DEFAULT_PT_SLTW", "SLTW", 0x4050F0, SC_LIQUID, 1, 1, 0.6f, 0.98f, 0.95f, 0.0f, 0.1f, 2, 0, 20, AllWavelengths, 35, 295.15f, 75, 0x40A2,
			Temps(252.05f, PT_ICEI, 383.0f, 512), false,
			"Saltwater, conducts electricity, difficult to freeze."},
		{PT_OIL, "DEFAULT_PT_OIL", "OIL", 0x404010, SC_LIQUID, 1, 1, 0.6f, 0.98f, 0.95f, 0.0f, 0.1f, 2, 20, 5, AllWavelengths, 20, 295.15f, 42, 0x202,
			HighTemp(333.0f, PT_GAS), false,
			"Flammable, turns into GAS at low pressure or high temperature. Can be formed with NEUT and NITR."},
		{PT_MERC, "DEFAULT_PT_MERC", "MERC", 0x736B6D, SC_LIQUID, 1, 1, 0.4f, 0.94f, 0.8f, 0.0f, 0.3f, 2, 0, 20, AllWavelengths, 91, 295.15f, 251, 0x4122, None, false,
			"Mercury. Volume changes with temperature, Conductive."},
		{PT_MWAX, "DEFAULT_PT_MWAX", "MWAX", 0xE0E0AA, SC_LIQUID, 1, 1, 0.3f, 0.95f, 0.8f, 0.0f, 0.15f, 2, 5, 2, AllWavelengths, 25, 323.15f, 44, 0x2,
			Temps(318.0f, PT_WAX, 673.0f, PT_FIRE), false,
			"Liquid Wax. Hardens into WAX at 45 degrees."},
		{PT_PSTE, "DEFAULT_PT_PSTE", "PSTE", 0xAA99AA, SC_LIQUID, 1, 1, 0.6f, 0.98f, 0.95f, 0.0f, 0.1f, 2, 0, 20, AllWavelengths, 31, 293.15f, 29, 0x2,
			{-257.0f, -1, 0.5f, PT_PSTS, -1.0f, -1, 747.0f, PT_BRCK}, false,
			"Colloid, Hardens under pressure."},
		{PT_RFGL, "DEFAULT_PT_RFGL", "RFGL", 0x84C2CF, SC_LIQUID, 0, 1, 0.6f, 0.98f, 0.95f, 0.0f, 0.1f, 2, 0, 20, AllWavelengths, 10, 295.15f, 3, 0x402,
			{2.0f, PT_RFRG, 257.0f, -1, -1.0f, -1, 10000.0f, -1}, false,
			"Liquid refrigerant."},
		{PT_SOAP, "DEFAULT_PT_SOAP", "SOAP", 0xF5F5DC, SC_LIQUID, 1, 1, 0.6f, 0.98f, 0.95f, 0.0f, 0.1f, 2, 0, 20, AllWavelengths, 35, 293.15f, 29, 0x4082, None, false,
			"Soap. Creates bubbles, washes off deco color, and cures virus."},

		// Virus in its three states
		{PT_VIRS, "DEFAULT_PT_VIRS", "VIRS", 0xFE11F6, SC_LIQUID, 1, 1, 0.6f, 0.98f, 0.95f, 0.0f, 0.1f, 2, 0, 20, AllWavelengths, 31, 345.15f, 251, 0x402,
			Temps(305.0f, PT_VRSS, 673.0f, PT_VRSG), false,
			"Virus. Turns everything it touches into virus."},
		{PT_VRSS, "DEFAULT_PT_VRSS", "VRSS", 0xD408CD, SC_SOLIDS, 0, 1, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0, 0, 1, AllWavelengths, 100, 295.15f, 251, 0x404,
			HighTemp(305.0f, PT_VIRS), false,
			"Solid Virus. Turns everything it touches into virus."},
		{PT_VRSG, "DEFAULT_PT_VRSG", "VRSG", 0xFE68FE, SC_GAS, 0, 1, 1.0f, 0.99f, 0.3f, -0.1f, 0.0f, 0, 500, 0, AllWavelengths, 1, 795.15f, 251, 0x408,
			LowTemp(673.0f, PT_VIRS), false,
			"Gas Virus. Turns everything it touches into virus."},

		// Zovuzis
		{PT_SAND, "DEFAULT_PT_SAND", "SAND", 0xFFD090, SC_ZOVUZI, 1, 1, 0.4f, 0.94f, 0.95f, -0.1f, 0.3f, 1, 0, 1, AllWavelengths, 90, 295.15f, 150, 0x1,
			HighTemp(1973.0f, PT_LAVA), false,
			"Sand, Heavy particles. Melts into glass."},
		{PT_STNE, "DEFAULT_PT_STNE", "STNE", 0xA0A0A0, SC_ZOVUZI, 1, 1, 0.4f, 0.94f, 0.95f, -0.1f, 0.3f, 1, 0, 1, AllWavelengths, 90, 295.15f, 150, 0x1,
			HighTemp(983.0f, PT_LAVA), false,
			"Heavy particles. Meltable."},
		{PT_SALT, "DEFAULT_PT_SALT", "SALT", 0xFFFFFF, SC_ZOVUZI, 1, 1, 0.4f, 0.94f, 0.95f, -0.1f, 0.3f, 1, 0, 1, AllWavelengths, 75, 295.15f, 110, 0x1,
			HighTemp(1173.0f, PT_LAVA), false,
			"Salt, dissolves in water."},
		{PT_SNOW, "DEFAULT_PT_SNOW", "SNOW", 0xC0E0FF, SC_ZOVUZI, 1, 1, 0.7f, 0.96f, 0.9f, -0.1f, 0.05f, 1, 0, 20, 0x03FFFFFF, 50, 265.15f, 46, 0x201,
			HighTemp(252.05f, 512), false,
			"Light particles. Created when ICE breaks under pressure."},
		{PT_SAWD, "DEFAULT_PT_SAWD", "SAWD", 0xF0F0A0, SC_ZOVUZI, 1, 1, 0.7f, 0.96f, 0.8f, 0.0f, 0.1f, 1, 10, 30, AllWavelengths, 18, 295.15f, 70, 0x201, None, true,
			"Sawdust. Floats on water."},
		{PT_PQRT, "DEFAULT_PT_PQRT", "PQRT", 0x88BBBB, SC_ZOVUZI, 1, 1, 0.4f, 0.94f, 0.95f, -0.1f, 0.27f, 1, 0, 0, AllWavelengths, 90, 295.15f, 3, 0x801,
			HighTemp(2573.15f, PT_LAVA), false,
			"Zovuzied quartz, broken form of QRTZ."},
		{PT_YEST, "DEFAULT_PT_YEST", "YEST", 0xEEE0C0, SC_ZOVUZI, 1, 1, 0.7f, 0.96f, 0.8f, 0.0f, 0.1f, 1, 15, 30, AllWavelengths, 80, 295.15f, 70, 0x1,
			HighTemp(373.0f, PT_DYST), false,
			"Yeast, grows when warm (~37C)."},

		// Radioactive
		{PT_PHOT, "DEFAULT_PT_PHOT", "PHOT", 0xFFFFFF, SC_NUCLEAR, 1, 1, 0.0f, 1.0f, 1.0f, -0.99f, 0.0f, 0, 0, 0, AllWavelengths, -1, 1195.15f, 251, 0x14010, None, false,
			"Photons. Refracts through glass, scattered by quartz, and color-changed by different elements. Ignites flammable materials."},
		{PT_NEUT, "DEFAULT_PT_NEUT", "NEUT", 0x20E0FF, SC_NUCLEAR, 1, 1, 0.0f, 1.0f, 1.0f, -0.99f, 0.0f, 0, 0, 0, AllWavelengths, -1, 299.15f, 60, 0x14010, None, false,
			"Neutrons. Interact with matter in odd ways."},
		{PT_PROT, "DEFAULT_PT_PROT", "PROT", 0x990000, SC_NUCLEAR, 1, 1, 0.0f, 1.0f, 1.0f, -0.99f, 0.0f, 0, 0, 0, AllWavelengths, -1, 295.15f, 61, 0x10, None, false,
			"Protons. Transfer heat to materials, and removes sparks."},
		{PT_PLUT, "DEFAULT_PT_PLUT", "PLUT", 0x407020, SC_NUCLEAR, 1, 1, 0.4f, 0.99f, 0.95f, 0.0f, 0.4f, 1, 0, 0, 0x001FCE00, 90, 299.15f, 251, 0x2201, None, false,
			"Plutonium. Heavy, fissile particles. Generates neutrons under pressure."},
		{PT_URAN, "DEFAULT_PT_URAN", "URAN", 0x707020, SC_NUCLEAR, 1, 1, 0.4f, 0.99f, 0.95f, 0.0f, 0.4f, 1, 0, 0, 0x003FC000, 90, 325.15f, 251, 0x2001, None, false,
			"Uranium. Heavy particles. Generates heat under pressure."},
		{PT_POLO, "DEFAULT_PT_POLO", "POLO", 0x506030, SC_NUCLEAR, 1, 1, 0.4f, 0.99f, 0.95f, 0.0f, 0.4f, 1, 0, 0, 0x000FF200, 90, 388.15f, 251, 0x6601,
			HighTemp(526.95f, PT_LAVA), false,
			"Polonium, highly radioactive. Decays into NEUT and heats up."},
		{PT_SING, "DEFAULT_PT_SING", "SING", 0x242424, SC_NUCLEAR, 1, 1, 0.7f, 0.96f, 0.8f, 0.1f, 0.12f, 1, 0, 0, AllWavelengths, 86, 295.15f, 70, 0x4001, None, false,
			"Singularity. Creates huge amounts of negative pressure and destroys everything."},
		{PT_VIBR, "DEFAULT_PT_VIBR", "VIBR", 0x005000, SC_NUCLEAR, 1, 1, 0.0f, 0.85f, 0.0f, 0.0f, 0.0f, 0, 0, 0, AllWavelengths, 100, 273.15f, 251, 0x4004, None, false,
			"Vibranium. Stores energy and releases it in violent explosions."},
		{PT_WARP, "DEFAULT_PT_WARP", "WARP", 0x101010, SC_NUCLEAR, 1, 1, 0.8f, 0.9f, 0.7f, -0.1f, 0.0f, 0, 0, 30, AllWavelengths, 1, 295.15f, 100, 0xC008, None, false,
			"Displaces other elements."},
	};
}

// Looks up the element for each expected row and compares it field by field. Most checks are
// EXPECT, so one run reports every differing field of a row. The ASSERT checks guard the indexing
// and end the whole test, leaving later rows unchecked.
TEST(ForcesSpecialsFluidsRecords, EveryRecordHoldsItsOwnValues)
{
	const std::vector<Element> &elements = records::Elements();
	// Fixes the size of the whole registry, not of this table. It also makes the literal 186 in
	// the range check below a true bound for the vector, so the two numbers must change together.
	ASSERT_EQ(elements.size(), 186u);
	// Collects the ids met so far, both to catch a repeated row and to count distinct rows at the
	// end.
	std::set<int> seen;
	for (const Record &row : Records())
	{
		// Attaches the identifier to each failure in this pass of the loop, including those raised
		// inside the records helpers. Without it a failed number would not say which element it
		// belongs to.
		SCOPED_TRACE(row.identifier);
		// insert() returns false in second when the id is already present. A repeated row is
		// reported but still compared.
		EXPECT_TRUE(seen.insert(row.id).second) << "row listed twice";
		// Must come before the lookup, since operator[] does no bounds checking.
		ASSERT_GE(row.id, 0);
		ASSERT_LT(row.id, 186);
		const Element &e = elements[row.id];
		records::ExpectIdentity(e, row.identifier, row.name, row.colour, row.section, row.visible, row.enabled);
		// Floats are compared exactly, here and below. That works because these are stored
		// constants, not results of a simulation; a literal must round to the same float as the
		// registry's value, so even a tiny difference fails.
		EXPECT_EQ(e.Advection, row.advection);
		EXPECT_EQ(e.AirLoss, row.airLoss);
		EXPECT_EQ(e.Loss, row.loss);
		EXPECT_EQ(e.Collision, row.collision);
		EXPECT_EQ(e.Gravity, row.gravity);
		EXPECT_EQ(e.Falldown, row.falldown);
		EXPECT_EQ(e.Flammable, row.flammable);
		EXPECT_EQ(e.Hardness, row.hardness);
		EXPECT_EQ(e.PhotonReflectWavelengths, row.reflect);
		EXPECT_EQ(e.Weight, row.weight);
		EXPECT_EQ(e.Temperature, row.temperature);
		EXPECT_EQ(e.HeatConduct, row.heatConduct);
		// The extra output prints the actual flags in hexadecimal, to match how the table writes
		// them; WATR's would appear as 4222.
		EXPECT_EQ(e.Properties, row.properties) << std::hex << e.Properties;
		// Compares all four pairs, so rows using None also verify that the element has no phase
		// change.
		records::ExpectTransitions(e, row.transitions);
		// Both sides are booleans, so this fails in either direction: a hook on a plain element,
		// or none where one is expected. SAWD is the only row that expects no hook.
		EXPECT_EQ(e.Graphics == nullptr, row.plainColour);
		// Compares the text; EXPECT_EQ on two char pointers would compare addresses.
		EXPECT_STREQ(e.Description, row.description);
	}
	// Counts distinct ids, so a row lost from the table is noticed even though the loop would pass
	// without it. Adding or removing a row means updating this number.
	EXPECT_EQ(seen.size(), 53u);
}

// The rest of the physics of a few records whose Parts give every value.
TEST(ForcesSpecialsFluidsRecords, DragDiffusionAndHotAirAsGiven)
{
	const std::vector<Element> &elements = records::Elements();
	// A small local row for fields that Record lacks. The elements listed here also have a row in
	// Records(), which covers their other values.
	struct Row
	{
		int id;
		float airDrag, diffusion, hotAir;
		int meltable;
	};
	// Small values and signs matter: PRTI and PRTO differ only in the sign of hotAir, -0.005
	// against 0.005, and MWAX's 0.000001 would pass as zero under a loose tolerance.
	const Row rows[] = {
		{PT_DMG, 0.01f, 0.0f, 0.0f, 0},
		{PT_BHOL, 0.0f, 0.0f, -0.01f, 0},
		{PT_MERC, 0.04f, 0.0f, 0.0f, 0},
		{PT_MWAX, 0.02f, 0.0f, 0.000001f, 0},
		{PT_SAND, 0.04f, 0.0f, 0.0f, 5},
		{PT_SNOW, 0.01f, 0.01f, -0.00005f, 0},
		{PT_VRSG, 0.01f, 0.75f, 0.0f, 0},
		{PT_NEUT, 0.0f, 0.01f, 0.002f, 0},
		{PT_POLO, 0.01f, 0.0f, 0.0f, 1},
		{PT_SING, 0.36f, 0.0f, -0.001f, 0},
		{PT_WARP, 0.0f, 3.0f, 0.0f, 0},
		{PT_PRTI, 0.0f, 0.0f, -0.005f, 0},
		{PT_PRTO, 0.0f, 0.0f, 0.005f, 0},
		{PT_VOID, 0.0f, 0.0f, -0.0003f, 0},
		{PT_WHOL, 0.0f, 0.0f, 0.01f, 0},
	};
	for (const Row &row : rows)
	{
		// Fetched before the trace because the trace takes its label from the element itself.
		// There is no range check here, so a new row needs an id that is valid in the registry.
		const Element &e = elements[row.id];
		SCOPED_TRACE(e.Identifier);
		EXPECT_EQ(e.AirDrag, row.airDrag);
		EXPECT_EQ(e.Diffusion, row.diffusion);
		EXPECT_EQ(e.HotAir, row.hotAir);
		EXPECT_EQ(e.Meltable, row.meltable);
		// Has no column because the expected value is 0 for all of these rows. An element with
		// another value would need a new field in Row.
		EXPECT_EQ(e.Explosive, 0);
	}
}

} // namespace
