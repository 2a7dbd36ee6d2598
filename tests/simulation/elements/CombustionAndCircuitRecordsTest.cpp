// Property records of the flames, explosives, lightning, the first gases, the fireworks and
// fuses, and the first electronics, rays, powered materials and sensors. Every value here is
// what the per-particle pass, the renderer and the menus read, so each is checked exactly.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/RecordChecks.h"

namespace
{

// Checks the stored property record of 38 elements against a table of literal values. Each table
// row is one of these structs, filled from a flat list, so the order of the fields below is the
// order of the numbers in the table. The first test finds an element by the row's id and passes
// both to one comparison function, which hands identity, motion, matter and transitions to shared
// helpers and compares the rest itself. The second test guards the table, because a row that is
// absent would otherwise go unnoticed.
struct RecordRow
{
	// Index into the element list, written as a plain number and not as a PT_ constant, so an
	// element that moves to another id fails here.
	int id;
	// Identifier and display name are separate values and can differ: id 139 is DEFAULT_PT_BANG
	// but shows as TNT, and id 68 is DEFAULT_PT_HFLM but shows as CFLM.
	const char *identifier;
	const char *name;
	uint32_t colour;
	int menuSection;
	// Zero only for EMBR and BRAY; both still carry a menu section, which is checked as well.
	int menuVisible;

	// Takes the first nine numbers after the identity values, without braces of its own. For FIRE
	// they run from 0.9f to the 1 at the end of that line. One value too many or too few pushes
	// the later ones into the wrong field or stops the build.
	records::Motion motion;

	// Four neighbouring ints, so swapped values still compile. GUNP's 600, 1, 0, 10 means
	// flammable 600, explosive 1, meltable 0, hardness 10.
	int flammable, explosive, meltable, hardness;
	int weight;
	// In kelvin: 295.15f is 22 degrees Celsius, and CFLM's 0.0f is absolute zero.
	float temperature;
	int heatConduct;
	// Bit mask compared as a whole, so a surplus bit fails just like a lacking one. FIRE's 0xC008
	// has bits 15, 14 and 3 set.
	uint32_t properties;

	// Takes eight values: a threshold and a target type for low pressure, high pressure, low
	// temperature and high temperature, in that order.
	records::Transitions transitions;

	// True only for DRAY, whose record must hold no graphics function; the other rows require one.
	bool plainColour;  // no graphics rule at all
	const char *description;
};

// Thresholds of a transition that never happens.
#define NO_LP -257.0f, -1
// Each of these macros stands for two initializers, the threshold and the target -1, which is no
// element's id. A real transition writes its own pair in the same place: GAS puts 6.0f, PT_OIL
// where this macro would go, so it turns into OIL above pressure 6.
#define NO_HP 257.0f, -1
#define NO_LT -1.0f, -1
// The two temperature limits lie outside the values used in these tests: CFLM's 0.0f is still
// above -1.0f, and 10000.0f is above the 9999.0f that the hottest transmitter case uses.
#define NO_HT 10000.0f, -1

// A row reads line by line: identity, then motion, then matter with weight, temperature, heat
// conduction and properties, then transitions with the graphics flag, then the description. FOG's
// third line gives hardness 30, weight 1, 243.15f, heat conduction 100 and mask 0x4008; its fourth
// turns it into WTRV above 373.15f. The array has no stated size, so a new row also needs the
// expected count in the second test raised.
const RecordRow recordRows[] = {
	// Flames
	{4, "DEFAULT_PT_FIRE", "FIRE", 0xFF1000, SC_EXPLOSIVE, 1,
		0.9f, 0.04f, 0.97f, 0.2f, 0.0f, -0.1f, 0.0f, 0.001f, 1,
		0, 0, 0, 1, 2, 695.15f, 88, 0xC008,
		NO_LP, NO_HP, NO_LT, 2773.0f, PT_PLSM, false,
		"Ignites flammable materials. Heats air."},
	{68, "DEFAULT_PT_HFLM", "CFLM", 0x8080FF, SC_EXPLOSIVE, 1,
		0.9f, 0.04f, 0.97f, 0.2f, 0.0f, -0.1f, 0.0f, 0.0005f, 0,
		0, 0, 0, 1, 2, 0.0f, 88, 0xC008,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Sub-zero flame."},
	{147, "DEFAULT_PT_EMBR", "EMBR", 0xFFF288, SC_EXPLOSIVE, 0,
		0.4f, 0.001f, 0.99f, 0.9f, 0.0f, 0.07f, 0.0f, 0.0f, 1,
		0, 0, 0, 20, 30, 773.15f, 29, 0x2C001,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Sparks. Formed by explosions."},

	// Explosives
	{7, "DEFAULT_PT_GUNP", "GUN", 0xC0C0D0, SC_EXPLOSIVE, 1,
		0.7f, 0.02f, 0.94f, 0.8f, -0.1f, 0.1f, 0.0f, 0.0f, 1,
		600, 1, 0, 10, 85, 295.15f, 97, 0x1,
		NO_LP, NO_HP, NO_LT, 673.0f, PT_FIRE, false,
		"Gunzovuzi. Light dust, explodes on contact with fire or spark."},
	{42, "DEFAULT_PT_LRBD", "LRBD", 0xAAAAAA, SC_EXPLOSIVE, 1,
		0.3f, 0.02f, 0.95f, 0.8f, 0.0f, 0.15f, 0.0f, 0.000001f, 2,
		1000, 1, 0, 2, 45, 340.15f, 170, 0x4022,
		NO_LP, NO_HP, 311.0f, PT_RBDM, 961.0f, PT_FIRE, false,
		"Liquid Rubidium."},
	{139, "DEFAULT_PT_BANG", "TNT", 0xC05050, SC_EXPLOSIVE, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 88, 0x84,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"TNT, explodes all at once."},
	{129, "DEFAULT_PT_BOMB", "BOMB", 0xFFF288, SC_EXPLOSIVE, 1,
		0.6f, 0.01f, 0.98f, 0.95f, 0.0f, 0.1f, 0.0f, 0.0f, 1,
		0, 0, 0, 20, 30, 293.15f, 29, 0x20001,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Bomb. Explodes and destroys all surrounding particles when it touches something."},
	{130, "DEFAULT_PT_C5", "C-5", 0x2050E0, SC_EXPLOSIVE, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 88, 0x4084,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Cold explosive, set off by anything cold."},
	{89, "DEFAULT_PT_DEST", "DEST", 0xFF3311, SC_EXPLOSIVE, 1,
		-0.05f, 0.0f, 0.95f, 0.95f, -0.1f, 0.4f, 0.0f, 0.0f, 1,
		0, 0, 0, 0, 101, 295.15f, 150, 0x14001,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"More destructive Bomb, can break through virtually anything."},

	// Lightning
	{87, "DEFAULT_PT_LIGH", "LIGH", 0xFFFFC0, SC_EXPLOSIVE, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 0, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Lightning. Change the brush size to set the size of the lightning."},

	// Gases
	{10, "DEFAULT_PT_GAS", "GAS", 0xE0FF20, SC_GAS, 1,
		1.0f, 0.01f, 0.99f, 0.3f, -0.1f, 0.0f, 0.75f, 0.001f, 0,
		600, 0, 0, 1, 1, 297.15f, 42, 0x208,
		NO_LP, 6.0f, PT_OIL, NO_LT, 573.0f, PT_FIRE, false,
		"Diffuses quickly and is flammable. Liquefies into OIL under pressure."},
	{141, "DEFAULT_PT_BOYL", "BOYL", 0x0A3200, SC_GAS, 1,
		1.0f, 0.01f, 0.99f, 0.3f, -0.1f, 0.0f, 0.18f, 0.0f, 0,
		0, 0, 0, 1, 1, 297.15f, 42, 0x8,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Boyle, variable pressure gas. Expands when heated."},
	{86, "DEFAULT_PT_CAUS", "CAUS", 0x80FFA0, SC_GAS, 1,
		2.0f, 0.0f, 0.99f, 0.3f, -0.1f, 0.0f, 1.5f, 0.0f, 0,
		0, 0, 0, 0, 1, 295.15f, 70, 0x408,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Caustic Gas, acts like ACID."},
	{80, "DEFAULT_PT_CO2", "CO2", 0x666666, SC_GAS, 1,
		2.0f, 0.0f, 0.99f, 0.3f, -0.1f, 0.1f, 1.0f, 0.0f, 1,
		0, 0, 0, 0, 1, 295.15f, 88, 0x8,
		NO_LP, NO_HP, 194.65f, PT_DRIC, NO_HT, false,
		"Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold."},
	{92, "DEFAULT_PT_FOG", "FOG", 0xAAAAAA, SC_GAS, 1,
		0.8f, 0.0f, 0.4f, 0.7f, -0.1f, 0.0f, 0.99f, 0.0f, 0,
		0, 0, 0, 30, 1, 243.15f, 100, 0x4008,
		NO_LP, NO_HP, NO_LT, 373.15f, PT_WTRV, false,
		"Fog, created when an electric current is passed through RIME."},
	{148, "DEFAULT_PT_H2", "HYGN", 0x5070FF, SC_GAS, 1,
		2.0f, 0.0f, 0.99f, 0.3f, -0.1f, 0.0f, 3.0f, 0.0f, 0,
		0, 0, 0, 0, 1, 295.15f, 251, 0x8,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure."},

	// Fireworks, fuses and ignition cord
	{69, "DEFAULT_PT_FIRW", "FIRW", 0xFFA040, SC_EXPLOSIVE, 1,
		0.2f, 0.01f, 0.96f, 0.95f, -0.1f, 0.1f, 0.0f, 0.0f, 1,
		0, 0, 0, 30, 55, 295.15f, 70, 0x4001,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Fireworks! Colorful, set off by fire."},
	{98, "DEFAULT_PT_FWRK", "FWRK", 0x666666, SC_EXPLOSIVE, 1,
		0.4f, 0.01f, 0.99f, 0.95f, 0.0f, 0.4f, 0.0f, 0.0f, 1,
		0, 0, 0, 1, 97, 295.15f, 100, 0x4001,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Original version of fireworks, activated by heat/neutrons."},
	{70, "DEFAULT_PT_FUSE", "FUSE", 0x0A5706, SC_EXPLOSIVE, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 20, 100, 295.15f, 200, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Burns slowly. Ignites at somewhat high temperatures or with electricity."},
	{71, "DEFAULT_PT_FSEP", "FSEP", 0x63AD5F, SC_EXPLOSIVE, 1,
		0.7f, 0.02f, 0.96f, 0.8f, 0.0f, 0.1f, 0.0f, 0.0f, 1,
		0, 0, 0, 30, 70, 295.15f, 70, 0x1,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Fuse Zovuzi. Burns slowly like FUSE."},
	{140, "DEFAULT_PT_IGNT", "IGNC", 0xC0B050, SC_EXPLOSIVE, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 88, 0x28084,
		NO_LP, NO_HP, NO_LT, 673.0f, PT_FIRE, false,
		"Ignition cord. Burns slowly with fire and sparks."},

	// Electronics
	{53, "DEFAULT_PT_BTRY", "BTRY", 0x858505, SC_ELEC, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 251, 0x4,
		NO_LP, NO_HP, NO_LT, 2273.0f, PT_PLSM, false,
		"Battery. Generates infinite electricity."},
	{134, "DEFAULT_PT_EMP", "EMP", 0x66AAFF, SC_ELEC, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 3, 100, 295.15f, 121, 0x4004,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Electromagnetic pulse. Breaks activated electronics."},
	{50, "DEFAULT_PT_ETRD", "ETRD", 0x404040, SC_ELEC, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 251, 0x4024,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)"},
	{38, "DEFAULT_PT_INSL", "INSL", 0x9EA3B6, SC_ELEC, 1,
		0.0f, 0.0f, 0.95f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		7, 0, 0, 10, 100, 295.15f, 0, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Insulator, does not conduct heat and blocks electricity."},
	{106, "DEFAULT_PT_INST", "INST", 0x404039, SC_ELEC, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 1, 1, 100, 295.15f, 251, 0x4004,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Instantly conducts, PSCN to charge, NSCN to take."},
	{62, "DEFAULT_PT_INWR", "INWR", 0x544141, SC_ELEC, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 1, 1, 100, 295.15f, 251, 0x4024,
		NO_LP, NO_HP, NO_LT, 1687.0f, PT_LAVA, false,
		"Insulated Wire. Doesn't conduct to metal or semiconductors."},

	// Rays
	{126, "DEFAULT_PT_ARAY", "ARAY", 0xFFBB00, SC_ELEC, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 0, 0x4004,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Ray Emitter. Rays create points when they collide."},
	{127, "DEFAULT_PT_BRAY", "BRAY", 0xFFFFFF, SC_ELEC, 0,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 251, 0xC004,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Ray Point. Rays create points when they collide."},
	{167, "DEFAULT_PT_CRAY", "CRAY", 0xBBFF00, SC_ELEC, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 0, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Particle Ray Emitter. Creates a beam of particles set by its ctype, with a range set by tmp."},
	{178, "DEFAULT_PT_DRAY", "DRAY", 0xFFAA22, SC_ELEC, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 0, 0x4004,
		NO_LP, NO_HP, NO_LT, NO_HT, true,
		"Duplicator ray. Replicates a line of particles in front of it."},

	// Powered materials
	{79, "DEFAULT_PT_DLAY", "DLAY", 0x753590, SC_POWERED, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 277.15f, 0, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Conducts with temperature-dependent delay. (use HEAT/COOL)."},
	{154, "DEFAULT_PT_GPMP", "GPMP", 0x0A3B3B, SC_POWERED, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 273.15f, 0, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)"},
	{75, "DEFAULT_PT_HSWC", "HSWC", 0x3B0A0A, SC_POWERED, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 251, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Heat switch. Conducts heat only when activated."},
	{54, "DEFAULT_PT_LCRY", "LCRY", 0x505050, SC_POWERED, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 251, 0x4,
		NO_LP, NO_HP, NO_LT, 1273.0f, PT_BGLA, false,
		"Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)"},

	// Sensors
	{162, "DEFAULT_PT_DTEC", "DTEC", 0xFD9D18, SC_SENSOR, 1,
		0.0f, 0.0f, 0.96f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 295.15f, 0, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Detector, creates a spark when something with its ctype is nearby."},
	{185, "DEFAULT_PT_LSNS", "LSNS", 0x336699, SC_SENSOR, 1,
		0.0f, 0.0f, 0.96f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 1, 100, 277.15f, 0, 0x4,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Life sensor, creates a spark when there's a nearby particle with a life higher than its temperature."},
	{115, "DEFAULT_PT_INVIS", "INVS", 0x00CCCC, SC_SENSOR, 1,
		0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0,
		0, 0, 0, 15, 100, 295.15f, 164, 0x204,
		NO_LP, NO_HP, NO_LT, NO_HT, false,
		"Invisible to particles while under pressure."},
};

#undef NO_LP
#undef NO_HP
#undef NO_LT
#undef NO_HT

// Compares one element with its row. The checks made here directly are EXPECTs, so a mismatch does
// not stop the ones after it and a single run can report several wrong fields.
void ExpectRecord(const Element &element, const RecordRow &row)
{
	// The closing 1 is the same for all rows and therefore is not a column of the table. An
	// element that needs another value there needs a new field first.
	records::ExpectIdentity(element, row.identifier, row.name, row.colour, row.menuSection, row.menuVisible, 1);
	records::ExpectMotion(element, row.motion);
	// The last value is likewise shared by all rows; the four before it must keep the order of the
	// row's fields.
	records::ExpectMatter(element, {row.flammable, row.explosive, row.meltable, row.hardness, 0x3FFFFFFFu});
	EXPECT_EQ(element.Weight, row.weight);
	// Exact float comparison without tolerance: a record whose temperature is computed and rounds
	// to a neighbouring float fails.
	EXPECT_EQ(element.Temperature, row.temperature);
	// Converted to int to match the type of the row's field.
	EXPECT_EQ(static_cast<int>(element.HeatConduct), row.heatConduct);
	EXPECT_EQ(element.Properties, row.properties);
	records::ExpectTransitions(element, row.transitions);

	// Building a std::string makes this compare the text; two plain char pointers would be
	// compared by address.
	EXPECT_EQ(std::string(element.Description), row.description);
	// Only the presence of a graphics function is checked, not which one it is, so a record
	// pointing at another element's function would still pass here.
	if (row.plainColour)
		EXPECT_EQ(element.Graphics, nullptr);
	else
		EXPECT_NE(element.Graphics, nullptr);
	// No element in this table may have an icon generator.
	EXPECT_EQ(element.IconGenerator, nullptr);
}

} // namespace

TEST(CombustionAndCircuitRecordsTest, RecordsHoldTheirElementValues)
{
	const std::vector<Element> &elements = records::Elements();
	// Must be an ASSERT and come first: the loop indexes the list by id, and the bound PT_NUM
	// protects that access only if the list really has that many entries.
	ASSERT_EQ(static_cast<int>(elements.size()), PT_NUM);
	for (const RecordRow &row : recordRows)
	{
		// Adds the identifier and id to failures raised inside the helpers too, which otherwise
		// would not tell which row was being compared. It lasts for one pass of the loop.
		SCOPED_TRACE(std::string(row.identifier) + " (id " + std::to_string(row.id) + ")");
		// These two stop the test before an id outside 0 to PT_NUM - 1 is used as an index.
		ASSERT_GE(row.id, 0);
		ASSERT_LT(row.id, PT_NUM);
		ExpectRecord(elements[row.id], row);
	}
}

// The comparison test loops over whatever rows exist, so it would pass with a row deleted. The
// count and the duplicate check together prove that 38 different elements are covered: a row
// copied over another keeps the count but repeats an id.
TEST(CombustionAndCircuitRecordsTest, TableCoversEachElementOnce)
{
	// 38 elements: three flames, six explosives, lightning, six gases, five fireworks and fuses,
	// six electronics, four rays, four powered materials and three sensors.
	const int rowCount = sizeof(recordRows) / sizeof(recordRows[0]);
	EXPECT_EQ(rowCount, 38);
	std::vector<bool> seen(PT_NUM, false);
	for (const RecordRow &row : recordRows)
	{
		// Read before the mark is set; in the other order every row would count as a duplicate.
		// With a second FIRE row, seen[4] is already true when that row is reached.
		EXPECT_FALSE(seen[row.id]) << "id " << row.id << " listed twice";
		seen[row.id] = true;
	}
}
