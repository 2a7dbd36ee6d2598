// The render options' model: mode changes on the renderer and their notifications.
#include "screens/local/render/RenderModel.h"

#include "graphics/Renderer.h"
#include "screens/local/render/RenderView.h"

// Applies mode changes to the renderer and then has the views read the result back, so the
// renderer stays the one store of modes. Render and display modes are added and removed, while a
// colour mode replaces the one before. Without a renderer the setters only notify and the getters
// give 0, so a box just checked is cleared again.
RenderModel::RenderModel() : renderer(nullptr)
{
}

void RenderModel::AddObserver(RenderView *view)
{
	// The view is kept as a plain pointer and must outlive the notifications; adding it twice
	// would notify it twice.
	observers.push_back(view);
	view->NotifyRendererChanged(this);
	view->NotifyRenderChanged(this);
	view->NotifyDisplayChanged(this);
	view->NotifyColourChanged(this);
}

void RenderModel::SetRenderer(Renderer *newRenderer)
{
	// Stored before notifying, because the views call the getters from inside their handlers.
	renderer = newRenderer;
	notifyRendererChanged();
	notifyRenderChanged();
	notifyDisplayChanged();
	notifyColourChanged();
}

void RenderModel::SetRenderMode(unsigned mode)
{
	if (renderer)
		renderer->AddRenderMode(mode);
	notifyRenderChanged();
}

void RenderModel::UnsetRenderMode(unsigned mode)
{
	if (renderer)
		renderer->RemoveRenderMode(mode);
	notifyRenderChanged();
}

void RenderModel::SetDisplayMode(unsigned mode)
{
	if (renderer)
		renderer->AddDisplayMode(mode);
	notifyDisplayChanged();
}

void RenderModel::UnsetDisplayMode(unsigned mode)
{
	if (renderer)
		renderer->RemoveDisplayMode(mode);
	notifyDisplayChanged();
}

void RenderModel::SetColourMode(unsigned mode)
{
	if (renderer)
		renderer->SetColourMode(mode);
	notifyColourChanged();
}

unsigned RenderModel::GetRenderMode()
{
	return renderer ? renderer->renderMode : 0;
}

unsigned RenderModel::GetDisplayMode()
{
	return renderer ? renderer->displayMode : 0;
}

unsigned RenderModel::GetColourMode()
{
	return renderer ? renderer->colourMode : 0;
}

void RenderModel::LoadRenderPreset(int preset)
{
	// A preset outside 0 to PresetCount - 1 leaves the renderer as it was, yet the views are still
	// notified.
	if (renderer && preset >= 0 && preset < Renderer::PresetCount)
	{
		RenderPreset chosen = renderer->renderModePresets[preset];
		renderer->SetRenderMode(chosen.renderModes);
		renderer->SetDisplayMode(chosen.displayModes);
		renderer->SetColourMode(chosen.colourMode);
	}
	notifyRenderChanged();
	notifyDisplayChanged();
	notifyColourChanged();
}

void RenderModel::notifyRendererChanged()
{
	for (RenderView *view : observers)
		view->NotifyRendererChanged(this);
}

void RenderModel::notifyRenderChanged()
{
	for (RenderView *view : observers)
		view->NotifyRenderChanged(this);
}

void RenderModel::notifyDisplayChanged()
{
	for (RenderView *view : observers)
		view->NotifyDisplayChanged(this);
}

void RenderModel::notifyColourChanged()
{
	for (RenderView *view : observers)
		view->NotifyColourChanged(this);
}
