// The game model's state changes and the notifications they send: observers, saves loaded into
// the world, pause, the world and renderer switches with their status texts, the colour
// selector, zoom, clipboard and place save, the log, notifications, tips, the user, voting and
// the quick options. See GameModel.h.
#include "game/GameModel.h"

#include <cstdio>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModelException.h"
#include "game/GameModelObserver.h"
#include "game/Menu.h"
#include "game/Notification.h"
#include "game/QuickOptions.h"
#include "game/Tool.h"
#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

namespace
{
// A mode a save brings, or 0 when it lies outside 0..highest: saves come from outside.
int SaveMode(int mode, int highest)
{
	// An out-of-range mode falls back to 0 and is not clamped: with highest 4, a mode of 4 stays
	// 4, but 5 or -1 gives 0.
	return mode >= 0 && mode <= highest ? mode : 0;
}
// The highest modes ApplySave accepts. When the simulation gains a mode, the matching constant has
// to rise too, or saves that use the new mode load with mode 0.
constexpr int HighestGravityMode = 2;
constexpr int HighestAirMode = 4;
constexpr int HighestEdgeMode = 2;

const char *OnOff(bool on)
{
	return on ? "On" : "Off";
}

// An author record's "id" that stands for no id at all.
bool MissingId(const Json::Value &id)
{
	// Covers an absent "id" as well, because looking up a missing key in a non-const Json object
	// inserts a null member.
	if (id.isNull())
		return true;
	// An id of another type, such as a string, counts as present. The test has to come before
	// asInt64, which cannot convert every type.
	if (!id.isIntegral())
		return false;
	Json::Int64 value = id.asInt64();
	return value == 0 || value == -1;
}

// Makes owned a copy of other (null for none), unless other is owned itself.
template<class Record>
void ReplaceWithCopy(Record *&owned, Record *other)
{
	// When both pointers are the same there is nothing to copy, and deleting owned would free the
	// very record the caller passed in.
	if (other == owned)
		return;
	// The copy is made before the old record is freed, so a copy that throws leaves owned as it
	// was.
	Record *copy = other ? new Record(*other) : nullptr;
	delete owned;
	owned = copy;
}
}

// Takes a pointer to a virtual member of GameModelObserver, so each call reaches the observer's
// own override. It fits the notifications whose only argument is the model.
template<class Method>
void GameModel::notifyAll(Method method)
{
	// An observer must not register another one from inside a notification, since growing the
	// vector can invalidate this loop's iterators.
	for (GameModelObserver *observer : observers)
		(observer->*method)(this);
}

void GameModel::notifyRendererChanged() { notifyAll(&GameModelObserver::NotifyRendererChanged); }
void GameModel::notifySimulationChanged() { notifyAll(&GameModelObserver::NotifySimulationChanged); }
void GameModel::notifyPausedChanged() { notifyAll(&GameModelObserver::NotifyPausedChanged); }
void GameModel::notifySaveChanged() { notifyAll(&GameModelObserver::NotifySaveChanged); }
void GameModel::notifyBrushChanged() { notifyAll(&GameModelObserver::NotifyBrushChanged); }
void GameModel::notifyMenuListChanged() { notifyAll(&GameModelObserver::NotifyMenuListChanged); }
void GameModel::notifyToolListChanged() { notifyAll(&GameModelObserver::NotifyToolListChanged); }
void GameModel::notifyActiveToolsChanged() { notifyAll(&GameModelObserver::NotifyActiveToolsChanged); }
void GameModel::notifyUserChanged() { notifyAll(&GameModelObserver::NotifyUserChanged); }
void GameModel::notifyZoomChanged() { notifyAll(&GameModelObserver::NotifyZoomChanged); }
void GameModel::notifyColourSelectorVisibilityChanged() { notifyAll(&GameModelObserver::NotifyColourSelectorVisibilityChanged); }
void GameModel::notifyColourSelectorColourChanged() { notifyAll(&GameModelObserver::NotifyColourSelectorColourChanged); }
void GameModel::notifyColourPresetsChanged() { notifyAll(&GameModelObserver::NotifyColourPresetsChanged); }
void GameModel::notifyColourActivePresetChanged() { notifyAll(&GameModelObserver::NotifyColourActivePresetChanged); }
void GameModel::notifyQuickOptionsChanged() { notifyAll(&GameModelObserver::NotifyQuickOptionsChanged); }
void GameModel::notifyLastToolChanged() { notifyAll(&GameModelObserver::NotifyLastToolChanged); }
void GameModel::notifyToolTipChanged() { notifyAll(&GameModelObserver::NotifyToolTipChanged); }
void GameModel::notifyInfoTipChanged() { notifyAll(&GameModelObserver::NotifyInfoTipChanged); }
void GameModel::notifyNotificationsChanged() { notifyAll(&GameModelObserver::NotifyNotificationsChanged); }
void GameModel::notifyPlaceSaveChanged() { notifyAll(&GameModelObserver::NotifyPlaceSaveChanged); }

// Needs its own loop because this notification also carries the logged line, which notifyAll
// cannot pass.
void GameModel::notifyLogChanged(std::string entry)
{
	for (GameModelObserver *observer : observers)
		observer->NotifyLogChanged(this, entry);
}

void GameModel::AddObserver(GameModelObserver *observer)
{
	// The calls below go straight to the new observer instead of through the notify methods, so
	// observers registered earlier are not told again.
	observers.push_back(observer);
	observer->NotifySimulationChanged(this);
	observer->NotifyRendererChanged(this);
	observer->NotifyPausedChanged(this);
	observer->NotifySaveChanged(this);
	observer->NotifyBrushChanged(this);
	observer->NotifyMenuListChanged(this);
	observer->NotifyToolListChanged(this);
	observer->NotifyUserChanged(this);
	observer->NotifyZoomChanged(this);
	observer->NotifyColourSelectorVisibilityChanged(this);
	observer->NotifyColourSelectorColourChanged(this);
	observer->NotifyColourPresetsChanged(this);
	observer->NotifyColourActivePresetChanged(this);
	observer->NotifyQuickOptionsChanged(this);
	observer->NotifyLastToolChanged(this);
	UpdateQuickOptions();
}

// Saves and the world.

void GameModel::ApplySave(GameSave *gameSave, bool restartGravity)
{
	// Loading never unpauses.
	SetPaused(gameSave->paused || simulation->paused);
	simulation->gravityMode = SaveMode(gameSave->gravityMode, HighestGravityMode);
	simulation->air->airMode = SaveMode(gameSave->airMode, HighestAirMode);
	// Written to the simulation only. The model's edgeMode keeps the user's choice, which
	// ClearSimulation puts back later.
	simulation->edgeMode = SaveMode(gameSave->edgeMode, HighestEdgeMode);
	simulation->legacyEnable = gameSave->legacyEnable;
	simulation->waterEqualisation = gameSave->waterEEnabled;
	simulation->aheatEnable = gameSave->aheat_enable;
	// Without restartGravity the worker is touched only when its state differs from what the save
	// wants; with it, start or stop is called in either case. SetSave asks for the restart,
	// LoadSaveFile does not.
	if (gameSave->gravityEnable)
	{
		if (restartGravity || !simulation->grav->enabled)
			simulation->grav->start_grav_async();
	}
	else if (restartGravity || simulation->grav->enabled)
		simulation->grav->stop_grav_async();
	// The order matters: SetPaused above may still finish a stopped pass over the old particles,
	// so the world is emptied only now, and Load comes last because clearing after it would wipe
	// what it placed.
	simulation->clear_sim();
	renderer->ClearAccumulation();
	simulation->Load(gameSave, true);
}

void GameModel::SetSave(SaveInfo *info)
{
	// info may be the model's current save. It is then kept without copying, and its contents are
	// applied to the world again.
	ReplaceWithCopy(save, info);
	delete saveFile;
	saveFile = nullptr;

	if (save && save->GetGameSave())
	{
		GameSave *gameSave = save->GetGameSave();
		ApplySave(gameSave, true);

		// The author history names this save, so that whatever is built from it credits it.
		Json::Value &authors = gameSave->authors;
		// An existing author record is kept and at most gets its id filled in: an id of 0 or -1 is
		// replaced by this save's, an id of 123 stays. An empty value or one that is not an object
		// is rebuilt from the save's details.
		if (authors.isObject() && !authors.empty())
		{
			if (MissingId(authors["id"]))
				authors["id"] = save->GetID();
		}
		else
		{
			authors = Json::Value(Json::objectValue);
			authors["type"] = "save";
			authors["id"] = save->GetID();
			authors["username"] = save->GetSaveUserName();
			authors["title"] = save->GetName();
			authors["description"] = save->GetDescription();
			authors["published"] = save->GetPublished() ? 1 : 0;
			authors["date"] = save->dateUpdated;
		}
		// Comes after both branches so that the client receives the record with the id they filled
		// in. The changes were made through a reference, so the loaded GameSave carries them too.
		Singleton<Client>::Ref().authors = authors;
	}
	// Sent even when info is null or has no contents, since the previous save and save file are
	// gone in that case as well.
	notifySaveChanged();
	// ApplySave sets ambient heat and gravity directly, not through the setters that refresh the
	// options, so the refresh happens here.
	UpdateQuickOptions();
}

void GameModel::SetSaveFile(SaveFile *file)
{
	ReplaceWithCopy(saveFile, file);
	LoadSaveFile();
}

void GameModel::AdoptSaveFile(std::unique_ptr<SaveFile> file)
{
	// Guards against being handed the file the model already holds, which would otherwise be freed
	// and then stored again. A null file just drops the current one.
	if (file.get() != saveFile)
		delete saveFile;
	saveFile = file.release();
	LoadSaveFile();
}

void GameModel::LoadSaveFile()
{
	delete save;
	save = nullptr;

	if (saveFile && saveFile->GetGameSave())
	{
		GameSave *gameSave = saveFile->GetGameSave();
		ApplySave(gameSave, false);
		// The author record is passed on as the file holds it; unlike in SetSave, no id is filled
		// in, as there is no online save to name.
		Singleton<Client>::Ref().authors = gameSave->authors;
	}
	notifySaveChanged();
	UpdateQuickOptions();
}

void GameModel::ClearSimulation()
{
	simulation->air->airMode = 0;
	simulation->gravityMode = 0;
	simulation->legacyEnable = 0;
	simulation->waterEqualisation = 0;
	// Returns to the mode chosen in the options, which a loaded save may have replaced: if the
	// user chose 0 and a save brought 2, clearing goes back to 0.
	simulation->SetEdgeMode(edgeMode);
	simulation->clear_sim();
	renderer->ClearAccumulation();
	Singleton<Client>::Ref().authors.clear();
	notifySaveChanged();
	UpdateQuickOptions();
}

void GameModel::SetVote(int direction)
{
	if (!save)
		return;
	Client &client = Singleton<Client>::Ref();
	// A nonzero result counts as refusal. The throw leaves the save's stored vote unchanged and
	// the observers uninformed.
	if (client.ExecVote(save->GetID(), direction))
		throw GameModelException("Could not vote: " + client.GetLastError());
	save->SetVote(direction);
	notifySaveChanged();
}

// Pausing and switches.

bool GameModel::GetPaused()
{
	return simulation->paused != 0;
}

void GameModel::SetPaused(bool paused)
{
	// The particle-stepping overlay may have stopped a pass part-way; running on finishes it.
	if (!paused && simulation->debugCurrentParticle > 0)
	{
		// With a pass stopped at 500, particles from 500 up to ParticleCapacity are updated, then
		// AfterSim completes the frame. The index returns to 0 so that the next unpause does not
		// run this again, and the message is logged only once that is done.
		int from = simulation->debugCurrentParticle;
		std::string message = "Updated particles from #" + std::to_string(from) + " to end due to unpause";
		simulation->UpdateParticles(from, ParticleCapacity);
		simulation->AfterSim();
		simulation->debugCurrentParticle = 0;
		Log(message, false);
	}
	simulation->paused = paused;
	notifyPausedChanged();
}

void GameModel::FrameStep(int frames)
{
	// Requests add up: two calls with 1 before the simulation uses them ask for two frames.
	simulation->frameStep += frames;
}

bool GameModel::GetDecoration()
{
	return renderer->decorationsEnabled != 0;
}

void GameModel::SetDecoration(bool on)
{
	// Setting the current state again shows no status text. The stored value is turned into a bool
	// first, so that any nonzero value counts as on.
	if ((renderer->decorationsEnabled != 0) == on)
		return;
	renderer->decorationsEnabled = on;
	UpdateQuickOptions();
	SetInfoTip(std::string("Decorations Layer: ") + OnOff(on));
}

bool GameModel::GetAHeatEnable()
{
	return simulation->aheatEnable != 0;
}

void GameModel::SetAHeatEnable(bool on)
{
	simulation->aheatEnable = on;
	UpdateQuickOptions();
	SetInfoTip(std::string("Ambient Heat: ") + OnOff(on));
}

bool GameModel::GetNewtonianGrvity()
{
	return simulation->grav->enabled != 0;
}

void GameModel::SetNewtonianGravity(bool on)
{
	// Start or stop is called without looking at the current state, and the status text names the
	// state asked for, not one read back from the gravity worker.
	if (on)
		simulation->grav->start_grav_async();
	else
		simulation->grav->stop_grav_async();
	SetInfoTip(std::string("Newtonian Gravity: ") + OnOff(on));
	UpdateQuickOptions();
}

bool GameModel::GetGravityGrid()
{
	return renderer->gravityFieldEnabled;
}

void GameModel::ShowGravityGrid(bool on)
{
	renderer->gravityFieldEnabled = on;
	SetInfoTip(std::string("Gravity Grid: ") + OnOff(on));
}

void GameModel::SetEdgeMode(int mode)
{
	edgeMode = mode;
	simulation->SetEdgeMode(mode);
}

// The colour selector.

void GameModel::SetColourSelectorVisibility(bool visible)
{
	if (colourSelectorVisible == visible)
		return;
	colourSelectorVisible = visible;
	notifyColourSelectorVisibilityChanged();
}

void GameModel::SetColourSelectorColour(ui::Colour colour)
{
	// There is no early return for an unchanged colour, because BuildMenus passes the current
	// colour again to give it to newly created decoration tools.
	colourSelectorColour = colour;
	// Index 15 exists only once all sixteen menus are built; before that the colour is just
	// stored. GetToolList yields pointers, so the loop changes the menu's own tools.
	if ((int)menuList.size() > DecorationMenu)
		for (Tool *tool : menuList[DecorationMenu]->GetToolList())
			if (DecorationTool *decoration = dynamic_cast<DecorationTool *>(tool))
			{
				decoration->Red = colour.Red;
				decoration->Green = colour.Green;
				decoration->Blue = colour.Blue;
				decoration->Alpha = colour.Alpha;
			}
	notifyColourSelectorColourChanged();
}

// Zoom.

bool GameModel::GetZoomEnabled() { return renderer->zoomEnabled; }
ui::Point GameModel::GetZoomPosition() { return renderer->zoomScopePosition; }
ui::Point GameModel::GetZoomWindowPosition() { return renderer->zoomWindowPosition; }
int GameModel::GetZoomSize() { return renderer->zoomScopeSize; }
int GameModel::GetZoomFactor() { return renderer->zoomFactor; }

void GameModel::SetZoomEnabled(bool enabled)
{
	renderer->zoomEnabled = enabled;
	notifyZoomChanged();
}

void GameModel::SetZoomPosition(ui::Point position)
{
	renderer->zoomScopePosition = position;
	notifyZoomChanged();
}

void GameModel::SetZoomWindowPosition(ui::Point position)
{
	renderer->zoomWindowPosition = position;
	notifyZoomChanged();
}

void GameModel::SetZoomSize(int size)
{
	renderer->zoomScopeSize = size;
	notifyZoomChanged();
}

void GameModel::SetZoomFactor(int factor)
{
	renderer->zoomFactor = factor;
	notifyZoomChanged();
}

bool GameModel::MouseInZoom(ui::Point p)
{
	if (!renderer->zoomEnabled)
		return false;
	ui::Point window = renderer->zoomWindowPosition;
	// The window's side in pixels: a factor of 8 and a scope size of 32 give 256, so a window at X
	// 100 takes X from 100 to 356.
	int side = renderer->zoomFactor * renderer->zoomScopeSize;
	return p.X >= window.X && p.X <= window.X + side && p.Y >= window.Y && p.Y <= window.Y + side;
}

ui::Point GameModel::AdjustZoomCoords(ui::Point p)
{
	if (!MouseInZoom(p))
		return p;
	ui::Point window = renderer->zoomWindowPosition;
	ui::Point scope = renderer->zoomScopePosition;
	int factor = renderer->zoomFactor;
	// MouseInZoom has ensured that the offsets are not negative, so the division rounds down and
	// each block of factor pixels maps to one field point. With factor 8, window X 100 and scope X
	// 50, an X of 117 gives 17 / 8 = 2, hence 52.
	return ui::Point((p.X - window.X) / factor + scope.X, (p.Y - window.Y) / factor + scope.Y);
}

// Clipboard and place save.

void GameModel::SetPlaceSave(GameSave *newSave)
{
	ReplaceWithCopy(placeSave, newSave);
	notifyPlaceSaveChanged();
}

void GameModel::SetClipboard(GameSave *newSave)
{
	// Passing the clipboard's own save again must not free it. After this call the caller no
	// longer owns newSave; no observer is told.
	if (clipboard != newSave)
		delete clipboard;
	clipboard = newSave;
}

// Log, notifications, tips and the user.

void GameModel::Log(std::string message, bool printToStdout)
{
	consoleLog.push_front(message);
	// One message is added per call, so dropping a single one from the back, the oldest, is enough
	// to hold the limit.
	if (consoleLog.size() > LogLimit)
		consoleLog.pop_back();
	notifyLogChanged(message);
	if (printToStdout)
	{
		fputs(message.c_str(), stdout);
		fputc('\n', stdout);
		// Makes the line appear at once even when standard output is buffered.
		fflush(stdout);
	}
}

void GameModel::AddNotification(Notification *n)
{
	notifications.push_back(n);
	notifyNotificationsChanged();
}

void GameModel::RemoveNotification(Notification *n)
{
	for (auto it = notifications.begin(); it != notifications.end(); ++it)
		if (*it == n)
		{
			// n is dangling from here on, so callers must not use it again. The break is needed
			// because erase invalidates the iterator.
			delete *it;
			notifications.erase(it);
			break;
		}
	notifyNotificationsChanged();
}

void GameModel::SetInfoTip(std::string text)
{
	infoTip = std::move(text);
	notifyInfoTipChanged();
}

void GameModel::SetToolTip(std::string text)
{
	toolTip = std::move(text);
	notifyToolTipChanged();
}

void GameModel::SetUser(User newUser)
{
	// Copied field by field, so a field added to User reaches the model only if it is added here
	// too.
	user.UserID = newUser.UserID;
	user.Username = newUser.Username;
	user.SessionID = newUser.SessionID;
	user.SessionKey = newUser.SessionKey;
	user.UserElevation = newUser.UserElevation;
	notifyUserChanged();
}

// Quick options.

void GameModel::BuildQuickOptionMenu(GameController *controller)
{
	for (QuickOption *option : quickOptions)
		delete option;
	quickOptions = {
		new SandEffectOption(this),
		new DrawGravOption(this),
		new DecorationsOption(this),
		new NGravityOption(this),
		new AHeatOption(this),
		new ConsoleShowOption(this, controller),
	};
	// Observers hear of the new options first and can attach listeners to them; the update that
	// follows then gives those listeners their first values.
	notifyQuickOptionsChanged();
	UpdateQuickOptions();
}

void GameModel::UpdateQuickOptions()
{
	// Does nothing while no options are built, so the setters may call it at any time.
	for (QuickOption *option : quickOptions)
		for (QuickOptionListener *listener : option->GetListeners())
			listener->OnValueChanged(option);
}
