// The save preview's model and controller against the development save server: the three
// downloads and their exact requests, comment pages and page counts, the not-found fallback
// whichever reply comes first, loading errors, comments, favourites, reports, opening the save
// and logging in from the preview.
#include <gtest/gtest.h>

#include <memory>

#include "PreviewTestSupport.h"
#include "client/CommentEntry.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginView.h"
#include "ui/Button.h"
#include "ui/Textbox.h"

namespace
{
using PreviewControllerTest = PreviewTest;

// Opening a preview sends three GET requests: the save file, its record and the first comment
// page. The two cases differ in login and in date, which changes both the addresses and the
// session headers.
TEST_F(PreviewControllerTest, AsksForTheFileTheRecordAndTheFirstCommentPage)
{
	User alice = LogIn();
	int id = Upload("Lamp");
	// GetSave hands over a new object that the caller must delete. It is fetched to learn the date
	// the server gave the upload.
	std::unique_ptr<SaveInfo> uploaded(Client::Ref().GetSave(id, 0));
	ASSERT_TRUE(uploaded);
	int date = uploaded->dateUpdated;
	std::string ids = std::to_string(id);
	struct Case
	{
		bool loggedIn;
		int date;
		std::vector<std::string> targets;
	};
	// With a date of 0 the plain addresses are used. Any other date goes into the file name as
	// _date and into the record's query as Date, while the comments request stays the same.
	const Case cases[] = {
		{ true, 0, { "/" + ids + ".vsc", "/Browse/View.json?ID=" + ids, "/Browse/Comments.json?ID=" + ids + "&Start=0&Count=20" } },
		{ false, date,
		  { "/" + ids + "_" + std::to_string(date) + ".vsc", "/Browse/View.json?ID=" + ids + "&Date=" + std::to_string(date),
		    "/Browse/Comments.json?ID=" + ids + "&Start=0&Count=20" } },
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.date);
		if (c.loggedIn)
			Client::Ref().SetAuthUser(alice);
		else
			Client::Ref().SetAuthUser(User());
		// Cleared after the user is switched and before opening, so that the count of three covers
		// this preview's requests alone.
		server.ClearLog();
		Open(id, c.date);
		ASSERT_TRUE(Until([&] { return Loaded(); }));
		std::vector<Json::Value> requests = server.Requests();
		ASSERT_EQ(requests.size(), 3u);
		std::vector<std::string> targets;
		for (const Json::Value &request : requests)
		{
			std::string target = request["Target"].asString();
			targets.push_back(target);
			EXPECT_EQ(request["Method"].asString(), "GET");
			EXPECT_EQ(LoggedHeader(request, "Connection"), "close");
			// Session headers belong on /Browse/ requests from a logged-in user. The file request
			// carries none even then, and the log gives an empty text for an absent header.
			bool signed_ = c.loggedIn && target.compare(0, 8, "/Browse/") == 0;
			EXPECT_EQ(LoggedHeader(request, "X-Auth-User-Id"), signed_ ? std::to_string(alice.UserID) : "") << target;
			EXPECT_EQ(LoggedHeader(request, "X-Auth-Session-Key"), signed_ ? "[redacted]" : "") << target;
			EXPECT_EQ(request["SessionUser"].asInt(), signed_ ? alice.UserID : 0) << target;
		}
		// The downloads may reach the server in any order, so both lists are sorted before they
		// are compared.
		std::sort(targets.begin(), targets.end());
		std::vector<std::string> expected = c.targets;
		std::sort(expected.begin(), expected.end());
		EXPECT_EQ(targets, expected);
		EXPECT_EQ(Model()->GetSaveInfo()->GetID(), id);
		EXPECT_EQ(Model()->GetSaveInfo()->GetName(), "Lamp");
		EXPECT_TRUE(Model()->GetCanOpen());
		EXPECT_EQ(preview->GetView()->GetPageLabel()->GetText(), "Page 1 of 1");
		// Had a download failed, an error dialog would be on top instead.
		EXPECT_EQ(engine.GetWindow(), preview->GetView());
	}
}

TEST_F(PreviewControllerTest, CommentPagesAskForTwentyFromTheirStart)
{
	LogIn();
	int id = Upload("Lamp");
	// 41 comments make two full pages of 20 and a third with one left over.
	for (int i = 0; i < 41; i++)
		ASSERT_EQ(Client::Ref().AddComment(id, "comment " + std::to_string(i)), 0);
	Open(id);
	ASSERT_TRUE(Until([&] { return Loaded(); }));
	EXPECT_EQ(preview->GetView()->GetPageLabel()->GetText(), "Page 1 of 3");
	ASSERT_EQ(Model()->GetComments()->size(), 20u);
	// The server lists the newest first.
	EXPECT_EQ((*Model()->GetComments())[0]->text, "comment 40");
	EXPECT_FALSE(preview->PrevCommentPage());

	std::string comments = "/Browse/Comments.json?ID=" + std::to_string(id);
	// From here on the log holds just the page turns, which are compared at the end.
	server.ClearLog();
	ASSERT_TRUE(preview->NextCommentPage());
	// A page still on its way cannot be left.
	EXPECT_FALSE(preview->NextCommentPage());
	EXPECT_FALSE(preview->PrevCommentPage());
	ASSERT_TRUE(Until([&] { return Model()->GetCommentsLoaded(); }));
	EXPECT_EQ(preview->GetView()->GetPageLabel()->GetText(), "Page 2 of 3");
	ASSERT_TRUE(preview->NextCommentPage());
	ASSERT_TRUE(Until([&] { return Model()->GetCommentsLoaded(); }));
	EXPECT_EQ(preview->GetView()->GetPageLabel()->GetText(), "Page 3 of 3");
	// Page 3 starts at 40, so 41 - 40 = 1 comment is left, the oldest.
	ASSERT_EQ(Model()->GetComments()->size(), 1u);
	EXPECT_EQ((*Model()->GetComments())[0]->text, "comment 0");
	EXPECT_FALSE(preview->NextCommentPage());
	ASSERT_TRUE(preview->PrevCommentPage());
	ASSERT_TRUE(Until([&] { return Model()->GetCommentsLoaded(); }));

	std::vector<std::string> targets;
	for (const Json::Value &request : RequestsTo("/Browse/Comments.json"))
		targets.push_back(request["Target"].asString());
	// A page starts at (page - 1) * 20, so going to pages 2, 3 and back to 2 asks for 20, 40 and
	// 20. The four refused turns leave no request.
	std::vector<std::string> expected = { comments + "&Start=20&Count=20", comments + "&Start=40&Count=20",
		                                  comments + "&Start=20&Count=20" };
	EXPECT_EQ(targets, expected);
}

TEST_F(PreviewControllerTest, PageCountFollowsTheRecordsCommentCountOnceTheFileIsIn)
{
	LogIn();
	int id = Upload("Lamp");
	// Comments divided by 20 and rounded up, with a minimum of one page: 0 and 20 give 1, 21 gives
	// 2, 41 gives 3 and 200 gives 10.
	const std::pair<int, int> cases[] = { { 0, 1 }, { 20, 1 }, { 21, 2 }, { 40, 2 }, { 41, 3 }, { 200, 10 } };
	for (auto [comments, pages] : cases)
	{
		SCOPED_TRACE(comments);
		// The previous round's scripted record and delay must go, or they could answer for this
		// one.
		server.ClearFaults();
		Answer("/Browse/View.json", Record(id, comments));
		// The file comes late: until it is in, there is one page whatever the record says.
		server.SetFault("slow", "Match=%2F" + std::to_string(id) + ".vsc&Delay=400");
		Open(id);
		ASSERT_TRUE(Until([&] { return Model()->GetSaveInfo() != nullptr; }));
		// On a slow run the file may already be in by now, and then the one-page rule no longer
		// applies; hence a condition rather than an assertion.
		if (!Model()->GetSaveInfo()->GetGameSave())
		{
			EXPECT_EQ(Model()->GetCommentsPageCount(), 1);
		}
		ASSERT_TRUE(Until([&] { return Loaded(); }));
		EXPECT_EQ(Model()->GetCommentsPageCount(), pages);
		EXPECT_EQ(preview->GetView()->GetPageLabel()->GetText(), "Page 1 of " + std::to_string(pages));
	}
}

TEST_F(PreviewControllerTest, AMissingSaveShowsTheNotFoundRecordWithThePlaceholderWhicheverReplyComesFirst)
{
	LogIn();
	const char *cases[] = { "record late", "file late" };
	for (const char *order : cases)
	{
		SCOPED_TRACE(order);
		server.ClearFaults();
		// The file shown in place of a missing save's own. Its request is counted below to show
		// that the fallback fetches it once.
		Answer("/2157797.vsc", Bytes(SaveBytes()));
		bool recordLate = std::string(order) == "record late";
		// The missing save's file answers 404 at once, or only after the record is in.
		Answer("/Browse/View.json?ID=12345", Record(404, 7), recordLate ? 300 : 0);
		// Holds the 404 for the file back by 1.5 seconds while the record is answered at once, the
		// reverse of the other order.
		if (!recordLate)
			server.SetFault("slow", "Match=%2F12345.vsc&Delay=1500");
		server.ClearLog();
		Open(12345);
		ASSERT_TRUE(Until([&] { return Loaded(); }));
		EXPECT_EQ(engine.GetWindow(), preview->GetView()) << "no loading error";
		// The request was for 12345 but the record came back as 404. That mismatch is what tells a
		// missing save from one that really has the id 404.
		EXPECT_EQ(Model()->GetSaveInfo()->GetID(), 404);
		EXPECT_TRUE(Model()->GetSaveNotFound());
		EXPECT_EQ(RequestsTo("/2157797.vsc").size(), 1u);
		EXPECT_EQ(Model()->GetCommentsPageCount(), 1);
		// Gives a loading error that was merely queued the chance to open its dialog.
		for (int i = 0; i < 5; i++)
			engine.Tick();
		EXPECT_EQ(engine.GetWindow(), preview->GetView());

		// Favourites, reports and comments act on nothing: the record is not the save's own.
		EXPECT_FALSE(preview->GetView()->GetFavouriteButton()->Enabled);
		EXPECT_FALSE(preview->GetView()->GetReportButton()->Enabled);
		// Cleared again so that the page load's own comments request does not count against the
		// checks below.
		server.ClearLog();
		preview->FavouriteSave();
		preview->Report("it is gone");
		EXPECT_FALSE(preview->SubmitComment("where did it go?"));
		EXPECT_TRUE(RequestsTo("/Browse/Favourite.json").empty());
		EXPECT_TRUE(RequestsTo("/Browse/Report.json").empty());
		EXPECT_TRUE(RequestsTo("/Browse/Comments.json").empty());
		EXPECT_EQ(engine.GetWindow(), preview->GetView());
		EXPECT_EQ(exits, 0);
	}
}

TEST_F(PreviewControllerTest, ASaveWithTheNotFoundIdItselfKeepsItsOwnFile)
{
	// Here the record's id equals the one asked for, so the fallback must not start and the
	// missing file is an ordinary loading error. The placeholder file is served as well, so a
	// wrong fallback would succeed and show up in the log.
	Answer("/Browse/View.json?ID=404", Record(404, 0));
	Answer("/2157797.vsc", Bytes(SaveBytes()));
	Open(404);
	std::vector<std::string> texts = DialogOnTop();
	EXPECT_EQ(texts, (std::vector<std::string>{ "Error loading save", "HTTP Error 404: Not Found", "Dismiss" }));
	EXPECT_TRUE(RequestsTo("/2157797.vsc").empty());
	EXPECT_FALSE(Model()->GetSaveNotFound());
}

TEST_F(PreviewControllerTest, LoadingFailuresAreShownOnceAndCloseThePreview)
{
	LogIn();
	int id = Upload("Lamp");
	// Already percent-encoded, with %2F for the slash, because SetFault is given the query as it
	// stands, whereas Answer encodes for its callers.
	std::string file = "%2F" + std::to_string(id) + ".vsc";
	struct Case
	{
		const char *mode;
		std::string query;
		std::string text;
	};
	// The last two bodies are valid JSON of the wrong shape, [1,2] and {"ID":"x"}, and must end in
	// the same message as a body that does not parse.
	const Case cases[] = {
		{ "status", "Match=" + file + "&Status=500", "HTTP Error 500: Internal Server Error" },
		{ "status", "Match=%2FBrowse%2FView.json&Status=503", "HTTP Error 503: Service Unavailable" },
		{ "badjson", "Match=%2FBrowse%2FView.json", "Could not parse save info" },
		{ "body", "Match=%2FBrowse%2FView.json&Body=%5B1%2C2%5D", "Could not parse save info" },
		{ "body", "Match=%2FBrowse%2FView.json&Body=%7B%22ID%22%3A%22x%22%7D", "Could not parse save info" },
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.text);
		server.ClearFaults();
		server.SetFault(c.mode, c.query);
		// Counted afresh in each round, so that exactly one exit per failure can be checked.
		exits = 0;
		Open(id);
		std::vector<std::string> texts = DialogOnTop();
		EXPECT_EQ(texts, (std::vector<std::string>{ "Error loading save", c.text, "Dismiss" }));
		Key(13);
		EXPECT_TRUE(preview->HasExited);
		EXPECT_EQ(exits, 1);
		// With one Enter the bottom window is on top again, so neither a second dialog nor the
		// preview is left.
		EXPECT_EQ(engine.GetWindow(), base);
		EXPECT_FALSE(preview->GetDoOpen());
	}
}

TEST_F(PreviewControllerTest, InstantOpenLoadsNoCommentsAndHandsTheSaveOverOnce)
{
	LogIn();
	int id = Upload("Lamp");
	server.ClearLog();
	Open(id, 0, true);
	ASSERT_TRUE(Until([&] { return preview->HasExited; }));
	EXPECT_EQ(exits, 1);
	// An exit alone does not mean that a save was chosen; this flag tells the two apart.
	EXPECT_TRUE(preview->GetDoOpen());
	ASSERT_TRUE(preview->GetSaveInfo());
	EXPECT_TRUE(preview->GetSaveInfo()->GetGameSave());
	EXPECT_EQ(engine.GetWindow(), base);
	EXPECT_TRUE(RequestsTo("/Browse/Comments.json").empty());
	EXPECT_FALSE(preview->NextCommentPage());
	// A second exit must not notify the owner again, or the save would be handed over twice.
	preview->Exit();
	EXPECT_EQ(exits, 1);
}

TEST_F(PreviewControllerTest, OpenBeforeTheFileIsInWaitsForIt)
{
	LogIn();
	int id = Upload("Lamp");
	server.SetFault("slow", "Match=%2F" + std::to_string(id) + ".vsc&Delay=300");
	Open(id);
	// The wish to open is remembered while the file is still 300 ms away. The tick that follows
	// must not act on it yet, and the preview exits by itself once the file is in.
	preview->DoOpen();
	engine.Tick();
	EXPECT_FALSE(preview->HasExited);
	ASSERT_TRUE(Until([&] { return preview->HasExited; }));
	EXPECT_EQ(exits, 1);
	EXPECT_TRUE(preview->GetSaveInfo()->GetGameSave());
}

TEST_F(PreviewControllerTest, AFileThatDoesNotParseLeavesOpenDisabledAndCommentsWorking)
{
	LogIn();
	int id = Upload("Lamp");
	Answer("/" + std::to_string(id) + ".vsc", "not a save at all");
	Open(id);
	std::vector<std::string> texts = DialogOnTop();
	// Asserted before texts[0] is read. The parser's message is left open; the title is what
	// counts.
	ASSERT_EQ(texts.size(), 3u);
	EXPECT_EQ(texts[0], "Error");
	Key(13);
	EXPECT_EQ(engine.GetWindow(), preview->GetView());
	EXPECT_FALSE(Model()->GetCanOpen());
	EXPECT_FALSE(preview->GetView()->GetOpenButton()->Enabled);
	EXPECT_EQ(Model()->GetSaveInfo()->GetGameSave(), nullptr);
	// Commenting needs the record and not the file, so it goes on working.
	EXPECT_TRUE(preview->SubmitComment("still works"));
	// The new comment does not change this: without a parsed file the count stays at one page.
	EXPECT_EQ(Model()->GetCommentsPageCount(), 1);
}

TEST_F(PreviewControllerTest, CommentsOfThreeBytesOrLessAreRefusedWithoutARequest)
{
	LogIn();
	int id = Upload("Lamp");
	Open(id);
	ASSERT_TRUE(Until([&] { return Loaded(); }));
	server.ClearLog();
	// Three bytes is the longest text still refused; "abcd" below, with four, is the shortest
	// accepted.
	EXPECT_FALSE(preview->SubmitComment("abc"));
	EXPECT_EQ(TextsOf(engine.GetWindow()), (std::vector<std::string>{ "Error", "Comment is too short", "Dismiss" }));
	Key(13);
	EXPECT_TRUE(RequestsTo("/Browse/Comments.json").empty());

	EXPECT_TRUE(preview->SubmitComment("abcd"));
	std::vector<Json::Value> posts = RequestsTo("/Browse/Comments.json");
	// The fetch of page 1 that follows the comment goes to the same path and may already be
	// logged. The log is oldest first, so the POST is entry 0 either way.
	ASSERT_GE(posts.size(), 1u);
	EXPECT_EQ(posts[0]["Method"].asString(), "POST");
	EXPECT_EQ(posts[0]["Target"].asString(), "/Browse/Comments.json?ID=" + std::to_string(id));
	ASSERT_EQ(posts[0]["Form"].size(), 1u);
	EXPECT_EQ(posts[0]["Form"][0]["Name"].asString(), "Comment");
	EXPECT_EQ(posts[0]["Form"][0]["Data"].asString(), "abcd");
	// Counted up locally as soon as the server accepts the comment, without waiting for the page
	// to be fetched again.
	EXPECT_EQ(Model()->GetSaveInfo()->commentCount, 1);
	// Page 1 is fetched again with the new comment on it.
	ASSERT_TRUE(Until([&] { return Model()->GetCommentsLoaded(); }));
	ASSERT_EQ(Model()->GetComments()->size(), 1u);
	EXPECT_EQ((*Model()->GetComments())[0]->text, "abcd");
	EXPECT_EQ((*Model()->GetComments())[0]->authorName, "alice");
}

TEST_F(PreviewControllerTest, ARefusedCommentIsReportedAndReturnsToTheBox)
{
	LogIn();
	int id = Upload("Lamp");
	Open(id);
	ASSERT_TRUE(Until([&] { return Loaded(); }));
	// Matches reading and posting comments alike, so it is set after the first page has loaded.
	Answer("/Browse/Comments.json", "{\"Status\":0,\"Error\":\"Comments are closed\"}");
	PreviewView *view = preview->GetView();
	ui::Textbox *box = view->GetCommentBox();
	ASSERT_TRUE(box);
	box->SetText("a fine save");
	// Goes through the view rather than the controller, because it is the view that has to put the
	// text back into the box.
	view->submitComment();
	EXPECT_EQ(TextsOf(engine.GetWindow()),
	          (std::vector<std::string>{ "Error submitting comment", "Comments are closed", "Dismiss" }));
	Key(13);
	EXPECT_EQ(box->GetText(), "a fine save");
	EXPECT_EQ(box->GetPlaceholder(), "Add comment");
	EXPECT_TRUE(view->GetCommentActionButton()->Enabled);
	EXPECT_EQ(Model()->GetSaveInfo()->commentCount, 0);
}

TEST_F(PreviewControllerTest, FavouriteTogglesOnTheServerAndReportsFailures)
{
	int id = OpenAnothersSave();
	ASSERT_TRUE(Loaded());
	ui::Button *fav = preview->GetView()->GetFavouriteButton();
	EXPECT_EQ(fav->GetText(), "Fav");
	server.ClearLog();
	preview->FavouriteSave();
	EXPECT_TRUE(Model()->GetSaveInfo()->favourite);
	EXPECT_EQ(fav->GetText(), "Unfav");
	preview->FavouriteSave();
	EXPECT_FALSE(Model()->GetSaveInfo()->favourite);
	std::vector<Json::Value> requests = RequestsTo("/Browse/Favourite.json");
	ASSERT_EQ(requests.size(), 2u);
	EXPECT_EQ(requests[0]["Query"]["ID"].asString(), std::to_string(id));
	// Adding sends the id without a mode; removing adds Mode=Remove.
	EXPECT_FALSE(requests[0]["Query"].isMember("Mode"));
	EXPECT_EQ(requests[1]["Query"]["Mode"].asString(), "Remove");

	// A failure in either direction says which and leaves the flag as it was.
	for (bool favourite : { false, true })
	{
		// The fault of the previous round would make the toggle that sets up the starting state
		// fail.
		server.ClearFaults();
		// The flag is false after the first round, so the second needs one successful toggle
		// before its failure can be tried.
		if (Model()->GetSaveInfo()->favourite != favourite)
			preview->FavouriteSave();
		ASSERT_EQ(Model()->GetSaveInfo()->favourite, favourite);
		server.SetFault("status", "Match=%2FBrowse%2FFavourite.json&Status=500");
		preview->FavouriteSave();
		// The message names the attempted change, not the present state: a save that is a
		// favourite fails to be unfavoured.
		std::string failure = favourite ? "Error, could not unfav. the save: " : "Error, could not fav. the save: ";
		EXPECT_EQ(TextsOf(engine.GetWindow()),
		          (std::vector<std::string>{ "Error", failure + "HTTP Error 500: Internal Server Error", "Dismiss" }));
		Key(13);
		EXPECT_EQ(Model()->GetSaveInfo()->favourite, favourite);
		EXPECT_EQ(fav->GetText(), favourite ? "Unfav" : "Fav");
	}

	// Logged out, nothing is asked.
	server.ClearFaults();
	Client::Ref().SetAuthUser(User());
	server.ClearLog();
	preview->FavouriteSave();
	EXPECT_TRUE(RequestsTo("/Browse/Favourite.json").empty());
}

TEST_F(PreviewControllerTest, ASaveFromANewerVersionIsAWarningAndStillOpens)
{
	LogIn();
	int id = Upload("Lamp");
	std::vector<char> file = SaveBytes();
	file[4] = 93; // the file format's major version, one above this reader's
	Answer("/" + std::to_string(id) + ".vsc", Bytes(file));
	Open(id);
	EXPECT_EQ(DialogOnTop(), (std::vector<std::string>{ "This save is from a newer version",
	                                                    "Please update VLS in game or at http://" + server.Host(), "Dismiss" }));
	Key(13);
	EXPECT_EQ(engine.GetWindow(), preview->GetView());
	ASSERT_NE(Model()->GetSaveInfo(), nullptr);
	// Unlike a file that does not parse, this one still yields a save, so the dialog is no more
	// than a notice and Open stays enabled.
	EXPECT_NE(Model()->GetSaveInfo()->GetGameSave(), nullptr);
	EXPECT_TRUE(View()->GetOpenButton()->Enabled);
	preview->DoOpen();
	engine.Tick();
	EXPECT_TRUE(preview->HasExited);
}

TEST_F(PreviewControllerTest, AReportClosesThePreviewAndAFailedOneKeepsIt)
{
	int id = OpenAnothersSave();
	ASSERT_TRUE(Loaded());
	// Fails one report and then expires, so the second attempt below gets through without clearing
	// faults.
	server.SetFault("status", "Match=%2FBrowse%2FReport.json&Status=500&Times=1");
	preview->Report("copied from mine");
	EXPECT_EQ(TextsOf(engine.GetWindow()),
	          (std::vector<std::string>{ "Error", "Unable to file report: HTTP Error 500: Internal Server Error", "Dismiss" }));
	Key(13);
	EXPECT_EQ(engine.GetWindow(), preview->GetView());
	// A failed report keeps the preview open, so the user can try again.
	EXPECT_FALSE(preview->HasExited);

	server.ClearLog();
	preview->Report("copied from mine");
	EXPECT_TRUE(preview->HasExited);
	EXPECT_EQ(exits, 1);
	std::vector<std::string> texts = TextsOf(engine.GetWindow());
	// Sorted so that the check does not depend on the order of the dialog's components.
	std::sort(texts.begin(), texts.end());
	EXPECT_EQ(texts, (std::vector<std::string>{ "Dismiss", "Information", "Report submitted" }));
	std::vector<Json::Value> reports = RequestsTo("/Browse/Report.json");
	ASSERT_EQ(reports.size(), 1u);
	EXPECT_EQ(reports[0]["Query"]["ID"].asString(), std::to_string(id));
	EXPECT_EQ(reports[0]["Form"][0]["Data"].asString(), "copied from mine");
}

TEST_F(PreviewControllerTest, LoggingInFromThePreviewOpensTheCommentBox)
{
	LogIn();
	int id = Upload("Lamp");
	// Uploading needed a user; the preview itself has to open with nobody logged in.
	LogOut();
	Open(id);
	PreviewView *view = preview->GetView();
	EXPECT_EQ(view->GetCommentBox(), nullptr);
	ASSERT_EQ(view->GetCommentActionButton()->GetText(), "Login to comment");
	EXPECT_FALSE(view->GetFavouriteButton()->Enabled);
	view->GetCommentActionButton()->DoAction();
	LoginController *login = preview->GetLoginWindow();
	ASSERT_TRUE(login);
	EXPECT_EQ(engine.GetWindow(), login->GetView());

	// Left with Escape, the login never exits: asking again opens a new one.
	Key(27);
	EXPECT_EQ(engine.GetWindow(), view);
	view->GetCommentActionButton()->DoAction();
	// The pointer must be fetched again, since the new opening replaces the login controller it
	// pointed to.
	login = preview->GetLoginWindow();
	ASSERT_EQ(engine.GetWindow(), login->GetView());

	login->Login("alice", "secret");
	// The exit returns to the preview, which by then has its comment box. The login controller
	// itself remains until the engine's next tick, so it is not deleted while its own exit is
	// still running.
	login->Exit();
	EXPECT_EQ(engine.GetWindow(), view);
	ASSERT_TRUE(view->GetCommentBox());
	EXPECT_EQ(view->GetCommentActionButton()->GetText(), "Submit");
	engine.Tick();
	EXPECT_EQ(preview->GetLoginWindow(), nullptr);

	// Logging out takes the box away again.
	LogOut();
	// No tick is needed here: the view has reacted by the time the change of user returns.
	EXPECT_EQ(view->GetCommentBox(), nullptr);
	EXPECT_EQ(view->GetCommentActionButton()->GetText(), "Login to comment");
}

TEST_F(PreviewControllerTest, WithoutAServerThePreviewSaysSoAndCloses)
{
	Client::Ref().SetPref(Client::SaveServerHostKey, Json::Value(""));
	Open(7);
	// The missing server is reported through the same dialog as a failed download, and dismissing
	// it closes the preview in the same way.
	EXPECT_EQ(DialogOnTop(), (std::vector<std::string>{ "Error loading save", Client::NoServerError, "Dismiss" }));
	Key(13);
	EXPECT_TRUE(preview->HasExited);
	// The development server is still running, so an empty log shows that no request was sent to
	// it.
	EXPECT_TRUE(server.Requests().empty());
}
}
