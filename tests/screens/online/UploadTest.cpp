// The upload dialog against the development save server: the form's title and boxes, the
// exact upload request and the record handed back with the server's new id, the publishing
// question for someone else's save, a refused upload that keeps what was typed, the quick
// re-upload on its task, and the game screen opening both forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/GameSave.h"
#include "client/SaveInfo.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameScreenFixture.h"
#include "game/GameView.h"
#include "screens/GameScreenSet.h"
#include "screens/online/OnlineTestSupport.h"
#include "screens/online/upload/ServerSaveActivity.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "ui/Checkbox.h"
#include "ui/ConfirmPrompt.h"
#include "ui/SaveIDMessage.h"
#include "ui/Textbox.h"

namespace
{
using Form = std::vector<std::pair<std::string, std::string>>;

// Reports back through references, because the dialog owns the callback and destroys it along with
// itself. The vector and the flag it refers to must therefore outlive the dialog, and the
// destructor's write to the flag is how a test sees that the callback was released.
class RecordingCallback : public ServerSaveActivity::SaveUploadedCallback
{
	std::vector<std::unique_ptr<SaveInfo>> &saves;
	bool &deleted;

public:
	RecordingCallback(std::vector<std::unique_ptr<SaveInfo>> &saves, bool &deleted) : saves(saves), deleted(deleted) {}
	~RecordingCallback() override { deleted = true; }
	// The parameter dies when this returns, so a copy goes on the heap for the test to read after
	// the dialog has gone.
	void SaveUploaded(SaveInfo save) override { saves.push_back(std::make_unique<SaveInfo>(save)); }
};

// Builds the save that a dialog is opened on. The description follows from the name: "Clock" gives
// "about Clock", and an empty name gives an empty description. An id of 0 is used for a save that
// has not been uploaded yet.
SaveInfo Record(int id, const std::string &author, const std::string &name, bool published, bool paused = false)
{
	SaveInfo record(id, 0, 0, 0, 0, author, name);
	record.SetDescription(name.empty() ? "" : "about " + name);
	record.SetPublished(published);
	// Handed to the record below and not deleted here. Its paused flag is what the form's paused
	// checkbox starts from.
	GameSave *field = new GameSave(8, 6);
	field->paused = paused;
	record.SetGameSave(field);
	return record;
}

// Picks the uploads out of the server's log by exact target, in logged order, so tests can use [0]
// for the first upload and back() for the latest.
std::vector<Json::Value> UploadRequests(const SaveServerProcess &server)
{
	std::vector<Json::Value> found;
	for (auto &request : server.Requests())
		if (request["Target"].asString() == "/Save.api")
			found.push_back(request);
	return found;
}

// Waits, a tick at a time, until the condition holds (at most ten seconds).
template <class Condition> bool TickUntil(ui::Engine &engine, Condition done)
{
	// The condition is tested before the first tick, so one that already holds costs no wait. 1000
	// rounds of 10 ms give the ten seconds.
	for (int i = 0; i < 1000 && !done(); i++)
	{
		Singleton<Client>::Ref().Tick();
		engine.Tick();
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	// Asked once more instead of looking at the counter, so a condition that comes true on the
	// thousandth tick still counts as met.
	return done();
}

// Runs each dialog above a plain window, logged in as alice. What the callback reports lands in
// the fixture's own members, which are still there when TearDown deletes a dialog that a test left
// open.
class UploadTest : public OnlineTest
{
protected:
	// Owned here, unlike the dialogs above it, which are raw pointers that delete themselves on
	// closing or are deleted by TearDown.
	std::unique_ptr<RecordingWindow> below;
	std::vector<std::unique_ptr<SaveInfo>> uploaded;
	bool callbackDeleted = false;
	User alice;

	void SetUp() override
	{
		OnlineTest::SetUp();
		below = std::make_unique<RecordingWindow>(ui::Point(0, 0), ui::Point(629, 424));
		engine.ShowWindow(below.get());
		alice = LogIn("alice", "secret");
	}
	void TearDown() override
	{
		// Clears whatever a failed or unfinished test left on top. The loop stops at the bottom
		// window because a unique_ptr owns that one, and deleting it here would free it twice.
		while (engine.GetWindow() && engine.GetWindow() != below.get())
		{
			// Fetched before closing, since afterwards GetWindow() no longer returns the window
			// that has to be deleted.
			ui::Window *top = engine.GetWindow();
			engine.CloseWindow();
			delete top;
		}
		engine.CloseWindow();
		OnlineTest::TearDown();
	}

	// Opens the full form through the two-argument constructor; the quick form takes an extra
	// flag. The dialog puts itself on the engine, so there is no ShowWindow call here. The pointer
	// is good only until the dialog closes.
	ServerSaveActivity *OpenForm(const SaveInfo &record)
	{
		auto *dialog = new ServerSaveActivity(record, new RecordingCallback(uploaded, callbackDeleted));
		EXPECT_EQ(engine.GetWindow(), dialog);
		return dialog;
	}
	// Replaces the text of a box as typing would, so its action runs.
	void Retype(ServerSaveActivity *dialog, ui::Textbox *box, const std::string &text)
	{
		// Typed keys go to the focused box, so the focus has to move before Type runs.
		dialog->FocusComponent(box);
		box->SetText("");
		Type(text);
	}
	std::vector<Json::Value> Uploads() { return UploadRequests(server); }
};

TEST_F(UploadTest, ANewSaveIsOfferedAsANewUploadUnpublished)
{
	ServerSaveActivity *dialog = OpenForm(Record(0, "alice", "", false, true));
	EXPECT_EQ(dialog->Size, ui::Point(440, 200));
	// Centred over the window below: (629 - 440) / 2 is 94 in whole numbers, and (424 - 200) / 2
	// is 112.
	EXPECT_EQ(dialog->Position, ui::Point(94, 112));
	EXPECT_EQ(dialog->GetTitleLabel()->GetText(), "Upload new simulation:");
	EXPECT_EQ(dialog->GetNameField()->GetPlaceholder(), "[save name]");
	EXPECT_EQ(dialog->GetDescriptionField()->GetPlaceholder(), "[save description]");
	EXPECT_TRUE(dialog->IsFocused(dialog->GetNameField()));
	EXPECT_FALSE(dialog->GetPublishedCheckbox()->checked);
	EXPECT_TRUE(dialog->GetPausedCheckbox()->checked);
	EXPECT_EQ(dialog->OkayButton->GetText(), "Save");
	EXPECT_EQ(dialog->CancelButton->GetText(), "Cancel");

	// The description takes at most 254 characters.
	dialog->FocusComponent(dialog->GetDescriptionField());
	// Of the 300 characters typed, the last 46 are dropped.
	Type(std::string(300, 'x'));
	EXPECT_EQ(dialog->GetDescriptionField()->GetText(), std::string(254, 'x'));

	// Escape cancels: nothing is sent and the dialog goes away with its callback.
	Key(27);
	EXPECT_EQ(engine.GetWindow(), below.get());
	// The dialog has been deleted by now, so the pointer serves only as an address to look up and
	// must not be followed.
	EXPECT_FALSE(ui::Window::IsAlive(dialog));
	EXPECT_TRUE(callbackDeleted);
	EXPECT_TRUE(Uploads().empty());
}

TEST_F(UploadTest, TheUsersOwnSaveIsModifiedUntilItsNameChanges)
{
	ServerSaveActivity *dialog = OpenForm(Record(12, "alice", "Clock", true));
	EXPECT_EQ(dialog->GetTitleLabel()->GetText(), "Modify simulation properties:");
	EXPECT_TRUE(dialog->GetPublishedCheckbox()->checked);
	EXPECT_FALSE(dialog->GetPausedCheckbox()->checked);
	EXPECT_EQ(dialog->GetNameField()->GetText(), "Clock");
	EXPECT_EQ(dialog->GetDescriptionField()->GetText(), "about Clock");
	// The name box has the focus from the start. One added letter makes the name differ from the
	// record's, which turns the edit into a new upload; removing it turns it back.
	Type("s");
	EXPECT_EQ(dialog->GetTitleLabel()->GetText(), "Upload new simulation:");
	Key(8); // backspace
	EXPECT_EQ(dialog->GetTitleLabel()->GetText(), "Modify simulation properties:");
	Key(27);
}

TEST_F(UploadTest, AnEmptyNameIsRefusedAndTheFormStays)
{
	ServerSaveActivity *dialog = OpenForm(Record(0, "alice", "", false));
	Key(13, 13);
	EXPECT_EQ(TopLabelTexts(), (std::vector<std::string>{"Error", "You must specify a save name."}));
	// Closes the error message only. The form underneath needs an Escape of its own, sent at the
	// end.
	Key(27);
	EXPECT_EQ(engine.GetWindow(), dialog);
	EXPECT_TRUE(Uploads().empty());
	Key(27);
}

TEST_F(UploadTest, SaveUploadsTheFormAndHandsBackTheServersId)
{
	ServerSaveActivity *dialog = OpenForm(Record(0, "alice", "", false));
	Type("Clock");
	Retype(dialog, dialog->GetDescriptionField(), "Ticks once a second");
	// The checkboxes are set directly, without a click; the form reads them when it is submitted.
	dialog->GetPublishedCheckbox()->checked = true;
	dialog->GetPausedCheckbox()->checked = true;
	ClickOn(dialog->OkayButton);

	// No ticks are needed before looking: the full form has finished its upload by the time the
	// click returns. The quick form differs, as it works on a task.
	std::vector<Json::Value> requests = Uploads();
	ASSERT_EQ(requests.size(), 1u);
	EXPECT_EQ(requests[0]["Method"].asString(), "POST");
	// Compares whole vectors, so the order of the fields counts too. Other tests rely on it when
	// they pick the description as [1] and the publish field as [3].
	EXPECT_EQ(FormOf(requests[0]), (Form{{"Name", "Clock"},
	                                     {"Description", "Ticks once a second"},
	                                     {"Data", "<file save.bin>"},
	                                     {"Publish", "Public"}}));
	EXPECT_EQ(LoggedHeader(requests[0], "X-Auth-User-Id"), "1");
	EXPECT_EQ(requests[0]["SessionUser"].asInt(), alice.UserID);

	// The dialog has gone; the id is shown over what lay below, and the record handed back.
	EXPECT_FALSE(ui::Window::IsAlive(dialog));
	ASSERT_NE(dynamic_cast<SaveIDMessage *>(engine.GetWindow()), nullptr);
	ASSERT_EQ(uploaded.size(), 1u);
	const SaveInfo &record = *uploaded[0];
	ASSERT_GT(record.GetID(), 0);
	std::vector<std::string> texts = TopLabelTexts();
	EXPECT_NE(std::find(texts.begin(), texts.end(), "Saved Successfully!"), texts.end());
	EXPECT_EQ(record.GetName(), "Clock");
	EXPECT_EQ(record.GetDescription(), "Ticks once a second");
	EXPECT_TRUE(record.GetPublished());
	EXPECT_EQ(record.GetSaveUserName(), "alice");
	ASSERT_NE(record.GetGameSave(), nullptr);
	EXPECT_TRUE(record.GetGameSave()->paused);

	// The author record is written into the save before the server answers, so it carries the id
	// the save had going in, here 0, and not the new one.
	const Json::Value &author = record.GetGameSave()->authors;
	EXPECT_EQ(author["type"].asString(), "save");
	EXPECT_EQ(author["id"].asInt(), 0);
	EXPECT_EQ(author["username"].asString(), "alice");
	EXPECT_EQ(author["title"].asString(), "Clock");
	EXPECT_EQ(author["description"].asString(), "Ticks once a second");
	EXPECT_EQ(author["published"].asInt(), 1);
	EXPECT_GT(author["date"].asUInt64(), 1600000000u);

	// What the server stored is that save, author record included.
	std::vector<unsigned char> stored = client.GetSaveData(record.GetID(), 0);
	// Parsing needs data, so an empty download ends the test here and shows the client's last
	// error.
	ASSERT_FALSE(stored.empty()) << client.GetLastError();
	GameSave parsed(stored);
	EXPECT_EQ(parsed.authors["title"].asString(), "Clock");
	EXPECT_TRUE(parsed.paused);
}

TEST_F(UploadTest, PublishingSomeoneElsesSaveAsksFirst)
{
	ServerSaveActivity *dialog = OpenForm(Record(30, "bob", "Bridge", true));
	EXPECT_EQ(dialog->GetTitleLabel()->GetText(), "Upload new simulation:");
	// The record is published, yet the box starts cleared because its author is bob and not the
	// logged-in user. Publishing under alice's name takes a deliberate tick.
	EXPECT_FALSE(dialog->GetPublishedCheckbox()->checked);
	dialog->GetPublishedCheckbox()->checked = true;
	Key(13, 13);
	ASSERT_NE(dynamic_cast<ConfirmPrompt *>(engine.GetWindow()), nullptr);
	std::vector<std::string> texts = TopLabelTexts();
	ASSERT_EQ(texts.size(), 2u);
	EXPECT_EQ(texts[0], "Publish");
	EXPECT_EQ(texts[1], "This save was created by bob, you're about to publish this under your own name; If you "
	                    "haven't been given permission by the author to do so, please uncheck the publish box, "
	                    "otherwise continue");
	Key(27); // Cancel
	EXPECT_EQ(engine.GetWindow(), dialog);
	EXPECT_TRUE(Uploads().empty());

	// Cancelling did not count as an answer, so submitting again brings the question back and a
	// second Return confirms it.
	Key(13, 13);
	Key(13, 13); // Continue
	ASSERT_EQ(Uploads().size(), 1u);
	EXPECT_FALSE(ui::Window::IsAlive(dialog));
	EXPECT_TRUE(callbackDeleted);
	ASSERT_EQ(uploaded.size(), 1u);
	// The record handed back belongs to the uploader, no longer to bob.
	EXPECT_EQ(uploaded[0]->GetSaveUserName(), "alice");
	EXPECT_EQ(FormOf(Uploads()[0])[3], (std::pair<std::string, std::string>("Publish", "Public")));
}

TEST_F(UploadTest, UnpublishedSomeoneElsesSaveUploadsWithoutAsking)
{
	ServerSaveActivity *dialog = OpenForm(Record(30, "bob", "Bridge", true));
	// Submitted with the publish box as the form set it, cleared, so the upload goes out as
	// private and there is nothing to ask.
	Key(13, 13);
	EXPECT_FALSE(ui::Window::IsAlive(dialog));
	ASSERT_EQ(Uploads().size(), 1u);
	EXPECT_EQ(FormOf(Uploads()[0])[3], (std::pair<std::string, std::string>("Publish", "Private")));
	ASSERT_EQ(uploaded.size(), 1u);
}

TEST_F(UploadTest, ARefusedUploadKeepsTheTypedNameAndDescription)
{
	ServerSaveActivity *dialog = OpenForm(Record(12, "alice", "Clock", true));
	Retype(dialog, dialog->GetNameField(), "Clockwork");
	Retype(dialog, dialog->GetDescriptionField(), "Gears and springs");
	// Times=1 limits the fault to one request: the first upload gets this text as its answer, and
	// the retry further down reaches the server normally.
	server.SetFault("body", "Match=/Save.api&Times=1&Body=Save%20name%20taken");
	ClickOn(dialog->OkayButton);
	EXPECT_EQ(TopLabelTexts(), (std::vector<std::string>{"Error", "Upload failed with error:\nSave name taken"}));
	Key(27);
	ASSERT_EQ(engine.GetWindow(), dialog);
	EXPECT_EQ(dialog->GetNameField()->GetText(), "Clockwork");
	EXPECT_EQ(dialog->GetDescriptionField()->GetText(), "Gears and springs");
	// "Clockwork" still differs from the record's "Clock", so the form goes on offering a new
	// upload after the refusal.
	EXPECT_EQ(dialog->GetTitleLabel()->GetText(), "Upload new simulation:");
	EXPECT_TRUE(uploaded.empty());

	// The same form, sent again, goes through.
	ClickOn(dialog->OkayButton);
	EXPECT_FALSE(ui::Window::IsAlive(dialog));
	ASSERT_EQ(uploaded.size(), 1u);
	EXPECT_EQ(uploaded[0]->GetName(), "Clockwork");
	EXPECT_EQ(FormOf(Uploads().back())[1], (std::pair<std::string, std::string>("Description", "Gears and springs")));
}

TEST_F(UploadTest, ThePreviewArrivesAndIsDrawnInTheRightHalf)
{
	ServerSaveActivity *dialog = OpenForm(Record(0, "alice", "", false));
	// The thumbnail is not there when the form opens; it turns up during later ticks.
	ASSERT_TRUE(TickUntil(engine, [&] { return dialog->GetThumbnail() != nullptr; }));
	EXPECT_EQ(dialog->GetThumbnail()->width, 204);
	Frame();
	int w = dialog->GetThumbnail()->width;
	// The dialog's left edge, plus its left half, plus half the space left over: 94 + 220 + (220 -
	// 204) / 2 = 322. The pixel checked next, at 321, is the border just outside the picture.
	int x = 94 + 220 + (220 - w) / 2;
	EXPECT_EQ(At(x - 1, 112 + 24), 0xB4B4B4u);
	EXPECT_EQ(At(94 + 219, 112 + 100), 0xFFFFFFu); // the dividing line
	EXPECT_EQ(At(94, 112), 0xFFFFFFu);             // the frame
	// The picture behind, at the frame's left edge, shows beside the dialog.
	EXPECT_NE(At(85, 100), 0u);
	// Column 394 runs through the picture, but row 122 lies above it, where the right half stays
	// black.
	EXPECT_EQ(At(94 + 300, 112 + 10), 0u);
	Key(27);
}

TEST_F(UploadTest, TheNotesAndTheRulesOpenFromTheirButtons)
{
	ServerSaveActivity *dialog = OpenForm(Record(0, "alice", "", false));
	std::vector<std::string> buttons;
	for (unsigned i = 0; i < dialog->GetComponentCount(); i++)
		if (auto *button = dynamic_cast<ui::Button *>(dialog->GetComponent(i)))
			buttons.push_back(button->GetText());
	EXPECT_EQ(buttons, (std::vector<std::string>{"Cancel", "Save", "Publishing Info", "Save Uploading Rules"}));
	struct Case
	{
		unsigned component;
		std::string title;
	};
	// The numbers are positions in the dialog's component list, so adding or reordering components
	// there means changing them here.
	for (const Case &c : {Case{8, "Publishing Info"}, Case{9, "Save Uploading Rules"}})
	{
		ClickOn(dialog->GetComponent(c.component));
		ui::Window *message = engine.GetWindow();
		ASSERT_NE(message, dialog) << c.title;
		EXPECT_EQ(message->Size, ui::Point(400, 250)) << c.title;
		std::vector<std::string> texts = TopLabelTexts();
		ASSERT_EQ(texts.size(), 2u) << c.title;
		// The long text scrolls in a panel; its highlights switch colour and back.
		EXPECT_EQ(texts[1], c.title);
		EXPECT_NE(texts[0].find("\bt"), std::string::npos) << c.title;
		EXPECT_NE(texts[0].find("\bw"), std::string::npos) << c.title;
		Key(27);
		EXPECT_EQ(engine.GetWindow(), dialog) << c.title;
	}
	Key(27);
}

TEST_F(UploadTest, TheQuickFormUploadsOnItsTaskAndHandsBackTheNewId)
{
	// The extra true selects the quick form, which starts uploading without any input.
	auto *dialog = new ServerSaveActivity(Record(12, "alice", "Clock", true), true,
	                                      new RecordingCallback(uploaded, callbackDeleted));
	EXPECT_EQ(engine.GetWindow(), dialog);
	EXPECT_EQ(dialog->Size, ui::Point(200, 50));
	EXPECT_EQ(TopLabelTexts(), (std::vector<std::string>{"Saving to server..."}));
	ASSERT_TRUE(TickUntil(engine, [&] { return !ui::Window::IsAlive(dialog); }));
	// Unlike the full form, the quick one leaves no save id message behind.
	EXPECT_EQ(engine.GetWindow(), below.get());
	EXPECT_TRUE(callbackDeleted);

	std::vector<Json::Value> requests = Uploads();
	ASSERT_EQ(requests.size(), 1u);
	EXPECT_EQ(FormOf(requests[0]), (Form{{"Name", "Clock"},
	                                     {"Description", "about Clock"},
	                                     {"Data", "<file save.bin>"},
	                                     {"Publish", "Public"}}));
	ASSERT_EQ(uploaded.size(), 1u);
	EXPECT_GT(uploaded[0]->GetID(), 0);
	// The server gives a new id even though the name is unchanged, while the author record below
	// keeps the old id, 12.
	EXPECT_NE(uploaded[0]->GetID(), 12);
	const Json::Value &author = uploaded[0]->GetGameSave()->authors;
	EXPECT_EQ(author["type"].asString(), "save");
	EXPECT_EQ(author["id"].asInt(), 12);
	EXPECT_EQ(author["title"].asString(), "Clock");
}

TEST_F(UploadTest, AFailedQuickUploadShowsTheReasonAlone)
{
	// Set before the dialog is created, because the quick form begins its upload by itself.
	server.SetFault("body", "Match=/Save.api&Times=1&Body=Save%20is%20locked");
	auto *dialog = new ServerSaveActivity(Record(12, "alice", "Clock", true), true,
	                                      new RecordingCallback(uploaded, callbackDeleted));
	ASSERT_TRUE(TickUntil(engine, [&] { return !ui::Window::IsAlive(dialog); }));
	// The server's text stands alone here, without the "Upload failed with error:" line that the
	// full form puts before it.
	EXPECT_EQ(TopLabelTexts(), (std::vector<std::string>{"Error", "Save is locked"}));
	EXPECT_TRUE(uploaded.empty());
	Key(27);
	EXPECT_EQ(engine.GetWindow(), below.get());
}

// Opens the dialogs through a real game controller, to check that a finished upload reaches the
// game's model.
class GameUploadTest : public OnlineTest
{
protected:
	std::unique_ptr<GameController> controller;

	void SetUp() override
	{
		OnlineTest::SetUp();
		InstallGameScreens();
		ForgetGamePreferences();
		controller = std::make_unique<GameController>();
		engine.ShowWindow(controller->GetView());
		LogIn("alice", "secret");
	}
	void TearDown() override
	{
		while (engine.GetWindow() && engine.GetWindow() != controller->GetView())
		{
			ui::Window *top = engine.GetWindow();
			engine.CloseWindow();
			delete top;
		}
		// The view leaves the engine before its controller is destroyed. The screens factory is
		// static, so it is cleared as well and does not carry over into the next test.
		engine.CloseWindow();
		controller.reset();
		GameController::SetScreensFactory({});
		OnlineTest::TearDown();
	}
};

TEST_F(GameUploadTest, TheFormsUploadBecomesTheGamesOwnSave)
{
	controller->GetSimulation()->create_part(-1, 100, 100, PT_DUST);
	controller->OpenSaveWindow();
	auto *dialog = dynamic_cast<ServerSaveActivity *>(engine.GetWindow());
	ASSERT_NE(dialog, nullptr);
	EXPECT_EQ(dialog->GetTitleLabel()->GetText(), "Upload new simulation:");
	Type("Dust");
	Key(13, 13);
	SaveInfo *save = controller->GetModel()->GetSave();
	ASSERT_NE(save, nullptr);
	EXPECT_GT(save->GetID(), 0);
	EXPECT_EQ(save->GetName(), "Dust");
	EXPECT_EQ(save->GetVote(), 1);
	EXPECT_EQ(save->GetVotesUp(), 1);
	// Kept as a plain number, because the save is fetched from the model again after the second
	// upload.
	int firstID = save->GetID();
	Key(27); // the save id message

	// Saving again re-uploads the user's own save at once, on the quick form.
	controller->SaveAsCurrent();
	dialog = dynamic_cast<ServerSaveActivity *>(engine.GetWindow());
	ASSERT_NE(dialog, nullptr);
	// The size tells the two forms apart: the quick one is 200 by 50, the full one 440 by 200.
	EXPECT_EQ(dialog->Size, ui::Point(200, 50));
	ASSERT_TRUE(TickUntil(engine, [&] { return !ui::Window::IsAlive(dialog); }));
	save = controller->GetModel()->GetSave();
	ASSERT_NE(save, nullptr);
	EXPECT_GT(save->GetID(), firstID);
	EXPECT_EQ(save->GetName(), "Dust");
	// One request from each form, so neither sent its upload twice.
	EXPECT_EQ(UploadRequests(server).size(), 2u);
}

} // namespace
