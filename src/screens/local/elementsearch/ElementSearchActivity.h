// ElementSearchActivity: the window in which the player types part of a tool's name and picks
// the tool from the matching results instead of browsing the menus. The game screen opens it
// with every tool; a pick goes into a selection slot through the game controller, or, with
// ctrl and shift held, into the favourites, or, with ctrl and alt, into the replace-mode slot.
// The window shows itself and deletes itself on the tick after a pick, Return, Escape or Close.
#pragma once

#include <string>
#include <vector>

#include "ui/WindowActivity.h"

class GameController;
class Tool;
class ToolButton;

namespace ui
{
class Textbox;
}

class ElementSearchActivity : public WindowActivity
{
	Tool *firstResult = nullptr;     // the first tool of the current results
	GameController *gameController;  // not owned
	std::vector<Tool *> tools;       // not owned
	ui::Textbox *searchField;        // a component of the window
	std::vector<ToolButton *> toolButtons; // the results shown; components of the window
	std::string toolTip;
	int toolTipPresence = 0; // fade level, 0 to 121
	bool shiftPressed = false, ctrlPressed = false, altPressed = false;
	bool isToolTipFadingIn = false; // a tool tip was reported since the last tick
	bool exit = false;              // close on the next tick

	class SearchAction;
	class ToolAction;
	class OKAction;
	class CloseAction;

	// The held-key flag a modifier key sets, or null for other keys.
	bool *modifierFlag(int key);

public:
	ElementSearchActivity(GameController *controller, std::vector<Tool *> tools);

	// Shows the tools whose names match: equal first, then those starting with the query, then
	// those containing it, ignoring case; as many as fit.
	void searchTools(std::string query);
	// A pick of a result into a slot, subject to the modifier keys held.
	void SetActiveTool(int slot, Tool *tool);

	Tool *GetFirstResult() const { return firstResult; }
	int GetToolTipPresence() const { return toolTipPresence; }

	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void ToolTip(ui::Point position, std::string text) override;
	void OnTick(float dt) override;
	void OnDraw() override;
};
