// RenderController: the render options screen, opened by the game controller over its
// renderer. It owns the screen's model and view; the game controller deletes it on the tick
// after HasExited is set.
#pragma once

class ControllerCallback;
class Renderer;
class RenderModel;
class RenderView;

class RenderController
{
	RenderView *renderView;       // owned
	RenderModel *renderModel;     // owned
	ControllerCallback *callback; // owned; may be null

public:
	bool HasExited;

	RenderController(Renderer *renderer, ControllerCallback *callback);
	virtual ~RenderController();
	RenderController(const RenderController &) = delete;
	RenderController &operator=(const RenderController &) = delete;

	RenderView *GetView() { return renderView; }
	void SetRenderMode(unsigned mode);
	void UnsetRenderMode(unsigned mode);
	void SetDisplayMode(unsigned mode);
	void UnsetDisplayMode(unsigned mode);
	void SetColourMode(unsigned mode);
	void LoadRenderPreset(int preset);
	void Exit();
};
