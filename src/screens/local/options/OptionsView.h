// OptionsView: the 300 x 268 simulation options dialog: four check boxes for heat, ambient heat,
// Newtonian gravity and water equalisation, drop-downs for the air, gravity and edge modes, the
// "Show Avatars" box and a button that opens the data folder. It shows the model and changes
// nothing of its own.
#pragma once

#include "ui/Window.h"

class OptionsController;
class OptionsModel;

namespace ui
{
class Checkbox;
class DropDown;
}

class OptionsView : public ui::Window
{
	OptionsController *controller; // not owned
	ui::Checkbox *heatSimulation;
	ui::Checkbox *ambientHeatSimulation;
	ui::Checkbox *newtonianGravity;
	ui::Checkbox *waterEqualisation;
	ui::DropDown *airMode;
	ui::DropDown *gravityMode;
	ui::DropDown *edgeMode;
	ui::Checkbox *showAvatars;

public:
	OptionsView();
	~OptionsView() override = default;

	void AttachController(OptionsController *c) { controller = c; }
	OptionsController *GetController() { return controller; }
	void NotifySettingsChanged(OptionsModel *model);
	void OnDraw() override;
	void OnTryExit(ExitMethod method) override;
};
