// The render options' controller: builds the screen and forwards its changes to the model.
#include "screens/local/render/RenderController.h"

#include "screens/local/render/RenderModel.h"
#include "screens/local/render/RenderView.h"
#include "ui/ControllerCallback.h"

// Passes each mode or preset request from the view straight to the model, which changes the
// renderer and notifies the view. The view is registered while the model has no renderer, so it
// first shows empty modes and is refreshed by SetRenderer. Exit closes the window and runs the
// callback before it raises HasExited.
RenderController::RenderController(Renderer *renderer, ControllerCallback *callback) :
	renderView(new RenderView()), renderModel(new RenderModel()), callback(callback), HasExited(false)
{
	renderView->AttachController(this);
	renderModel->AddObserver(renderView);
	renderModel->SetRenderer(renderer);
}

RenderController::~RenderController()
{
	renderView->CloseActiveWindow();
	delete callback;
	delete renderModel;
	delete renderView;
}

void RenderController::SetRenderMode(unsigned mode) { renderModel->SetRenderMode(mode); }
void RenderController::UnsetRenderMode(unsigned mode) { renderModel->UnsetRenderMode(mode); }
void RenderController::SetDisplayMode(unsigned mode) { renderModel->SetDisplayMode(mode); }
void RenderController::UnsetDisplayMode(unsigned mode) { renderModel->UnsetDisplayMode(mode); }
void RenderController::SetColourMode(unsigned mode) { renderModel->SetColourMode(mode); }
void RenderController::LoadRenderPreset(int preset) { renderModel->LoadRenderPreset(preset); }

void RenderController::Exit()
{
	renderView->CloseActiveWindow();
	if (callback)
		callback->ControllerExit();
	// Set after the callback returns, so ControllerExit must not delete this controller.
	HasExited = true;
}
