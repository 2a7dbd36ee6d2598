// The game model's construction with every preference it reads, its destruction with every
// preference it writes back, the brush list and the decoration colour presets. See GameModel.h.
#include "game/GameModel.h"

#include <algorithm>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveDirectory.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "common/Singleton.h"
#include "game/BitmapBrush.h"
#include "game/EllipseBrush.h"
#include "game/Favorite.h"
#include "game/Menu.h"
#include "game/Tool.h"
#include "game/TriangleBrush.h"
#include "graphics/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "ui/Engine.h"

namespace
{
// What the renderer draws before any preference says otherwise: effects, basic particles with
// fire and glow, and the pressure-aware velocity display.
const std::vector<unsigned> DefaultRenderModes = {0x0003F380, 0xFF00F270, 0x0400F381};

// Radius of the built-in brushes: 9 x 9 pixels.
constexpr ui::Point DefaultBrushRadius = ui::Point(4, 4);

// A decoration colour channel from the preferences: anything from 255 up is 255, and only the
// low byte of the rest is kept.
unsigned char ColourChannelPref(Client &client, const char *key, int defaultValue)
{
	int value = std::min(client.GetPrefInteger(key, defaultValue), 255);
	return (unsigned char)(value & 0xFF);
}

std::vector<Json::Value> UnsignedArray(const std::vector<unsigned> &values)
{
	std::vector<Json::Value> array;
	for (unsigned value : values)
		array.push_back(Json::Value((Json::UInt)value));
	return array;
}
}

GameModel::GameModel() :
	clipboard(nullptr),
	placeSave(nullptr),
	simulation(nullptr),
	renderer(nullptr),
	activeMenu(-1),
	brushID(0),
	save(nullptr),
	saveFile(nullptr),
	lastTool(nullptr),
	activeTools(regularToolset),
	decoToolset{},
	regularToolset{},
	toolStrength(1.0f),
	redoHistory(nullptr),
	historyPosition(0),
	undoHistoryLimit(0),
	activeColourPreset(0),
	colourSelectorVisible(false),
	colourSelectorColour(255, 0, 0, 255),
	edgeMode(0)
{
	simulation = new Simulation();
	renderer = new Renderer(Singleton<ui::Engine>::Ref().g, simulation);

	renderer->SetRenderMode(DefaultRenderModes);
	renderer->SetDisplayMode({});
	renderer->SetColourMode(0);

	Client &client = Singleton<Client>::Ref();
	renderer->SetColourMode(client.GetPrefUInteger("Renderer.ColourMode", 0));
	std::vector<unsigned> displayModes = client.GetPrefUIntegerArray("Renderer.DisplayModes");
	if (!displayModes.empty())
		renderer->SetDisplayMode(displayModes);
	std::vector<unsigned> renderModes = client.GetPrefUIntegerArray("Renderer.RenderModes");
	if (!renderModes.empty())
		renderer->SetRenderMode(renderModes);
	renderer->gravityFieldEnabled = client.GetPrefBool("Renderer.GravityField", false);
	renderer->decorationsEnabled = client.GetPrefBool("Renderer.Decorations", true);

	edgeMode = client.GetPrefInteger("Simulation.EdgeMode", 0);
	simulation->SetEdgeMode(edgeMode);
	if (client.GetPrefInteger("Simulation.NewtonianGravity", 0))
		simulation->grav->start_grav_async();
	simulation->aheatEnable = client.GetPrefInteger("Simulation.AmbientHeat", 0);
	simulation->sandEffect = client.GetPrefInteger("Simulation.PrettyZovuzi", 0);

	Singleton<Favorite>::Ref().LoadFavoritesFromPrefs();

	User authUser = client.GetAuthUser();
	if (authUser.UserID)
		user = authUser;

	BuildMenus();

	brushList.push_back(new EllipseBrush(DefaultBrushRadius));
	brushList.push_back(new Brush(DefaultBrushRadius));
	brushList.push_back(new TriangleBrush(DefaultBrushRadius));
	LoadCustomBrushes();

	SetColourSelectorColour(ui::Colour(ColourChannelPref(client, "Decoration.Red", 200),
		ColourChannelPref(client, "Decoration.Green", 100), ColourChannelPref(client, "Decoration.Blue", 50),
		ColourChannelPref(client, "Decoration.Alpha", 255)));

	colourPresets = {
		ui::Colour(255, 255, 255, 255),  // white
		ui::Colour(0, 255, 255, 255),    // cyan
		ui::Colour(255, 0, 255, 255),    // magenta
		ui::Colour(255, 255, 0, 255),    // yellow
		ui::Colour(255, 0, 0, 255),      // red
		ui::Colour(0, 255, 0, 255),      // green
		ui::Colour(0, 0, 255, 255),      // blue
		ui::Colour(0, 0, 0, 255),        // black
	};

	// Read as int: a negative limit, taken as unsigned, is as far above the cap as can be.
	undoHistoryLimit = (unsigned)client.GetPrefInteger("Simulation.UndoHistoryLimit", 5);
	if (undoHistoryLimit > MaxUndoHistoryLimit)
		undoHistoryLimit = MaxUndoHistoryLimit;
}

// One bitmap brush per usable ".vlb" file of the brush folder, in the order the folder lists
// them. Without a save directory there is no folder to read.
void GameModel::LoadCustomBrushes()
{
	std::string folder = SaveDirPath("Vellisand/Brushes");
	if (folder.empty())
		return;
	Client &client = Singleton<Client>::Ref();
	for (const std::string &path : client.DirectorySearch(folder, "", ".vlb"))
	{
		std::vector<char> content = client.ReadFile(path);
		if (BitmapBrush *brush = LoadCustomBrush(path, content))
			brushList.push_back(brush);
	}
}

GameModel::~GameModel()
{
	Client &client = Singleton<Client>::Ref();
	client.SetPref("Renderer.ColourMode", Json::Value((Json::UInt)renderer->GetColourMode()));
	client.SetPref("Renderer.DisplayModes", UnsignedArray(renderer->GetDisplayMode()));
	client.SetPref("Renderer.RenderModes", UnsignedArray(renderer->GetRenderMode()));
	client.SetPref("Renderer.GravityField", Json::Value(renderer->gravityFieldEnabled));
	client.SetPref("Renderer.Decorations", Json::Value(renderer->decorationsEnabled != 0));
	client.SetPref("Renderer.DebugMode", Json::Value(renderer->debugMode));
	client.SetPref("Simulation.EdgeMode", Json::Value(edgeMode));
	client.SetPref("Simulation.NewtonianGravity", Json::Value(simulation->grav->enabled));
	client.SetPref("Simulation.AmbientHeat", Json::Value(simulation->aheatEnable));
	client.SetPref("Simulation.PrettyZovuzi", Json::Value(simulation->sandEffect));
	client.SetPref("Decoration.Red", Json::Value((int)colourSelectorColour.Red));
	client.SetPref("Decoration.Green", Json::Value((int)colourSelectorColour.Green));
	client.SetPref("Decoration.Blue", Json::Value((int)colourSelectorColour.Blue));
	client.SetPref("Decoration.Alpha", Json::Value((int)colourSelectorColour.Alpha));
	client.SetPref("Simulation.UndoHistoryLimit", Json::Value((Json::UInt)undoHistoryLimit));

	Singleton<Favorite>::Ref().SaveFavoritesToPrefs();

	for (size_t i = 0; i < menuList.size(); i++)
	{
		// The favourites menu only lists tools that other menus own.
		if ((int)i == FavoritesMenu)
			menuList[i]->ClearTools();
		delete menuList[i];
	}
	for (Tool *tool : unlistedTools)
		delete tool;
	for (Brush *brush : brushList)
		delete brush;
	delete simulation;
	delete renderer;
	delete placeSave;
	delete clipboard;
	delete save;
	delete saveFile;
	delete redoHistory;
}

Brush *GameModel::GetBrush()
{
	return brushList[brushID];
}

void GameModel::SetBrushID(int id)
{
	int count = (int)brushList.size();
	brushID = ((id % count) + count) % count;
	notifyBrushChanged();
}

void GameModel::SetActiveColourPreset(size_t preset)
{
	if (activeColourPreset == preset + 1)
	{
		// Choosing the active preset again returns to plain decoration drawing.
		activeTools[0] = GetToolFromIdentifier("DEFAULT_DECOR_SET");
		notifyActiveToolsChanged();
	}
	else
		activeColourPreset = preset + 1;
	notifyColourActivePresetChanged();
}

void GameModel::SetPresetColour(ui::Colour colour)
{
	if (activeColourPreset > 0 && activeColourPreset <= colourPresets.size())
	{
		colourPresets[activeColourPreset - 1] = colour;
		notifyColourPresetsChanged();
	}
}
