// The simulation options dialog: its layout, its actions and its frame.
#include "screens/local/options/OptionsView.h"

#include "client/SaveDirectory.h"
#include "common/Platform.h"
#include "graphics/Graphics.h"
#include "screens/local/options/OptionsController.h"
#include "screens/local/options/OptionsModel.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/DropDown.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace
{
// The caller still has to add the label to the window.
ui::Label *NoteLabel(ui::Point position, ui::Point size, const char *text)
{
	ui::Label *label = new ui::Label(position, size, text);
	label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	label->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	return label;
}
// A check box or drop-down whose new state goes to one setter of the controller.
class CheckboxSetting : public ui::CheckboxAction
{
	OptionsView *v;
	// A pointer to the controller's setter, so one class can serve several boxes. The controller
	// is looked up when the box is clicked, because the view has none yet while its actions are
	// being made.
	void (OptionsController::*set)(bool);

public:
	CheckboxSetting(OptionsView *v, void (OptionsController::*set)(bool)) : v(v), set(set) {}
	void ActionCallback(ui::Checkbox *sender) override { (v->GetController()->*set)(sender->checked); }
};

// Passes on the number paired with the chosen text; the text itself plays no part.
class DropDownSetting : public ui::DropDownAction
{
	OptionsView *v;
	void (OptionsController::*set)(int);

public:
	DropDownSetting(OptionsView *v, void (OptionsController::*set)(int)) : v(v), set(set) {}
	void OptionChanged(ui::DropDown *, std::pair<std::string, int> option) override
	{
		(v->GetController()->*set)(option.second);
	}
};
} // namespace

// Builds the controls with no state of their own: they show real settings only after the model's
// first NotifySettingsChanged, and their actions need the controller that is attached afterwards.
OptionsView::OptionsView() : ui::Window(ui::Point(-1, -1), ui::Point(300, 268)), controller(nullptr)
{
	// These local classes add nothing to their base but a type name for each setting; the setter
	// given to the inherited constructor decides what a change does.
	class HeatSimulationAction : public CheckboxSetting
	{
		using CheckboxSetting::CheckboxSetting;
	};
	class AmbientHeatSimulationAction : public CheckboxSetting
	{
		using CheckboxSetting::CheckboxSetting;
	};
	class NewtonianGravityAction : public CheckboxSetting
	{
		using CheckboxSetting::CheckboxSetting;
	};
	class WaterEqualisationAction : public CheckboxSetting
	{
		using CheckboxSetting::CheckboxSetting;
	};
	class ShowAvatarsAction : public CheckboxSetting
	{
		using CheckboxSetting::CheckboxSetting;
	};
	class AirModeChanged : public DropDownSetting
	{
		using DropDownSetting::DropDownSetting;
	};
	class GravityModeChanged : public DropDownSetting
	{
		using DropDownSetting::DropDownSetting;
	};
	class EdgeModeChanged : public DropDownSetting
	{
		using DropDownSetting::DropDownSetting;
	};
	class DataFolderAction : public ui::ButtonAction
	{
	public:
		// The folder with the game's stamps, local saves and brushes; nothing happens without a
		// save directory, and a failure to start the opener is not reported.
		void ActionCallback(ui::Button *) override { Platform::OpenFolder(SaveDirPath("Vellisand")); }
	};
	// Being local to a member function, this class may use the view's private controller pointer.
	class CloseAction : public ui::ButtonAction
	{
		OptionsView *v;

	public:
		explicit CloseAction(OptionsView *v) : v(v) {}
		void ActionCallback(ui::Button *) override { v->controller->Exit(); }
	};

	const int W = Size.X, H = Size.Y;
	ui::Label *title = NoteLabel(ui::Point(4, 5), ui::Point(W - 8, 14), "Simulation Options");
	title->SetTextColour(style::Colour::InformationTitle);
	AddComponent(title);

	// Puts a box at y with its note 14 below and indented to 24, and returns the box so that its
	// state can be set later. Rows are 30 apart (23, 53, 83, 113); the last note ends at 113 + 14
	// + 16 = 143, just above the first drop-down at 146.
	auto addCheckbox = [&](int y, const char *text, const char *note, ui::CheckboxAction *action) {
		ui::Checkbox *box = new ui::Checkbox(ui::Point(8, y), ui::Point(W - 6, 16), text, "");
		box->SetActionCallback(action);
		AddComponent(box);
		AddComponent(NoteLabel(ui::Point(24, y + 14), ui::Point(W - 28, 16), note));
		return box;
	};
	heatSimulation = addCheckbox(23, "Heat simulation \bgIntroduced in version 34",
								 "\bgCan cause odd behaviour when disabled", new HeatSimulationAction(this, &OptionsController::SetHeatSimulation));
	ambientHeatSimulation = addCheckbox(53, "Ambient heat simulation \bgIntroduced in version 50",
										"\bgCan cause odd / broken behaviour with many saves",
										new AmbientHeatSimulationAction(this, &OptionsController::SetAmbientHeatSimulation));
	newtonianGravity = addCheckbox(83, "Newtonian gravity \bgIntroduced in version 48",
								   "\bgMay cause poor performance on older computers", new NewtonianGravityAction(this, &OptionsController::SetNewtonianGravity));
	waterEqualisation = addCheckbox(113, "Water equalisation \bgIntroduced in version 61",
									"\bgMay cause poor performance with a lot of water",
									new WaterEqualisationAction(this, &OptionsController::SetWaterEqualisation));

	// Label on the left, list on the right: with W = 300 the label covers 8 to 212, where the list
	// begins, and the list ends at 292. Rows are 20 apart.
	auto addDropDown = [&](int y, const char *text, std::initializer_list<std::pair<std::string, int>> options,
						   ui::DropDownAction *action) {
		ui::DropDown *dropDown = new ui::DropDown(ui::Point(W - 88, y), ui::Point(80, 16));
		for (const auto &option : options)
			dropDown->AddOption(option);
		dropDown->SetActionCallback(action);
		AddComponent(dropDown);
		AddComponent(NoteLabel(ui::Point(8, y), ui::Point(W - 96, 16), text));
		return dropDown;
	};
	// The numbers, not the positions in the list, are what the setter receives and what SetOption
	// is given back, so they must match the simulation's own mode values.
	airMode = addDropDown(146, "Air Simulation Mode",
						  {{"On", 0}, {"Pressure off", 1}, {"Velocity off", 2}, {"Off", 3}, {"No Update", 4}},
						  new AirModeChanged(this, &OptionsController::SetAirMode));
	gravityMode = addDropDown(166, "Gravity Simulation Mode", {{"Vertical", 0}, {"Off", 1}, {"Radial", 2}},
							  new GravityModeChanged(this, &OptionsController::SetGravityMode));
	edgeMode = addDropDown(186, "Edge Mode", {{"Void", 0}, {"Solid", 1}, {"Loop", 2}}, new EdgeModeChanged(this, &OptionsController::SetEdgeMode));

	// The note stands after the box's text; the box is added after it so that it takes the clicks.
	AddComponent(NoteLabel(ui::Point(8 + Graphics::textwidth("Show Avatars") + 20, 210), ui::Point(W - 28, 16),
						   "\bg- Disable if you have a slow connection"));
	showAvatars = new ui::Checkbox(ui::Point(8, 210), ui::Point(W - 6, 16), "Show Avatars", "");
	showAvatars->SetActionCallback(new ShowAvatarsAction(this, &OptionsController::SetShowAvatars));
	AddComponent(showAvatars);

	// With H = 268 this row covers 230 to 246, which leaves 6 free above the OK button at 252.
	ui::Button *dataFolder = new ui::Button(ui::Point(8, H - 38), ui::Point(90, 16), "Open Data Folder");
	dataFolder->SetActionCallback(new DataFolderAction());
	AddComponent(dataFolder);
	AddComponent(NoteLabel(ui::Point(8 + 90 + 3, H - 38), ui::Point(W - 28, 16),
						   "\bg- Open the data and preferences folder"));

	ui::Button *ok = new ui::Button(ui::Point(0, H - 16), ui::Point(W, 16), "OK");
	ok->SetActionCallback(new CloseAction(this));
	AddComponent(ok);
	// One button serves for both accepting and cancelling: each change has already been applied
	// when it was made, so there is nothing left to confirm or take back.
	OkayButton = ok;
	CancelButton = ok;
}

// Called by the model on being observed and after each change. It reads every control's value
// again, so a setting that did not take the requested value shows its actual one. Scale, full
// screen and fast quit have no control here and are not read.
void OptionsView::NotifySettingsChanged(OptionsModel *model)
{
	heatSimulation->checked = model->GetHeatSimulation();
	ambientHeatSimulation->checked = model->GetAmbientHeatSimulation();
	newtonianGravity->checked = model->GetNewtonianGravity();
	waterEqualisation->checked = model->GetWaterEqualisation();
	airMode->SetOption(model->GetAirMode());
	gravityMode->SetOption(model->GetGravityMode());
	edgeMode->SetOption(model->GetEdgeMode());
	showAvatars->checked = model->GetShowAvatars();
}

void OptionsView::OnDraw()
{
	Graphics *g = GetGraphics();
	// Clears from 2 pixels outside the frame, before anything is drawn, so the screen behind does
	// not show through the dialog.
	g->clearrect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
	g->drawrect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
	// Control positions are relative to the window, so the window's own is added to get a screen
	// position. The line lies at 210 - 4 = 206, between the last drop-down, which ends at 202, and
	// the avatar box; it follows the box if that is moved.
	int separator = Position.Y + showAvatars->Position.Y - 4;
	g->draw_line(Position.X + 1, separator, Position.X + Size.X - 1, separator, 255, 255, 255, 180);
}

// Goes through the controller whatever the way of leaving, so that the 3D depth is put back and
// the callback told, just as with the OK button.
void OptionsView::OnTryExit(ExitMethod)
{
	controller->Exit();
}
