// The simulation options' settings: where each is read and written.
#include "screens/local/options/OptionsModel.h"

#include "client/Client.h"
#include "common/Singleton.h"
#include "game/GameModel.h"
#include "screens/local/options/OptionsView.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

namespace
{
ui::Engine &TheEngine()
{
	return Singleton<ui::Engine>::Ref();
}

Client &TheClient()
{
	return Singleton<Client>::Ref();
}
} // namespace

// The game model must already have its simulation, because the pointer is fetched once here and
// used by the getters and setters from then on.
OptionsModel::OptionsModel(GameModel *gameModel) : gameModel(gameModel), simulation(gameModel->GetSimulation())
{
}

// Brings the new view up to date at once, so its controls must exist before it is added. The model
// does not own the view, which has to outlive any later change made through the model.
void OptionsModel::AddObserver(OptionsView *view)
{
	observers.push_back(view);
	view->NotifySettingsChanged(this);
}

bool OptionsModel::GetHeatSimulation() { return !simulation->legacyEnable; }

void OptionsModel::SetHeatSimulation(bool state)
{
	// The simulation keeps the opposite flag: a ticked box (true) stores legacyEnable = false, and
	// the getter turns it round again.
	simulation->legacyEnable = !state;
	notifySettingsChanged();
}

bool OptionsModel::GetAmbientHeatSimulation() { return simulation->aheatEnable; }

void OptionsModel::SetAmbientHeatSimulation(bool state)
{
	simulation->aheatEnable = state;
	notifySettingsChanged();
}

bool OptionsModel::GetNewtonianGravity() { return simulation->grav->enabled; }

void OptionsModel::SetNewtonianGravity(bool state)
{
	// The enabled flag is not written here; it belongs to the gravity object. The views read it
	// back after the call, so the box shows what that object reports and not simply what was asked
	// for.
	if (state)
		simulation->grav->start_grav_async();
	else
		simulation->grav->stop_grav_async();
	notifySettingsChanged();
}

bool OptionsModel::GetWaterEqualisation() { return simulation->waterEqualisation; }

void OptionsModel::SetWaterEqualisation(bool state)
{
	simulation->waterEqualisation = state;
	notifySettingsChanged();
}

int OptionsModel::GetAirMode() { return simulation->air->airMode; }

void OptionsModel::SetAirMode(int mode)
{
	simulation->air->airMode = mode;
	notifySettingsChanged();
}

int OptionsModel::GetGravityMode() { return simulation->gravityMode; }

void OptionsModel::SetGravityMode(int mode)
{
	simulation->gravityMode = mode;
	notifySettingsChanged();
}

int OptionsModel::GetEdgeMode() { return simulation->edgeMode; }

void OptionsModel::SetEdgeMode(int mode)
{
	// The game model also puts the mode's walls on the border of the field.
	gameModel->SetEdgeMode(mode);
	notifySettingsChanged();
}

int OptionsModel::GetScale() { return TheEngine().GetScale(); }

// The engine takes the new scale at once and the preference keeps it. Full screen and fast quit
// follow the same pattern, whereas the setters for the simulation above write no preference.
void OptionsModel::SetScale(int scale)
{
	TheEngine().SetScale(scale);
	TheClient().SetPref("Scale", Json::Value(scale));
	notifySettingsChanged();
}

bool OptionsModel::GetFullscreen() { return TheEngine().GetFullscreen(); }

void OptionsModel::SetFullscreen(bool fullscreen)
{
	TheEngine().SetFullscreen(fullscreen);
	TheClient().SetPref("Fullscreen", Json::Value(fullscreen));
	notifySettingsChanged();
}

bool OptionsModel::GetFastQuit() { return TheEngine().FastQuit; }

void OptionsModel::SetFastQuit(bool fastQuit)
{
	TheEngine().FastQuit = fastQuit;
	TheClient().SetPref("FastQuit", Json::Value(fastQuit));
	notifySettingsChanged();
}

// This setting has no copy in the engine or simulation: the preference itself is the state, and it
// counts as on until one has been stored.
bool OptionsModel::GetShowAvatars() { return TheClient().GetPrefBool("ShowAvatars", true); }

void OptionsModel::SetShowAvatars(bool state)
{
	TheClient().SetPref("ShowAvatars", Json::Value(state));
	notifySettingsChanged();
}

// Hands over the model instead of the changed value, so each view reads again all the settings it
// shows, in the order the views were added.
void OptionsModel::notifySettingsChanged()
{
	for (OptionsView *view : observers)
		view->NotifySettingsChanged(this);
}
