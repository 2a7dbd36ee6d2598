/*
 * Pins the element table that the simulation runs on: the default record, the names and order of
 * the ids, property bit values, temperatures, the default drawing rule, the editable property list
 * and the menu sections. The expected values are written out here as literals or measured on a
 * local record, so a change to the table shows up as a failure instead of moving both sides
 * together. Most tests get a fresh registry from GetElements or build a Simulation of their own,
 * so edits to its records stay within one test. The list of short names and the default-record
 * check are shared by several loops over ids.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "graphics/RenderModes.h"
#include "graphics/Renderer.h"
#include "simulation/DefaultTemperatures.h"
#include "simulation/Element.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"

namespace
{
// The position in this list is the element id, so a new name belongs at its id and not in
// alphabetical order. An entry left out at the end would be a null pointer, which the identifier
// test cannot append to a string. Ids 116 and 146 carry their own number as name.
const char *const ShortForms[PT_NUM] = {
	"NONE", "DUST", "WATR", "OIL", "FIRE", "STNE", "LAVA", "GUNP", "NITR", "CLNE", "GAS", "PLEX",
	"GOO", "ICEI", "METL", "SPRK", "SNOW", "WOOD", "NEUT", "PLUT", "PLNT", "ACID", "VOID", "WTRV",
	"CNCT", "DSTW", "SALT", "SLTW", "DMND", "BMTL", "BRMT", "PHOT", "URAN", "WAX", "MWAX", "PSCN",
	"NSCN", "LNTG", "INSL", "BHOL", "WHOL", "RBDM", "LRBD", "NTCT", "SAND", "GLAS", "PTCT", "BGLA",
	"THDR", "PLSM", "ETRD", "NICE", "NBLE", "BTRY", "LCRY", "STKM", "SWCH", "SMKE", "DESL", "COAL",
	"LO2", "O2", "INWR", "YEST", "DYST", "THRM", "GLOW", "BRCK", "HFLM", "FIRW", "FUSE", "FSEP",
	"AMTR", "BCOL", "PCLN", "HSWC", "IRON", "MORT", "LIFE", "DLAY", "CO2", "DRIC", "CBNW", "STOR",
	"PVOD", "CONV", "CAUS", "LIGH", "TESC", "DEST", "SPNG", "RIME", "FOG", "BCLN", "LOVE", "DEUT",
	"WARP", "PUMP", "FWRK", "PIPE", "FRZZ", "FRZW", "GRAV", "BIZR", "BIZRG", "BIZRS", "INST", "ISOZ",
	"ISZS", "PRTI", "PRTO", "PSTE", "PSTS", "ANAR", "VINE", "INVIS", "116", "SPAWN2", "SPAWN", "SHLD1",
	"SHLD2", "SHLD3", "SHLD4", "LOLZ", "WIFI", "FILT", "ARAY", "BRAY", "STKM2", "BOMB", "C5", "SING",
	"QRTZ", "PQRT", "EMP", "BREC", "ELEC", "ACEL", "DCEL", "BANG", "IGNT", "BOYL", "GEL", "TRON",
	"TTAN", "EXOT", "146", "EMBR", "H2", "SOAP", "NBHL", "NWHL", "MERC", "PBCN", "GPMP", "CLST",
	"WIRE", "GBMB", "FIGH", "FRAY", "RPEL", "PPIP", "DTEC", "DMG", "TSNS", "VIBR", "BVBR", "CRAY",
	"PSTN", "FRME", "GOLD", "TUNG", "PSNS", "PROT", "VIRS", "VRSS", "VRSG", "GRVT", "DRAY", "CRMC",
	"HEAC", "SAWD", "POLO", "RFRG", "RFGL", "LSNS",
};

// Uses EXPECT throughout, so one run reports each field that differs instead of stopping at the
// first. The id serves the failure message alone and is not compared with the record, which is why
// a record outside a world can pass -1.
void ExpectDefaultRecord(const Element &e, int id)
{
	// Without this trace a failure inside the loop over spare slots would not tell which slot it
	// came from.
	SCOPED_TRACE("element " + std::to_string(id));
	EXPECT_STREQ(e.Identifier, "DEFAULT_INVALID");
	EXPECT_STREQ(e.Name, "");
	EXPECT_EQ(e.Colour, 0xFF00FFu);
	EXPECT_EQ(e.MenuVisible, 0);
	EXPECT_EQ(e.MenuSection, 0);
	EXPECT_EQ(e.Enabled, 0);
	EXPECT_EQ(e.Advection, 0.0f);
	EXPECT_EQ(e.AirDrag, 0.0f);
	EXPECT_EQ(e.AirLoss, 1.0f);
	EXPECT_EQ(e.Loss, 1.0f);
	EXPECT_EQ(e.Collision, 0.0f);
	EXPECT_EQ(e.Gravity, 0.0f);
	EXPECT_EQ(e.Diffusion, 0.0f);
	EXPECT_EQ(e.HotAir, 0.0f);
	EXPECT_EQ(e.Falldown, 0);
	EXPECT_EQ(e.Flammable, 0);
	EXPECT_EQ(e.Explosive, 0);
	EXPECT_EQ(e.Meltable, 0);
	EXPECT_EQ(e.Hardness, 30);
	EXPECT_EQ(e.PhotonReflectWavelengths, 0x3FFFFFFFu);
	EXPECT_EQ(e.Weight, 50);
	EXPECT_EQ(e.Temperature, 273.15f);
	EXPECT_EQ(e.HeatConduct, 128);
	EXPECT_STREQ(e.Description, "No description");
	// 0x4 is the Solid bit, so a record that sets no properties counts as a solid.
	EXPECT_EQ(e.Properties, 0x4u);
	EXPECT_EQ(e.LowPressure, -257.0f);
	EXPECT_EQ(e.LowPressureTransition, -1);
	EXPECT_EQ(e.HighPressure, 257.0f);
	EXPECT_EQ(e.HighPressureTransition, -1);
	EXPECT_EQ(e.LowTemperature, -1.0f);
	EXPECT_EQ(e.LowTemperatureTransition, -1);
	EXPECT_EQ(e.HighTemperature, 10000.0f);
	EXPECT_EQ(e.HighTemperatureTransition, -1);
	EXPECT_EQ(e.Update, nullptr);
	EXPECT_EQ(e.Graphics, &Element::defaultGraphics);
	EXPECT_EQ(e.IconGenerator, nullptr);
}
}

TEST(Element, DefaultRecord)
{
	ExpectDefaultRecord(Element(), -1);
}

TEST(Element, IdsBeyondTheRegistryKeepTheDefaults)
{
	// The world goes on the heap because its arrays run to megabytes, too much for a usual thread
	// stack.
	auto sim = std::make_unique<Simulation>();
	for (int id = PT_NUM; id < ElementSlots; id++)
		ExpectDefaultRecord(sim->elements[id], id);
}

TEST(Element, PropertyBits)
{
	// Each value is a literal, so reordering or renumbering the flags fails here even though code
	// using the names would still compile.
	const struct
	{
		uint32_t bit, value;
	} bits[] = {
		{Zovuzi, 0x1}, {Liquid, 0x2}, {Solid, 0x4}, {Gas, 0x8}, {Energy, 0x10}, {Conductor, 0x20},
		{NeutronPierced, 0x80}, {NeutronAbsorber, 0x100}, {NeutronClear, 0x200}, {HurtsFigures, 0x400},
		{HeatGlow, 0x800}, {LifeCell, 0x1000}, {Radioactive, 0x2000}, {LifeCountdown, 0x4000},
		{DiesAtZeroLife, 0x8000}, {DiesWhenCountdownEnds, 0x10000}, {EmberSafe, 0x20000},
		{NoAirHeat, 0x40000}, {TakesDrawnType, 0x80000}, {NotDrawnType, 0x100000},
	};
	for (const auto &b : bits)
	{
		EXPECT_EQ(b.bit, b.value);
	}
}

TEST(Element, RegistryHoldsEveryIdInOrder)
{
	std::vector<Element> registry = GetElements();
	// This has to stop the test on a mismatch, since the loop below indexes the registry up to
	// PT_NUM - 1.
	ASSERT_EQ(registry.size(), (size_t)PT_NUM);
	for (int id = 0; id < PT_NUM; id++)
	{
		// The short form gets the common prefix, so id 2 must read DEFAULT_PT_WATR. Two records
		// swapped in the registry fail at both ids.
		EXPECT_EQ(std::string(registry[id].Identifier), std::string("DEFAULT_PT_") + ShortForms[id]) << id;
	}
	EXPECT_EQ(registry[146].Enabled, 0);
}

// The legacy save reader gives particles these defaults without reading the records.
TEST(Element, RecordsTakeTheirTemperatureFromTheDefaultsTable)
{
	std::vector<Element> registry = GetElements();
	for (int id = 0; id < PT_NUM; id++)
		EXPECT_EQ(registry[id].Temperature, DefaultTemperatures[id]) << id;
	// The loop would still pass if table and records changed together; these two literals hold
	// actual values in place.
	EXPECT_EQ(registry[PT_WATR].Temperature, 293.15f);
	EXPECT_EQ(registry[PT_BIZRG].Temperature, 95.149994f);
	// PT_NUM is the first id past the table and -1 the first below it; both must fall back to the
	// entry of PT_NONE.
	EXPECT_EQ(DefaultTemperature(PT_NUM), DefaultTemperatures[PT_NONE]);
	EXPECT_EQ(DefaultTemperature(-1), DefaultTemperatures[PT_NONE]);
}

TEST(Element, WorldCopiesTheRegistry)
{
	auto sim = std::make_unique<Simulation>();
	std::vector<Element> registry = GetElements();
	for (int id = 0; id < PT_NUM; id++)
	{
		EXPECT_STREQ(sim->elements[id].Identifier, registry[id].Identifier);
		EXPECT_STREQ(sim->elements[id].Name, registry[id].Name);
		EXPECT_EQ(sim->elements[id].Enabled, registry[id].Enabled);
		EXPECT_EQ(sim->elements[id].Colour, registry[id].Colour);
		// Function pointers are compared by address, so the world must hold the very same drawing
		// rule, while the strings above are compared by content.
		EXPECT_EQ(sim->elements[id].Graphics, registry[id].Graphics);
	}
}

TEST(Element, DefaultGraphicsByState)
{
	auto sim = std::make_unique<Simulation>();
	Renderer renderer(nullptr, sim.get());
	const int testId = 300;
	// Radioactive adds Glow to a liquid or a zovuzi, but leaves the gas result unchanged.
	const struct
	{
		const char *what;
		uint32_t properties;
		int pixelMode;
		bool fire;
	} cases[] = {
		{"liquid", Liquid, PixelMode::Flat | PixelMode::Blur, false},
		{"radioactive liquid", Liquid | Radioactive, PixelMode::Flat | PixelMode::Blur | PixelMode::Glow, false},
		{"gas", Gas, PixelMode::FireBlend | PixelMode::DecorateFire, true},
		{"radioactive gas", Gas | Radioactive, PixelMode::FireBlend | PixelMode::DecorateFire, true},
		{"solid", Solid, PixelMode::Flat, false},
		{"zovuzi", Zovuzi, PixelMode::Flat, false},
		{"radioactive zovuzi", Zovuzi | Radioactive, PixelMode::Flat | PixelMode::Glow, false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.what);
		// The rule receives a particle and not a record, so the case is set up in the world's slot
		// that the particle's type points to, before the call.
		sim->elements[testId].Properties = c.properties;
		sim->elements[testId].Colour = 0x80FF33;
		Particle part{};
		part.type = testId;
		// The renderer's presets before it calls a graphics rule.
		int pixelMode = PixelMode::Flat, cola = 255, colr = 0x80, colg = 0xFF, colb = 0x33;
		int firea = 0, firer = 0, fireg = 0, fireb = 0;
		int same = Element::defaultGraphics(&renderer, &part, 10, 10, &pixelMode, &cola, &colr, &colg, &colb,
		                                    &firea, &firer, &fireg, &fireb);
		EXPECT_EQ(same, 1);
		EXPECT_EQ(pixelMode, c.pixelMode);
		EXPECT_EQ(cola, 255);
		EXPECT_EQ(colr, 0x80);
		EXPECT_EQ(colg, 0xFF);
		EXPECT_EQ(colb, 0x33);
		// A gas gives fire at strength 125 with each colour channel halved and rounded down: 0x80
		// becomes 0x40, 0xFF becomes 0x7F and 0x33 becomes 0x19. Other states must leave the zero
		// presets alone.
		EXPECT_EQ(firea, c.fire ? 125 : 0);
		EXPECT_EQ(firer, c.fire ? 0x40 : 0);
		EXPECT_EQ(fireg, c.fire ? 0x7F : 0);
		EXPECT_EQ(fireb, c.fire ? 0x19 : 0);
	}
}

TEST(Element, GasDefaultGraphicsKeepsTheHighModeBits)
{
	auto sim = std::make_unique<Simulation>();
	Renderer renderer(nullptr, sim.get());
	sim->elements[301].Properties = Gas;
	Particle part{};
	part.type = 301;
	int pixelMode = PixelMode::Flat | PixelMode::Glow | PixelMode::NoDecoration, cola = 255, colr = 1, colg = 2, colb = 3;
	int firea = 0, firer = 0, fireg = 0, fireb = 0;
	Element::defaultGraphics(&renderer, &part, 0, 0, &pixelMode, &cola, &colr, &colg, &colb, &firea, &firer, &fireg, &fireb);
	// Flat and Glow go in and must be gone, while NoDecoration survives beside the two fire modes.
	// A rule that assigned the mode outright would lose it, and one that merely added bits would
	// keep Flat.
	EXPECT_EQ(pixelMode, PixelMode::NoDecoration | PixelMode::FireBlend | PixelMode::DecorateFire);
}

TEST(Element, PropertyListInOrder)
{
	Element probe;
	// Gives a field's distance in bytes from the start of the record, measured on the probe.
	// Adding or moving a field therefore shifts the expectation along with the layout, and a
	// property tied to the wrong field still fails.
	auto at = [&](const void *field) { return (intptr_t)((const char *)field - (const char *)&probe); };
	// Order matters, as entries are compared by position. Colour and Color are two names for one
	// field and share an offset. State has no measured field and is expected at offset 0. The
	// kinds are raw enum values, so renumbering that enum fails here.
	const struct
	{
		const char *name;
		int kind;
		intptr_t offset;
	} expected[] = {
		{"Name", 5, at(&probe.Name)},
		{"Colour", 1, at(&probe.Colour)},
		{"Color", 1, at(&probe.Colour)},
		{"MenuVisible", 2, at(&probe.MenuVisible)},
		{"MenuSection", 2, at(&probe.MenuSection)},
		{"Advection", 4, at(&probe.Advection)},
		{"AirDrag", 4, at(&probe.AirDrag)},
		{"AirLoss", 4, at(&probe.AirLoss)},
		{"Loss", 4, at(&probe.Loss)},
		{"Collision", 4, at(&probe.Collision)},
		{"Gravity", 4, at(&probe.Gravity)},
		{"Diffusion", 4, at(&probe.Diffusion)},
		{"HotAir", 4, at(&probe.HotAir)},
		{"Falldown", 2, at(&probe.Falldown)},
		{"Flammable", 2, at(&probe.Flammable)},
		{"Explosive", 2, at(&probe.Explosive)},
		{"Meltable", 2, at(&probe.Meltable)},
		{"Hardness", 2, at(&probe.Hardness)},
		{"PhotonReflectWavelengths", 3, at(&probe.PhotonReflectWavelengths)},
		{"Weight", 2, at(&probe.Weight)},
		{"Temperature", 4, at(&probe.Temperature)},
		{"HeatConduct", 7, at(&probe.HeatConduct)},
		{"Description", 5, at(&probe.Description)},
		{"State", 8, 0},
		{"Properties", 2, at(&probe.Properties)},
		{"LowPressure", 4, at(&probe.LowPressure)},
		{"LowPressureTransition", 2, at(&probe.LowPressureTransition)},
		{"HighPressure", 4, at(&probe.HighPressure)},
		{"HighPressureTransition", 2, at(&probe.HighPressureTransition)},
		{"LowTemperature", 4, at(&probe.LowTemperature)},
		{"LowTemperatureTransition", 2, at(&probe.LowTemperatureTransition)},
		{"HighTemperature", 4, at(&probe.HighTemperature)},
		{"HighTemperatureTransition", 2, at(&probe.HighTemperatureTransition)},
	};
	std::vector<StructProperty> properties = Element::GetProperties();
	// Equal sizes are required first because the loop runs over the returned list and indexes the
	// expected one.
	ASSERT_EQ(properties.size(), std::size(expected));
	for (size_t i = 0; i < properties.size(); i++)
	{
		EXPECT_EQ(properties[i].Name, expected[i].name);
		EXPECT_EQ((int)properties[i].Type, expected[i].kind) << expected[i].name;
		EXPECT_EQ(properties[i].Offset, expected[i].offset) << expected[i].name;
	}
}

TEST(Element, MenuSections)
{
	const struct
	{
		const char *icon, *name;
	} expected[MenuSectionCount] = {
		{"\xC1", "Walls"}, {"\xC2", "Electronics"}, {"\xD6", "Powered Materials"}, {"\x99", "Sensors"},
		{"\xE2", "Force"}, {"\xC3", "Explosives"}, {"\xC5", "Gases"}, {"\xC4", "Liquids"},
		{"\xD0", "Zovuzis"}, {"\xD1", "Solids"}, {"\xC6", "Radioactive"}, {"\xCC", "Special"},
		{"\xD2", "Game Of Life"}, {"\xD7", "Tools"}, {"\xE7", "Favorites"}, {"\xE4", "Decoration tools"},
	};
	int count = 0;
	menu_info *menus = LoadMenus(count);
	ASSERT_NE(menus, nullptr);
	// The loop bound comes from LoadMenus, so it must be settled before it is used to index the
	// expected names.
	ASSERT_EQ(count, 16);
	for (int i = 0; i < count; i++)
	{
		EXPECT_STREQ(menus[i].icon, expected[i].icon) << i;
		EXPECT_STREQ(menus[i].name, expected[i].name) << i;
		EXPECT_EQ(menus[i].itemcount, 0);
		EXPECT_EQ(menus[i].visible, 1);
	}
	// The caller owns the returned array and releases it with free, so LoadMenus has to allocate
	// it with malloc or one of its relatives, not with new.
	free(menus);

	auto sim = std::make_unique<Simulation>();
	// The world's own menu list is checked at its last two positions, 14 and 15, where a section
	// inserted or dropped earlier in the list would show as a shift.
	EXPECT_STREQ(sim->menuSections[14].name, "Favorites");
	EXPECT_STREQ(sim->menuSections[15].name, "Decoration tools");
}
