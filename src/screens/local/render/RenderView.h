// RenderView: the render options window. It covers the game screen, shows the field drawn with
// the current modes and, along the bottom, check boxes for each render, display and colour mode
// and buttons for the renderer's presets (also the number keys).
#pragma once

#include <string>
#include <vector>

#include "ui/Window.h"

class Renderer;
class RenderController;
class RenderModel;

namespace ui
{
class Checkbox;
}

class RenderView : public ui::Window
{
	RenderController *c; // not owned
	Renderer *ren;       // not owned
	std::vector<ui::Checkbox *> renderModes;
	std::vector<ui::Checkbox *> displayModes;
	std::vector<ui::Checkbox *> colourModes;
	std::string toolTip;
	int toolTipPresence;
	bool isToolTipFadingIn;
	int line1, line2, line3, line4; // x of the panel's separators

	class ModeAction;
	class RenderModeAction;
	class DisplayModeAction;
	class ColourModeAction;
	class RenderPresetAction;

public:
	RenderView();

	void AttachController(RenderController *controller) { c = controller; }
	void NotifyRendererChanged(RenderModel *model);
	void NotifyRenderChanged(RenderModel *model);
	void NotifyDisplayChanged(RenderModel *model);
	void NotifyColourChanged(RenderModel *model);

	int GetToolTipPresence() const { return toolTipPresence; }

	void OnMouseDown(int x, int y, unsigned button) override;
	void OnTryExit(ExitMethod method) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void ToolTip(ui::Point position, std::string text) override;
	void OnTick(float dt) override;
	void OnDraw() override;
};
