// The game controller: construction and tear-down, the per-tick step of the world, the client's
// notifications and the simple operations behind the view's keys and buttons.
#include "game/GameController.h"

#include <algorithm>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "game/CommandInterface.h"
#include "game/DebugInfo.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "game/Menu.h"
#include "game/Notification.h"
#include "game/QuickOption.h"
#include "game/Tool.h"
#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/elements/STKM.h"

namespace
{
// Wires the model, view, command hook, sub-screens and overlays together, then turns the view's
// requests into calls on the model and simulation. Update steps the world, and Tick then draws the
// overlays and runs the hooks' per-tick work. Most operations read a setting from the model and
// write back its opposite or its next value. Those that replace or clear the world take an undo
// snapshot first. Construction and destruction share one tear-down, so each owned pointer must be
// either null or valid at all times.
constexpr int DecorationMenuIndex = 15;
constexpr int WallsMenuIndex = 0;
// This is a position in the walls menu's tool list, so it must follow any change to that list's
// order.
constexpr int GravityWallEntry = 14; // the gravity wall's place in the walls menu
}

// The pointers start as null so that Release can run on a half-built object.
GameController::GameController() :
	foundSignID(-1), gameView(nullptr), gameModel(nullptr), commandInterface(nullptr), screens(nullptr), debugFlags(0)
{
	// A part that fails to build (the screens layer, say) must not leave the others behind.
	try
	{
		Build();
	}
	catch (...)
	{
		// C++ does not run the destructor of an object whose constructor throws, so the parts
		// built so far have to be freed here.
		Release();
		throw;
	}
}

void GameController::Build()
{
	// The view and model come first because the interpreter and the overlays are given pointers to
	// them.
	gameView = new GameView();
	gameModel = new GameModel();
	gameModel->BuildQuickOptionMenu(this);
	// The view gets its controller before it starts observing the model, so a notification never
	// finds it without one.
	gameView->AttachController(this);
	gameModel->AddObserver(gameView);
	gameView->SetDebugHUD(Client::Ref().GetPrefBool("Renderer.DebugMode", false));

	// The screens layer brings the console's interpreter; without it the base hook lets every
	// event through.
	screens = MakeScreens(this);
	// Both the screens and the interpreter they make may be null. The fallback below covers either
	// case, so later code can call commandInterface without a check.
	if (screens)
		commandInterface = screens->MakeInterpreter(this, gameModel);
	if (!commandInterface)
		commandInterface = new CommandInterface(this, gameModel);
	// The model's slots are already set up by now, so the hook is told of all four tools directly
	// instead of waiting for a change.
	for (int slot = 0; slot < 4; slot++)
		commandInterface->OnActiveToolChanged(slot, gameModel->GetActiveTool(slot));

	// Registration waits until the model exists, because the client callbacks use gameModel
	// without testing it.
	Client::Ref().AddListener(this);

	Simulation *sim = gameModel->GetSimulation();
	// Each id is a single bit, so overlays can be combined: flags of 0x5 show the particle array
	// and the line measurements.
	debugInfo.push_back(new DebugParts(0x1, sim));
	debugInfo.push_back(new ElementPopulationDebug(0x2, sim));
	debugInfo.push_back(new DebugLines(0x4, gameView, this));
	debugInfo.push_back(new ParticleDebug(0x8, sim, gameModel));
}

GameController::~GameController()
{
	Release();
}

// Serves both the destructor and a failed construction. Objects go before the things they point
// to, and pointers are reset as they are freed.
void GameController::Release()
{
	Client::Ref().RemoveListener(this);
	// The model frees neither its undo snapshots, its quick options nor its notifications.
	if (gameModel)
	{
		// The model's lists hold dangling pointers after these loops, so nothing may walk them
		// before the model itself is deleted.
		for (Snapshot *snapshot : gameModel->GetHistory())
			delete snapshot;
		for (QuickOption *option : gameModel->GetQuickOptions())
			delete option;
		for (Notification *notification : gameModel->GetNotifications())
			delete notification;
	}
	// The sub-screens hold the model and the interpreter.
	delete screens;
	screens = nullptr;
	// The overlays point into the simulation, the model and the view, so they are deleted while
	// those still exist.
	for (DebugInfo *overlay : debugInfo)
		delete overlay;
	debugInfo.clear();
	// The hook goes after the screens that use it and before the model it points to.
	delete commandInterface;
	commandInterface = nullptr;
	delete gameModel;
	gameModel = nullptr;
	if (gameView)
		gameView->CloseActiveWindow();
	delete gameView;
	gameView = nullptr;
}

Simulation *GameController::GetSimulation()
{
	return gameModel->GetSimulation();
}

void GameController::LoadSaveFile(SaveFile *file)
{
	gameModel->SetSaveFile(file);
}

void GameController::Update()
{
	Simulation *sim = gameModel->GetSimulation();
	ui::Point p = gameView->GetMousePosition();
	// A cursor outside the field is pulled to its nearest edge: X = FieldWidth + 20 becomes
	// FieldWidth - 1. The zoom adjustment and the renderer thus start from a point inside the
	// field.
	ui::Point clamped(std::clamp(p.X, 0, FieldWidth - 1), std::clamp(p.Y, 0, FieldHeight - 1));
	ui::Point inField = gameModel->AdjustZoomCoords(clamped);
	gameModel->GetRenderer()->mousePos = inField;
	// Beyond the right or bottom edge the raw position is sampled, so the readout does not report
	// the particle at the edge. Negative positions use the clamped point instead.
	if (p.X > FieldWidth - 1 || p.Y > FieldHeight - 1)
		gameView->SetSample(sim->GetSample(p.X, p.Y));
	else
		gameView->SetSample(sim->GetSample(inField.X, inField.Y));

	// The sample is taken before this step, so it describes the world as it stood at the start of
	// the tick.
	sim->Frame();

	// Figures that are not on the field carry the right-button element when they appear.
	if (!sim->player.spawned || !sim->player2.spawned)
	{
		// Element 1 is the fallback when the right-button slot is empty or does not hold an
		// enabled element.
		int element = 1;
		if (Tool *tool = gameModel->GetActiveTool(1))
		{
			int id = tool->toolID;
			// The identifier has to be tested as well as the number, because other tools use
			// toolID for other things. A decoration tool in add mode has toolID 2, which could
			// pass the range test on its own.
			if (tool->GetIdentifier().find("DEFAULT_PT_") != std::string::npos && id > 0 && id < ElementSlots &&
				sim->elements[id].Enabled)
				element = id;
		}
		if (!sim->player.spawned)
			Element_STKM::STKM_set_element(sim, &sim->player, element);
		if (!sim->player2.spawned)
			Element_STKM::STKM_set_element(sim, &sim->player2, element);
	}
}

void GameController::Tick()
{
	// An overlay draws when its bit is set in debugFlags; with flags of 0 none does.
	for (DebugInfo *overlay : debugInfo)
		if (overlay->ID & debugFlags)
			overlay->Draw();
	commandInterface->OnTick();
	if (screens)
		screens->Tick();
}

void GameController::NotifyAuthUserChanged(Client *sender)
{
	gameModel->SetUser(sender->GetAuthUser());
}

void GameController::NotifyNewNotification(Client *, std::pair<std::string, std::string> notification)
{
	// The text comes from the save server; it is shown as every server text is.
	gameModel->AddNotification(new LinkNotification(serverrecord::ShownText(notification.first), notification.second));
}

void GameController::RemoveNotification(Notification *notification)
{
	gameModel->RemoveNotification(notification);
}

void GameController::SetPaused(bool paused)
{
	gameModel->SetPaused(paused);
}

void GameController::SetPaused()
{
	gameModel->SetPaused(!gameModel->GetPaused());
}

void GameController::FrameStep()
{
	// One frame is requested and the world is then paused, so calling this while it runs also
	// stops it.
	gameModel->FrameStep(1);
	gameModel->SetPaused(true);
}

void GameController::SetDecoration(bool on)
{
	gameModel->SetDecoration(on);
}

void GameController::SetDecoration()
{
	gameModel->SetDecoration(!gameModel->GetDecoration());
}

void GameController::ShowGravityGrid()
{
	gameModel->ShowGravityGrid(!gameModel->GetGravityGrid());
	gameModel->UpdateQuickOptions();
}

void GameController::ToggleAHeat()
{
	gameModel->SetAHeatEnable(!gameModel->GetAHeatEnable());
}

bool GameController::GetAHeatEnable()
{
	return gameModel->GetAHeatEnable();
}

void GameController::ToggleNewtonianGravity()
{
	gameModel->SetNewtonianGravity(!gameModel->GetNewtonianGrvity());
}

void GameController::InvertAirSim()
{
	gameModel->GetSimulation()->air->Invert();
}

void GameController::ChangeBrush()
{
	gameModel->SetBrushID(gameModel->GetBrushID() + 1);
}

void GameController::SetActiveColourPreset(int preset)
{
	gameModel->SetActiveColourPreset(preset);
}

void GameController::SetColour(ui::Colour colour)
{
	// The colour goes to both the selector and the preset so that the two agree.
	gameModel->SetColourSelectorColour(colour);
	gameModel->SetPresetColour(colour);
}

void GameController::SetActiveMenu(int menu)
{
	gameModel->SetActiveMenu(menu);
	// The colour selector shows only while the decoration menu is open; switching to another menu
	// hides it.
	gameModel->SetColourSelectorVisibility(menu == DecorationMenuIndex);
}

void GameController::RebuildFavoritesMenu()
{
	gameModel->BuildFavoritesMenu();
}

Tool *GameController::GetActiveTool(int slot)
{
	return gameModel->GetActiveTool(slot);
}

void GameController::SetActiveTool(int slot, Tool *tool)
{
	// In the decoration menu the middle button selects into the left slot.
	if (gameModel->GetActiveMenu() == DecorationMenuIndex && slot == 2)
		slot = 0;
	gameModel->SetActiveTool(slot, tool);
	Renderer *renderer = gameModel->GetRenderer();
	// The flag is cleared first and set again below if a slot still holds the gravity wall.
	// Replacing that tool in one slot therefore does not switch the zones off while another slot
	// has it.
	renderer->gravityZonesEnabled = false;
	// Slot 3 holds the element for replace mode. A null tool stores 0.
	if (slot == 3)
		gameModel->GetSimulation()->replaceModeSelected = tool ? tool->toolID : 0;
	gameModel->SetLastTool(tool);
	auto menus = gameModel->GetMenuList();
	Tool *gravityWall = nullptr;
	// Both sizes are checked before indexing, so a short or empty menu just leaves gravityWall
	// null and the zones off.
	if ((int)menus.size() > WallsMenuIndex)
	{
		auto walls = menus[WallsMenuIndex]->GetToolList();
		if ((int)walls.size() > GravityWallEntry)
			gravityWall = walls[GravityWallEntry];
	}
	// This runs after the model has stored the new tool, so the new choice counts. Slot 3 is left
	// out.
	for (int i = 0; i < 3; i++)
		if (gravityWall && gameModel->GetActiveTool(i) == gravityWall)
			renderer->gravityZonesEnabled = true;
	// The cast relies on this identifier belonging to a PropertyTool; giving it to another class
	// would break it.
	if (tool && tool->GetIdentifier() == "DEFAULT_UI_PROPERTY")
		static_cast<PropertyTool *>(tool)->OpenWindow(gameModel->GetSimulation());
}

void GameController::SetActiveTool(int slot, std::string identifier)
{
	// An identifier that matches no tool leaves the selection as it was.
	if (Tool *tool = gameModel->GetToolFromIdentifier(identifier))
		SetActiveTool(slot, tool);
}

void GameController::ActiveToolChanged(int slot, Tool *tool)
{
	commandInterface->OnActiveToolChanged(slot, tool);
}

void GameController::SetLastTool(Tool *tool)
{
	gameModel->SetLastTool(tool);
}

int GameController::GetReplaceModeFlags()
{
	return gameModel->GetSimulation()->replaceModeFlags;
}

void GameController::SetReplaceModeFlags(int flags)
{
	gameModel->GetSimulation()->replaceModeFlags = flags;
}

void GameController::SwitchAir()
{
	static const char *const tips[] = {"Air: On", "Air: Pressure Off", "Air: Velocity Off", "Air: Off", "Air: No Update"};
	Air *air = gameModel->GetSimulation()->air;
	// The mode cycles through 0 to 4: from 4, (4 + 1) % 5 gives 0 and the tip reads "Air: On".
	air->airMode = (air->airMode + 1) % 5;
	// The remainder of a negative number is negative in C++, so the clamp keeps the index inside
	// the table even if the mode was set to an odd value elsewhere.
	gameModel->SetInfoTip(tips[std::clamp(air->airMode, 0, 4)]);
}

void GameController::SwitchGravity()
{
	static const char *const tips[] = {"Gravity: Vertical", "Gravity: Off", "Gravity: Radial"};
	Simulation *sim = gameModel->GetSimulation();
	// Three modes cycle here, so radial (2) wraps round to vertical (0).
	sim->gravityMode = (sim->gravityMode + 1) % 3;
	gameModel->SetInfoTip(tips[std::clamp(sim->gravityMode, 0, 2)]);
}

void GameController::ResetAir()
{
	Simulation *sim = gameModel->GetSimulation();
	sim->air->Clear();
	for (int i = 0; i < ParticleCapacity; i++)
	{
		int type = sim->parts[i].type;
		// These three types have their stored pavg pair zeroed along with the air, so no values
		// from before the reset remain in them.
		if (type == PT_GLAS || type == PT_QRTZ || type == PT_TUNG)
			sim->parts[i].pavg[0] = sim->parts[i].pavg[1] = 0;
	}
}

void GameController::ResetSpark()
{
	Simulation *sim = gameModel->GetSimulation();
	for (int i = 0; i < ParticleCapacity; i++)
	{
		Particle &part = sim->parts[i];
		if (part.type != PT_SPRK)
			continue;
		// A spark's ctype names the element it turns back into. The range test must come before
		// the lookup in elements, and a spark without an enabled element to return to is removed.
		if (part.ctype >= 0 && part.ctype < ElementSlots && sim->elements[part.ctype].Enabled)
		{
			// The type is copied before ctype is cleared; the other order would turn the particle
			// into type 0.
			part.type = part.ctype;
			part.life = 0;
			part.ctype = 0;
		}
		else
			sim->kill_part(i);
	}
	for (auto &channel : sim->wireless)
		channel[0] = channel[1] = 0;
}

void GameController::AdjustGridSize(int direction)
{
	Renderer *renderer = gameModel->GetRenderer();
	// Adding 9 modulo 10 steps back by one without going negative: 0 becomes 9 and 5 becomes 4. A
	// direction of 0 also steps back.
	renderer->gridSize = direction >= 1 ? (renderer->gridSize + 1) % 10 : (renderer->gridSize + 9) % 10;
}

void GameController::LoadRenderPreset(int preset)
{
	Renderer *renderer = gameModel->GetRenderer();
	RenderPreset copy = renderer->renderModePresets[preset];
	gameModel->SetInfoTip(copy.name);
	renderer->SetRenderMode(copy.renderModes);
	renderer->SetDisplayMode(copy.displayModes);
	renderer->SetColourMode(copy.colourMode);
}

void GameController::ClearSim()
{
	// The snapshot has to come first, while there is still a world to record, so that the clear
	// can be undone.
	HistorySnapshot();
	gameModel->SetSave(nullptr);
	gameModel->ClearSimulation();
}

void GameController::ReloadSim()
{
	// A loaded save takes priority over a local file. The snapshot is taken inside each branch, so
	// with nothing to reload no undo step is added.
	if (SaveInfo *save = gameModel->GetSave(); save && save->GetGameSave())
	{
		HistorySnapshot();
		// Handing the model its own current save again is what makes it load the contents afresh.
		gameModel->SetSave(save);
	}
	else if (SaveFile *file = gameModel->GetSaveFile(); file && file->GetGameSave())
	{
		HistorySnapshot();
		gameModel->SetSaveFile(file);
	}
}

std::string GameController::ElementResolve(int type, int ctype)
{
	Simulation *sim = gameModel ? gameModel->GetSimulation() : nullptr;
	if (!sim)
		return "";
	// A ctype outside the table falls through to the element's plain name, so it never indexes
	// golMenu.
	if (type == PT_LIFE && ctype >= 0 && ctype < GOLTypeCount)
		return sim->golMenu[ctype].name;
	if (type >= 0 && type < ElementSlots)
		return sim->elements[type].Name;
	return "";
}

bool GameController::IsValidElement(int id)
{
	Simulation *sim = gameModel ? gameModel->GetSimulation() : nullptr;
	// Id 0 is rejected here, although ElementResolve accepts it and also names disabled elements.
	return sim && id > 0 && id < ElementSlots && sim->elements[id].Enabled;
}

std::string GameController::WallName(int id)
{
	// An id outside the wall table gives an empty name, and the check keeps it from indexing
	// wtypes.
	if (id < 0 || id >= WallTypeCount)
		return "";
	return gameModel->GetSimulation()->wtypes[id].name;
}
