// ui::ContextMenu: the right-click menu a component owns (labels and text boxes: "Copy",
// "Cut", "Paste"; save tiles their own items). Shown at the pointer as a window of item
// buttons on top of everything; the chosen item's id goes to the source component's
// OnContextMenuAction. The source keeps the menu and shows it again any number of times.
#pragma once
#include "ui/Appearance.h"
#include "ui/Button.h"
#include "ui/Window.h"

#include <string>
#include <vector>

namespace ui
{

struct ContextMenuItem
{
	int ID;
	std::string Text;
	bool Enabled;

	ContextMenuItem(int id, std::string text, bool enabled) : ID(id), Text(text), Enabled(enabled) {}
	ContextMenuItem(std::string text, int id, bool enabled) : ID(id), Text(text), Enabled(enabled) {}
};

class ContextMenu : public Window, public ButtonAction
{
	std::vector<Button *> buttons; // owned through the component list
	std::vector<ContextMenuItem> items;
	Component *source; // not owned; it owns the menu
	ui::Appearance appearance;

	class ItemSelectedAction;

public:
	explicit ContextMenu(Component *source);

	// Runs when an item's button is released: the menu closes, the rest of the release is
	// not delivered, and the source learns the id.
	virtual void ActionCallbackItem(Button *sender, int item);
	// Item changes take effect at the next Show.
	virtual void AddItem(ContextMenuItem item);
	virtual void RemoveItem(int id);
	virtual void SetItem(int id, std::string text);
	// Builds the item buttons and shows the menu at a frame position, kept on the frame.
	virtual void Show(Point position);

	const std::vector<ContextMenuItem> &GetItems() const { return items; }

	void OnDraw() override;
	void OnMouseDown(int x, int y, unsigned button) override;
};

}
