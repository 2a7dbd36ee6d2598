// The online save browser's window: its layout, the actions of its controls and tiles, the
// grid and tag layouts, the enable rules of the filters and bulk buttons, and its keys.
#include "screens/online/search/SearchView.h"

#include <algorithm>
#include <cstdint>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "client/ServerRecords.h"
#include "common/Format.h"
#include "common/Singleton.h"
#include "screens/PageBar.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchModel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/RichLabel.h"
#include "ui/SaveButton.h"
#include "ui/Spinner.h"
#include "ui/Textbox.h"

namespace
{
// Grid and tag cloud of the front page and of every other page.
const int GridColumns = 5;
// An ordinary page holds 5 x 4 = 20 tiles; the front page gives up one row's height to the tags
// and holds 5 x 3 = 15.
const int GridRows = 4;
const int FrontPageRows = 3;
// The cloud takes at most 6 x 4 = 24 tags; later entries of the list are not shown.
const int TagColumns = 6;
const int TagRows = 4;

// A button action that runs one call on the view.
class ViewAction : public ui::ButtonAction
{
	SearchView *view;
	// A plain function pointer, so the lambdas given to it cannot capture; what they need has to
	// come from the view or the sender.
	void (*run)(SearchView *, ui::Button *);

public:
	ViewAction(SearchView *view, void (*run)(SearchView *, ui::Button *)) : view(view), run(run) {}
	void ActionCallback(ui::Button *sender) override { run(view, sender); }
};

// The named actions of the window's buttons.
class ClearSearchAction : public ViewAction
{
public:
	explicit ClearSearchAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *) { v->clearSearch(); }) {}
};
class SortAction : public ViewAction
{
public:
	explicit SortAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *) { v->GetController()->ChangeSort(); }) {}
};
class MyOwnAction : public ViewAction
{
public:
	explicit MyOwnAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *b) { v->GetController()->ShowOwn(b->GetToggleState()); }) {}
};
class FavAction : public ViewAction
{
public:
	explicit FavAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *b) { v->GetController()->ShowFavourite(b->GetToggleState()); }) {}
};
class NextPageAction : public ViewAction
{
public:
	explicit NextPageAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *) { v->GetController()->NextPage(); }) {}
};
class PrevPageAction : public ViewAction
{
public:
	explicit PrevPageAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *) { v->GetController()->PrevPage(); }) {}
};
class RemoveSelectedAction : public ViewAction
{
public:
	explicit RemoveSelectedAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *) { v->GetController()->RemoveSelected(); }) {}
};
class UnpublishSelectedAction : public ViewAction
{
public:
	// The mode is read at the click, not when the action is made, because NotifySelectedChanged
	// sets it anew as the selection changes.
	explicit UnpublishSelectedAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *) { v->GetController()->UnpublishSelected(v->GetPublishMode()); }) {}
};
class FavouriteSelectedAction : public ViewAction
{
public:
	explicit FavouriteSelectedAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *) { v->GetController()->FavouriteSelected(); }) {}
};
class ClearSelectionAction : public ViewAction
{
public:
	explicit ClearSelectionAction(SearchView *view) : ViewAction(view, [](SearchView *v, ui::Button *) { v->GetController()->ClearSelection(); }) {}
};

// Keeps the tag as it stands in the model's list, since the button's caption has been through
// ShownText and may not match as a query.
class TagAction : public ui::ButtonAction
{
	SearchView *view;
	std::string tag;

public:
	TagAction(SearchView *view, std::string tag) : view(view), tag(std::move(tag)) {}
	void ActionCallback(ui::Button *) override
	{
		// The search rebuilds the tag buttons, this action's own among them.
		std::string query = tag;
		view->Search(query);
	}
};

class SearchAction : public ui::TextboxAction
{
	SearchView *view;

public:
	explicit SearchAction(SearchView *view) : view(view) {}
	void TextChangedCallback(ui::Textbox *) override { view->doSearch(); }
};

class PageNumAction : public ui::TextboxAction
{
	SearchView *view;

public:
	explicit PageNumAction(SearchView *view) : view(view) {}
	void TextChangedCallback(ui::Textbox *) override { view->textChanged(); }
};

class SaveOpenAction : public ui::SaveButtonAction
{
	SearchView *view;

public:
	explicit SaveOpenAction(SearchView *view) : view(view) {}
	void ActionCallback(ui::SaveButton *sender) override
	{
		// Only the id and version are passed on, so opening does not depend on a record whose tile
		// may leave the grid.
		SaveInfo *save = sender->GetInfoRecord();
		view->GetController()->OpenSave(save->GetID(), save->GetVersion());
	}
	// For save 123 this searches "history:123". The search can replace the grid while this tile's
	// callback is still running; retire() keeps the tile alive until the next tick.
	void AltActionCallback(ui::SaveButton *sender) override
	{
		view->Search("history:" + std::to_string(sender->GetInfoRecord()->GetID()));
	}
	void AltActionCallback2(ui::SaveButton *sender) override
	{
		view->Search("user:" + sender->GetInfoRecord()->GetSaveUserName());
	}
	// The selection itself is kept by the model; NotifySelectedChanged later sets every tile's
	// mark from it.
	void SelectedCallback(ui::SaveButton *sender) override
	{
		view->GetController()->Selected(sender->GetInfoRecord()->GetID(), sender->GetSelectedState());
	}
};

ui::Button *MakeButton(ui::Point position, ui::Point size, const std::string &text, int vertical, int horizontal)
{
	ui::Button *button = new ui::Button(position, size, text);
	button->Appearance.VerticalAlign = vertical;
	button->Appearance.HorizontalAlign = horizontal;
	return button;
}

User AuthUser()
{
	return Singleton<Client>::Ref().GetAuthUser();
}

// Decides who may delete and unpublish outside the My Own list, and who sees the votes on every
// tile.
bool Elevated(const User &user)
{
	return user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationMod;
}

// The brightness of a popular tag: the first (most used) tag is the brightest. Counts come
// from the server, so the quotient is taken in 64 bits and kept to a colour byte.
int TagBrightness(int count, int first)
{
	// Covers an empty list and a leading count of zero, either of which would make the division
	// below divide by zero.
	if (first == 0)
		return 192;
	// With a first count of 200, a count of 50 gives 127 + 50 * 128 / 200 = 159, and the first tag
	// itself 127 + 128 = 255. A count of 16777216 or more times 128 would overflow 32 bits. The
	// clamp matters when a later tag has a higher count than the first.
	int64_t v = 127 + int64_t(count) * 128 / first;
	return int(std::clamp<int64_t>(v, 0, 255));
}
}

// Builds the controls once; later notifications only change their state, while tiles and tag
// buttons are made anew for each list. The controller is still null here, which CheckAccess allows
// for; the search, key and tick handlers use it unchecked, so it has to be attached before the
// window receives events.
SearchView::SearchView() :
	ui::Window(ui::Point(0, 0), ui::Point(629, 424)), controller(nullptr), errorLabel(nullptr),
	pageTextboxChanged(true), pageCount(0), publishMode(false), tagsShown(false)
{
	using A = ui::Appearance;
	Client &client = Singleton<Client>::Ref();

	ui::Label *searchPrompt = new ui::Label(ui::Point(10, 10), ui::Point(50, 16), "Search:");
	searchPrompt->Appearance.VerticalAlign = A::AlignMiddle;
	searchPrompt->Appearance.HorizontalAlign = A::AlignLeft;
	AddComponent(searchPrompt);

	searchField = new ui::Textbox(ui::Point(60, 10), ui::Point(391, 17), "", "[search]");
	searchField->Appearance.icon = IconSearch;
	searchField->Appearance.VerticalAlign = A::AlignMiddle;
	searchField->Appearance.HorizontalAlign = A::AlignLeft;
	searchField->SetActionCallback(new SearchAction(this));
	AddComponent(searchField);
	FocusComponent(searchField);

	// Sits over the right end of the search box.
	ui::Button *clearSearchButton = MakeButton(ui::Point(450, 10), ui::Point(17, 17), "", A::AlignMiddle, A::AlignCentre);
	clearSearchButton->SetIcon(IconClose);
	clearSearchButton->Appearance.Inset.Left += 2;
	clearSearchButton->Appearance.Inset.Top += 2;
	clearSearchButton->Appearance.BorderInactive = ui::Colour(170, 170, 170);
	clearSearchButton->SetActionCallback(new ClearSearchAction(this));
	AddComponent(clearSearchButton);

	// Starts one pixel before the clear button ends (450 + 17 = 467), so their borders overlap, as
	// the clear button's does with the search box (60 + 391 = 451).
	favButton = MakeButton(ui::Point(466, 10), ui::Point(17, 17), "", A::AlignMiddle, A::AlignCentre);
	favButton->SetIcon(IconFavourite);
	favButton->SetTogglable(true);
	favButton->Appearance.Inset.Left += 2;
	favButton->Appearance.BorderInactive = ui::Colour(170, 170, 170);
	favButton->SetActionCallback(new FavAction(this));
	AddComponent(favButton);

	sortButton = MakeButton(ui::Point(489, 10), ui::Point(61, 17), "Sort", A::AlignMiddle, A::AlignCentre);
	sortButton->SetIcon(IconVoteSort);
	sortButton->SetTogglable(true);
	sortButton->SetActionCallback(new SortAction(this));
	AddComponent(sortButton);

	ownButton = MakeButton(ui::Point(559, 10), ui::Point(61, 17), "My Own", A::AlignMiddle, A::AlignCentre);
	ownButton->SetIcon(IconMyOwn);
	ownButton->SetTogglable(true);
	ownButton->SetActionCallback(new MyOwnAction(this));
	AddComponent(ownButton);

	previousButton = MakeButton(ui::Point(2, 406), ui::Point(50, 16), "\x96 Prev", A::AlignMiddle, A::AlignLeft);
	// Both page buttons stay hidden until NotifyPageChanged knows the page number and count.
	previousButton->Visible = false;
	previousButton->SetActionCallback(new PrevPageAction(this));
	AddComponent(previousButton);

	nextButton = MakeButton(ui::Point(577, 406), ui::Point(50, 16), "Next \x95", A::AlignMiddle, A::AlignRight);
	nextButton->Visible = false;
	nextButton->SetActionCallback(new NextPageAction(this));
	AddComponent(nextButton);

	pageLabel = new ui::Label(ui::Point(0, 406), ui::Point(30, 16), "Page");
	pageLabel->Appearance.HorizontalAlign = A::AlignRight;
	AddComponent(pageLabel);

	pageTextbox = new ui::Textbox(ui::Point(283, 406), ui::Point(41, 16), "");
	pageTextbox->SetInputType(ui::Textbox::Number);
	pageTextbox->SetActionCallback(new PageNumAction(this));
	AddComponent(pageTextbox);

	pageCountLabel = new ui::Label(ui::Point(320, 406), ui::Point(50, 16), "");
	pageCountLabel->Appearance.HorizontalAlign = A::AlignLeft;
	AddComponent(pageCountLabel);

	// The bulk buttons lie 105 pixels apart on the same strip as the page box, which spans 283 to
	// 324 and would cover parts of the second and third. NotifySelectedChanged therefore shows one
	// group and hides the other.
	removeSelectedButton = MakeButton(ui::Point(107, 406), ui::Point(100, 16), "Delete", A::AlignMiddle, A::AlignCentre);
	removeSelectedButton->SetActionCallback(new RemoveSelectedAction(this));
	unpublishSelectedButton = MakeButton(ui::Point(212, 406), ui::Point(100, 16), "Unpublish", A::AlignMiddle, A::AlignCentre);
	unpublishSelectedButton->SetActionCallback(new UnpublishSelectedAction(this));
	favouriteSelectedButton = MakeButton(ui::Point(317, 406), ui::Point(100, 16), "Favourite", A::AlignMiddle, A::AlignCentre);
	favouriteSelectedButton->SetActionCallback(new FavouriteSelectedAction(this));
	clearSelectionButton = MakeButton(ui::Point(422, 406), ui::Point(100, 16), "Clear selection", A::AlignMiddle, A::AlignCentre);
	clearSelectionButton->SetActionCallback(new ClearSelectionAction(this));
	for (ui::Button *bulk : {removeSelectedButton, unpublishSelectedButton, favouriteSelectedButton, clearSelectionButton})
	{
		bulk->Visible = false;
		AddComponent(bulk);
	}

	loadingSpinner = new ui::Spinner(ui::Point(302, 224), ui::Point(24, 24));
	AddComponent(loadingSpinner);

	// These two are created but not added. NotifyTagListChanged puts them in and takes them out,
	// and tagsShown records whether the window holds them at the moment.
	tagsLabel = new ui::Label(ui::Point(270, 44), ui::Point(89, 16), "\boPopular Tags:");
	motdLabel = new ui::RichLabel(ui::Point(51, 30), ui::Point(527, 16), client.GetMessageOfTheDay());

	// Registered only now, when the controls that the client's notifications touch all exist.
	client.AddListener(this);
	// Without a controller this only sets the enable states for the current user.
	CheckAccess();
}

SearchView::~SearchView()
{
	// Unregistered first, so that no notification can reach the labels freed below.
	Singleton<Client>::Ref().RemoveListener(this);
	// While the tags are hidden the window does not hold these labels, so they have to be freed
	// here; once added, they are the window's to free. errorLabel needs no such case, because it
	// exists only while it is added.
	if (!tagsShown)
	{
		delete tagsLabel;
		delete motdLabel;
	}
	// Whatever was retired since the last tick has left the window already and is freed here
	// instead.
	for (ui::Component *component : retired)
		delete component;
}

// Takes a component out of the window at once but leaves its deletion to OnTick, because it may be
// the very button or tile whose callback led here. From this call on the retired list owns it, so
// a component must be retired only once and dropped from the view's other lists.
void SearchView::retire(ui::Component *component)
{
	RemoveComponent(component);
	component->SetParentWindow(nullptr);
	retired.push_back(component);
}

void SearchView::clearTiles()
{
	for (ui::SaveButton *tile : saveButtons)
		retire(tile);
	// The list must not keep retired tiles: CheckAccess and NotifySelectedChanged walk it and
	// would touch them after OnTick has deleted them.
	saveButtons.clear();
}

// ---- Searching and the page box

void SearchView::Search(std::string query)
{
	searchField->SetText(query);
	// Searches the user asks for outright (a tag, a tile, the clear button, Enter) pass true here;
	// typing passes false. The query is a copy, so it survives the removal of the control it came
	// from.
	controller->DoSearch(query, true);
}

void SearchView::doSearch()
{
	// One to three letters are too few to search by themselves; Enter searches them anyway.
	std::string text = searchField->GetText();
	// Empty text goes through as well, so erasing the box runs the empty query, while shortening
	// "sand" to "san" starts nothing and leaves the earlier results in place.
	if (text.empty() || text.size() >= 4)
		controller->DoSearch(text, false);
}

void SearchView::clearSearch()
{
	searchField->SetText("");
	controller->DoSearch("", true);
}

void SearchView::textChanged()
{
	int page = format::StringToNumber<int>(pageTextbox->GetText());
	// The upper limit is the page count from the last NotifyPageChanged: with 12 pages, entering
	// 50 puts 12 in the box.
	if (page < 0)
		pageTextbox->SetText("1");
	else if (page > pageCount)
		pageTextbox->SetText(std::to_string(pageCount));
	pageTextboxChanged = true;
}

// ---- Who may do what

void SearchView::CheckAccess()
{
	// The constructor calls this before a controller is attached; later calls come when the
	// logged-in user changes.
	if (controller)
	{
		// A selection made under the previous user must not carry over into bulk actions run as
		// the new one.
		controller->ClearSelection();
		// Re-applying a filter for the new user turns it off when nobody is logged in.
		if (ownButton->GetToggleState())
			controller->ShowOwn(ownButton->GetToggleState());
		if (favButton->GetToggleState())
			controller->ShowFavourite(favButton->GetToggleState());
	}
	User user = AuthUser();
	// A UserID of zero means nobody is logged in. Sorting and clearing the selection are left
	// alone, as neither needs an account.
	if (!user.UserID)
	{
		for (ui::Button *button : {ownButton, favButton, favouriteSelectedButton, unpublishSelectedButton, removeSelectedButton})
			button->Enabled = false;
		for (ui::SaveButton *tile : saveButtons)
		{
			tile->SetSelectedState(false);
			tile->SetSelectionEnabled(false);
		}
		return;
	}
	ownButton->Enabled = true;
	favButton->Enabled = true;
	favouriteSelectedButton->Enabled = true;
	// Other users get delete and unpublish through NotifyShowOwnChanged, when the list is limited
	// to their own saves; their tiles become selectable with the next list.
	if (Elevated(user))
	{
		unpublishSelectedButton->Enabled = true;
		removeSelectedButton->Enabled = true;
		for (ui::SaveButton *tile : saveButtons)
			tile->SetSelectionEnabled(true);
	}
}

void SearchView::NotifyAuthUserChanged(Client *)
{
	CheckAccess();
}

void SearchView::NotifyMessageOfTheDay(Client *client)
{
	// The label lives as long as the view, shown or not, so its text can be set at any time.
	motdLabel->SetText(client->GetMessageOfTheDay());
}

void SearchView::NotifySortChanged(SearchModel *model)
{
	// Any sort other than "best" is shown as by date, which is the button's toggled state. Setting
	// it from the model keeps the button right even when the sort was changed by something other
	// than a click.
	bool byVotes = model->GetSort() == "best";
	sortButton->SetToggleState(!byVotes);
	sortButton->SetText(byVotes ? "By votes" : "By date");
	sortButton->SetIcon(byVotes ? IconVoteSort : IconDateSort);
}

void SearchView::NotifyShowOwnChanged(SearchModel *model)
{
	ownButton->SetToggleState(model->GetShowOwn());
	// Without the My Own filter the list can hold other people's saves, which only admins and
	// moderators may manage.
	bool manage = model->GetShowOwn() || Elevated(AuthUser());
	unpublishSelectedButton->Enabled = manage;
	removeSelectedButton->Enabled = manage;
}

void SearchView::NotifyShowFavouriteChanged(SearchModel *model)
{
	// This state is also read by NotifySaveListChanged, which locks the sort and My Own buttons
	// while it is on.
	favButton->SetToggleState(model->GetShowFavourite());
	// Deleting and unpublishing apply to saves of one's own, never to the favourites' list.
	bool manage = !model->GetShowFavourite() && (model->GetShowOwn() || Elevated(AuthUser()));
	unpublishSelectedButton->Enabled = manage;
	removeSelectedButton->Enabled = manage;
}

// ---- Page bar

void SearchView::NotifyPageChanged(SearchModel *model)
{
	// Kept as a member because textChanged limits the typed page number to it.
	pageCount = model->GetPageCount();
	ShowPageBar(pageLabel, pageTextbox, pageCountLabel, model->GetPageNum(), pageCount,
		!model->GetSaveList().empty());
	// On page 1 of 0 both buttons are hidden: the first test fails for page 1, the second because
	// 1 < 0 is false.
	previousButton->Visible = model->GetPageNum() != 1;
	nextButton->Visible = model->GetPageNum() < pageCount;
}

// ---- Popular tags

void SearchView::NotifyTagListChanged(SearchModel *model)
{
	std::vector<std::pair<std::string, int>> tags = model->GetTagList();
	// The label and the message are taken out but not deleted, unlike the tag buttons, since the
	// same two objects are added again below. With tagsShown false, freeing them falls to the
	// view's destructor.
	if (tagsShown)
	{
		RemoveComponent(motdLabel);
		RemoveComponent(tagsLabel);
		motdLabel->SetParentWindow(nullptr);
		tagsLabel->SetParentWindow(nullptr);
		tagsShown = false;
	}
	// Retired rather than deleted, because a click on one of these buttons may have started the
	// search that led here.
	for (ui::Component *button : tagButtons)
		retire(button);
	tagButtons.clear();

	if (!model->GetShowTags())
		return;
	tagsLabel->Position.Y = 44;
	motdLabel->Position.Y = 30;
	AddComponent(tagsLabel);
	AddComponent(motdLabel);
	tagsShown = true;

	const int W = Size.X, H = Size.Y;
	const int width = W / TagColumns - 2;
	// Fits the tags into the height that the tile rows leave free. For H = 424 an ordinary row is
	// 378 / 4 = 94, a front page row (424 - 94 - 44) / 3 = 95, and a tag (95 - 39) / 4 - 2 = 12.
	// The four rows then end at 61 + 3 * 14 + 12 = 115, above the first tiles at 121; a change to
	// the grid's formula in NotifySaveListChanged has to be matched here.
	const int height = ((H - (H - 46) / GridRows - 44) / FrontPageRows - 39) / TagRows - 2;
	const int first = tags.empty() ? 0 : tags[0].second;
	for (size_t i = 0; i < tags.size() && i < size_t(TagColumns * TagRows); i++)
	{
		// Filled row by row: tag 8 goes to column 2 of row 1, both counted from zero.
		int column = int(i) % TagColumns, row = int(i) / TagColumns;
		ui::Button *button = new ui::Button(
			ui::Point(2 + (width + 2) * column, 61 + (height + 2) * row), ui::Point(width, height),
			serverrecord::ShownText(tags[i].first));
		int v = TagBrightness(tags[i].second, first);
		ui::Appearance &look = button->Appearance;
		look.TextInactive = ui::Colour(v, v, v);
		// Red and green drop to five sixths while blue stays, so a brightness of 240 turns into
		// the bluish (200, 200, 240) under the mouse.
		look.TextHover = ui::Colour(5 * v / 6, 5 * v / 6, v);
		look.BackgroundHover = ui::Colour(0, 0, 0);
		look.BorderHover = ui::Colour(0, 0, 0);
		look.BorderInactive = ui::Colour(0, 0, 0);
		look.BorderActive = ui::Colour(0, 0, 0);
		button->SetActionCallback(new TagAction(this, tags[i].first));
		tagButtons.push_back(button);
		AddComponent(button);
	}
}

// ---- The grid

void SearchView::NotifySaveListChanged(SearchModel *model)
{
	// The records come with the duty to free them: in the loop below each one either goes to a
	// tile or is deleted.
	std::vector<SaveInfo *> saves = model->GetSaveList();
	favouriteSelectedButton->SetText(model->GetShowFavourite() ? "Unfavourite" : "Favourite");
	// Drops the requests left from the outgoing tiles. It comes before the new tiles are made, as
	// a later call could cancel theirs too.
	Singleton<Client>::Ref().ClearThumbnailRequests();
	User user = AuthUser();

	// False while the list is still being fetched. Paging and the filters are locked for that
	// time, so no second change starts from a page that is not there yet.
	bool loaded = model->GetSavesLoaded();
	nextButton->Enabled = loaded;
	previousButton->Enabled = loaded;
	if (!loaded)
		favButton->Enabled = false;
	else if (user.UserID)
		favButton->Enabled = true;
	// The favourites button itself stays usable once the list is loaded, since it is the way back
	// out of this state.
	if (!loaded || favButton->GetToggleState())
	{
		sortButton->Enabled = false;
		ownButton->Enabled = false;
	}
	else
	{
		sortButton->Enabled = true;
		// With nobody logged in the button keeps the disabled state that CheckAccess gave it.
		if (user.UserID)
			ownButton->Enabled = true;
	}

	loadingSpinner->Visible = false;
	// Done before the empty case returns, so that the old tiles also disappear while a new page is
	// loading.
	clearTiles();
	if (saves.empty())
	{
		// The label is made on first need and reused while lists stay empty, for instance from
		// "Loading..." to "No saves found"; a non-null pointer also means that it is in the
		// window.
		if (!errorLabel)
		{
			errorLabel = new ui::Label(ui::Point(214, 206), ui::Point(200, 12), "Error");
			AddComponent(errorLabel);
		}
		// An empty list can mean three things: still loading, nothing found, or a failed request,
		// which is told apart by the model's error text.
		if (!loaded)
		{
			errorLabel->SetText("Loading...");
			loadingSpinner->Visible = true;
		}
		else
			errorLabel->SetText("\bo" + (model->GetLastError().empty() ? "No saves found" : model->GetLastError()));
		return;
	}
	if (errorLabel)
	{
		// Deleted at once instead of retired, as a label has no action that could be running now.
		RemoveComponent(errorLabel);
		delete errorLabel;
		errorLabel = nullptr;
	}

	const int W = Size.X, H = Size.Y;
	const int columnWidth = W / GridColumns;
	// For a 629 x 424 window, columns are 125 wide and rows 94 high, so the last row ends at 29 +
	// 3 * 94 + 92 = 403, just above the page bar at 406. On the front page, rows are 95 high from
	// 121 and end at 404.
	int rows = GridRows, rowHeight = (H - 46) / GridRows, top = 29;
	if (model->GetShowTags())
	{
		rows = FrontPageRows;
		rowHeight = (H - 44 - (H - 46) / GridRows) / FrontPageRows;
		top = (H - 46) / GridRows + 27;
	}
	// Admins and moderators see the votes on every tile, other users only on their own saves.
	bool historyShown = Elevated(user);
	for (size_t i = 0; i < saves.size(); i++)
	{
		// If a front page gets 20 records, the last five land here; the loop goes on instead of
		// breaking off, so that each of them is freed.
		if (i >= size_t(rows * GridColumns))
		{
			// The grid is full: the records nobody shows are ours to free.
			delete saves[i];
			continue;
		}
		int column = int(i) % GridColumns, row = int(i) / GridColumns;
		ui::SaveButton *tile = new ui::SaveButton(ui::Point(2 + columnWidth * column, top + rowHeight * row),
			ui::Point(columnWidth - 2, rowHeight - 2), saves[i]);
		tile->AddContextMenu(0);
		tile->SetActionCallback(new SaveOpenAction(this));
		// Any logged-in user may select any tile, because favouring is not limited to one's own
		// saves.
		tile->SetSelectionEnabled(user.UserID != 0);
		tile->SetVotesShown(historyShown || (user.UserID && saves[i]->GetSaveUserName() == user.Username));
		saveButtons.push_back(tile);
		AddComponent(tile);
	}
}

void SearchView::NotifySelectedChanged(SearchModel *model)
{
	std::vector<int> selected = model->GetSelected();
	// Counts only selected saves that have a tile, as the published state is read from the tile's
	// record.
	size_t published = 0;
	for (ui::SaveButton *tile : saveButtons)
	{
		SaveInfo *save = tile->GetInfoRecord();
		bool isSelected = std::find(selected.begin(), selected.end(), save->GetID()) != selected.end();
		tile->SetSelectedState(isSelected);
		if (isSelected && save->GetPublished())
			published++;
	}
	if (!selected.empty())
	{
		for (ui::Button *bulk : {removeSelectedButton, unpublishSelectedButton, favouriteSelectedButton, clearSelectionButton})
			bulk->Visible = true;
		pageTextbox->Visible = false;
		pageLabel->Visible = false;
		pageCountLabel->Visible = false;
		// The button offers what most of the selection needs.
		publishMode = !(published > selected.size() / 2);
		// With 3 selected and 2 published, 2 > 1 gives "Unpublish"; with 4 selected and 2
		// published, 2 > 2 is false, so a tie gives "Publish". UnpublishSelectedAction passes the
		// same mode on, which keeps caption and action in step.
		unpublishSelectedButton->SetText(publishMode ? "Publish" : "Unpublish");
	}
	else if (removeSelectedButton->Visible)
	{
		// removeSelectedButton stands for the whole group, which is shown and hidden together.
		// Testing it means that an empty selection changes the page box only when the bulk buttons
		// had replaced it.
		for (ui::Button *bulk : {removeSelectedButton, unpublishSelectedButton, favouriteSelectedButton, clearSelectionButton})
			bulk->Visible = false;
		pageTextbox->Visible = true;
		pageLabel->Visible = true;
		pageCountLabel->Visible = true;
	}
}

// ---- Window events

void SearchView::OnTick(float)
{
	// By the next tick the callbacks that retired these components have returned. This runs before
	// Update, which may bring a new list and retire more; those then wait for the following tick.
	for (ui::Component *component : retired)
		delete component;
	retired.clear();
	controller->Update();
}

void SearchView::OnTryOkay(OkayMethod)
{
	controller->DoSearch(searchField->GetText(), true);
}

void SearchView::OnMouseWheel(int, int, int amount)
{
	if (amount > 0)
		controller->PrevPage();
	else if (amount < 0)
		controller->NextPage();
}

void SearchView::OnKeyPress(int key, unsigned short, bool, bool, bool)
{
	// Key 27 is Escape. The other two codes switch instant opening on for as long as the key is
	// held, so OnKeyRelease has to test the same pair, or the mode would stay on.
	if (key == 27)
		controller->Exit();
	else if (key == 305 || key == 306)
		controller->InstantOpen(true);
}

void SearchView::OnKeyRelease(int key, unsigned short, bool, bool, bool)
{
	if (key == 305 || key == 306)
		controller->InstantOpen(false);
}
