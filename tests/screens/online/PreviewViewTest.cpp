// The save preview's window against the development save server: vote bars, what the labels
// show (server texts without their control bytes), the layout without avatars, the comment box
// with its warnings and its growing, the keys, the save-ID strip, turning comment pages with
// the wheel, the report prompt and the notice while a save opened early is still loading.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PreviewTestSupport.h"
#include "client/CommentEntry.h"
#include "graphics/Graphics.h"
#include "graphics/Pixel.h"
#include "screens/online/profile/ProfileActivity.h"
#include "ui/Button.h"
#include "ui/CopyTextButton.h"
#include "ui/ScrollPanel.h"
#include "ui/TextPrompt.h"
#include "ui/Textbox.h"

namespace
{
using PreviewViewTest = PreviewTest;

// A text shorter than the prefix gives false, since compare() clips the range to the text's end.
// It serves the author labels, where a date follows the fixed start and cannot be spelled out in a
// test.
bool StartsWith(const std::string &text, const std::string &prefix)
{
	return text.compare(0, prefix.size(), prefix) == 0;
}

TEST_F(PreviewViewTest, VoteBarsGrowLeftwardByTheirShareOfFiftyPixels)
{
	LogIn();
	// A real upload is needed although the record is canned: Loaded() also waits for the save's
	// file, and the record's id has to lead to one.
	int id = Upload("Lamp");
	struct Case
	{
		int up, down;
		// Expected lengths in pixels. Large counts are scaled so that the bigger one fills the
		// bar: 200 and 100 give 50 and 25, and 49 / (60 / 50) = 40.8 is cut to 40. Small counts
		// get five pixels a vote instead: 3 and 1 give 15 and 5, and 7 gives 35.
		int upLength, downLength; // -1: no bars drawn
	};
	// 60 / (60 / 50.0f) is just below 50 in single precision.
	const Case cases[] = { { 3, 1, 15, 5 }, { 200, 100, 50, 25 }, { 0, 7, 0, 7 * 5 }, { 49, 60, 40, 49 }, { 0, 0, -1, -1 } };
	const pixel upBar = PixRGB(57, 187, 57), downBar = PixRGB(187, 57, 57);
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.up) + " up, " + std::to_string(c.down) + " down");
		server.ClearFaults();
		Answer("/Browse/View.json", Record(id, 0, ",\"ScoreUp\":" + std::to_string(c.up) + ",\"ScoreDown\":" +
		                                              std::to_string(c.down)));
		Open(id);
		ASSERT_TRUE(Until([&] { return Loaded(); }));
		// The checks below read pixels, so a frame has to be drawn after the record is in.
		Frame();
		if (c.upLength < 0)
		{
			// This area takes in both bars with their borders, so black throughout means that
			// neither is there. The probes further down expect a border and would fail in this
			// case.
			for (int x = X + 251; x < X + 304; x++)
				for (int y = Y + 195; y < Y + 208; y++)
					ASSERT_EQ(At(x, y), 0u) << x - X << "," << y - Y;
			continue;
		}
		// These probes avoid the bars' own rows, 197 to 199 and 203 to 205, so the background
		// shows even behind a full bar. Column 251 is the border, one pixel beyond where a 50
		// pixel bar ends.
		EXPECT_EQ(At(X + 252, Y + 196), PixRGB(0, 107, 10));
		EXPECT_EQ(At(X + 252, Y + 202), PixRGB(107, 10, 0));
		EXPECT_EQ(At(X + 251, Y + 198), PixRGB(128, 128, 128));
		for (int y = Y + 197; y < Y + 200; y++)
		{
			int length = 0;
			// Counts from the bar's fixed right end until the colour changes. A full bar covers
			// columns 301 down to 252, which is 50, and the border at 251 ends the count.
			for (int x = X + 301; At(x, y) == upBar; x--)
				length++;
			EXPECT_EQ(length, c.upLength) << "up row " << y - Y;
		}
		for (int y = Y + 203; y < Y + 206; y++)
		{
			int length = 0;
			for (int x = X + 301; At(x, y) == downBar; x--)
				length++;
			EXPECT_EQ(length, c.downLength) << "down row " << y - Y;
		}
	}
}

TEST_F(PreviewViewTest, ServerTextsAreShownWithoutTheirControlBytes)
{
	// bob uploads the save and stays logged in, so his comment is both the viewer's and the
	// author's. The colour check at the end shows that the viewer's yellow wins over the author's
	// red.
	LogIn("bob", "hunter2");
	int id = Upload("Lamp");
	Answer("/Browse/View.json", "{\"ID\":" + std::to_string(id) +
	                                ",\"Name\":\"La\\u0008rmp\\u000f\\u0001\\u0002\\u0003!\\u0001\",\"Username\":\"bob\","
	                                "\"Description\":\"one\\u0007\\ntwo\\u000ethree\",\"Views\":12,\"DateCreated\":5,"
	                                "\"Date\":5}");
	Answer("/Browse/Comments.json",
	       "[{\"UserID\":\"5\",\"Username\":\"bob\",\"FormattedUsername\":\"b\\u0008rob\",\"Text\":\"hi\\u0008g there\\u0001\"},"
	       "{\"UserID\":7,\"Username\":\"sitebot\",\"FormattedUsername\":\"sitebot\",\"Text\":\"beep\"},"
	       "{\"UserID\":\"x\",\"Username\":\"eve\",\"FormattedUsername\":\"Sitebot\",\"Text\":\"boop\"}]");
	Open(id);
	ASSERT_TRUE(Until([&] { return Loaded(); }));
	EXPECT_EQ(View()->GetTitleLabel()->GetText(), "Lamp!");
	EXPECT_EQ(View()->GetDescriptionLabel()->GetText(), "one\ntwothree");
	EXPECT_EQ(View()->GetViewsLabel()->GetText(), "\bgViews:\bw 12");
	EXPECT_TRUE(StartsWith(View()->GetAuthorLabel()->GetText(), "\bwbob \bgCreated: \bw"));

	std::vector<CommentEntry *> &comments = *Model()->GetComments();
	ASSERT_EQ(comments.size(), 3u);
	// The user id may come as a string of digits or as a number, and a string that is no number
	// becomes 0.
	EXPECT_EQ(comments[0]->authorId, 5);
	EXPECT_EQ(comments[1]->authorId, 7);
	EXPECT_EQ(comments[2]->authorId, 0);
	std::vector<std::string> shown;
	// The items hold avatars as well as labels, so the cast picks out the labels: for each comment
	// the name, then the text.
	for (ui::Component *item : View()->GetCommentItems())
		if (auto *label = dynamic_cast<ui::Label *>(item))
			shown.push_back(label->GetText());
	// The name sitebot gets a colour code in front; eve, whose formatted name is Sitebot, is shown
	// without one.
	EXPECT_EQ(shown, (std::vector<std::string>{ "bob", "hi there", "\x08tsitebot", "beep", "Sitebot", "boop" }));
	// The logged-in user's comments are yellow; the author's would be red.
	std::vector<ui::Label *> names;
	// Names are found by elimination: a label among the items that is not one of the comment text
	// labels.
	for (ui::Component *item : View()->GetCommentItems())
		if (auto *label = dynamic_cast<ui::Label *>(item))
			if (std::find(View()->GetCommentTextLabels().begin(), View()->GetCommentTextLabels().end(), label) ==
			    View()->GetCommentTextLabels().end())
				names.push_back(label);
	ASSERT_EQ(names.size(), 3u);
	EXPECT_EQ(names[0]->GetTextColour(), ui::Colour(255, 255, 100));
	EXPECT_EQ(names[2]->GetTextColour(), ui::Colour(255, 255, 255));
}

TEST_F(PreviewViewTest, TheCommentsOfTheAuthorAreRed)
{
	LogIn("bob", "hunter2");
	int id = Upload("Lamp");
	ASSERT_EQ(Client::Ref().AddComment(id, "mine"), 0);
	LogIn();
	ASSERT_EQ(Client::Ref().AddComment(id, "yours"), 0);
	// Logs out, so that neither comment is the viewer's own and yellow cannot hide the colour
	// under test.
	Client::Ref().SetAuthUser(User());
	Open(id);
	ASSERT_TRUE(Until([&] { return Loaded(); }));
	std::vector<ui::Label *> names;
	// The comment texts, "mine" and "yours", differ from both user names, so matching on the text
	// finds just the name labels.
	for (ui::Component *item : View()->GetCommentItems())
		if (auto *label = dynamic_cast<ui::Label *>(item))
			if (label->GetText() == "bob" || label->GetText() == "alice")
				names.push_back(label);
	ASSERT_EQ(names.size(), 2u);
	// The newest comment comes first: alice wrote second and is listed above bob.
	EXPECT_EQ(names[0]->GetText(), "alice");
	EXPECT_EQ(names[0]->GetTextColour(), ui::Colour(255, 255, 255));
	EXPECT_EQ(names[1]->GetText(), "bob");
	EXPECT_EQ(names[1]->GetTextColour(), ui::Colour(255, 100, 100));
}

TEST_F(PreviewViewTest, WithoutAvatarsTheLabelsMoveLeft)
{
	Client::Ref().SetPref("ShowAvatars", Json::Value(false));
	LogIn();
	int id = Upload("Lamp");
	ASSERT_EQ(Client::Ref().AddComment(id, "first"), 0);
	Open(id);
	ASSERT_TRUE(Until([&] { return Loaded(); }));
	EXPECT_EQ(View()->GetTitleLabel()->Position, ui::Point(5, 196));
	EXPECT_EQ(View()->GetAuthorLabel()->Position, ui::Point(5, 211));
	EXPECT_EQ(View()->GetAuthorLabel()->Size, ui::Point(200, 16));
	EXPECT_EQ(View()->GetDescriptionLabel()->Position, ui::Point(5, 230));
	EXPECT_EQ(View()->GetDescriptionLabel()->Size, ui::Point(296, 91));
	// With no avatar beside it the label begins with "Author:"; in the layout with avatars it
	// starts straight with the name.
	EXPECT_TRUE(StartsWith(View()->GetAuthorLabel()->GetText(), "\bgAuthor:\bw alice \bgCreated: \bw"));
	// One comment makes two items here, its name and its text, as no avatar is added.
	ASSERT_EQ(View()->GetCommentItems().size(), 2u);
	EXPECT_EQ(View()->GetCommentItems()[0]->Position, ui::Point(5, 3));
	EXPECT_EQ(View()->GetCommentItems()[0]->Size, ui::Point(197, 16));
	EXPECT_EQ(View()->GetCommentItems()[1]->Position, ui::Point(5, 21));
	EXPECT_EQ(View()->GetCommentItems()[1]->Size.X, 197);
}

TEST_F(PreviewViewTest, AnAvatarOpensItsUsersProfile)
{
	LogIn("bob", "hunter2");
	int id = Upload("Lamp");
	ASSERT_EQ(Client::Ref().AddComment(id, "from bob"), 0);
	LogIn();
	Open(id);
	ASSERT_TRUE(Until([&] { return Loaded(); }));
	// The author's avatar, then the first comment's.
	const ui::Point avatars[] = { ui::Point(X + 10, Y + 205), ui::Point(X + 307 + 10, Y + 1 + 15) };
	for (ui::Point at : avatars)
	{
		Click(at.X, at.Y);
		auto *profile = dynamic_cast<ProfileActivity *>(engine.GetWindow());
		// If the click missed the avatar, the preview is still on top and the cast gives null.
		ASSERT_TRUE(profile);
		EXPECT_FALSE(profile->GetEditable());
		// The user name checked next comes with the server's reply, so the load has to finish
		// first.
		ASSERT_TRUE(Until([&] { return !profile->GetLoading(); }));
		EXPECT_EQ(profile->GetInfo().Username, "bob");
		// Escape closes the profile, which deletes itself, so the pointer must not be used after
		// this. The preview has to be back on top before the next avatar is clicked.
		Key(27);
		EXPECT_EQ(engine.GetWindow(), View());
	}
}

class CommentBoxTest : public PreviewTest
{
protected:
	// A preview of a save by bob (or by the viewer, alice), logged in as alice, with the
	// comment box focused.
	void OpenWithBox(bool ownSave)
	{
		// The upload belongs to whoever is logged in at that moment, so the owner logs in first
		// and alice takes over afterwards as the viewer.
		LogIn(ownSave ? "alice" : "bob", ownSave ? "secret" : "hunter2");
		int id = Upload("Lamp");
		LogIn();
		Open(id);
		ASSERT_TRUE(Until([&] { return Loaded(); }));
		ASSERT_TRUE(View()->GetCommentBox());
		// The one-line box starts at x 310 and spans the rows from 19 to 3 above the window's
		// bottom, so this point lies inside it.
		Click(X + 320, Y + PreviewView::Height - 10);
		ASSERT_TRUE(View()->IsFocused(View()->GetCommentBox()));
	}
	void Retype(const std::string &text)
	{
		View()->GetCommentBox()->SetText("");
		// Checks the emptied text at once, so that the typing starts without a warning left from
		// the old words.
		View()->CheckComment();
		Type(text);
	}
	// The box's height and the warning's appearance change over several ticks. Tests that look at
	// the final layout call this first.
	void Settle()
	{
		for (int i = 0; i < 60; i++)
			engine.Tick();
	}
};

TEST_F(CommentBoxTest, WarningsFollowWhatTheCommentSays)
{
	struct Case
	{
		bool ownSave;
		const char *text;
		std::set<std::string> warnings; // empty: no warning
	};
	const std::set<std::string> stolen = { "Stolen? Report the save instead", "Please report stolen saves" };
	const std::set<std::string> swearing = { "Please do not swear", "Bad language may be deleted" };
	// Case does not matter. The vote warning is for one's own save, the stolen warning for
	// another's, and swearing counts on both. Some words match inside longer ones, as in
	// "shitake", while others must stand alone: "dick" is caught but "dickens" is not, and "cock"
	// but not "peacock".
	const Case cases[] = {
		{ true, "please VOTE up", { "Do not ask for votes" } },
		{ false, "please VOTE up", {} },
		{ false, "this was COPIED", stolen },
		{ false, "stolen from me", stolen },
		{ true, "this was copied", {} },
		{ false, "what the fuck", swearing },
		{ true, "shitake mushrooms", swearing },
		{ false, "reading dickens", {} },
		{ false, "a dick move", swearing },
		{ false, "a peacock", {} },
		{ false, "the cock crows", swearing },
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.text);
		OpenWithBox(c.ownSave);
		Type(c.text);
		ui::Label *warning = View()->GetCommentWarning();
		EXPECT_EQ(View()->GetCommentWarningShown(), !c.warnings.empty());
		if (!c.warnings.empty())
		{
			// Either text of the set will do, since the test does not fix which of them the view
			// picks.
			EXPECT_EQ(c.warnings.count(warning->GetText()), 1u) << warning->GetText();
			Settle();
			EXPECT_TRUE(warning->Visible);
			// The warning sits under the grown box.
			ui::Textbox *box = View()->GetCommentBox();
			// A one-line box ends 2 pixels above the window's bottom (-19 + 17) and would fail
			// this, so the box must have moved up to make room.
			EXPECT_LT(box->Position.Y + box->Size.Y, PreviewView::Height - 14);
		}
		else
		{
			Settle();
			EXPECT_FALSE(warning->Visible);
		}
		Client::Ref().SetAuthUser(User());
	}
}

TEST_F(CommentBoxTest, AWarningStaysUntilTheWordsAreGone)
{
	OpenWithBox(false);
	Type("fuck");
	std::string first = View()->GetCommentWarning()->GetText();
	// More swearing gives the view many chances to switch to the other text, but the one shown
	// first has to stay.
	for (int i = 0; i < 12; i++)
		Type(" shit");
	EXPECT_EQ(View()->GetCommentWarning()->GetText(), first);
	Settle();
	EXPECT_TRUE(View()->GetCommentWarning()->Visible);
	Retype("lovely");
	// The warning goes at once, without a tick, whereas the box needs ticks to shrink back to its
	// 20 pixel area.
	EXPECT_FALSE(View()->GetCommentWarningShown());
	EXPECT_FALSE(View()->GetCommentWarning()->Visible);
	Settle();
	EXPECT_EQ(View()->GetCommentAreaHeight(), 20);
}

TEST_F(CommentBoxTest, TheBoxGrowsUpwardForTextWiderThanItsLine)
{
	OpenWithBox(false);
	ui::Textbox *box = View()->GetCommentBox();
	// The lengths run from a single letter to well past one line, so the same box is seen on both
	// sides of the limit.
	for (int length = 1; length < 40; length++)
	{
		std::string text(length, 'x');
		int width = Graphics::textwidth(text.c_str());
		box->SetText(text);
		View()->CheckComment();
		View()->commentBoxAutoHeight();
		Settle();
		SCOPED_TRACE(width);
		// Text needs 15 pixels to spare to stay on one line. In a window 516 wide the line is 162,
		// so text up to 147 wide fits.
		if (width + 15 <= PreviewView::Width - 354)
		{
			EXPECT_EQ(View()->GetCommentAreaHeight(), 20);
			EXPECT_EQ(box->Position, ui::Point(310, PreviewView::Height - 19));
			EXPECT_EQ(box->Size, ui::Point(PreviewView::Width - 354, 17));
		}
		else
		{
			EXPECT_GT(View()->GetCommentAreaHeight(), 20);
			// The grown box is 40 pixels wider: it reaches to 4 pixels from the right edge, where
			// the one-line box stops at 44 to leave room for the submit button.
			EXPECT_EQ(box->Size.X, PreviewView::Width - 314);
			EXPECT_EQ(box->Position.Y, PreviewView::Height - View()->GetCommentAreaHeight() + 1);
		}
		// The comment list always ends just above the box.
		EXPECT_EQ(View()->GetCommentPanel()->Size.Y, box->Position.Y - 1);
	}
}

TEST_F(CommentBoxTest, EnterOpensTheSaveUnlessTheCommentBoxHasTheFocus)
{
	OpenWithBox(false);
	Key(13);
	EXPECT_FALSE(preview->GetDoOpen());
	View()->FocusComponent(nullptr);
	Key(271);
	EXPECT_TRUE(preview->GetDoOpen());
	// The save is already loaded, so a single tick is enough for the preview to close and call
	// back.
	engine.Tick();
	EXPECT_TRUE(preview->HasExited);
	EXPECT_EQ(exits, 1);
}

TEST_F(CommentBoxTest, SubmittingPostsTheTextAndEmptiesTheBox)
{
	OpenWithBox(false);
	Type("a fine lamp");
	// The submit button, to the right of the one-line box.
	Click(X + PreviewView::Width - 20, Y + PreviewView::Height - 10);
	EXPECT_EQ(View()->GetCommentBox()->GetText(), "");
	EXPECT_FALSE(View()->IsFocused(View()->GetCommentBox()));
	// The empty list from the opening already counts as loaded, so the wait also asks for the new
	// comment.
	ASSERT_TRUE(Until([&] { return Model()->GetCommentsLoaded() && Model()->GetComments()->size() == 1; }));
	EXPECT_EQ((*Model()->GetComments())[0]->text, "a fine lamp");
}

TEST_F(PreviewViewTest, TheSaveIdStripLiesBelowTheWindowAndCopies)
{
	// No such save is uploaded and nothing is waited for: the strip needs just the id given to the
	// preview.
	Open(1234567);
	std::string hint = "Click the box below to copy the save ID";
	// The texts are measured, so the expected positions follow the font. The hint is centred with
	// 20 pixels added to its width, the button with 10.
	int t = Graphics::textwidth(hint.c_str()), i = Graphics::textwidth("1234567");
	ui::Label *hintLabel = View()->GetCopyHintLabel();
	EXPECT_EQ(hintLabel->GetText(), hint);
	EXPECT_EQ(hintLabel->Position, ui::Point((516 - t - 20) / 2, 347));
	ui::CopyTextButton *button = View()->GetSaveIdButton();
	EXPECT_EQ(button->GetText(), "1234567");
	EXPECT_EQ(button->Position, ui::Point((516 - i - 10) / 2, 362));
	EXPECT_EQ(button->Size, ui::Point(i + 10, 18));
	EXPECT_EQ(View()->GetPageLabel()->Position, ui::Point(391, 343));
	Click(X + button->Position.X + 3, Y + button->Position.Y + 3);
	EXPECT_EQ(hintLabel->GetText(), "Copied!");
}

TEST_F(PreviewViewTest, TheWheelTurnsCommentPagesAtTheEndsOfTheList)
{
	LogIn();
	int id = Upload("Lamp");
	// A page holds 20 comments, so 25 make one full page and a second with 5.
	for (int i = 0; i < 25; i++)
		ASSERT_EQ(Client::Ref().AddComment(id, "comment " + std::to_string(i)), 0);
	Open(id);
	ASSERT_TRUE(Until([&] { return Loaded(); }));
	ui::ScrollPanel *panel = View()->GetCommentPanel();
	int px = X + 400, py = Y + 100;
	Move(px, py);
	// Down to the end of page 1, then one more turn of the wheel goes on to page 2.
	ASSERT_TRUE(Until([&] {
		engine.onMouseWheel(px, py, -1);
		return View()->GetPageLabel()->GetText() == "Page 2 of 2";
	}));
	// The page label changes before the new page's comments arrive, so these need a wait of their
	// own.
	ASSERT_TRUE(Until([&] { return Model()->GetCommentsLoaded(); }));
	ASSERT_EQ(Model()->GetComments()->size(), 5u);
	// A short page is at its top and never at its end: the wheel down stays on it.
	for (int i = 0; i < 20; i++)
	{
		engine.onMouseWheel(px, py, -1);
		engine.Tick();
	}
	EXPECT_EQ(View()->GetPageLabel()->GetText(), "Page 2 of 2");
	EXPECT_EQ(panel->GetScrollLimit(), -1);
	// Back a page: it shows its end.
	engine.onMouseWheel(px, py, 1);
	EXPECT_EQ(View()->GetPageLabel()->GetText(), "Page 1 of 2");
	ASSERT_TRUE(Until([&] { return Model()->GetCommentsLoaded(); }));
	// The scroll limit is read after a tick with the comments in. It is 1 at the end of the list
	// and -1 at its top.
	engine.Tick();
	EXPECT_EQ(panel->GetScrollLimit(), 1);
}

TEST_F(PreviewViewTest, TheReportPromptAsksForAReasonAndOnlyOkaySendsIt)
{
	int id = OpenAnothersSave();
	// The helper checks its wait with EXPECT, which does not stop the test, so a save that failed
	// to load is caught here.
	ASSERT_TRUE(Loaded());
	const std::string message = "Things to consider when reporting:\n"
	                            "\bw1)\bg When reporting stolen saves, please include the ID of the original save.\n"
	                            "\bw2)\bg Do not ask for saves to be removed from front page unless they break the rules.\n"
	                            "\bw3)\bg You may report saves for comments or tags too (including your own saves)";
	ClickOn(View()->GetReportButton());
	auto *prompt = dynamic_cast<TextPrompt *>(engine.GetWindow());
	ASSERT_NE(prompt, nullptr);
	// The empty string is the text field: its placeholder is no part of its text and is checked
	// separately.
	EXPECT_EQ(TextsOf(prompt), (std::vector<std::string>{"Report Save", message, "", "Cancel", "Okay"}));
	EXPECT_EQ(prompt->textField->GetPlaceholder(), "[reason]");
	EXPECT_EQ(prompt->Size.X, 300) << "the multi-line form";

	// Escape sends nothing and leaves the preview open.
	Type("stolen");
	Key(27);
	EXPECT_EQ(engine.GetWindow(), View());
	EXPECT_TRUE(RequestsTo("/Browse/Report.json").empty());
	EXPECT_FALSE(preview->HasExited);

	// Okay sends the reason for this save.
	ClickOn(View()->GetReportButton());
	// The first prompt is closed, so its pointer is stale and the new one has to be fetched.
	prompt = dynamic_cast<TextPrompt *>(engine.GetWindow());
	ASSERT_NE(prompt, nullptr);
	Type("copied from 123");
	ClickOn(prompt->OkayButton);
	// There is no wait here: the report must have reached the server by the time the click
	// returns.
	std::vector<Json::Value> reports = RequestsTo("/Browse/Report.json");
	ASSERT_EQ(reports.size(), 1u);
	EXPECT_EQ(reports[0]["Query"]["ID"].asString(), std::to_string(id));
	EXPECT_EQ(reports[0]["Form"][0]["Data"].asString(), "copied from 123");
	EXPECT_TRUE(preview->HasExited);
}

TEST_F(PreviewViewTest, OpenedBeforeItsFileHasArrivedTheSaveShowsLoadingUntilItIsHandedOver)
{
	LogIn();
	int id = Upload("Lamp");
	// The file's reply is held back so that Open is clicked before it is in. With a prompt reply
	// the preview could close before the notice was ever drawn.
	Answer("/" + std::to_string(id) + ".vsc", Bytes(SaveBytes()), 300);
	Open(id);
	engine.Tick(); // a window takes clicks from its first tick on
	ClickOn(View()->GetOpenButton());
	ASSERT_TRUE(preview->GetDoOpen());
	// Over the preview, whose picture has not come, until the file is in and the preview closes.
	const std::string text = "Loading save...";
	int x = X + PreviewView::Width / 2 - Graphics::textwidth(text.c_str()) / 2, y = Y + PreviewView::Height / 2 - 5;
	int frames = 0;
	// The limit ends the loop if the preview never closes: 2000 passes of at least 5 ms are about
	// ten seconds.
	for (; frames < 2000 && !preview->HasExited; frames++)
	{
		// Drawing and checking come before the ticks, because a tick may close the preview. The
		// loop then ends before another frame is expected to show the notice.
		engine.Draw();
		ASSERT_TRUE(ShowsText(*graphics, x, y, text, 255, 140, 140, 255)) << "frame " << frames;
		client.Tick();
		engine.Tick();
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	}
	EXPECT_TRUE(preview->HasExited);
	// More than one pass proves that the notice was really seen while the file was on its way.
	EXPECT_GT(frames, 1);
	EXPECT_EQ(exits, 1);
	// The fixture still owns the controller after the exit, so the save can be read from it, now
	// with its file.
	ASSERT_NE(preview->GetSaveInfo(), nullptr);
	EXPECT_NE(preview->GetSaveInfo()->GetGameSave(), nullptr);
}
}
