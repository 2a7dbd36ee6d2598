// The element search's layout, the matching and layout of its results, the picks with their
// modifier keys, the keys, the tool tip fade and the drawing.
#include "screens/local/elementsearch/ElementSearchActivity.h"

#include <algorithm>
#include <cctype>

#include "common/Singleton.h"
#include "game/Favorite.h"
#include "game/GameController.h"
#include "game/Tool.h"
#include "game/ToolButton.h"
#include "graphics/Graphics.h"
#include "graphics/VideoBuffer.h"
#include "screens/local/ToolTipFade.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/Textbox.h"

namespace
{
constexpr int KeyReturn = 13, KeyEnter = 271, KeyEscape = 27;
constexpr int KeyRightShift = 303, KeyLeftShift = 304, KeyRightCtrl = 305, KeyLeftCtrl = 306;
constexpr int KeyRightAlt = 307, KeyLeftAlt = 308;
constexpr int ButtonWidth = 30, ButtonHeight = 18;
constexpr int IconWidth = 26, IconHeight = 14;
constexpr int ResultSlots = 3; // left, right and middle button

// Folds ASCII case so that queries and tool names compare alike. The lambda takes an unsigned char
// because std::tolower is undefined for negative values, which a plain char above 127 can have.
std::string Lower(std::string text)
{
	std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return (char)std::tolower(c); });
	return text;
}
}

class ElementSearchActivity::SearchAction : public ui::TextboxAction
{
	ElementSearchActivity *a;

public:
	explicit SearchAction(ElementSearchActivity *a) : a(a) {}
	void TextChangedCallback(ui::Textbox *sender) override { a->searchTools(sender->GetText()); }
};

// Binds one result button to its tool. The tool is not owned, and the button only supplies the
// slot: 0, 1 or 2 for left, right or middle. Other states are ignored, so a release that chose no
// slot picks nothing.
class ElementSearchActivity::ToolAction : public ui::ButtonAction
{
	ElementSearchActivity *a;
	Tool *tool;

public:
	ToolAction(ElementSearchActivity *a, Tool *tool) : a(a), tool(tool) {}
	void ActionCallback(ui::Button *sender) override
	{
		// The release has set the state to the slot of the mouse button used.
		int slot = static_cast<ToolButton *>(sender)->GetSelectionState();
		if (slot >= 0 && slot < ResultSlots)
			a->SetActiveTool(slot, tool);
	}
};

// OK picks the first result as a left click on it would, through SetActiveTool, so held modifier
// keys count here. With no results it does nothing and the window stays open.
class ElementSearchActivity::OKAction : public ui::ButtonAction
{
	ElementSearchActivity *a;

public:
	explicit OKAction(ElementSearchActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override
	{
		if (a->firstResult)
			a->SetActiveTool(0, a->firstResult);
	}
};

// Only raises the flag; OnTick does the closing, so the window is not torn down inside its own
// button's callback.
class ElementSearchActivity::CloseAction : public ui::ButtonAction
{
	ElementSearchActivity *a;

public:
	explicit CloseAction(ElementSearchActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->exit = true; }
};

ElementSearchActivity::ElementSearchActivity(GameController *controller, std::vector<Tool *> tools) :
	WindowActivity(ui::Point(-1, -1), ui::Point(236, 302)), gameController(controller), tools(std::move(tools))
{
	auto *title = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 15), "Element Search");
	title->SetTextColour(style::Colour::InformationTitle);
	title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	AddComponent(title);

	searchField = new ui::Textbox(ui::Point(8, 23), ui::Point(Size.X - 16, 17), "", "");
	searchField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	searchField->SetActionCallback(new SearchAction(this));
	AddComponent(searchField);
	FocusComponent(searchField);

	auto *ok = new ui::Button(ui::Point(Size.X / 2, Size.Y - 15), ui::Point(Size.X / 2, 15), "OK");
	ok->SetActionCallback(new OKAction(this));
	AddComponent(ok);
	auto *close = new ui::Button(ui::Point(0, Size.Y - 15), ui::Point(Size.X / 2 + 1, 15), "Close");
	close->SetActionCallback(new CloseAction(this));
	AddComponent(close);

	// Comes last because searchTools lays the results out from the position and size of
	// searchField.
	searchTools("");
}

// Rebuilds the results from nothing on each call: the old buttons go, the tools are sorted into
// three groups by how well they match, and buttons are laid out row by row until the window is
// full.
void ElementSearchActivity::searchTools(std::string query)
{
	// Cleared before matching, so a query without results leaves OK and Return nothing to pick.
	firstResult = nullptr;
	for (ToolButton *button : toolButtons)
	{
		// Out of the window first, so it holds no pointer to a deleted button.
		RemoveComponent(button);
		delete button;
	}
	toolButtons.clear();

	query = Lower(query);
	// Each tool lands in one group at most and keeps its order from the tools list there. For the
	// query "st", the names "dust", "stone" and "st" come out as "st", "stone", "dust".
	std::vector<Tool *> exact, prefix, contains;
	for (Tool *tool : tools)
	{
		std::string name = Lower(tool->GetName());
		// Walls have no names: an empty query lists every tool in order, none as its exact match.
		if (query.empty())
			prefix.push_back(tool);
		else if (name == query)
			exact.push_back(tool);
		else if (name.compare(0, query.size(), query) == 0)
			prefix.push_back(tool);
		else if (name.find(query) != std::string::npos)
			contains.push_back(tool);
	}
	std::vector<Tool *> results = exact;
	results.insert(results.end(), prefix.begin(), prefix.end());
	results.insert(results.end(), contains.begin(), contains.end());

	// With the search box at (8, 23) and 17 high, the first button sits at (10, 50). Rows are 19
	// apart and must end by 279, so 12 rows fit.
	int x0 = searchField->Position.X + 2, y0 = searchField->Position.Y + searchField->Size.Y + 10;
	int c = 0, r = 0;
	for (Tool *tool : results)
	{
		// The next row would reach the OK and Close buttons.
		if (y0 + ButtonHeight + r > Size.Y - 23)
			break;
		if (!firstResult)
			firstResult = tool;
		// The icon belongs to this function and is freed below. A tool without one gets its name
		// as the button's text instead.
		VideoBuffer *icon = tool->GetTexture(IconWidth, IconHeight);
		auto *button = new ToolButton(ui::Point(x0 + c, y0 + r), ui::Point(ButtonWidth, ButtonHeight),
			icon ? "" : tool->GetName(), tool->GetIdentifier(), tool->GetDescription());
		button->Appearance.SetTexture(icon); // keeps its own copy
		delete icon;
		button->Appearance.BackgroundInactive = ui::Colour(tool->colRed, tool->colGreen, tool->colBlue, 255);
		button->SetActionCallback(new ToolAction(this, tool));
		// Marks a tool that is already selected. If it is in several slots, the lowest one is
		// shown, as the loop stops at the first hit.
		for (int slot = 0; slot < ResultSlots; slot++)
			if (gameController->GetActiveTool(slot) == tool)
			{
				button->SetSelectionState(slot);
				break;
			}
		toolButtons.push_back(button);
		AddComponent(button);

		// Tests whether one more button would still fit beside this one. The box is 220 wide: at c
		// = 155 the next would end at 216 and fits, at c = 186 it would end at 247, so a row holds
		// 7.
		if (c + 2 * ButtonWidth + 1 > searchField->Size.X)
		{
			r += ButtonHeight + 1;
			c = 0;
		}
		else
			c += ButtonWidth + 1;
	}
}

// Ctrl with shift adds a favourite and leaves the selected tools alone; ctrl with alt redirects an
// element to slot 3, whichever mouse button was used. With all three keys held neither applies and
// the pick is plain. Each path ends by asking for the window to close.
void ElementSearchActivity::SetActiveTool(int slot, Tool *tool)
{
	if (ctrlPressed)
	{
		if (shiftPressed && !altPressed)
		{
			Singleton<Favorite>::Ref().AddFavorite(tool->GetIdentifier());
			gameController->RebuildFavoritesMenu();
			exit = true;
			return;
		}
		// Only identifiers containing this text are redirected; other tools keep the slot they
		// were picked for, even with ctrl and alt held.
		if (altPressed && !shiftPressed && tool->GetIdentifier().find("DEFAULT_PT_") != std::string::npos)
			slot = 3; // the replace-mode element
	}
	gameController->SetActiveTool(slot, tool);
	exit = true;
}

// Returns a pointer so that press and release share one key mapping and differ only in the value
// they write.
bool *ElementSearchActivity::modifierFlag(int key)
{
	switch (key)
	{
	case KeyRightShift:
	case KeyLeftShift: return &shiftPressed;
	case KeyRightCtrl:
	case KeyLeftCtrl: return &ctrlPressed;
	case KeyRightAlt:
	case KeyLeftAlt: return &altPressed;
	default: return nullptr;
	}
}

void ElementSearchActivity::OnKeyPress(int key, unsigned short, bool, bool, bool)
{
	if (key == KeyReturn || key == KeyEnter)
	{
		// Return picks plainly: the modifiers held are not looked at.
		if (firstResult)
			gameController->SetActiveTool(0, firstResult);
		// Return closes the window even when there was nothing to pick.
		exit = true;
	}
	else if (key == KeyEscape)
		exit = true;
	else if (bool *held = modifierFlag(key))
		*held = true;
}

void ElementSearchActivity::OnKeyRelease(int key, unsigned short, bool, bool, bool)
{
	if (bool *held = modifierFlag(key))
		*held = false;
}

// Stores the text and raises a flag that the next OnTick consumes, so the tip keeps fading in only
// while it is reported again between ticks.
void ElementSearchActivity::ToolTip(ui::Point, std::string text)
{
	toolTip = text;
	isToolTipFadingIn = true;
}

void ElementSearchActivity::OnTick(float dt)
{
	if (exit)
		Exit();
	if (isToolTipFadingIn)
	{
		isToolTipFadingIn = false;
		// At dt = 1 the level climbs by 2 and falls by 1 a tick, so a tip appears twice as fast as
		// it fades. The minimum steps keep it moving when dt is small.
		if (toolTipPresence <= 119)
			toolTipPresence += std::max(2, int(2 * dt));
	}
	else if (toolTipPresence > 0)
		toolTipPresence = std::max(0, toolTipPresence - std::max(1, int(dt)));
}

void ElementSearchActivity::OnDraw()
{
	Graphics *g = GetGraphics();
	int x = Position.X, y = Position.Y;
	g->clearrect(x - 2, y - 2, Size.X + 3, Size.Y + 3);
	g->drawrect(x, y, Size.X, Size.Y, 255, 255, 255, 255);
	// The results' frame, from just below the search box to just above the bottom buttons.
	int top = searchField->Position.Y + searchField->Size.Y + 8;
	// The frame runs from 48 to 279 within the window, and 279 is also the limit at which
	// searchTools stops adding rows. Change both together.
	g->drawrect(x + searchField->Position.X, y + top, searchField->Size.X,
		Size.Y - searchField->Position.Y - searchField->Size.Y - 31, 255, 255, 255, 180);
	if (toolTipPresence > 0 && !toolTip.empty())
		g->drawtext(10, Size.Y + 70, toolTip, 255, 255, 255, ToolTipAlpha(toolTipPresence));
}
