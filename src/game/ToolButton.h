// ToolButton: one button of the game screen's tool strip (and of the decoration colour presets).
// It shows the tool's icon or the first characters of its name on the tool's colour, a border in
// the colour of the selection slot the tool sits in, and a star when the tool is a favourite.
// The game view makes them (GameViewTools.cpp); a release sets the slot from the mouse button
// before the button's action runs, so the action reads which slot the player asked for.
#pragma once

#include <string>

#include "ui/Button.h"

class ToolButton : public ui::Button
{
	int selectionState = -1; // -1 none, 0 left slot, 1 right slot, 2 middle slot, 3 replace slot
	std::string toolIdentifier;

public:
	ToolButton(ui::Point position, ui::Point size, std::string label, std::string identifier, std::string toolTip);

	// Also sets the inactive border to the slot's colour.
	void SetSelectionState(int state);
	int GetSelectionState() const { return selectionState; }
	std::string GetIdentifier() const { return toolIdentifier; }

	void TextPosition(std::string text) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseUnclick(int x, int y, unsigned button) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void Draw(const ui::Point &screenPos) override;
};
