// RenderModel: the render options screen's view of the game's renderer. Every change of the
// render, display or colour modes goes through here and is reported to the views, which then
// show the renderer's state again.
#pragma once

#include <vector>

class Renderer;
class RenderView;

class RenderModel
{
	std::vector<RenderView *> observers; // not owned
	Renderer *renderer;                  // not owned; null until SetRenderer

	void notifyRendererChanged();
	void notifyRenderChanged();
	void notifyDisplayChanged();
	void notifyColourChanged();

public:
	RenderModel();
	virtual ~RenderModel() = default;

	void AddObserver(RenderView *view);
	void SetRenderer(Renderer *renderer);
	Renderer *GetRenderer() { return renderer; }

	void SetRenderMode(unsigned mode);
	void UnsetRenderMode(unsigned mode);
	void SetDisplayMode(unsigned mode);
	void UnsetDisplayMode(unsigned mode);
	void SetColourMode(unsigned mode);
	// The combined words of the renderer's modes; 0 without a renderer.
	unsigned GetRenderMode();
	unsigned GetDisplayMode();
	unsigned GetColourMode();
	void LoadRenderPreset(int preset);
};
