// The game view's selectable rows: the right-hand column (quick options, element search, menu
// sections), the tool strip above the bottom bar with its sideways scrolling, the decoration
// colour presets and colour picker button, and the model's notifications that rebuild them.
#include "game/GameView.h"

#include "common/Singleton.h"
#include "game/Favorite.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/QuickOption.h"
#include "game/Tool.h"
#include "game/ToolButton.h"
#include "graphics/Renderer.h"
#include "graphics/VideoBuffer.h"

namespace
{
constexpr int WindowHeight = 424;
constexpr int ColumnX = 613;     // the right-hand column's buttons
constexpr int ColumnStep = 16;   // one 15 x 15 button every 16 pixels
constexpr int StripY = 385;      // the tool strip's and the presets' row
constexpr int StripStep = 31;    // a 30-pixel button and a gap
constexpr int StripFirstX = 573; // the first tool of a strip that fits
constexpr int IconWidth = 26, IconHeight = 14;
const ui::Border ColumnInset(0, 2, 3, 2);

bool Contains(const std::string &text, const char *part)
{
	return text.find(part) != std::string::npos;
}

class ElementSearchAction : public ui::ButtonAction
{
	GameView *view;

public:
	explicit ElementSearchAction(GameView *view) : view(view) {}
	void ActionCallback(ui::Button *) override { view->GetController()->OpenElementSearch(); }
};

class ColourPickerAction : public ui::ButtonAction
{
	GameView *view;

public:
	explicit ColourPickerAction(GameView *view) : view(view) {}
	void ActionCallback(ui::Button *) override { view->GetController()->OpenColourPicker(); }
};

// The colour is read from the clicked button's own background, which NotifyColourPresetsChanged
// filled from the model's preset list, so the action needs only the preset's index.
class ColourPresetAction : public ui::ButtonAction
{
	GameView *view;
	int preset;

public:
	ColourPresetAction(GameView *view, int preset) : view(view), preset(preset) {}
	void ActionCallback(ui::Button *sender) override
	{
		view->GetController()->SetActiveColourPreset(preset);
		view->GetController()->SetColour(sender->Appearance.BackgroundInactive);
	}
};
}

class GameView::OptionListener : public QuickOptionListener
{
	ui::Button *button;

public:
	explicit OptionListener(ui::Button *button) : button(button) {}
	void OnValueChanged(QuickOption *option) override
	{
		// Options of other kinds have no on/off value to show, so their buttons are left as they
		// are.
		if (option->GetType() != QuickOption::Toggle)
			return;
		button->SetTogglable(true);
		button->SetToggleState(option->GetToggle());
	}
};

class GameView::OptionAction : public ui::ButtonAction
{
	QuickOption *option;

public:
	explicit OptionAction(QuickOption *option) : option(option) {}
	void ActionCallback(ui::Button *) override
	{
		option->perform();
		// The button does not flip itself: after the option has run, its listeners read the value
		// back, so the button shows what the option really holds.
		for (QuickOptionListener *listener : option->GetListeners())
			listener->OnValueChanged(option);
	}
};

class GameView::MenuAction : public ui::ButtonAction
{
	GameView *view;
	int menu;
	bool needsClick; // the decoration section opens only on a click

public:
	MenuAction(GameView *view, int menu) : view(view), menu(menu), needsClick(menu == DecorationMenu) {}
	int GetMenu() const { return menu; }
	// Hovering takes effect at the next mouse move, and never while a stroke is drawn.
	void MouseEnterCallback(ui::Button *) override
	{
		if (!needsClick && !view->mouseDown)
			view->pendingMenu = menu;
	}
	// A click on a section that opens by hovering does the same as hovering: it only sets
	// pendingMenu, and does nothing while a stroke is drawn.
	void ActionCallback(ui::Button *sender) override
	{
		if (needsClick)
			view->controller->SetActiveMenu(menu);
		else
			MouseEnterCallback(sender);
	}
};

class GameView::ToolAction : public ui::ButtonAction
{
	GameView *view;
	Tool *tool;

public:
	ToolAction(GameView *view, Tool *tool) : view(view), tool(tool) {}
	Tool *GetTool() const { return tool; }
	void ActionCallback(ui::Button *sender) override
	{
		// The cast holds because NotifyToolListChanged gives a ToolAction to ToolButtons only. The
		// selection state tells which mouse button was used, and the same number is the tool slot
		// to fill.
		auto *button = static_cast<ToolButton *>(sender);
		int state = button->GetSelectionState();
		std::string identifier = tool->GetIdentifier();
		if (view->shiftHeld && view->ctrlHeld && !view->altHeld)
		{
			// Favourites: right click removes one, left click adds, middle click opens the section.
			Favorite &favorites = Singleton<Favorite>::Ref();
			if (favorites.IsFavorite(identifier) && state == 1)
				favorites.RemoveFavorite(identifier);
			else if (state == 0)
				favorites.AddFavorite(identifier);
			else if (state == 2)
				view->controller->SetActiveMenu(FavoritesMenu);
			view->controller->RebuildFavoritesMenu();
			// Returning here keeps a favourites click from also changing the active tool.
			return;
		}
		// Ctrl+alt sends an element tool to slot 3 whichever mouse button was pressed; other tools
		// keep the slot of their button.
		if (view->ctrlHeld && view->altHeld && !view->shiftHeld && Contains(identifier, "DEFAULT_PT_"))
			state = 3;
		if (state >= 0 && state <= 3)
			view->controller->SetActiveTool(state, tool);
	}
};

void GameView::BuildColumnAndPickerButtons()
{
	elementSearchButton = new ui::Button(ui::Point(ColumnX, 392), ui::Point(15, 15), "\xE5", "Search for elements");
	elementSearchButton->Appearance.Inset = ColumnInset;
	elementSearchButton->SetActionCallback(new ElementSearchAction(this));
	AddComponent(elementSearchButton);

	// Attached only while the decoration section is open.
	colourPickerButton = new ui::Button(ui::Point(298, StripY), ui::Point(16, 16), "", "Pick Colour");
	// The picker is created once and kept; NotifyColourSelectorVisibilityChanged attaches and
	// detaches it rather than building a new one.
	colourPickerButton->SetActionCallback(new ColourPickerAction(this));
}

// The caller must also drop the pointer from its own list, since the button is deleted later.
// Preset buttons may arrive here without ever having been attached, because they are added only
// while the colour selector is visible.
void GameView::DiscardButton(ui::Component *button)
{
	// The button may be the one whose click is running: it goes at the start of the next tick.
	RemoveComponent(button);
	button->SetParentWindow(nullptr);
	discardedButtons.push_back(button);
}

void GameView::DeleteDiscardedButtons()
{
	for (ui::Component *button : discardedButtons)
		delete button;
	discardedButtons.clear();
}

// There is no separate flag: the parent window is the state, so whoever detaches the picker must
// also reset its parent to null.
bool GameView::ColourPickerShown() const
{
	return colourPickerButton->GetParentWindow() != nullptr;
}

void GameView::NotifyQuickOptionsChanged(GameModel *sender)
{
	for (ui::Button *button : quickOptionButtons)
		DiscardButton(button);
	quickOptionButtons.clear();
	int y = 1;
	for (QuickOption *option : sender->GetQuickOptions())
	{
		auto *button = new ui::Button(ui::Point(ColumnX, y), ui::Point(15, 15), option->GetIcon(), option->GetDescription());
		button->SetTogglable(true);
		button->SetActionCallback(new OptionAction(option));
		option->AddListener(new OptionListener(button));
		AddComponent(button);
		quickOptionButtons.push_back(button);
		y += ColumnStep;
	}
}

// The tool strip is emptied too, because its tools may belong to the old menus; it stays empty
// until NotifyToolListChanged fills it.
void GameView::NotifyMenuListChanged(GameModel *sender)
{
	for (ui::Button *button : menuButtons)
		DiscardButton(button);
	menuButtons.clear();
	for (ToolButton *button : toolButtons)
		DiscardButton(button);
	toolButtons.clear();

	std::vector<Menu *> menus = sender->GetMenuList();
	// The column is built upwards from the last menu: 424 - 48 = 376 for the last visible one,
	// then 360, 344 and so on, with the search button just below at 392. A hidden menu leaves no
	// gap, as y moves only after a button is placed.
	int y = WindowHeight - 48;
	for (int i = (int)menus.size() - 1; i >= 0; i--)
	{
		if (!menus[i]->GetVisible())
			continue;
		std::string tip = menus[i]->GetDescription();
		if (i == FavoritesMenu && Singleton<Favorite>::Ref().AnyFavorites())
			tip += " (Use ctrl+shift+click to favorite an element)";
		auto *button = new ui::Button(ui::Point(ColumnX, y), ui::Point(15, 15), std::string(1, menus[i]->GetIcon()), tip);
		button->Appearance.Inset = ColumnInset;
		button->SetTogglable(true);
		// The action keeps the index in the full menu list, not the button's place in the column,
		// so hidden menus do not shift the numbers.
		button->SetActionCallback(new MenuAction(this, i));
		AddComponent(button);
		menuButtons.push_back(button);
		y -= ColumnStep;
	}
}

// A tool held in several slots reports the lowest one, in line with the order of tests in
// NotifyActiveToolsChanged; -1 means it is in none.
int GameView::SlotOf(GameModel *model, Tool *tool)
{
	for (int slot = 0; slot < ToolSlotCount; slot++)
		if (model->GetActiveTool(slot) == tool)
			return slot;
	return -1;
}

void GameView::NotifyToolListChanged(GameModel *sender)
{
	int active = sender->GetActiveMenu();
	// Each entry of menuButtons was given a MenuAction in NotifyMenuListChanged, which this cast
	// relies on.
	for (ui::Button *button : menuButtons)
		button->SetToggleState(static_cast<MenuAction *>(button->GetActionCallback())->GetMenu() == active);

	for (ToolButton *button : toolButtons)
		DiscardButton(button);
	toolButtons.clear();

	std::vector<Tool *> tools = sender->GetToolList();
	for (size_t i = 0; i < tools.size(); i++)
	{
		Tool *tool = tools[i];
		VideoBuffer *icon = tool->GetTexture(IconWidth, IconHeight);
		// Decoration tools show their own icon instead of the general texture, which is freed
		// first. A tool that is not a DecorationTool ends up with no icon and so shows its name.
		if (active == DecorationMenu)
		{
			delete icon;
			auto *deco = dynamic_cast<DecorationTool *>(tool);
			icon = deco ? deco->GetIcon(tool->toolID, IconWidth, IconHeight) : nullptr;
		}
		// Tools run from right to left: tool 0 starts at 0, tool 1 at -31, tool 2 at -62. These
		// are only relative places until updateToolButtonScroll moves the whole row.
		auto *button = new ToolButton(ui::Point(-StripStep * (int)i, StripY), ui::Point(30, 18),
			icon ? "" : tool->GetName(), tool->GetIdentifier(), tool->GetDescription());
		button->SetActionCallback(new ToolAction(this, tool));
		button->Appearance.SetTexture(icon);
		delete icon;
		button->Appearance.BackgroundInactive = ui::Colour(tool->colRed, tool->colGreen, tool->colBlue, 255);
		button->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
		button->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
		// New buttons take their selection from the model at once, so a rebuilt strip shows the
		// active tools without waiting for another notification.
		button->SetSelectionState(SlotOf(sender, tool));
		AddComponent(button);
		toolButtons.push_back(button);
	}
	if (active != DecorationMenu)
		lastNonDecoMenu = active;
	updateToolButtonScroll();
}

void GameView::updateToolButtonScroll()
{
	if (toolButtons.empty())
		return;
	int n = (int)toolButtons.size();
	int bw = toolButtons[0]->Size.X;
	int mx = cursorWindow.X, my = cursorWindow.Y;
	// With 30-pixel buttons, 19 tools take 589 pixels and fit, while 20 take 620 and scroll. The
	// bar then shrinks to 595 / 620 * 595, cut to 571 pixels.
	int total = (bw + 1) * n;
	int barWidth = std::min(611, (int)(595.0 / total * 595.0));
	int firstX;
	if (total < 598)
	{
		scrollBar->Position.X = 1;
		firstX = StripFirstX;
	}
	else
	{
		// A pointer over the right-hand column counts as being at the field's right edge.
		int m = std::min(mx, FieldWidth);
		scrollBar->Position.X = (int)(m / 612.0 * (612 - barWidth));
		// The part of the strip under the pointer's share of the field comes into view.
		firstX = (int)((float)(total - 595) / (609.0f / (float)(610 - m)) + 573.0f);
	}
	scrollBar->Size.X = barWidth;

	// The move is measured from where the first button stands now, so the same code serves fresh
	// buttons and ones already placed, and repeated calls do not add up.
	int shift = firstX - toolButtons[0]->Position.X;
	for (ToolButton *button : toolButtons)
	{
		button->Position.X += shift;
		int x = button->Position.X;
		// A button is shown while its right edge lies between 1 and 610, so it may be cut off at
		// the left but never runs into the right-hand column.
		button->Visible = x + button->Size.X >= 1 && x + button->Size.X <= 610;
	}

	// Buttons that slid under a resting pointer learn of it.
	ToolButton *first = toolButtons[0];
	if (my > first->Position.Y && my < first->Position.Y + first->Size.Y)
		for (ToolButton *button : toolButtons)
		{
			int x = button->Position.X;
			if (x < mx && mx < x + button->Size.X)
				button->OnMouseEnter(mx, my);
			else
				button->OnMouseLeave(mx, my);
		}
}

void GameView::NotifyActiveToolsChanged(GameModel *sender)
{
	// Only buttons in the current strip are examined. This flag is therefore false when neither
	// the left nor the right tool is in the open section, and windToolActive changes only when the
	// left tool's button is present.
	decorationToolActive = false;
	Tool *left = sender->GetActiveTool(0), *right = sender->GetActiveTool(1);
	for (ToolButton *button : toolButtons)
	{
		Tool *tool = static_cast<ToolAction *>(button->GetActionCallback())->GetTool();
		if (tool == left)
		{
			button->SetSelectionState(0);
			windToolActive = Contains(tool->GetIdentifier(), "DEFAULT_UI_WIND");
			if (Contains(left->GetIdentifier(), "DEFAULT_DECOR_"))
				decorationToolActive = true;
		}
		else if (tool == right)
		{
			button->SetSelectionState(1);
			if (Contains(right->GetIdentifier(), "DEFAULT_DECOR_"))
				decorationToolActive = true;
		}
		else if (tool == sender->GetActiveTool(2))
			button->SetSelectionState(2);
		else if (tool == sender->GetActiveTool(3))
			button->SetSelectionState(3);
		else
			button->SetSelectionState(-1);
	}

	controller->ActiveToolChanged(0, left);
	// An element search that is already on follows the left tool: an element tool with toolID 258
	// gives 258 % 256 = 2, and any other tool gives 0, which turns the search off.
	if (renderer && renderer->findingElement && left)
		renderer->findingElement = Contains(left->GetIdentifier(), "_PT_") ? left->toolID % 256 : 0;
	// Slot 0 was reported above, so the loop starts at 1.
	for (int slot = 1; slot < ToolSlotCount; slot++)
		controller->ActiveToolChanged(slot, sender->GetActiveTool(slot));
}

void GameView::NotifyColourPresetsChanged(GameModel *sender)
{
	for (ToolButton *button : colourPresetButtons)
		DiscardButton(button);
	colourPresetButtons.clear();
	std::vector<ui::Colour> presets = sender->GetColourPresets();
	for (size_t i = 0; i < presets.size(); i++)
	{
		auto *button = new ToolButton(ui::Point(5 + StripStep * (int)i, StripY), ui::Point(30, 18), "", "", "Decoration Presets.");
		button->Appearance.BackgroundInactive = presets[i];
		button->SetActionCallback(new ColourPresetAction(this, (int)i));
		// Buttons are built even while the selector is hidden, so that
		// NotifyColourSelectorVisibilityChanged has them ready to attach.
		if (sender->GetColourSelectorVisibility())
			AddComponent(button);
		colourPresetButtons.push_back(button);
	}
	// The new buttons carry no selection yet, so the active preset is marked again.
	NotifyColourActivePresetChanged(sender);
}

void GameView::NotifyColourActivePresetChanged(GameModel *sender)
{
	// An active preset of -1 becomes the largest size_t, which matches no index, so every button
	// is deselected.
	size_t active = sender->GetActiveColourPreset();
	for (size_t i = 0; i < colourPresetButtons.size(); i++)
		colourPresetButtons[i]->SetSelectionState(i == active ? 0 : -1);
}

void GameView::NotifyColourSelectorVisibilityChanged(GameModel *sender)
{
	std::vector<ui::Component *> buttons(colourPresetButtons.begin(), colourPresetButtons.end());
	buttons.push_back(colourPickerButton);
	for (ui::Component *button : buttons)
	{
		// Everything is detached first, whatever its state, so a repeated "visible" notification
		// does not attach a button twice.
		RemoveComponent(button);
		button->SetParentWindow(nullptr);
	}
	if (!sender->GetColourSelectorVisibility())
		return;
	for (ui::Component *button : buttons)
		AddComponent(button);
	// The selector opens with no preset chosen.
	controller->SetActiveColourPreset(-1);
}

void GameView::NotifyColourSelectorColourChanged(GameModel *sender)
{
	ui::Colour colour = sender->GetColourSelectorColour();
	colourPickerButton->Appearance.BackgroundInactive = colour;
	// Hovering uses the same colour, so the button keeps showing the chosen colour under the
	// pointer.
	colourPickerButton->Appearance.BackgroundHover = colour;
	// The whole strip is rebuilt on each colour change, so that decoration icons are fetched anew;
	// pointers to tool buttons do not outlive this call.
	NotifyToolListChanged(sender);
}
