// The stamps browser's window: its controls, the tile grid and the input it takes.
#include "screens/local/stamps/LocalBrowserView.h"

#include <algorithm>
#include <string>

#include "client/SaveFile.h"
#include "screens/PageBar.h"
#include "screens/local/stamps/LocalBrowserController.h"
#include "screens/local/stamps/LocalBrowserModel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/SaveButton.h"
#include "ui/Textbox.h"

namespace
{
// Lays out the stamp tiles five by four, which matches the model's twenty per page, with the
// paging controls in a row below. Buttons, keys and the wheel call the controller at once, while a
// typed page number is only flagged and then applied by the next OnTick. The model's notifications
// rebuild the tiles, the page controls and the selection marks. The middle of the row holds either
// the page box or the Delete button, depending on whether a stamp is selected.
const int Columns = 5;
const int Rows = 4;
const int KeyEscape = 27;
const int KeyRightCtrl = 305;
const int KeyLeftCtrl = 306;

// The page box holds digits only; a number too long for an int counts as a very large page.
int PageNumber(const std::string &text)
{
	// Reading stops at the first character that is no digit, so an empty text gives 0 and 12a
	// gives 12.
	long long value = 0;
	for (char c : text)
	{
		if (c < '0' || c > '9')
			break;
		// Capping after every digit keeps the product within long long and the result within int,
		// whatever the text's length.
		value = std::min(value * 10 + (c - '0'), 1000000000LL);
	}
	return (int)value;
}
} // namespace

class LocalBrowserView::NextPageAction : public ui::ButtonAction
{
	LocalBrowserView *v;

public:
	explicit NextPageAction(LocalBrowserView *v) : v(v) {}
	void ActionCallback(ui::Button *) override { v->c->NextPage(); }
};

class LocalBrowserView::PrevPageAction : public ui::ButtonAction
{
	LocalBrowserView *v;

public:
	explicit PrevPageAction(LocalBrowserView *v) : v(v) {}
	void ActionCallback(ui::Button *) override { v->c->PrevPage(); }
};

class LocalBrowserView::UndeleteAction : public ui::ButtonAction
{
	LocalBrowserView *v;

public:
	explicit UndeleteAction(LocalBrowserView *v) : v(v) {}
	void ActionCallback(ui::Button *) override { v->c->RescanStamps(); }
};

class LocalBrowserView::RemoveSelectedAction : public ui::ButtonAction
{
	LocalBrowserView *v;

public:
	explicit RemoveSelectedAction(LocalBrowserView *v) : v(v) {}
	void ActionCallback(ui::Button *) override { v->c->RemoveSelected(); }
};

class LocalBrowserView::PageNumAction : public ui::TextboxAction
{
	LocalBrowserView *v;

public:
	explicit PageNumAction(LocalBrowserView *v) : v(v) {}
	void TextChangedCallback(ui::Textbox *) override { v->textChanged(); }
};

class LocalBrowserView::SaveOpenAction : public ui::SaveButtonAction
{
	LocalBrowserView *v;

public:
	explicit SaveOpenAction(LocalBrowserView *v) : v(v) {}
	void ActionCallback(ui::SaveButton *sender) override
	{
		if (sender->GetFileRecord())
			v->c->OpenSave(sender->GetFileRecord());
	}
	void SelectedCallback(ui::SaveButton *sender) override
	{
		// Selection travels by name, the same key by which NotifySelectedChanged finds the tile
		// again.
		if (sender->GetFileRecord())
			v->c->Selected(sender->GetFileRecord()->GetName(), sender->GetSelectedState());
	}
};

LocalBrowserView::LocalBrowserView() :
	ui::Window(ui::Point(0, 0), ui::Point(629, 424)), c(nullptr), pageChanged(false), pageCount(0)
{
	nextButton = new ui::Button(ui::Point(577, 406), ui::Point(50, 16), "Next \x95");
	nextButton->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
	nextButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	nextButton->SetActionCallback(new NextPageAction(this));
	AddComponent(nextButton);

	previousButton = new ui::Button(ui::Point(2, 406), ui::Point(50, 16), "\x96 Prev");
	previousButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	previousButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	previousButton->SetActionCallback(new PrevPageAction(this));
	AddComponent(previousButton);

	undeleteButton = new ui::Button(ui::Point(507, 406), ui::Point(60, 16), "Rescan");
	undeleteButton->SetActionCallback(new UndeleteAction(this));
	AddComponent(undeleteButton);

	pageTextbox = new ui::Textbox(ui::Point(283, 406), ui::Point(41, 16), "", "");
	pageTextbox->SetInputType(ui::Textbox::Number);
	pageTextbox->SetActionCallback(new PageNumAction(this));
	AddComponent(pageTextbox);

	pageLabel = new ui::Label(ui::Point(0, 406), ui::Point(30, 16), "Page");
	pageLabel->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
	AddComponent(pageLabel);

	pageCountLabel = new ui::Label(ui::Point(320, 406), ui::Point(50, 16), "");
	pageCountLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	AddComponent(pageCountLabel);

	removeSelected = new ui::Button(ui::Point(264, 406), ui::Point(100, 16), "Delete");
	// The button spans x 264 to 364, over the page box at 283 and the count at 320, so it starts
	// hidden and NotifySelectedChanged swaps it with them.
	removeSelected->Visible = false;
	removeSelected->SetActionCallback(new RemoveSelectedAction(this));
	AddComponent(removeSelected);
}

void LocalBrowserView::textChanged()
{
	// With 3 pages a typed 12 is rewritten as 3. An empty box gives 0 and is left alone, so the
	// user can clear it and type.
	int number = PageNumber(pageTextbox->GetText());
	if (number < 0)
		pageTextbox->SetText("1");
	else if (number > pageCount)
		pageTextbox->SetText(std::to_string(pageCount));
	// Several changes within one tick lead to a single load.
	pageChanged = true;
}

void LocalBrowserView::NotifyPageChanged(LocalBrowserModel *sender)
{
	pageCount = sender->GetPageCount();
	ShowPageBar(pageLabel, pageTextbox, pageCountLabel, sender->GetPageNum(), pageCount,
		!sender->GetSavesList().empty());
	// With a single page both buttons are hidden, as page 1 is also the last.
	previousButton->Visible = sender->GetPageNum() != 1;
	nextButton->Visible = sender->GetPageNum() != pageCount;
}

void LocalBrowserView::NotifySavesListChanged(LocalBrowserModel *sender)
{
	for (ui::SaveButton *tile : stampTiles)
	{
		// The tile leaves the window before it is deleted, so the window keeps no dangling
		// pointer. The tile's stamp goes with it, so the old page's stamps must not be used after
		// this loop.
		RemoveComponent(tile);
		delete tile;
	}
	stampTiles.clear();

	std::vector<SaveFile *> saves = sender->GetSavesList();
	// At 629 by 424 a cell is 125 by 89 pixels after integer division, with 52 pixels held back
	// above the grid and 16 below. The tile at index 7 falls in column 2, row 1, at x 252, y 141.
	int cellWidth = Size.X / Columns;
	int cellHeight = (Size.Y - 68) / Rows;
	for (size_t i = 0; i < saves.size() && i < (size_t)(Columns * Rows); i++)
	{
		int column = (int)i % Columns, row = (int)i / Columns;
		auto *tile = new ui::SaveButton(ui::Point(2 + column * cellWidth, 52 + row * cellHeight),
			ui::Point(cellWidth - 4, cellHeight - 4), saves[i]);
		tile->SetSelectionEnabled(true);
		tile->SetActionCallback(new SaveOpenAction(this));
		AddComponent(tile);
		stampTiles.push_back(tile);
	}
}

void LocalBrowserView::NotifySelectedChanged(LocalBrowserModel *sender)
{
	std::vector<std::string> selected = sender->GetSelected();
	for (ui::SaveButton *tile : stampTiles)
	{
		SaveFile *file = tile->GetFileRecord();
		tile->SetSelectedState(file && std::find(selected.begin(), selected.end(), file->GetName()) != selected.end());
	}
	if (!selected.empty())
	{
		removeSelected->Visible = true;
		pageTextbox->Visible = false;
		pageCountLabel->Visible = false;
		pageLabel->Visible = false;
	}
	else if (removeSelected->Visible)
	{
		// Reached only when the selection has just become empty; with Delete already hidden, the
		// page controls stay as NotifyPageChanged left them.
		removeSelected->Visible = false;
		pageTextbox->Visible = true;
		pageCountLabel->Visible = true;
		pageLabel->Visible = true;
	}
}

void LocalBrowserView::OnTick(float)
{
	// A typed page number is applied once per tick; the controller ignores pages outside the
	// list and the page already shown.
	if (pageChanged)
	{
		// Cleared before the load, so a text change flagged during the load is kept for the next
		// tick.
		pageChanged = false;
		c->SetPage(PageNumber(pageTextbox->GetText()));
	}
	// Comes last because it may exit and close the window.
	c->Update();
}

void LocalBrowserView::OnMouseWheel(int, int, int d)
{
	if (d < 0)
		c->NextPage();
	else if (d > 0)
		c->PrevPage();
}

// Pressing Ctrl stops the opened stamp from moving to the front of the store; OnKeyRelease
// restores the default.
void LocalBrowserView::OnKeyPress(int key, unsigned short, bool, bool, bool)
{
	if (key == KeyEscape)
		c->Exit();
	else if (key == KeyRightCtrl || key == KeyLeftCtrl)
		c->SetMoveToFront(false);
}

void LocalBrowserView::OnKeyRelease(int key, unsigned short, bool, bool, bool)
{
	if (key == KeyRightCtrl || key == KeyLeftCtrl)
		c->SetMoveToFront(true);
}
