// ui::ContextMenu: the item list, its placement near the frame edges and the choice of an item.
#include "ui/ContextMenu.h"

#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "ui/Engine.h"

#include <algorithm>

namespace ui
{

namespace
{
// Keeps a list of items and turns it into a pop-up window of buttons on demand. Adding, removing
// or renaming an item touches only the list; Show throws away the buttons of the previous showing,
// builds new ones, picks a position and activates the window. A button's action carries its item's
// id to ActionCallbackItem, which closes the menu before it tells the source. Closing deletes
// nothing here, so the same menu can be shown again.
constexpr int MenuWidth = 100;
constexpr int ItemHeight = 16;
constexpr int ItemPitch = 15; // neighbouring items share one border line
}

class ContextMenu::ItemSelectedAction : public ButtonAction
{
	ContextMenu *menu;
	int item;

public:
	ItemSelectedAction(ContextMenu *menu, int item) : menu(menu), item(item) {}
	void ActionCallback(Button *sender) override { menu->ActionCallbackItem(sender, item); }
};

ContextMenu::ContextMenu(Component *source) : Window(Point(0, 0), Point(0, 0)), source(source)
{
	appearance = source->Appearance;
	appearance.SetTexture(nullptr);
}

void ContextMenu::ActionCallbackItem(Button *, int item)
{
	// Closing comes first, so a source that opens a window in its handler does not stack it over
	// this menu.
	CloseActiveWindow();
	Halt();
	source->OnContextMenuAction(item);
}

void ContextMenu::AddItem(ContextMenuItem item)
{
	items.push_back(item);
}

void ContextMenu::RemoveItem(int id)
{
	// Only the first item with the id goes; AddItem accepts duplicates.
	auto found = std::find_if(items.begin(), items.end(), [id](const ContextMenuItem &item) { return item.ID == id; });
	if (found != items.end())
		items.erase(found);
}

void ContextMenu::SetItem(int id, std::string text)
{
	auto found = std::find_if(items.begin(), items.end(), [id](const ContextMenuItem &item) { return item.ID == id; });
	if (found != items.end())
		found->Text = text;
}

void ContextMenu::Show(Point position)
{
	for (Button *button : buttons)
	{
		// Taken out of the component list before the delete, so the list never holds a dangling
		// pointer.
		RemoveComponent(button);
		delete button;
	}
	buttons.clear();
	appearance = source->Appearance;
	appearance.SetTexture(nullptr);

	Engine &engine = Singleton<Engine>::Ref();
	int count = (int)items.size();
	int height = ItemHeight * count - 1;
	Size = Point(MenuWidth, height);
	// Kept on the frame: flipped left of the pointer near the right edge, lifted near the bottom.
	Position.X = position.X > engine.GetWidth() - MenuWidth ? position.X - MenuWidth : position.X;
	Position.Y = position.Y;
	// Three items make a menu 47 high: with the pointer at 380 in a frame 400 high it moves up to
	// 333. The smaller of height and pointer position is subtracted, so the top never rises above
	// 0.
	if (height + position.Y > engine.GetHeight())
		Position.Y = position.Y - std::min(height, position.Y);

	for (int i = 0; i < count; i++)
	{
		Button *button = new Button(Point(1, 1 + ItemPitch * i), Point(MenuWidth - 2, ItemHeight), items[i].Text, "");
		button->Appearance = appearance;
		button->Enabled = items[i].Enabled;
		button->SetActionCallback(new ItemSelectedAction(this, items[i].ID));
		button->Refresh();
		buttons.push_back(button);
		AddComponent(button);
	}
	MakeActiveWindow();
}

void ContextMenu::OnDraw()
{
	Graphics *g = GetGraphics();
	g->fillrect(Position.X, Position.Y, Size.X, Size.Y, 100, 100, 100, 255);
	const Colour &edge = appearance.BackgroundInactive;
	g->drawrect(Position.X, Position.Y, Size.X, Size.Y, edge.Red, edge.Green, edge.Blue, edge.Alpha);
}

// Position is compared directly, so the pointer is in frame coordinates. The border line counts as
// outside: with the menu at x 50, a press at 50 closes it and one at 51 does not.
void ContextMenu::OnMouseDown(int x, int y, unsigned)
{
	// Only a press strictly inside keeps the menu open.
	if (!(x > Position.X && y > Position.Y && x < Position.X + MenuWidth && y < Position.Y + Size.Y))
		CloseActiveWindow();
}

}
