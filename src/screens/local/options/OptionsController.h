// OptionsController: the simulation options screen. The game controller makes a new one for each
// opening, with a callback that brings its quick options up to date when the screen closes.
#pragma once

class ControllerCallback;
class GameModel;
class OptionsModel;
class OptionsView;

namespace ui
{
class Window;
}

class OptionsController
{
	[[maybe_unused]] GameModel *gameModel; // not owned; the model the options edit
	OptionsView *optionsView;     // owned
	OptionsModel *optionsModel;   // owned
	ControllerCallback *callback; // owned; may be null
	int depth3d;                  // the engine's 3D depth when the screen opened

public:
	bool HasExited;

	OptionsController(GameModel *gameModel, ControllerCallback *callback);
	virtual ~OptionsController();
	OptionsController(const OptionsController &) = delete;
	OptionsController &operator=(const OptionsController &) = delete;

	void SetHeatSimulation(bool state);
	void SetAmbientHeatSimulation(bool state);
	void SetNewtonianGravity(bool state);
	void SetWaterEqualisation(bool state);
	void SetGravityMode(int mode);
	void SetAirMode(int mode);
	void SetEdgeMode(int mode);
	void SetShowAvatars(bool state);
	void SetFullscreen(bool fullscreen);
	void SetScale(int scale);
	void SetFastQuit(bool fastQuit);
	void Set3dDepth(int depth) { depth3d = depth; }

	ui::Window *GetView();
	OptionsModel *GetModel() { return optionsModel; }
	void Exit();
};
