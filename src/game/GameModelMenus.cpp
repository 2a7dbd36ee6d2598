// The game model's menus and tool registry: every tool the game screen offers with its
// identifier, filed into the sixteen menus; lookups by identifier and by element id; the four
// tool slots of the two slot sets; the favourites menu. See GameModel.h.
#include "game/GameModel.h"

#include "common/Singleton.h"
#include "game/Favorite.h"
#include "game/GameModelObserver.h"
#include "game/Menu.h"
#include "game/Tool.h"
#include "graphics/Renderer.h"
#include "simulation/SimTool.h"
#include "simulation/Simulation.h"

namespace
{
// Element ids whose tools are of their own kind.
constexpr int StickmanId = 55;
constexpr int LightningId = 87;
constexpr int TeslaCoilId = 88;
constexpr int Stickman2Id = 128;
constexpr int FighterId = 158;
constexpr int LifeId = 78;

// The life tools are the life element with the life type above the element id's nine bits.
constexpr int ToolValueShift = 9;

// A 0xRRGGBB colour's channels, as the tool constructors take them.
int Red(unsigned colour) { return (colour >> 16) & 0xFF; }
int Green(unsigned colour) { return (colour >> 8) & 0xFF; }
int Blue(unsigned colour) { return colour & 0xFF; }

Tool *NewElementTool(int id, const Element &element)
{
	std::string name = element.Name ? element.Name : "";
	std::string description = element.Description ? element.Description : "";
	std::string identifier = element.Identifier ? element.Identifier : "";
	unsigned c = element.Colour;
	switch (id)
	{
	case StickmanId:
	case Stickman2Id:
	case FighterId:
		return new PlopTool(id, name, description, Red(c), Green(c), Blue(c), identifier, element.IconGenerator);
	case LightningId:
		return new Element_LIGH_Tool(id, name, description, Red(c), Green(c), Blue(c), identifier, element.IconGenerator);
	case TeslaCoilId:
		return new Element_TESC_Tool(id, name, description, Red(c), Green(c), Blue(c), identifier, element.IconGenerator);
	default:
		return new ElementTool(id, name, description, Red(c), Green(c), Blue(c), identifier, element.IconGenerator);
	}
}

struct DecorationMode
{
	const char *identifier;
	int mode;
	const char *name;
	const char *description;
};

// In menu order.
const DecorationMode DecorationModes[] = {
	{"DEFAULT_DECOR_ADD", 2, "ADD", "Colour blending: Add."},
	{"DEFAULT_DECOR_SUB", 3, "SUB", "Colour blending: Subtract."},
	{"DEFAULT_DECOR_MUL", 4, "MUL", "Colour blending: Multiply."},
	{"DEFAULT_DECOR_DIV", 5, "DIV", "Colour blending: Divide."},
	{"DEFAULT_DECOR_SMDG", 6, "SMDG", "Smudge tool, blends surrounding deco together."},
	{"DEFAULT_DECOR_CLR", 1, "CLR", "Erase any set decoration."},
	{"DEFAULT_DECOR_SET", 0, "SET", "Draw decoration (No blending)."},
};

// The slot tools a fresh model starts with, slot by slot.
const char *const RegularSlotDefaults[ToolSlotCount] = {
	"DEFAULT_PT_DUST", "DEFAULT_PT_NONE", "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};
const char *const DecorationSlotDefaults[ToolSlotCount] = {
	"DEFAULT_DECOR_SET", "DEFAULT_DECOR_CLR", "DEFAULT_UI_SAMPLE", "DEFAULT_PT_NONE"};

// The menu the game screen opens with: the powders.
constexpr int StartMenu = SC_ZOVUZI;
}

void GameModel::BuildMenus()
{
	menuList.clear();
	toolList.clear();
	elementTools.clear();
	unlistedTools.clear();
	for (int slot = 0; slot < ToolSlotCount; slot++)
	{
		regularToolset[slot] = nullptr;
		decoToolset[slot] = nullptr;
	}
	activeMenu = -1;

	for (const menu_info &section : simulation->menuSections)
		menuList.push_back(new Menu(section.icon[0], section.name, section.visible != 0));

	for (int id = 0; id < ElementSlots; id++)
	{
		const Element &element = simulation->elements[id];
		if (!element.Enabled)
			continue;
		Tool *tool = NewElementTool(id, element);
		if ((unsigned)element.MenuSection < (unsigned)MenuSectionCount && element.MenuVisible)
			menuList[element.MenuSection]->AddTool(tool);
		else
			unlistedTools.push_back(tool);
		elementTools.push_back(tool);
	}

	for (int i = 0; i < GOLTypeCount; i++)
	{
		const gol_info &life = simulation->golMenu[i];
		menuList[SC_LIFE]->AddTool(new ElementTool(LifeId | (i << ToolValueShift), life.name, life.description,
			Red(life.colour), Green(life.colour), Blue(life.colour), std::string("DEFAULT_PT_LIFE_") + life.name));
	}

	for (int i = 0; i < WallTypeCount; i++)
	{
		const wall_info &wall = simulation->wtypes[i];
		menuList[SC_WALL]->AddTool(new WallTool(i, "", wall.descs, Red(wall.colour), Green(wall.colour),
			Blue(wall.colour), wall.identifier, wall.textureGen));
	}

	for (size_t i = 0; i < simulation->tools.size(); i++)
	{
		const SimTool *simTool = simulation->tools[i];
		menuList[SC_TOOL]->AddTool(new Tool((int)i, simTool->Name, simTool->Description, Red(simTool->Colour),
			Green(simTool->Colour), Blue(simTool->Colour), simTool->Identifier));
	}
	menuList[SC_TOOL]->AddTool(new WindTool(0, "WIND", "Creates air movement.", 64, 64, 64, "DEFAULT_UI_WIND"));
	menuList[SC_TOOL]->AddTool(new PropertyTool());
	menuList[SC_TOOL]->AddTool(new SignTool(this));
	menuList[SC_TOOL]->AddTool(new SampleTool(this));

	for (const DecorationMode &mode : DecorationModes)
		menuList[SC_DECO]->AddTool(
			new DecorationTool(renderer, mode.mode, mode.name, mode.description, 0, 0, 0, mode.identifier));

	// The new decoration tools take the current colour.
	SetColourSelectorColour(colourSelectorColour);

	for (int slot = 0; slot < ToolSlotCount; slot++)
	{
		regularToolset[slot] = GetToolFromIdentifier(RegularSlotDefaults[slot]);
		decoToolset[slot] = GetToolFromIdentifier(DecorationSlotDefaults[slot]);
	}
	lastTool = activeTools[0];

	activeMenu = StartMenu;
	toolList = menuList[StartMenu]->GetToolList();

	notifyMenuListChanged();
	notifyToolListChanged();
	notifyActiveToolsChanged();
	notifyLastToolChanged();

	BuildFavoritesMenu();
}

void GameModel::BuildFavoritesMenu()
{
	Menu *favorites = menuList[FavoritesMenu];
	favorites->ClearTools();
	// Favourites that name no tool are left out here but stay in the list.
	for (const std::string &identifier : Singleton<Favorite>::Ref().GetFavoritesList())
		if (Tool *tool = GetToolFromIdentifier(identifier))
			favorites->AddTool(tool);

	if (activeMenu == FavoritesMenu)
		toolList = favorites->GetToolList();

	notifyMenuListChanged();
	notifyToolListChanged();
	notifyActiveToolsChanged();
	notifyLastToolChanged();
}

Tool *GameModel::GetToolFromIdentifier(std::string identifier)
{
	for (Menu *menu : menuList)
		for (Tool *tool : menu->GetToolList())
			if (tool->GetIdentifier() == identifier)
				return tool;
	for (Tool *tool : unlistedTools)
		if (tool->GetIdentifier() == identifier)
			return tool;
	return nullptr;
}

Tool *GameModel::GetElementTool(int id)
{
	for (Tool *tool : elementTools)
		if (tool->toolID == id)
			return tool;
	return nullptr;
}

void GameModel::SetActiveMenu(int menu)
{
	activeMenu = menu;
	toolList = menuList[menu]->GetToolList();
	notifyToolListChanged();

	// Each slot set keeps its tools while the other is in use.
	Tool **wanted = menu == DecorationMenu ? decoToolset : regularToolset;
	if (activeTools != wanted)
	{
		activeTools = wanted;
		notifyActiveToolsChanged();
	}
}

void GameModel::SetActiveTool(int slot, Tool *tool)
{
	activeTools[slot] = tool;
	notifyActiveToolsChanged();
}

void GameModel::SetLastTool(Tool *tool)
{
	if (lastTool != tool)
	{
		lastTool = tool;
		notifyLastToolChanged();
	}
}
