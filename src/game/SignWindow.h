// The sign window: the dialog of the sign tool. Over an existing sign it edits the text and the
// pointer live, moves the sign with the mouse or deletes it; elsewhere it places a new sign on
// OK. While it is open it draws every sign itself, so edits show at once. It shows itself when
// made and deletes itself when it closes.
#pragma once

#include "ui/Point.h"
#include "ui/Window.h"

class SignTool;
class Simulation;
class sign;

namespace ui
{
class DropDown;
class Textbox;
}

class SignWindow : public ui::Window
{
public:
	ui::DropDown *justification;
	ui::Textbox *textField;
	SignTool *tool;    // not owned
	sign *movingSign;  // the sign following the mouse, or null
	bool signMoving;
	Simulation *sim;   // not owned
	int signID;        // the edited sign's index in the world's list, or -1 for a new sign
	ui::Point signPosition;

	SignWindow(SignTool *tool, Simulation *sim, int signID, ui::Point position);

	// Writes the sign (new or edited) from the box and the pointer chooser; nothing for an
	// empty text. Then the window closes.
	void Okay();
	// Removes the edited sign; the signs after it move down one place. Then the window closes.
	void Delete();
	// The edited sign follows the mouse until the next press.
	void StartMoving();
	// The pointer chooser's value.
	int ChosenJustification();

	void OnTryExit(ExitMethod method) override;
	void OnDraw() override;
	void DoDraw() override;
	void DoMouseMove(int x, int y, int dx, int dy) override;
	void DoMouseDown(int x, int y, unsigned button) override;
	void DoMouseUp(int x, int y, unsigned button) override;
	void DoMouseWheel(int x, int y, int delta) override;
	void DoKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void DoKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
};
