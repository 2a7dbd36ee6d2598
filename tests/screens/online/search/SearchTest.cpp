// The online save browser against the development save server: what each search asks for, the
// front page's 15 tiles, tags and message against the other pages' 20 tiles, the page count,
// the timing of typed queries (across the clock's wrap too), refusals while a search runs, the
// filters and their login rules, selection, the status texts, opening through the preview and
// leaving.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/Format.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "screens/online/search/SearchTestSupport.h"
#include "ui/Label.h"
#include "ui/RichLabel.h"
#include "ui/Spinner.h"
#include "ui/Textbox.h"

namespace
{
// A Browse.json reply that reports count matches and holds one save.
std::string OneSaveReporting(int count)
{
	// The fault text is a list of key=value pairs joined by "&", so the JSON is URL-encoded to
	// stay one value. Count is free of the single save listed, which lets a test claim 41 matches
	// without uploading them.
	return "Match=/Browse.json&Body=" +
		format::URLEncode("{\"Status\":1,\"Count\":" + std::to_string(count) +
			",\"Saves\":[{\"ID\":7,\"Created\":1,\"Updated\":2,\"ScoreUp\":0,\"ScoreDown\":0,\"Username\":\"alice\","
			"\"Name\":\"seven\",\"Version\":0,\"Published\":true}]}");
}
}

TEST_F(SearchTest, StartsLoadingThenShowsTheFrontPage)
{
	LogIn("alice", "secret");
	// With 25 saves and 20 records to a page, page 1 is full and five records are left for page 2.
	std::vector<int> ids = UploadMany("save", 25);
	LogOut();
	client.SetMessageOfTheDay("Welcome back");

	// Open(false) skips the fixture's Wait, so no Update has run yet and the loading state can
	// still be seen.
	SearchView *view = Open(false);
	EXPECT_EQ(view->Position, ui::Point(0, 0));
	EXPECT_EQ(view->Size, ui::Point(629, 424));
	ASSERT_NE(view->GetErrorLabel(), nullptr);
	EXPECT_EQ(view->GetErrorLabel()->GetText(), "Loading...");
	EXPECT_TRUE(view->GetSpinner()->Visible);
	EXPECT_FALSE(view->GetPageTextbox()->Visible);
	EXPECT_FALSE(view->GetPageLabel()->Visible);
	EXPECT_FALSE(view->GetPageCountLabel()->Visible);
	EXPECT_FALSE(view->GetPreviousButton()->Visible);
	EXPECT_FALSE(view->GetNextButton()->Visible);
	EXPECT_TRUE(view->IsFocused(view->GetSearchField()));

	// Wait calls Update until neither the search worker nor the tags worker runs, so tiles and
	// tags can both be checked after it.
	Wait();
	// Equal scores: the newest first. Only 15 of the 20 records fit beside the tags.
	ASSERT_EQ(view->GetSaveButtons().size(), 15u);
	// The ids are in upload order, so the newest is ids[24]; 15 tiles counted down from there end
	// at ids[10].
	EXPECT_EQ(TileIds().front(), ids[24]);
	EXPECT_EQ(TileIds().back(), ids[10]);
	EXPECT_EQ(view->GetErrorLabel(), nullptr);
	EXPECT_FALSE(view->GetSpinner()->Visible);
	EXPECT_TRUE(view->GetTagsShown());
	EXPECT_EQ(view->GetMotdLabel()->GetText(), "Welcome back");
	EXPECT_EQ(view->GetTagsLabel()->GetText(), "\boPopular Tags:");
	// With five tiles to a row, the seventh is in column 1 of row 1: 2 + 125 = 127 across and 121
	// + 95 = 216 down.
	ui::SaveButton *first = view->GetSaveButtons()[0], *seventh = view->GetSaveButtons()[6];
	EXPECT_EQ(first->Position, ui::Point(2, 121));
	EXPECT_EQ(first->Size, ui::Point(123, 93));
	EXPECT_EQ(seventh->Position, ui::Point(127, 216));
	// 25 matches on the front page: two pages and one more.
	EXPECT_EQ(Model()->GetPageCount(), 3);
	EXPECT_EQ(view->GetPageCountLabel()->GetText(), "of 3");
	EXPECT_EQ(view->GetPageTextbox()->GetText(), "1");
	// The page label and box move with the width of the count text, so the expected positions are
	// worked out from the measured width instead of fixed numbers.
	int w = Graphics::textwidth("of 3");
	EXPECT_EQ(view->GetPageLabel()->Position.X, 294 - w);
	EXPECT_EQ(view->GetPageTextbox()->Position.X, 325 - w);
	EXPECT_EQ(view->GetPageTextbox()->Size.X, w - 4);
	EXPECT_FALSE(view->GetPreviousButton()->Visible);
	EXPECT_TRUE(view->GetNextButton()->Visible);

	// Page 2 starts with the 21st record, in four rows without tags.
	browser->NextPage();
	Wait();
	// Start counts records asked for, not tiles shown: page 2 begins at 20 although page 1 has 15
	// tiles. That leaves 25 - 20 = 5 saves, ids[4] down to ids[0].
	EXPECT_EQ(LastSearch()["Start"].asString(), "20");
	ASSERT_EQ(TileIds().size(), 5u);
	EXPECT_EQ(TileIds().front(), ids[4]);
	EXPECT_FALSE(view->GetTagsShown());
	EXPECT_EQ(view->GetSaveButtons()[0]->Position, ui::Point(2, 29));
	EXPECT_EQ(view->GetSaveButtons()[0]->Size, ui::Point(123, 92));
	EXPECT_TRUE(view->GetPreviousButton()->Visible);
}

TEST_F(SearchTest, EveryOtherPageShowsTwentyTilesInFourRows)
{
	LogIn("alice", "secret");
	// More than 20 saves are needed here, so that 20 tiles show a full page and not merely the end
	// of the list.
	UploadMany("save", 22);
	struct Case
	{
		const char *what;
		// A lambda without captures converts to a plain function pointer, so the cases take the
		// controller as an argument; a capturing lambda would not compile here.
		void (*act)(SearchController *);
	};
	const Case cases[] = {
		{"query", [](SearchController *c) { c->DoSearch("save", true); }},
		{"date sort", [](SearchController *c) { c->ChangeSort(); }},
		{"own saves", [](SearchController *c) { c->ShowOwn(true); }},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		// Open builds the new browser before its assignment destroys the old one. Resetting first
		// keeps two browsers from being alive together.
		browser.reset();
		Open();
		// Seeing the front page's 15 tiles first shows that the change to 20 comes from this
		// case's action alone.
		EXPECT_EQ(View()->GetSaveButtons().size(), 15u);
		c.act(browser.get());
		Wait();
		ASSERT_EQ(View()->GetSaveButtons().size(), 20u);
		EXPECT_FALSE(View()->GetTagsShown());
		// Tile 19 is the last of four rows of five, in column 4 and row 3: 2 + 500 = 502 across
		// and 29 + 282 = 311 down.
		EXPECT_EQ(View()->GetSaveButtons()[19]->Position, ui::Point(2 + 125 * 4, 29 + 94 * 3));
	}
}

TEST_F(SearchTest, SearchesAskForTheirQuerySortAndCategory)
{
	LogIn("alice", "secret");
	Upload("bridge");
	Open();
	EXPECT_EQ(LastSearch()["Start"].asString(), "0");
	EXPECT_EQ(LastSearch()["Count"].asString(), "20");
	EXPECT_EQ(LastSearch()["Search_Query"].asString(), "");
	// Without a filter the Category key is left out of the request altogether, not sent as an
	// empty string.
	EXPECT_FALSE(LastSearch().isMember("Category"));
	struct Case
	{
		const char *what;
		void (*act)(SearchController *);
		const char *query, *category;
	};
	// The cases run in order on one browser and build on each other: "by votes" undoes the sort of
	// "by date", "favourites" replaces "own", and the query "bridge" stays until "cleared". Moving
	// or removing one changes what the later ones must expect.
	const Case cases[] = {
		{"typed", [](SearchController *c) { c->DoSearch("bridge", true); }, "bridge", nullptr},
		{"by date", [](SearchController *c) { c->ChangeSort(); }, "bridge sort:date", nullptr},
		{"by votes", [](SearchController *c) { c->ChangeSort(); }, "bridge", nullptr},
		{"own", [](SearchController *c) { c->ShowOwn(true); }, "bridge", "by:alice"},
		{"favourites", [](SearchController *c) { c->ShowFavourite(true); }, "bridge", "Favourites"},
		{"no filter", [](SearchController *c) { c->ShowFavourite(false); }, "bridge", nullptr},
		{"cleared", [](SearchController *c) { c->DoSearch("", true); }, "", nullptr},
		{"date, no query", [](SearchController *c) { c->ChangeSort(); }, "sort:date", nullptr},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		c.act(browser.get());
		Wait();
		Json::Value query = LastSearch();
		EXPECT_EQ(query["Search_Query"].asString(), c.query);
		// A null category means that the key must be missing. Comparing the text alone would not
		// tell a missing key from an empty one.
		if (c.category)
			EXPECT_EQ(query["Category"].asString(), c.category);
		else
			EXPECT_FALSE(query.isMember("Category"));
	}
	// Own and favourites exclude each other.
	browser->ShowOwn(true);
	Wait();
	EXPECT_TRUE(View()->GetOwnButton()->GetToggleState());
	browser->ShowFavourite(true);
	Wait();
	EXPECT_FALSE(Model()->GetShowOwn());
	EXPECT_FALSE(View()->GetOwnButton()->GetToggleState());
	EXPECT_TRUE(View()->GetFavButton()->GetToggleState());
}

TEST_F(SearchTest, PageCountAddsAPageOnTheFrontPageOnly)
{
	Open();
	struct Case
	{
		int results;
		bool frontPage;
		int pages;
	};
	// Matches are divided by 20 and rounded up, and the front page adds one: 41 gives 3 + 1 = 4
	// there, and 21 elsewhere gives 2. Without matches there is one page in both places, with
	// nothing added.
	const Case cases[] = {
		{0, true, 1}, {0, false, 1}, {20, true, 2}, {20, false, 1}, {21, false, 2}, {41, true, 4}, {1, false, 1},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.results) + (c.frontPage ? " on the front page" : " elsewhere"));
		// These replies carry no Times limit, so the previous case's reply is cleared before the
		// next one is set.
		server.ClearFaults();
		server.SetFault("body", OneSaveReporting(c.results));
		// An immediate search is sent even when its text has not changed: the cases with 20 and 21
		// matches both ask for "any", and the second must still get its own count.
		browser->DoSearch(c.frontPage ? "" : "any", true);
		Wait();
		EXPECT_EQ(Model()->GetPageCount(), c.pages);
		// The browser is on page 1 in these cases, so the next button shows exactly when there is
		// a second page.
		EXPECT_EQ(View()->GetNextButton()->Visible, c.pages > 1);
	}
}

TEST_F(SearchTest, PopularTagsAreButtonsBrightestFirst)
{
	LogIn("alice", "secret");
	// "common" on every save, then 25 tags used once: 26 tags, of which 24 are shown.
	for (int i = 0; i < 25; i++)
		Upload("save" + std::to_string(i), true, {"common", "tag" + std::to_string(100 + i)});
	LogOut();
	SearchView *view = Open();
	const auto &buttons = view->GetTagButtons();
	ASSERT_EQ(buttons.size(), 24u);
	// The cast gives null for a component that is not a button, and the ASSERT below ends the test
	// before such a pointer is read.
	auto *first = dynamic_cast<ui::Button *>(buttons[0]);
	auto *second = dynamic_cast<ui::Button *>(buttons[1]);
	auto *last = dynamic_cast<ui::Button *>(buttons[23]);
	ASSERT_TRUE(first && second && last);
	EXPECT_EQ(first->GetText(), "common");
	EXPECT_EQ(first->Position, ui::Point(2, 61));
	EXPECT_EQ(first->Size, ui::Point(102, 12));
	EXPECT_EQ(second->Position, ui::Point(106, 61));
	// The tags are laid out six to a row, so index 23 is column 5 of row 3: 522 across and 103
	// down.
	EXPECT_EQ(last->Position, ui::Point(2 + 104 * 5, 61 + 14 * 3));
	// "common" is on all 25 saves and sets the top of the scale: 127 + 128 * 25 / 25 = 255.
	EXPECT_EQ(first->Appearance.TextInactive, ui::Colour(255, 255, 255));
	EXPECT_EQ(first->Appearance.TextHover, ui::Colour(212, 212, 255));
	// 127 + 128 / 25.
	EXPECT_EQ(second->Appearance.TextInactive, ui::Colour(132, 132, 132));
	// In both samples the hover colour keeps the blue and lowers red and green to five sixths,
	// rounded down: 255 gives 212 and 132 gives 110.
	EXPECT_EQ(second->Appearance.TextHover, ui::Colour(110, 110, 132));
	EXPECT_EQ(second->Appearance.BorderInactive, ui::Colour(0, 0, 0));

	// A tag searches for itself; the tags are fetched once.
	ClickOn(second);
	// The page this search brings has no tags, so the tag buttons are gone once it is shown. The
	// pointers taken above are not used after this point.
	Wait();
	EXPECT_EQ(view->GetSearchField()->GetText(), "tag100");
	EXPECT_EQ(LastSearch()["Search_Query"].asString(), "tag100");
	EXPECT_EQ(TileIds().size(), 1u);
	EXPECT_TRUE(view->GetTagButtons().empty());
	browser->DoSearch("", true);
	Wait();
	// The buttons come back from the list already fetched; the request count below would be 2 if
	// returning to the front page asked again.
	EXPECT_EQ(view->GetTagButtons().size(), 24u);
	EXPECT_EQ(RequestsTo("/Browse/Tags.json").size(), 1u);
}

TEST_F(SearchTest, TagBrightnessStaysWithinAColourByte)
{
	// Counts from the server that no ordering rule keeps in line.
	server.SetFault("body", "Match=/Browse/Tags.json&Body=" +
		format::URLEncode("{\"Status\":1,\"TagTotal\":3,\"Tags\":[{\"Tag\":\"one\",\"Count\":1},"
			"{\"Tag\":\"huge\",\"Count\":2000000000},{\"Tag\":\"negative\",\"Count\":-2000000000}]}"));
	SearchView *view = Open();
	ASSERT_EQ(view->GetTagButtons().size(), 3u);
	auto colour = [&](int i) { return view->GetTagButtons()[i]->Appearance.TextInactive; };
	// The first tag's count is the divisor, so 1 of 1 gives 127 + 128 = 255. Measured against the
	// largest count instead, this tag would come out at 127.
	EXPECT_EQ(colour(0), ui::Colour(255, 255, 255));
	EXPECT_EQ(colour(1), ui::Colour(255, 255, 255));
	// The large negative count would take the sum far below zero; it is held at 0, as the large
	// positive one is held at 255.
	EXPECT_EQ(colour(2), ui::Colour(0, 0, 0));
}

TEST_F(SearchTest, TypedQueriesWaitForAPauseInTyping)
{
	Open();
	// Dropping the log removes the search made by Open, so the checks below see just what typing
	// causes.
	server.ClearLog();
	Type("abcd");
	browser->Update();
	EXPECT_TRUE(RequestsTo("/Browse.json").empty());
	// A letter taken back before the pause ends changes nothing: the four letters are due.
	Key(8);
	EXPECT_EQ(View()->GetSearchField()->GetText(), "abc");
	// The clock stood at 1000 during the typing, so the query is due at 1600. The comparison is
	// strict: at 1600 nothing starts, and at 1601 the search does.
	now += 600;
	browser->Update();
	EXPECT_FALSE(Model()->GetUpdating());
	now += 1;
	browser->Update();
	Wait();
	EXPECT_EQ(LastSearch()["Search_Query"].asString(), "abcd");

	// Two letters alone search nothing; Enter searches them at once.
	server.ClearLog();
	Key(8);
	// The clock goes far past the pause, so a missing request here is due to the length of "ab"
	// and not to the time.
	now += 10000;
	browser->Update();
	EXPECT_TRUE(RequestsTo("/Browse.json").empty());
	Key(13, 13);
	Wait();
	EXPECT_EQ(LastSearch()["Search_Query"].asString(), "ab");

	// Emptying the box by typing searches for the empty query after the pause.
	Key(8);
	Key(8);
	// The box went from "ab" through "a" to empty. One letter is too short to search by typing,
	// while the empty text is accepted because it leads back to the front page.
	now += 601;
	browser->Update();
	Wait();
	EXPECT_EQ(LastSearch()["Search_Query"].asString(), "");
	// Since the log was last cleared there were two searches, "ab" by Enter and the empty one by
	// the pause.
	EXPECT_EQ(RequestsTo("/Browse.json").size(), 2u);
}

TEST_F(SearchTest, TheQueryDelayHoldsAcrossTheClocksWrap)
{
	Open();
	server.ClearLog();
	// This is 256 short of the wrap, so a delay of 600 makes the due time 344. One step later a
	// plain "now > due" would already be true and start the search far too early.
	now = 0xFFFFFF00u;
	browser->DoSearch("wrap", false);
	now += 1;
	browser->Update();
	EXPECT_FALSE(Model()->GetUpdating());
	now += 598; // the due time lies past the wrap
	browser->Update();
	EXPECT_FALSE(Model()->GetUpdating());
	// The clock has now moved 601 in all and reads 345, one past the due time of 344.
	now += 2;
	browser->Update();
	EXPECT_TRUE(Model()->GetUpdating());
	Wait();
	EXPECT_EQ(LastSearch()["Search_Query"].asString(), "wrap");
}

TEST_F(SearchTest, ChangesAreRefusedWhileASearchRunsAndAnImmediateQueryFollowsLater)
{
	LogIn("alice", "secret");
	Upload("bridge");
	Open();
	// A clock reading past the half of its range: a refused query is still due at once.
	now = 0x90000000u;
	// Times=1 holds up just the next search, which keeps it running while the changes below are
	// tried. The query that follows it is not slowed.
	server.SetFault("slow", "Match=/Browse.json&Times=1&Delay=400");
	browser->DoSearch("first", true);
	// If the first search were not running here, the refusals below would have nothing to be
	// refused for, so the test stops.
	ASSERT_TRUE(Model()->GetUpdating());

	browser->ChangeSort();
	browser->ShowOwn(true);
	browser->NextPage();
	EXPECT_EQ(Model()->GetSort(), "best");
	// A refused change must leave the buttons in step with the model; otherwise the window would
	// show a sort or filter that the results do not have.
	EXPECT_FALSE(View()->GetSortButton()->GetToggleState());
	EXPECT_EQ(View()->GetSortButton()->GetText(), "By votes");
	EXPECT_FALSE(Model()->GetShowOwn());
	EXPECT_FALSE(View()->GetOwnButton()->GetToggleState());
	EXPECT_EQ(Model()->GetPageNum(), 1);

	// Enter while a search runs: the query starts once the first one is over.
	browser->DoSearch("second", true);
	EXPECT_EQ(Model()->GetLastQuery(), "first");
	Wait();
	// The Update that finishes the first search does not also start the waiting query. Had it done
	// so, Wait would have gone on until "second" was over.
	EXPECT_EQ(Model()->GetLastQuery(), "first");
	browser->Update();
	Wait();
	EXPECT_EQ(Model()->GetLastQuery(), "second");
	// The three are the search from Open, "first" and "second"; the refused sort, filter and page
	// change sent nothing.
	EXPECT_EQ(RequestsTo("/Browse.json").size(), 3u);
	EXPECT_EQ(LastSearch()["Search_Query"].asString(), "second");
}

TEST_F(SearchTest, WheelAndPageButtonsStopAtBothEnds)
{
	LogIn("alice", "secret");
	UploadMany("save", 5);
	Open();
	browser->DoSearch("save", true);
	Wait();
	// Five matches for a typed query make one page without the front page's extra one, so there is
	// no page to go to in either direction.
	ASSERT_EQ(Model()->GetPageCount(), 1);
	server.ClearLog();
	// A positive step goes back a page and a negative one goes forward.
	engine.onMouseWheel(300, 200, 1);
	engine.onMouseWheel(300, 200, -1);
	browser->PrevPage();
	browser->NextPage();
	EXPECT_FALSE(Model()->GetUpdating());
	EXPECT_TRUE(RequestsTo("/Browse.json").empty());

	// The front page has one page more: the wheel goes there and back.
	browser->DoSearch("", true);
	Wait();
	engine.onMouseWheel(300, 200, -1);
	Wait();
	EXPECT_EQ(Model()->GetPageNum(), 2);
	// A wheel event with no vertical step must not count as either direction.
	engine.onMouseWheel(300, 200, 0);
	EXPECT_FALSE(Model()->GetUpdating());
	engine.onMouseWheel(300, 200, 1);
	Wait();
	EXPECT_EQ(Model()->GetPageNum(), 1);
}

TEST_F(SearchTest, EmptyAndFailedSearchesSayWhy)
{
	Open();
	browser->DoSearch("nothing matches this", true);
	Wait();
	ASSERT_NE(View()->GetErrorLabel(), nullptr);
	EXPECT_EQ(View()->GetErrorLabel()->GetText(), "\boNo saves found");
	EXPECT_FALSE(View()->GetPageTextbox()->Visible);

	// Times=1 uses the reply up on this search, so it cannot answer the next one, which sets its
	// own.
	server.SetFault("body", "Match=/Browse.json&Times=1&Body=" + format::URLEncode("{\"Status\":0,\"Error\":\"Search is off\"}"));
	browser->DoSearch("again", true);
	Wait();
	EXPECT_EQ(View()->GetErrorLabel()->GetText(), "\boSearch is off");
	// The colour code "\bo" is added for the label; the model keeps the reason as the server sent
	// it.
	EXPECT_EQ(Model()->GetLastError(), "Search is off");

	// The client's catch-all text counts as no reason.
	server.SetFault("body", "Match=/Browse.json&Times=1&Body=" + format::URLEncode("{\"Status\":0}"));
	browser->DoSearch("third", true);
	Wait();
	EXPECT_EQ(View()->GetErrorLabel()->GetText(), "\boNo saves found");
}

TEST_F(SearchTest, SelectionNeedsALoginAndFollowsThePublishedCount)
{
	LogIn("alice", "secret");
	int a = Upload("a", true), b = Upload("b", false), c = Upload("c", true);
	LogOut();
	Open();
	// Without a login the call is ignored, not queued: nothing appears in the selection.
	browser->Selected(a, true);
	EXPECT_TRUE(Model()->GetSelected().empty());

	LogIn("alice", "secret");
	// The user's own list includes the unpublished save b, so all three saves have a tile to
	// select.
	browser->ShowOwn(true);
	Wait();
	ASSERT_EQ(TileIds().size(), 3u);
	for (ui::SaveButton *tile : View()->GetSaveButtons())
		EXPECT_TRUE(tile->GetSelectionEnabled());
	browser->Selected(a, true);
	// Selecting a save twice must add it once, or the published count and the list for the bulk
	// buttons would be off.
	browser->Selected(a, true);
	browser->Selected(b, true);
	EXPECT_EQ(Model()->GetSelected(), (std::vector<int>{a, b}));
	EXPECT_TRUE(View()->GetRemoveSelectedButton()->Visible);
	EXPECT_FALSE(View()->GetPageTextbox()->Visible);
	// One of the two selected saves is published, which is not more than half, so the button
	// offers to publish. Adding c makes it two of three and turns it to "Unpublish".
	EXPECT_EQ(View()->GetUnpublishSelectedButton()->GetText(), "Publish");
	EXPECT_TRUE(View()->GetPublishMode());
	browser->Selected(c, true);
	EXPECT_EQ(View()->GetUnpublishSelectedButton()->GetText(), "Unpublish");
	EXPECT_FALSE(View()->GetPublishMode());
	browser->Selected(b, false);
	// Taking out a save that is no longer selected changes nothing, and the rest keep the order in
	// which they were chosen.
	browser->Selected(b, false);
	EXPECT_EQ(Model()->GetSelected(), (std::vector<int>{a, c}));
	for (ui::SaveButton *tile : View()->GetSaveButtons())
		EXPECT_EQ(tile->GetSelectedState(), tile->GetInfoRecord()->GetID() != b);

	browser->ClearSelection();
	EXPECT_FALSE(View()->GetRemoveSelectedButton()->Visible);
	// The bulk buttons and the page box replace each other, so clearing the selection brings the
	// box back.
	EXPECT_TRUE(View()->GetPageTextbox()->Visible);
	for (ui::SaveButton *tile : View()->GetSaveButtons())
		EXPECT_FALSE(tile->GetSelectedState());
}

TEST_F(SearchTest, FilterAndBulkButtonsFollowTheLogin)
{
	SearchView *view = Open();
	EXPECT_FALSE(view->GetOwnButton()->Enabled);
	EXPECT_FALSE(view->GetFavButton()->Enabled);
	EXPECT_FALSE(view->GetRemoveSelectedButton()->Enabled);

	// The window is already open: the login alone must enable the buttons, with no new search and
	// no Update.
	LogIn("bob", "hunter2");
	EXPECT_TRUE(view->GetOwnButton()->Enabled);
	EXPECT_TRUE(view->GetFavButton()->Enabled);
	EXPECT_TRUE(view->GetFavouriteSelectedButton()->Enabled);
	// An ordinary user may favourite the saves of others but not remove or unpublish them, so
	// these two wait for the own filter.
	EXPECT_FALSE(view->GetRemoveSelectedButton()->Enabled);
	EXPECT_FALSE(view->GetUnpublishSelectedButton()->Enabled);
	ClickOn(view->GetOwnButton());
	EXPECT_TRUE(Model()->GetShowOwn());
	// This is checked before Wait because the button follows the filter at once, not the arrival
	// of the results.
	EXPECT_TRUE(view->GetRemoveSelectedButton()->Enabled);
	Wait();
	EXPECT_EQ(view->GetFavouriteSelectedButton()->GetText(), "Favourite");
	ClickOn(view->GetFavButton());
	EXPECT_FALSE(view->GetRemoveSelectedButton()->Enabled);
	Wait();
	EXPECT_EQ(view->GetFavouriteSelectedButton()->GetText(), "Unfavourite");
	// The favourites list offers no sort and no own filter.
	EXPECT_FALSE(view->GetSortButton()->Enabled);
	EXPECT_FALSE(view->GetOwnButton()->Enabled);

	// Logging out turns the filter off and searches page 1 again.
	server.ClearLog();
	LogOut();
	Wait();
	EXPECT_FALSE(Model()->GetShowFavourite());
	EXPECT_FALSE(view->GetFavButton()->GetToggleState());
	EXPECT_FALSE(view->GetFavButton()->Enabled);
	EXPECT_FALSE(LastSearch().isMember("Category"));
	EXPECT_TRUE(view->GetSortButton()->Enabled);

	// This account gets the remove and unpublish buttons without the own filter, which the earlier
	// user needed.
	LogIn("mia", "modpass");
	EXPECT_TRUE(view->GetRemoveSelectedButton()->Enabled);
	EXPECT_TRUE(view->GetUnpublishSelectedButton()->Enabled);
}

TEST_F(SearchTest, LoggingOutWithMyOwnOnReloadsPageOne)
{
	LogIn("alice", "secret");
	UploadMany("save", 3);
	SearchView *view = Open();
	browser->ShowOwn(true);
	Wait();
	EXPECT_EQ(LastSearch()["Category"].asString(), "by:alice");
	LogOut();
	Wait();
	EXPECT_FALSE(view->GetOwnButton()->GetToggleState());
	EXPECT_FALSE(LastSearch().isMember("Category"));
	EXPECT_EQ(Model()->GetPageNum(), 1);
	// The tiles on the page loaded after the logout must no longer offer selection, as it needs a
	// login.
	for (ui::SaveButton *tile : view->GetSaveButtons())
		EXPECT_FALSE(tile->GetSelectionEnabled());
}

TEST_F(SearchTest, PageBoxOnlyCorrectsWhatIsTyped)
{
	LogIn("alice", "secret");
	UploadMany("save", 3);
	SearchView *view = Open();
	// Three matches fill one page and the front page adds another, so 2 is the highest number the
	// box accepts.
	ASSERT_EQ(Model()->GetPageCount(), 2);
	ClickOn(view->GetPageTextbox());
	Key(279);
	Key(8);
	EXPECT_EQ(view->GetPageTextbox()->GetText(), "");
	Type("9");
	// 9 is past the last page and is corrected to 2 in the box, while the browser stays on page 1
	// and starts no search.
	EXPECT_EQ(view->GetPageTextbox()->GetText(), "2");
	EXPECT_EQ(Model()->GetPageNum(), 1);
	EXPECT_FALSE(Model()->GetUpdating());
}

TEST_F(SearchTest, ARefreshReloadsTheCurrentPageAndDropsATypedQuery)
{
	Open();
	browser->DoSearch("typed", false);
	browser->Refresh();
	now += 1000;
	server.ClearLog();
	browser->Update();
	Wait();
	// A second step past the pause gives a query still waiting its chance to start. The single
	// request found below shows that Refresh dropped it.
	now += 1000;
	browser->Update();
	Wait();
	std::vector<Json::Value> searches = RequestsTo("/Browse.json");
	ASSERT_EQ(searches.size(), 1u);
	EXPECT_EQ(searches[0]["Query"]["Search_Query"].asString(), "");
}

TEST_F(SearchTest, ControlKeysOpenAtOnceAndEscapeLeaves)
{
	SearchView *view = Open();
	engine.onKeyPress(306, 0, false, true, false);
	EXPECT_TRUE(browser->GetInstantOpen());
	// The flag is not kept per key: the press of 306 is ended by a release of 305.
	engine.onKeyRelease(305, 0, false, false, false);
	EXPECT_FALSE(browser->GetInstantOpen());
	// The flag is set again so that leaving has something to clear. A key held while the window
	// closes sends it no release, and the flag would stay on.
	engine.onKeyPress(305, 0, false, true, false);
	Key(27);
	EXPECT_EQ(exits, 1);
	EXPECT_FALSE(browser->GetInstantOpen());
	EXPECT_EQ(engine.GetWindow(), nullptr);
	// Leaving calls the callback and takes the window off the engine, but the controller is not
	// marked as finished, so its owner can show the window again.
	EXPECT_FALSE(browser->HasExited);
	// The same window comes back with its state.
	engine.ShowWindow(view);
	EXPECT_EQ(Model()->GetPageNum(), 1);
}

TEST_F(SearchTest, TheChosenSaveIsACopyKeptUntilReleased)
{
	Open();
	SaveInfo chosen(5, 0, 0, 0, 0, "alice", "five");
	Model()->SetLoadedSave(&chosen);
	SaveInfo *copy = browser->GetLoadedSave();
	ASSERT_NE(copy, nullptr);
	// The model must hold a copy, since the caller's save may be gone by the time the game asks
	// for it; here it is a local variable.
	EXPECT_NE(copy, &chosen);
	EXPECT_EQ(copy->GetName(), "five");
	browser->ReleaseLoadedSave();
	EXPECT_EQ(browser->GetLoadedSave(), nullptr);
}

TEST_F(SearchTest, TileLinksAndMenuSearchForTheAuthorAndTheHistory)
{
	LogIn("alice", "secret");
	int id = Upload("bridge");
	SearchView *view = Open();
	ASSERT_EQ(TileIds(), (std::vector<int>{id}));
	struct Case
	{
		const char *what;
		int menuItem; // -1: a left click on the author line
		std::string query;
	};
	const Case cases[] = {
		{"More by this user", 3, "user:alice"},
		{"View History", 2, "history:" + std::to_string(id)},
		{"the author line", -1, "user:alice"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		// Going back to the empty query gives each case a fresh list with the one tile, because
		// the previous case left the results of its own search.
		browser->DoSearch("", true);
		Wait();
		ASSERT_EQ(view->GetSaveButtons().size(), 1u);
		ui::SaveButton *tile = view->GetSaveButtons()[0];
		engine.Tick();
		ui::Point at = tile->GetScreenPos();
		if (c.menuItem >= 0)
		{
			Click(at.X + 40, at.Y + 40, 3);
			ui::Window *menu = engine.GetWindow();
			ASSERT_NE(menu, view);
			// Menu rows are 15 high and start 1 below the top, and 8 more lands inside the row:
			// item 3 is clicked at 1 + 45 + 8 = 54.
			Click(menu->Position.X + 50, menu->Position.Y + 1 + 15 * c.menuItem + 8);
		}
		else
			Click(at.X + tile->Size.X / 2, at.Y + tile->Size.Y - 5);
		// After either kind of click the browser is the top window again, so the menu has closed
		// itself.
		EXPECT_EQ(engine.GetWindow(), view);
		EXPECT_EQ(view->GetSearchField()->GetText(), c.query);
		Wait();
		EXPECT_EQ(LastSearch()["Search_Query"].asString(), c.query);
	}

	// A middle click selects the tile.
	browser->DoSearch("", true);
	Wait();
	engine.Tick();
	ui::Point at = view->GetSaveButtons()[0]->GetScreenPos();
	Click(at.X + 40, at.Y + 40, 2);
	EXPECT_EQ(Model()->GetSelected(), (std::vector<int>{id}));
	EXPECT_TRUE(view->GetClearSelectionButton()->Visible);
}

TEST_F(SearchTest, SavesOpenThroughThePreview)
{
	LogIn("alice", "secret");
	int id = Upload("bridge");
	SearchView *view = Open();
	ASSERT_EQ(TileIds(), (std::vector<int>{id}));

	// Leaving the preview without opening keeps the browser on the same page.
	ClickOn(view->GetSaveButtons()[0]);
	PreviewController *preview = browser->GetPreview();
	ASSERT_NE(preview, nullptr);
	EXPECT_EQ(preview->GetSaveId(), id);
	EXPECT_EQ(engine.GetWindow(), preview->GetView());
	preview->Exit();
	EXPECT_EQ(engine.GetWindow(), view);
	// Update is where the browser lets go of a preview that has exited. The pointer taken above
	// must not be used after it.
	browser->Update();
	EXPECT_EQ(browser->GetPreview(), nullptr);
	EXPECT_EQ(browser->GetLoadedSave(), nullptr);
	EXPECT_EQ(exits, 0);

	// With a control key held the preview opens the save as soon as it has loaded; the browser
	// then closes and keeps a copy for the game.
	engine.onKeyPress(306, 0, false, true, false);
	ClickOn(view->GetSaveButtons()[0]);
	preview = browser->GetPreview();
	ASSERT_NE(preview, nullptr);
	// The loop ends after 5000 rounds of 2 ms, about ten seconds of sleep, so a preview that does
	// not finish fails the test instead of hanging it.
	for (int i = 0; i < 5000 && !preview->HasExited; i++)
	{
		// Only the engine is ticked here. Calling the browser's Update would drop the preview as
		// soon as it had exited, and the loop would then read HasExited through a dead pointer.
		engine.Tick();
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	ASSERT_TRUE(preview->HasExited);
	EXPECT_EQ(engine.GetWindow(), view);
	browser->Update();
	EXPECT_EQ(browser->GetPreview(), nullptr);
	EXPECT_EQ(exits, 1);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	ASSERT_NE(browser->GetLoadedSave(), nullptr);
	EXPECT_EQ(browser->GetLoadedSave()->GetID(), id);
	// The copy must carry the save's contents as well as its description, as the preview is
	// already gone.
	EXPECT_NE(browser->GetLoadedSave()->GetGameSave(), nullptr);
	EXPECT_FALSE(browser->GetInstantOpen());
}
