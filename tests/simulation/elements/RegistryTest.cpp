// The registry hands out one record per element id, in id order, with the identifier that
// saves and tools look elements up by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/Element.h"
#include "simulation/ElementIds.h"

namespace
{

// Checks the list from GetElements against a table whose row position is the element id. Nothing
// else ties a row to its record, so a row inserted or dropped in the middle shifts all that
// follow. Each test builds its own list, and those that walk it by id first assert that list and
// table have the same length.
struct RegistryRow
{
	// Two rows, 116 and 146, have digits here instead of letters, so their identifiers end in the
	// id itself.
	const char *shortForm;  // identifier is "DEFAULT_PT_" followed by this
	// It can differ from the short form and even match that of another element: BHOL (39) is shown
	// as VACU, while NBHL (150) is shown as BHOL. A display name therefore cannot stand in for an
	// identifier.
	const char *name;       // display name
};

// Index = element id.
const RegistryRow registryRows[] = {
	{"NONE", ""},  // 0
	{"DUST", "DUST"},
	{"WATR", "WATR"},
	{"OIL", "OIL"},
	{"FIRE", "FIRE"},
	{"STNE", "STNE"},
	{"LAVA", "LAVA"},
	{"GUNP", "GUN"},
	{"NITR", "NITR"},
	{"CLNE", "CLNE"},
	{"GAS", "GAS"},  // 10
	{"PLEX", "C-4"},
	{"GOO", "GOO"},
	{"ICEI", "ICE"},
	{"METL", "METL"},
	{"SPRK", "SPRK"},
	{"SNOW", "SNOW"},
	{"WOOD", "WOOD"},
	{"NEUT", "NEUT"},
	{"PLUT", "PLUT"},
	{"PLNT", "PLNT"},  // 20
	{"ACID", "ACID"},
	{"VOID", "VOID"},
	{"WTRV", "WTRV"},
	{"CNCT", "CNCT"},
	{"DSTW", "DSTW"},
	{"SALT", "SALT"},
	{"SLTW", "SLTW"},
	{"DMND", "DMND"},
	{"BMTL", "BMTL"},
	{"BRMT", "BRMT"},  // 30
	{"PHOT", "PHOT"},
	{"URAN", "URAN"},
	{"WAX", "WAX"},
	{"MWAX", "MWAX"},
	{"PSCN", "PSCN"},
	{"NSCN", "NSCN"},
	{"LNTG", "LN2"},
	{"INSL", "INSL"},
	{"BHOL", "VACU"},
	{"WHOL", "VENT"},  // 40
	{"RBDM", "RBDM"},
	{"LRBD", "LRBD"},
	{"NTCT", "NTCT"},
	{"SAND", "SAND"},
	{"GLAS", "GLAS"},
	{"PTCT", "PTCT"},
	{"BGLA", "BGLA"},
	{"THDR", "THDR"},
	{"PLSM", "PLSM"},
	{"ETRD", "ETRD"},  // 50
	{"NICE", "NICE"},
	{"NBLE", "NBLE"},
	{"BTRY", "BTRY"},
	{"LCRY", "LCRY"},
	{"STKM", "STKM"},
	{"SWCH", "SWCH"},
	{"SMKE", "SMKE"},
	{"DESL", "DESL"},
	{"COAL", "COAL"},
	{"LO2", "LOXY"},  // 60
	{"O2", "OXYG"},
	{"INWR", "INWR"},
	{"YEST", "YEST"},
	{"DYST", "DYST"},
	{"THRM", "THRM"},
	{"GLOW", "GLOW"},
	{"BRCK", "BRCK"},
	{"HFLM", "CFLM"},
	{"FIRW", "FIRW"},
	{"FUSE", "FUSE"},  // 70
	{"FSEP", "FSEP"},
	{"AMTR", "AMTR"},
	{"BCOL", "BCOL"},
	{"PCLN", "PCLN"},
	{"HSWC", "HSWC"},
	{"IRON", "IRON"},
	{"MORT", "MORT"},
	{"LIFE", "LIFE"},
	{"DLAY", "DLAY"},
	{"CO2", "CO2"},  // 80
	{"DRIC", "DRIC"},
	{"CBNW", "BUBW"},
	{"STOR", "STOR"},
	{"PVOD", "PVOD"},
	{"CONV", "CONV"},
	{"CAUS", "CAUS"},
	{"LIGH", "LIGH"},
	{"TESC", "TESC"},
	{"DEST", "DEST"},
	{"SPNG", "SPNG"},  // 90
	{"RIME", "RIME"},
	{"FOG", "FOG"},
	{"BCLN", "BCLN"},
	{"LOVE", "LOVE"},
	{"DEUT", "DEUT"},
	{"WARP", "WARP"},
	{"PUMP", "PUMP"},
	{"FWRK", "FWRK"},
	{"PIPE", "PIPE"},
	{"FRZZ", "FRZZ"},  // 100
	{"FRZW", "FRZW"},
	{"GRAV", "GRAV"},
	{"BIZR", "BIZR"},
	{"BIZRG", "BIZG"},
	{"BIZRS", "BIZS"},
	{"INST", "INST"},
	{"ISOZ", "ISOZ"},
	{"ISZS", "ISZS"},
	{"PRTI", "PRTI"},
	{"PRTO", "PRTO"},  // 110
	{"PSTE", "PSTE"},
	{"PSTS", "PSTS"},
	{"ANAR", "ANAR"},
	{"VINE", "VINE"},
	{"INVIS", "INVS"},
	{"116", "EQVE"},
	{"SPAWN2", "SPWN2"},
	{"SPAWN", "SPWN"},
	{"SHLD1", "SHLD"},
	{"SHLD2", "SHD2"},  // 120
	{"SHLD3", "SHD3"},
	{"SHLD4", "SHD4"},
	{"LOLZ", "LOLZ"},
	{"WIFI", "WIFI"},
	{"FILT", "FILT"},
	{"ARAY", "ARAY"},
	{"BRAY", "BRAY"},
	{"STKM2", "STK2"},
	{"BOMB", "BOMB"},
	{"C5", "C-5"},  // 130
	{"SING", "SING"},
	{"QRTZ", "QRTZ"},
	{"PQRT", "PQRT"},
	{"EMP", "EMP"},
	{"BREC", "BREL"},
	{"ELEC", "ELEC"},
	{"ACEL", "ACEL"},
	{"DCEL", "DCEL"},
	{"BANG", "TNT"},
	{"IGNT", "IGNC"},  // 140
	{"BOYL", "BOYL"},
	{"GEL", "GEL"},
	{"TRON", "TRON"},
	{"TTAN", "TTAN"},
	{"EXOT", "EXOT"},
	{"146", "BRAN"},
	{"EMBR", "EMBR"},
	{"H2", "HYGN"},
	{"SOAP", "SOAP"},
	{"NBHL", "BHOL"},  // 150
	{"NWHL", "WHOL"},
	{"MERC", "MERC"},
	{"PBCN", "PBCN"},
	{"GPMP", "GPMP"},
	{"CLST", "CLST"},
	{"WIRE", "WWLD"},
	{"GBMB", "GBMB"},
	{"FIGH", "FIGH"},
	{"FRAY", "FRAY"},
	{"RPEL", "RPEL"},  // 160
	{"PPIP", "PPIP"},
	{"DTEC", "DTEC"},
	{"DMG", "DMG"},
	{"TSNS", "TSNS"},
	{"VIBR", "VIBR"},
	{"BVBR", "BVBR"},
	{"CRAY", "CRAY"},
	{"PSTN", "PSTN"},
	{"FRME", "FRME"},
	{"GOLD", "GOLD"},  // 170
	{"TUNG", "TUNG"},
	{"PSNS", "PSNS"},
	{"PROT", "PROT"},
	{"VIRS", "VIRS"},
	{"VRSS", "VRSS"},
	{"VRSG", "VRSG"},
	{"GRVT", "GRVT"},
	{"DRAY", "DRAY"},
	{"CRMC", "CRMC"},
	{"HEAC", "HEAC"},  // 180
	{"SAWD", "SAWD"},
	{"POLO", "POLO"},
	{"RFRG", "RFRG"},
	{"RFGL", "RFGL"},
	{"LSNS", "LSNS"},
};

// Taken from the array itself, so it follows the rows as they are edited.
constexpr int RegistryRowCount = sizeof(registryRows) / sizeof(registryRows[0]);
// Stops the build when a row is missing or extra, before a test can run. The ids go from 0 to 185;
// adding an element means a new row here and a new count both here and in the size test below.
static_assert(RegistryRowCount == 186, "one row per element id");

} // namespace

TEST(RegistryTest, ReturnsOneRecordPerElementId)
{
	std::vector<Element> elements = GetElements();
	// The size is held against a literal as well as PT_NUM, so changing the constant and the list
	// together still fails until the expected count is updated on purpose.
	EXPECT_EQ(elements.size(), 186u);
	// The cast turns the unsigned size into an int, so that both sides of the comparison are
	// signed.
	EXPECT_EQ(static_cast<int>(elements.size()), PT_NUM);
}

TEST(RegistryTest, RecordsCarryTheIdentifierAndNameOfTheirId)
{
	std::vector<Element> elements = GetElements();
	// ASSERT, not EXPECT: with one record too few, say 185, the loop below would read
	// elements[185], past the end of the vector.
	ASSERT_EQ(static_cast<int>(elements.size()), RegistryRowCount);
	for (int id = 0; id < RegistryRowCount; id++)
	{
		// Names the id in a failure message, since the same checks run for each row.
		SCOPED_TRACE("element id " + std::to_string(id));
		const Element &element = elements[id];
		// Building a std::string from a null pointer is undefined behaviour, so both pointers are
		// checked first and a null one ends the test.
		ASSERT_NE(element.Identifier, nullptr);
		ASSERT_NE(element.Name, nullptr);
		// Comparing as std::string tests the characters and not the pointers. Row 7, for example,
		// expects "DEFAULT_PT_GUNP" with the name "GUN".
		EXPECT_EQ(std::string(element.Identifier), std::string("DEFAULT_PT_") + registryRows[id].shortForm);
		EXPECT_EQ(std::string(element.Name), registryRows[id].name);
	}
}

// Swapping the flag to a different id fails twice, once at 146 and once at the id that was turned
// off.
TEST(RegistryTest, OnlyElement146IsDisabled)
{
	std::vector<Element> elements = GetElements();
	// The table's contents are not used here; its length just bounds the loop, so it has to match
	// the list.
	ASSERT_EQ(static_cast<int>(elements.size()), RegistryRowCount);
	for (int id = 0; id < RegistryRowCount; id++)
	{
		SCOPED_TRACE("element id " + std::to_string(id));
		// Element 146 must be exactly 0, while the others may hold any value but 0.
		if (id == PT_146)
			EXPECT_EQ(elements[id].Enabled, 0);
		else
			EXPECT_NE(elements[id].Enabled, 0);
	}
}
