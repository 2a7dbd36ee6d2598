// LocalBrowserView: the stamps browser's window, the whole frame: up to twenty stamp tiles in
// five columns and four rows, the Prev and Next buttons, the page box with its labels, the
// Rescan button and, while stamps are selected, the Delete button in place of the page box.
// It reads its model and calls its controller; the controller owns it.
#pragma once

#include <vector>

#include "ui/Window.h"

class LocalBrowserController;
class LocalBrowserModel;

namespace ui
{
class Button;
class Label;
class SaveButton;
class Textbox;
}

class LocalBrowserView : public ui::Window
{
	LocalBrowserController *c; // not owned
	ui::Button *nextButton;
	ui::Button *previousButton;
	ui::Button *undeleteButton;
	ui::Textbox *pageTextbox;
	ui::Label *pageLabel;
	ui::Label *pageCountLabel;
	ui::Button *removeSelected;
	std::vector<ui::SaveButton *> stampTiles; // components of the window
	bool pageChanged; // the page box was edited since the last tick
	int pageCount;    // at the last page notification

	class NextPageAction;
	class PrevPageAction;
	class UndeleteAction;
	class RemoveSelectedAction;
	class PageNumAction;
	class SaveOpenAction;

public:
	LocalBrowserView();

	void AttachController(LocalBrowserController *controller) { c = controller; }
	void NotifyPageChanged(LocalBrowserModel *sender);
	void NotifySavesListChanged(LocalBrowserModel *sender);
	void NotifySelectedChanged(LocalBrowserModel *sender);
	// The page box was edited: its number is kept within the pages.
	void textChanged();

	void OnTick(float dt) override;
	void OnMouseWheel(int x, int y, int d) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;

	const std::vector<ui::SaveButton *> &GetTiles() const { return stampTiles; }
	ui::Button *GetNextButton() const { return nextButton; }
	ui::Button *GetPrevButton() const { return previousButton; }
	ui::Button *GetDeleteButton() const { return removeSelected; }
	ui::Button *GetRescanButton() const { return undeleteButton; }
	ui::Textbox *GetPageBox() const { return pageTextbox; }
	ui::Label *GetPageLabel() const { return pageLabel; }
	ui::Label *GetPageCountLabel() const { return pageCountLabel; }
};
