// SearchView: the online save browser's window: a search bar with the favourites, sort and
// own-saves toggles, a grid of save tiles, the popular tags and the message of the day on the
// front page, and a bottom bar holding either the page controls or, while saves are selected,
// the bulk action buttons. It shows SearchModel's state, forwards every action to
// SearchController, and listens to the client for login changes and the message of the day.
#pragma once

#include <string>
#include <vector>

#include "client/ClientListener.h"
#include "ui/Window.h"

class SearchController;
class SearchModel;

namespace ui
{
class Button;
class Component;
class Label;
class RichLabel;
class SaveButton;
class Spinner;
class Textbox;
}

class SearchView : public ui::Window, public ClientListener
{
	SearchController *controller; // not owned; null until the controller attaches
	std::vector<ui::SaveButton *> saveButtons;
	std::vector<ui::Component *> tagButtons;
	ui::Button *favButton;
	ui::Button *nextButton;
	ui::Button *previousButton;
	ui::Label *errorLabel; // only while the grid is empty
	ui::Textbox *searchField;
	ui::Textbox *pageTextbox;
	ui::Label *pageLabel;
	ui::Label *pageCountLabel;
	ui::Label *tagsLabel;     // owned by the view; in the window only while the tags are shown
	ui::RichLabel *motdLabel; // likewise
	ui::Button *sortButton;
	ui::Button *ownButton;
	ui::Spinner *loadingSpinner;
	ui::Button *removeSelectedButton;
	ui::Button *unpublishSelectedButton;
	ui::Button *favouriteSelectedButton;
	ui::Button *clearSelectionButton;
	bool pageTextboxChanged; // the page box was edited; nothing reads it yet
	int pageCount;
	bool publishMode; // the publish button reads "Publish"
	bool tagsShown;   // tagsLabel and motdLabel are in the window
	// Tiles and tag buttons taken out of the window, deleted on the next tick: the search that
	// replaces them may start from one of their own actions.
	std::vector<ui::Component *> retired;

	void CheckAccess();
	void retire(ui::Component *component);
	void clearTiles();

public:
	SearchView();
	~SearchView() override;

	void AttachController(SearchController *c) { controller = c; }
	SearchController *GetController() { return controller; }

	// Writes the query into the search box, without its action, and searches for it at once.
	virtual void Search(std::string query);

	void NotifySaveListChanged(SearchModel *model);
	void NotifyTagListChanged(SearchModel *model);
	void NotifyPageChanged(SearchModel *model);
	void NotifySelectedChanged(SearchModel *model);
	void NotifySortChanged(SearchModel *model);
	void NotifyShowOwnChanged(SearchModel *model);
	void NotifyShowFavouriteChanged(SearchModel *model);

	void NotifyAuthUserChanged(Client *client) override;
	void NotifyMessageOfTheDay(Client *client) override;

	// The actions of the search box, the clear button and the page box.
	void doSearch();
	void clearSearch();
	void textChanged();

	void OnTick(float dt) override;
	void OnTryOkay(OkayMethod method) override;
	void OnMouseWheel(int x, int y, int amount) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;

	// What the window shows, for tests.
	const std::vector<ui::SaveButton *> &GetSaveButtons() const { return saveButtons; }
	const std::vector<ui::Component *> &GetTagButtons() const { return tagButtons; }
	ui::Textbox *GetSearchField() { return searchField; }
	ui::Textbox *GetPageTextbox() { return pageTextbox; }
	ui::Label *GetErrorLabel() { return errorLabel; }
	ui::Label *GetPageLabel() { return pageLabel; }
	ui::Label *GetPageCountLabel() { return pageCountLabel; }
	ui::Label *GetTagsLabel() { return tagsLabel; }
	ui::RichLabel *GetMotdLabel() { return motdLabel; }
	bool GetTagsShown() const { return tagsShown; }
	ui::Spinner *GetSpinner() { return loadingSpinner; }
	ui::Button *GetFavButton() { return favButton; }
	ui::Button *GetSortButton() { return sortButton; }
	ui::Button *GetOwnButton() { return ownButton; }
	ui::Button *GetNextButton() { return nextButton; }
	ui::Button *GetPreviousButton() { return previousButton; }
	ui::Button *GetRemoveSelectedButton() { return removeSelectedButton; }
	ui::Button *GetUnpublishSelectedButton() { return unpublishSelectedButton; }
	ui::Button *GetFavouriteSelectedButton() { return favouriteSelectedButton; }
	ui::Button *GetClearSelectionButton() { return clearSelectionButton; }
	bool GetPublishMode() const { return publishMode; }
	int GetPageCount() const { return pageCount; }
};
