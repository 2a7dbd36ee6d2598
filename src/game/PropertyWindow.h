// The property window: the dialog in which the player chooses the particle field the property
// tool writes and types its value. It opens each time the tool is put into a selection slot,
// shows itself, and deletes itself when it closes; the last field and text are kept in the
// preferences "Prop.Type" and "Prop.Value".
#pragma once

#include <vector>

#include "simulation/StructProperty.h"
#include "ui/Window.h"

class PropertyTool;
class Simulation;

namespace ui
{
class DropDown;
class Textbox;
}

class PropertyWindow : public ui::Window
{
public:
	ui::DropDown *property;
	ui::Textbox *textField;
	PropertyTool *tool;  // not owned
	Simulation *sim;     // not owned; element names and enabled elements are looked up in it
	std::vector<StructProperty> properties;

	PropertyWindow(PropertyTool *tool, Simulation *sim);
	// Reads the text for the chosen field and sets the tool; a refusal shows an error dialog
	// and changes nothing.
	void SetProperty();

	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnTryExit(ExitMethod method) override;
	void OnDraw() override;
};
