// The game model's menus and tool registry: every menu's contents in order, the tool kinds and
// their values, lookups by identifier and by element id, the slot sets, the favourites menu and
// the notifications of menu and slot changes.
#include "GameModelFixture.h"

#include "game/Favorite.h"
#include "game/Menu.h"
#include "game/Tool.h"
#include "simulation/ElementIds.h"
#include "simulation/SimTool.h"
#include "simulation/Simulation.h"

namespace
{
// Turns a tool list into its identifiers so that a whole list compares in one EXPECT_EQ and a
// failure prints readable names instead of pointers. Order and duplicates are kept, and a null
// entry must not be passed because every pointer is dereferenced.
std::vector<std::string> Identifiers(const std::vector<Tool *> &tools)
{
	std::vector<std::string> ids;
	for (Tool *tool : tools)
		ids.push_back(tool->GetIdentifier());
	return ids;
}

// Joins prefix and word with nothing between them, so the prefix must bring its own trailing
// underscore: "DEFAULT_WL_" and "FAN" give "DEFAULT_WL_FAN".
std::vector<std::string> Prefixed(const std::string &prefix, const std::vector<std::string> &words)
{
	std::vector<std::string> ids;
	for (const std::string &word : words)
		ids.push_back(prefix + word);
	return ids;
}

std::vector<std::string> Elements(const std::vector<std::string> &words)
{
	return Prefixed("DEFAULT_PT_", words);
}

// One row of the expected menu table. Its position in the table is the menu's number, the same
// number SetActiveMenu takes.
struct MenuExpectation
{
	// Unsigned because the icon codes lie above 0x7F and would turn negative in a signed char.
	unsigned char icon;
	const char *name;
	std::vector<std::string> identifiers;
};

// The order of the rows is part of the expectation. Other tests pick menus by these numbers: 0
// walls, 5 explosives, 8 the start menu, 12 life, 13 tools, 14 favourites and 15 decoration.
std::vector<MenuExpectation> ExpectedMenus()
{
	// A wall's place here, counted from 0, is also its toolID, so a wall inserted in the middle
	// renumbers those after it. WALL, for example, is 8.
	std::vector<std::string> walls = Prefixed("DEFAULT_WL_", {"ERASE", "CNDTW", "EWALL", "DTECT", "STRM", "FAN", "LIQD",
		"ABSRB", "WALL", "AIR", "ZOVZI", "CNDTR", "EHOLE", "GAS", "GRVTY", "ENRGY", "NOAIR", "ERASEA"});
	// The place in this list sets the tool number too: entry i is expected to carry 78 + 512 * i.
	std::vector<std::string> life = Prefixed("DEFAULT_PT_LIFE_", {"GOL", "HLIF", "ASIM", "2x2", "DANI", "AMOE", "MOVE",
		"PGOL", "DMOE", "34", "LLIF", "STAN", "SEED", "MAZE", "COAG", "WALL", "GNAR", "REPL", "MYST", "LOTE", "FRG2",
		"STAR", "FROG", "BRAN"});
	// The eight simulation tools come first and the four interface tools, which have another
	// prefix, are appended after them. The test of the tool kinds relies on that split at index 8.
	std::vector<std::string> tools =
		Prefixed("DEFAULT_TOOL_", {"HEAT", "COOL", "AIR", "VAC", "PGRV", "NGRV", "MIX", "CYCL"});
	for (const char *ui : {"DEFAULT_UI_WIND", "DEFAULT_UI_PROPERTY", "DEFAULT_UI_SIGN", "DEFAULT_UI_SAMPLE"})
		tools.push_back(ui);
	// The Favorites row is empty because a test that stores no favourites finds that menu without
	// tools.
	return {
		{0xC1, "Walls", walls},
		{0xC2, "Electronics", Elements({"METL", "SPRK", "PSCN", "NSCN", "INSL", "NTCT", "PTCT", "ETRD", "BTRY", "SWCH",
			"INWR", "TESC", "INST", "WIFI", "ARAY", "EMP", "WIRE", "CRAY", "TUNG", "DRAY"})},
		{0xD6, "Powered Materials",
			Elements({"LCRY", "PCLN", "HSWC", "DLAY", "STOR", "PVOD", "PUMP", "PBCN", "GPMP", "PPIP"})},
		{0x99, "Sensors", Elements({"INVIS", "DTEC", "TSNS", "PSNS", "LSNS"})},
		{0xE2, "Force", Elements({"PIPE", "ACEL", "DCEL", "GBMB", "FRAY", "RPEL", "DMG", "PSTN", "FRME"})},
		{0xC3, "Explosives", Elements({"FIRE", "GUNP", "NITR", "PLEX", "RBDM", "LRBD", "THDR", "THRM", "HFLM", "FIRW",
			"FUSE", "FSEP", "LIGH", "DEST", "FWRK", "BOMB", "C5", "BANG", "IGNT"})},
		{0xC5, "Gases",
			Elements({"GAS", "WTRV", "PLSM", "NBLE", "SMKE", "O2", "CO2", "CAUS", "FOG", "BOYL", "H2", "RFRG"})},
		{0xC4, "Liquids", Elements({"WATR", "OIL", "LAVA", "ACID", "DSTW", "SLTW", "MWAX", "LNTG", "DESL", "LO2", "GLOW",
			"CBNW", "BIZR", "PSTE", "GEL", "SOAP", "MERC", "VIRS"})},
		{0xD0, "Zovuzis", Elements({"DUST", "STNE", "SNOW", "CNCT", "SALT", "BRMT", "SAND", "BGLA", "YEST", "BCOL",
			"FRZZ", "GRAV", "ANAR", "PQRT", "BREC", "CLST", "SAWD"})},
		{0xD1, "Solids", Elements({"GOO", "ICEI", "WOOD", "PLNT", "BMTL", "WAX", "GLAS", "NICE", "COAL", "BRCK", "IRON",
			"DRIC", "SPNG", "RIME", "VINE", "SHLD1", "FILT", "QRTZ", "TTAN", "GOLD", "CRMC", "HEAC"})},
		{0xC6, "Radioactive", Elements({"NEUT", "PLUT", "PHOT", "URAN", "AMTR", "DEUT", "WARP", "ISOZ", "ISZS", "SING",
			"ELEC", "EXOT", "VIBR", "BVBR", "PROT", "GRVT", "POLO"})},
		{0xCC, "Special", Elements({"NONE", "CLNE", "VOID", "DMND", "BHOL", "WHOL", "STKM", "CONV", "BCLN", "PRTI", "PRTO",
			"STKM2", "TRON", "NBHL", "NWHL", "FIGH"})},
		{0xD2, "Game Of Life", life},
		{0xD7, "Tools", tools},
		{0xE7, "Favorites", {}},
		{0xE4, "Decoration tools",
			Prefixed("DEFAULT_DECOR_", {"ADD", "SUB", "MUL", "DIV", "SMDG", "CLR", "SET"})},
	};
}
}

TEST_F(GameModelTest, SixteenMenusHoldEveryToolInOrder)
{
	GameModel &m = Build();
	std::vector<Menu *> menus = m.GetMenuList();
	std::vector<MenuExpectation> expected = ExpectedMenus();
	// Stops the test on a wrong count, since the loop uses the menu index on the expected table
	// and a seventeenth menu would read past its end.
	ASSERT_EQ(menus.size(), 16u);
	for (size_t i = 0; i < menus.size(); i++)
	{
		SCOPED_TRACE(expected[i].name);
		// Where plain char is signed, 0xC1 reads as -63. The cast brings it back to 193, the value
		// in the table.
		EXPECT_EQ((unsigned char)menus[i]->GetIcon(), expected[i].icon);
		EXPECT_EQ(menus[i]->GetDescription(), expected[i].name);
		EXPECT_TRUE(menus[i]->GetVisible());
		EXPECT_EQ(Identifiers(menus[i]->GetToolList()), expected[i].identifiers);
	}
}

// Accounts for the elements the menus leave out. The menus list 165 elements and 20 more are
// unlisted, which gives the 185 tools that the id lookup must find.
TEST_F(GameModelTest, ElementsInNoMenuAreUnlistedAndTheDisabledOneHasNoTool)
{
	GameModel &m = Build();
	EXPECT_EQ(Identifiers(m.GetUnlistedTools()),
		Elements({"DYST", "MORT", "LIFE", "LOVE", "FRZW", "BIZRG", "BIZRS", "PSTS", "116", "SPAWN2", "SPAWN", "SHLD2",
			"SHLD3", "SHLD4", "LOLZ", "BRAY", "EMBR", "VRSS", "VRSG", "RFGL"}));
	// An id inside the element range can still have no tool, so a caller of GetElementTool has to
	// expect null here as well.
	EXPECT_EQ(m.GetElementTool(146), nullptr);
	// Every enabled element but the disabled one: 185 of the 186 ids.
	for (int id = 0; id < 186; id++)
	{
		if (id == 146)
			continue;
		EXPECT_NE(m.GetElementTool(id), nullptr) << id;
	}
}

// Checks the concrete class and the public values of the tools. Menus are fetched by number, so
// the test depends on the menu order checked above.
TEST_F(GameModelTest, ToolsCarryTheirKindValuesAndNames)
{
	GameModel &m = Build();
	Simulation *sim = m.GetSimulation();

	Tool *dust = m.GetToolFromIdentifier("DEFAULT_PT_DUST");
	ASSERT_NE(dust, nullptr);
	EXPECT_EQ(dust->toolID, PT_DUST);
	// Compared with the simulation's own element table rather than with literals, so that renaming
	// an element does not break the test.
	EXPECT_EQ(dust->GetName(), sim->elements[PT_DUST].Name);
	EXPECT_EQ(dust->GetDescription(), sim->elements[PT_DUST].Description);
	// The colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. A value
	// of 0xFFE0A0 would unpack to 255, 224 and 160.
	unsigned colour = sim->elements[PT_DUST].Colour;
	EXPECT_EQ(dust->colRed, (int)(colour >> 16 & 0xFF));
	EXPECT_EQ(dust->colGreen, (int)(colour >> 8 & 0xFF));
	EXPECT_EQ(dust->colBlue, (int)(colour & 0xFF));
	// This cast accepts subclasses as well, so it does not rule out a special kind. The table
	// below does that.
	EXPECT_NE(dynamic_cast<ElementTool *>(dust), nullptr);

	// The flags say which of the three special classes a tool must be. All three casts are tested
	// for each row, so a tool of a wrong second kind fails too; SAND, with no flag set, is the
	// ordinary case.
	struct Kind
	{
		const char *identifier;
		bool plop, lightning, tesla;
	};
	for (Kind kind : {Kind{"DEFAULT_PT_STKM", true, false, false}, Kind{"DEFAULT_PT_STKM2", true, false, false},
		     Kind{"DEFAULT_PT_FIGH", true, false, false}, Kind{"DEFAULT_PT_LIGH", false, true, false},
		     Kind{"DEFAULT_PT_TESC", false, false, true}, Kind{"DEFAULT_PT_SAND", false, false, false}})
	{
		SCOPED_TRACE(kind.identifier);
		Tool *tool = m.GetToolFromIdentifier(kind.identifier);
		ASSERT_NE(tool, nullptr);
		EXPECT_EQ(dynamic_cast<PlopTool *>(tool) != nullptr, kind.plop);
		EXPECT_EQ(dynamic_cast<Element_LIGH_Tool *>(tool) != nullptr, kind.lightning);
		EXPECT_EQ(dynamic_cast<Element_TESC_Tool *>(tool) != nullptr, kind.tesla);
	}

	// Names shown that differ from the identifier's word.
	struct Shown
	{
		const char *identifier, *name;
	};
	// Lookup goes by identifier and never by the shown name, which may be quite different or even
	// empty, as for NONE.
	for (Shown shown : {Shown{"DEFAULT_PT_WIRE", "WWLD"}, Shown{"DEFAULT_PT_PLEX", "C-4"},
		     Shown{"DEFAULT_PT_BANG", "TNT"}, Shown{"DEFAULT_PT_NONE", ""}, Shown{"DEFAULT_PT_NBHL", "BHOL"},
		     Shown{"DEFAULT_PT_116", "EQVE"}, Shown{"DEFAULT_PT_LIFE_GOL", "GOL"}})
		EXPECT_EQ(m.GetToolFromIdentifier(shown.identifier)->GetName(), shown.name) << shown.identifier;

	std::vector<Tool *> walls = m.GetMenuList()[0]->GetToolList();
	// Ties three things together: the position in the menu, the toolID and the index into wtypes
	// must be the same number.
	for (size_t i = 0; i < walls.size(); i++)
	{
		EXPECT_EQ(walls[i]->GetName(), "") << i;
		EXPECT_EQ(walls[i]->toolID, (int)i);
		EXPECT_TRUE(walls[i]->blocky);
		EXPECT_NE(dynamic_cast<WallTool *>(walls[i]), nullptr);
		EXPECT_EQ(walls[i]->GetDescription(), sim->wtypes[i].descs);
	}

	std::vector<Tool *> life = m.GetMenuList()[12]->GetToolList();
	// A life tool packs the element id 78 into the low nine bits and its rule number above them.
	// Rule 1 gives 78 + 512 = 590, and 590 & 511 is 78 again; the last rule, 23, gives 11854.
	for (size_t i = 0; i < life.size(); i++)
		EXPECT_EQ(life[i]->toolID, 78 + 512 * (int)i) << i;

	std::vector<Tool *> tools = m.GetMenuList()[13]->GetToolList();
	// Stops at 8 because only the simulation tools have a toolID that indexes sim->tools; the
	// interface tools behind them are checked one by one.
	for (int i = 0; i < 8; i++)
	{
		EXPECT_EQ(tools[i]->toolID, i);
		EXPECT_EQ(tools[i]->GetName(), sim->tools[i]->Name);
	}
	Tool *wind = tools[8];
	EXPECT_NE(dynamic_cast<WindTool *>(wind), nullptr);
	EXPECT_EQ(wind->GetName(), "WIND");
	EXPECT_EQ(wind->GetDescription(), "Creates air movement.");
	EXPECT_EQ(wind->colRed, 64);
	EXPECT_EQ(wind->colGreen, 64);
	EXPECT_EQ(wind->colBlue, 64);
	EXPECT_NE(dynamic_cast<PropertyTool *>(tools[9]), nullptr);
	// The sign and sample tools must point to the very model that built them, so tools of one
	// model cannot stand in for those of another.
	EXPECT_EQ(dynamic_cast<SignTool *>(tools[10])->gameModel, &m);
	EXPECT_EQ(dynamic_cast<SampleTool *>(tools[11])->gameModel, &m);

	struct Decoration
	{
		int mode;
		const char *name, *description;
	};
	// Unlike the walls, a decoration tool's toolID is its blend mode and not its position: ADD
	// stands first with mode 2, SET last with mode 0.
	const Decoration decorations[] = {{2, "ADD", "Colour blending: Add."}, {3, "SUB", "Colour blending: Subtract."},
		{4, "MUL", "Colour blending: Multiply."}, {5, "DIV", "Colour blending: Divide."},
		{6, "SMDG", "Smudge tool, blends surrounding deco together."}, {1, "CLR", "Erase any set decoration."},
		{0, "SET", "Draw decoration (No blending)."}};
	std::vector<Tool *> deco = m.GetMenuList()[15]->GetToolList();
	// The table above has seven rows, and the loop would run past its end if the menu held more.
	ASSERT_EQ(deco.size(), 7u);
	for (size_t i = 0; i < deco.size(); i++)
	{
		SCOPED_TRACE(decorations[i].name);
		EXPECT_EQ(deco[i]->toolID, decorations[i].mode);
		EXPECT_EQ(deco[i]->GetName(), decorations[i].name);
		EXPECT_EQ(deco[i]->GetDescription(), decorations[i].description);
		DecorationTool *tool = dynamic_cast<DecorationTool *>(deco[i]);
		ASSERT_NE(tool, nullptr);
		// The tools draw through the model's own renderer, so the pointers must be identical.
		EXPECT_EQ(tool->renderer, m.GetRenderer());
	}
}

// The slots come in two sets, one for the decoration menu and one for the regular menus, and both
// must have their defaults before any tool is chosen.
TEST_F(GameModelTest, StartsOnTheZovuzisWithDefaultSlots)
{
	GameModel &m = Build();
	EXPECT_EQ(m.GetActiveMenu(), 8);
	EXPECT_EQ(m.GetToolList().size(), 17u);
	EXPECT_EQ(m.GetToolList(), m.GetMenuList()[8]->GetToolList());
	const char *regular[] = {"DEFAULT_PT_DUST", "DEFAULT_PT_NONE", "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};
	for (int slot = 0; slot < 4; slot++)
		EXPECT_EQ(m.GetActiveTool(slot)->GetIdentifier(), regular[slot]) << slot;
	// The last tool starts as the one in slot 0 of the regular set.
	EXPECT_EQ(m.GetLastTool(), m.GetToolFromIdentifier("DEFAULT_PT_DUST"));

	// Opening menu 15 brings in the decoration set. Slots 2 and 3 default to the same tools in
	// both sets, so slots 0 and 1 are the ones that show the switch.
	m.SetActiveMenu(15);
	const char *deco[] = {"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR", "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};
	for (int slot = 0; slot < 4; slot++)
		EXPECT_EQ(m.GetActiveTool(slot)->GetIdentifier(), deco[slot]) << slot;
}

TEST_F(GameModelTest, LookupsMatchExactlyAndFailForUnknownNames)
{
	GameModel &m = Build();
	Tool *gol = m.GetToolFromIdentifier("DEFAULT_PT_LIFE_GOL");
	ASSERT_NE(gol, nullptr);
	EXPECT_EQ(gol->toolID, 78);

	// This identifier is the beginning of every life tool's identifier, so a lookup by prefix
	// could return GOL here instead of the unlisted element.
	Tool *lifeElement = m.GetToolFromIdentifier("DEFAULT_PT_LIFE");
	ASSERT_NE(lifeElement, nullptr);
	std::vector<Tool *> unlisted = m.GetUnlistedTools();
	EXPECT_NE(std::find(unlisted.begin(), unlisted.end(), lifeElement), unlisted.end());

	// Wrong case, a missing last letter and an empty name all give null; none falls back to a near
	// match.
	EXPECT_EQ(m.GetToolFromIdentifier("default_pt_dust"), nullptr);
	EXPECT_EQ(m.GetToolFromIdentifier("DEFAULT_PT_DUS"), nullptr);
	EXPECT_EQ(m.GetToolFromIdentifier(""), nullptr);

	// GOL also has toolID 78, but the lookup by element id must return the element's tool.
	EXPECT_EQ(m.GetElementTool(78), lifeElement);
	// 590 is a valid life tool number yet no element id, so the high bits are not stripped off
	// before the lookup. Negative and too large ids give null as well.
	EXPECT_EQ(m.GetElementTool(78 + 512), nullptr);
	EXPECT_EQ(m.GetElementTool(-1), nullptr);
	EXPECT_EQ(m.GetElementTool(600), nullptr);
}

TEST_F(GameModelTest, EachSlotSetKeepsItsToolsWhileTheOtherIsInUse)
{
	GameModel &m = Build();
	Tool *water = m.GetToolFromIdentifier("DEFAULT_PT_WATR");
	// Slot 1 starts as NONE, so water there shows a kept choice and cannot be mistaken for a
	// restored default.
	m.SetActiveTool(1, water);
	m.SetActiveMenu(15);
	Tool *add = m.GetToolFromIdentifier("DEFAULT_DECOR_ADD");
	m.SetActiveTool(0, add);
	observer.calls.clear();

	// Going from the decoration menu to a regular one swaps the slot set, which is why ActiveTools
	// follows ToolList.
	m.SetActiveMenu(8);
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"ToolList", "ActiveTools"}));
	EXPECT_EQ(m.GetActiveTool(0), m.GetToolFromIdentifier("DEFAULT_PT_DUST"));
	EXPECT_EQ(m.GetActiveTool(1), water);

	observer.calls.clear();
	m.SetActiveMenu(5);  // another regular menu: the slots stay
	EXPECT_EQ(observer.calls, std::vector<std::string>{"ToolList"});
	EXPECT_EQ(m.GetToolList(), m.GetMenuList()[5]->GetToolList());

	m.SetActiveMenu(15);
	EXPECT_EQ(m.GetActiveTool(0), add);
}

// A repeated last tool is silent, while writing a slot notifies even if it already holds that
// tool. The single comparison at the end covers both calls in order.
TEST_F(GameModelTest, SettingTheLastToolNotifiesOnlyOnChangeButSlotsAlways)
{
	GameModel &m = Build();
	Tool *dust = m.GetLastTool();
	m.SetLastTool(dust);
	EXPECT_TRUE(observer.calls.empty());
	Tool *sand = m.GetToolFromIdentifier("DEFAULT_PT_SAND");
	m.SetLastTool(sand);
	EXPECT_EQ(m.GetLastTool(), sand);
	m.SetActiveTool(0, m.GetActiveTool(0));
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"LastTool", "ActiveTools"}));
}

TEST_F(GameModelTest, FavouritesMenuListsTheKnownFavouritesInListOrder)
{
	// The unknown name sits between two known ones, so the result shows that it is skipped and
	// does not end the list.
	std::vector<Json::Value> stored = {"DEFAULT_PT_WATR", "DEFAULT_PT_NOSUCH", "DEFAULT_PT_DUST"};
	// Has to be stored before Build, which fills the favourites menu.
	Prefs().SetPref("Favorites", stored);
	GameModel &m = Build();
	std::vector<Tool *> favorites = m.GetMenuList()[14]->GetToolList();
	EXPECT_EQ(Identifiers(favorites), Elements({"WATR", "DUST"}));
	// The tools are those the other menus own.
	EXPECT_EQ(favorites[0], m.GetToolFromIdentifier("DEFAULT_PT_WATR"));
	// The unknown identifier stays a favourite.
	EXPECT_TRUE(Singleton<Favorite>::Ref().IsFavorite("DEFAULT_PT_NOSUCH"));
}

TEST_F(GameModelTest, RebuildingFavouritesRefreshesTheOpenFavouritesMenu)
{
	GameModel &m = Build();
	EXPECT_TRUE(m.GetMenuList()[14]->GetToolList().empty());
	m.SetActiveMenu(14);
	EXPECT_TRUE(m.GetToolList().empty());
	Singleton<Favorite>::Ref().AddFavorite("DEFAULT_PT_SAND");
	// Cleared after the favourite is added, so that what follows is caused by the rebuild alone.
	observer.calls.clear();

	m.BuildFavoritesMenu();
	EXPECT_EQ(Identifiers(m.GetToolList()), Elements({"SAND"}));
	// The slots and the last tool are announced too, although this test changed neither.
	EXPECT_EQ(observer.calls, (std::vector<std::string>{"MenuList", "ToolList", "ActiveTools", "LastTool"}));

	// Rebuilt while another menu is open, the tool strip keeps that menu's tools.
	m.SetActiveMenu(8);
	Singleton<Favorite>::Ref().AddFavorite("DEFAULT_PT_DUST");
	// The second rebuild must refill the menu and not append to it: the result is SAND, DUST and
	// not SAND, SAND, DUST.
	m.BuildFavoritesMenu();
	EXPECT_EQ(m.GetToolList(), m.GetMenuList()[8]->GetToolList());
	EXPECT_EQ(Identifiers(m.GetMenuList()[14]->GetToolList()), Elements({"SAND", "DUST"}));
}
