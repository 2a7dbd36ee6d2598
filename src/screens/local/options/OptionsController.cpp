// The simulation options' controller: builds the screen and forwards each change to the model.
#include "screens/local/options/OptionsController.h"

#include "common/Singleton.h"
#include "screens/local/options/OptionsModel.h"
#include "screens/local/options/OptionsView.h"
#include "ui/ControllerCallback.h"
#include "ui/Engine.h"

// Remembers the engine's 3D depth at opening, which Exit writes back unless Set3dDepth has
// replaced it in the meantime.
OptionsController::OptionsController(GameModel *gameModel, ControllerCallback *callback) :
	gameModel(gameModel), optionsView(nullptr), optionsModel(nullptr), callback(callback),
	depth3d(Singleton<ui::Engine>::Ref().depth3d), HasExited(false)
{
	optionsView = new OptionsView();
	optionsModel = new OptionsModel(gameModel);
	// The model fills in the view's controls during this very call, so the view must be fully
	// built by now. It does not need its controller for that, which is attached next, before the
	// user can reach a control.
	optionsModel->AddObserver(optionsView);
	optionsView->AttachController(this);
}

OptionsController::~OptionsController()
{
	// Closed before it is deleted, also when the controller goes without Exit having been called.
	// The model only points to the view, so deleting the model first leaves the view intact.
	optionsView->CloseActiveWindow();
	delete optionsModel;
	delete optionsView;
	delete callback;
}

// Each setter only passes the value on; the model stores it and then has its views read the
// settings again.
void OptionsController::SetHeatSimulation(bool state) { optionsModel->SetHeatSimulation(state); }
void OptionsController::SetAmbientHeatSimulation(bool state) { optionsModel->SetAmbientHeatSimulation(state); }
void OptionsController::SetNewtonianGravity(bool state) { optionsModel->SetNewtonianGravity(state); }
void OptionsController::SetWaterEqualisation(bool state) { optionsModel->SetWaterEqualisation(state); }
void OptionsController::SetGravityMode(int mode) { optionsModel->SetGravityMode(mode); }
void OptionsController::SetAirMode(int mode) { optionsModel->SetAirMode(mode); }
void OptionsController::SetEdgeMode(int mode) { optionsModel->SetEdgeMode(mode); }
void OptionsController::SetShowAvatars(bool state) { optionsModel->SetShowAvatars(state); }
void OptionsController::SetFullscreen(bool fullscreen) { optionsModel->SetFullscreen(fullscreen); }
void OptionsController::SetScale(int scale) { optionsModel->SetScale(scale); }
void OptionsController::SetFastQuit(bool fastQuit) { optionsModel->SetFastQuit(fastQuit); }

ui::Window *OptionsController::GetView()
{
	return optionsView;
}

// Both the OK button and the window's own exit request end up here. The view and model stay alive
// until the destructor, and HasExited is still false while the callback runs.
void OptionsController::Exit()
{
	optionsView->CloseActiveWindow();
	Singleton<ui::Engine>::Ref().depth3d = depth3d;
	if (callback)
		callback->ControllerExit();
	HasExited = true;
}
