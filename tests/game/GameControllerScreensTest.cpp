// What the game controller checks before it opens a browser or dialog, its three save
// operations, the vote, and what it does with what the screens hand back. A recording set of
// screens stands in for the screens layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveDirectory.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "common/Singleton.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace
{
// Drives a real game controller whose screens are replaced by a recorder, so a test can see which
// screen was requested and with what data. SetUp installs a factory that builds a RecordingScreens
// writing into the fixture's Calls. A test then calls the controller and either compares the
// recorded names or, where the controller answers with a message, reads the labels of the top
// window. The client's user, the screens factory and the save folder source are shared by the
// whole process, so SetUp sets them and TearDown resets them around each test.
struct Calls
{
	// Names pile up in call order and are not cleared between steps, so a comparison covers
	// everything opened since SetUp.
	std::vector<std::string> names;
	std::string text;          // the query, folder or user name handed over
	// Both stay null until their dialog is opened, so tests assert on names before they
	// dereference them.
	std::unique_ptr<SaveFile> file;
	std::unique_ptr<SaveInfo> record;
	bool instant = false;
};

// Keeps only a reference to the fixture's Calls, so what was noted stays readable whatever the
// lifetime of the recorder itself.
class RecordingScreens : public GameScreens
{
	Calls &calls;

public:
	explicit RecordingScreens(Calls &calls) : calls(calls) {}
	bool OpenSearch(const std::string &query) override { return Note("search", query); }
	bool OpenSavePreview(int id, int, bool) override { return Note("preview", std::to_string(id)); }
	bool OpenLogin() override { return Note("login", ""); }
	bool OpenProfile(const std::string &user) override { return Note("profile", user); }
	bool OpenTags(SaveInfo *save) override { return Note("tags", std::to_string(save->GetID())); }
	bool OpenLocalBrowse(const std::string &folder) override { return Note("local", folder); }
	bool OpenLocalSaveDialog(const SaveFile &file) override
	{
		// The argument is only a reference, so a copy is kept for checks made after the controller
		// has returned.
		calls.file = std::make_unique<SaveFile>(file);
		return Note("savedialog", file.GetName());
	}
	bool OpenUploadDialog(const SaveInfo &record, bool instant) override
	{
		calls.record = std::make_unique<SaveInfo>(record);
		calls.instant = instant;
		return Note("upload", record.GetName());
	}

private:
	// Reports success to the controller for every screen. The text is overwritten on each call, so
	// it belongs to the last name in the list.
	bool Note(const char *name, const std::string &text)
	{
		calls.names.push_back(name);
		calls.text = text;
		return true;
	}
};

// The texts of the labels of the top window: a message's title and text.
std::vector<std::string> TopTexts()
{
	std::vector<std::string> texts;
	ui::Window *window = Singleton<ui::Engine>::Ref().GetWindow();
	// With no window open the condition is false at once and the list stays empty, so TopSays
	// answers false instead of dereferencing null.
	for (unsigned i = 0; window && i < window->GetComponentCount(); i++)
		if (auto *label = dynamic_cast<ui::Label *>(window->GetComponent(i)))
			texts.push_back(label->GetText());
	return texts;
}

// Labels must match whole, not in part. An empty text checks the title alone.
bool TopSays(const std::string &title, const std::string &text)
{
	std::vector<std::string> texts = TopTexts();
	return std::find(texts.begin(), texts.end(), title) != texts.end() &&
		(text.empty() || std::find(texts.begin(), texts.end(), text) != texts.end());
}

class GameControllerScreensTest : public GameScreenFixture
{
protected:
	Calls calls;
	std::string saveDir;

	void SetUp() override
	{
		// The user is cleared and the factory installed before the base SetUp, so that the
		// controller starts logged out and with the recording screens.
		Singleton<Client>::Ref().SetAuthUser(User());
		GameController::SetScreensFactory([this](GameController *) { return new RecordingScreens(calls); });
		GameScreenFixture::SetUp();
		// The local saves folder is asked for when a screen is opened, so the game controller
		// can be built before the folder is set.
		char pattern[] = "/tmp/vellisand-screens-XXXXXX";
		// mkdtemp writes the final name into its argument, which is why the pattern is a writable
		// array and not a pointer to a literal.
		ASSERT_NE(mkdtemp(pattern), nullptr);
		saveDir = pattern;
		// The lambda captures a copy of the path rather than the fixture, so the source holds no
		// pointer into a finished test.
		std::string dir = saveDir;
		SetSaveDirSource([dir] { return dir; });
	}

	void TearDown() override
	{
		// The base is torn down first, while the factory and the folder are still in place; only
		// then is the shared state reset. The error code keeps a failed removal from throwing.
		GameScreenFixture::TearDown();
		GameController::SetScreensFactory({});
		Singleton<Client>::Ref().SetAuthUser(User());
		SetSaveDirSource(nullptr);
		std::error_code ignored;
		std::filesystem::remove_all(saveDir, ignored);
	}

	GameModel &Model() { return *controller->GetModel(); }

	void LogIn(int id, const std::string &name) { Singleton<Client>::Ref().SetAuthUser(User(id, name)); }

	// An online save as the model holds it after opening one.
	void HoldOnlineSave(int id, const std::string &author, int ownVote = 0)
	{
		// The fourth argument is the number of up votes and the sixth the user's own vote. The
		// record is a local, so tests read it back through the model.
		SaveInfo info(id, 0, 0, 3, 1, ownVote, author, "A save", "", true, {});
		Model().SetSave(&info);
	}

	// Escape dismisses the message on top, which then deletes itself.
	void Dismiss()
	{
		engine.onKeyPress(27, 0, false, false, false);
		engine.onKeyRelease(27, 0, false, false, false);
	}

	std::string SavesDir() { return saveDir + "/Vellisand/Saves"; }
};
} // namespace

TEST_F(GameControllerScreensTest, OpenersHandOverWhatTheScreenNeeds)
{
	controller->OpenSearch("sand");
	EXPECT_EQ(calls.text, "sand");
	controller->OpenLocalBrowse();
	EXPECT_EQ(calls.text, SavesDir());
	controller->OpenLogin();
	controller->OpenProfile(); // nobody logged in: the login screen instead
	LogIn(7, "alice");
	controller->OpenProfile();
	EXPECT_EQ(calls.text, "alice");
	// "login" appears twice: once for OpenLogin and once for OpenProfile called without a user.
	EXPECT_EQ(calls.names, (std::vector<std::string>{ "search", "local", "login", "login", "profile" }));
}

TEST_F(GameControllerScreensTest, PreviewAndTagsNeedAnOnlineSave)
{
	// Without a save the preview is skipped silently, while tags answer with a message.
	controller->OpenSavePreview();
	EXPECT_TRUE(calls.names.empty());
	controller->OpenTags();
	EXPECT_TRUE(TopSays("Error", "No save open"));
	// The message has to go before the next step, or a later TopSays could be satisfied by this
	// old one.
	Dismiss();

	HoldOnlineSave(0, "alice"); // an unsaved record is no save to tag
	controller->OpenTags();
	EXPECT_TRUE(TopSays("Error", "No save open"));
	Dismiss();

	HoldOnlineSave(42, "alice");
	controller->OpenSavePreview();
	EXPECT_EQ(calls.text, "42");
	controller->OpenTags();
	EXPECT_EQ(calls.names, (std::vector<std::string>{ "preview", "tags" }));
}

TEST_F(GameControllerScreensTest, SavingToDiskWithoutACurrentFileOpensTheDialog)
{
	// Paused is set beforehand so the last check shows that the dialog's save captured the running
	// state.
	Model().SetPaused(true);
	controller->OpenLocalSaveWindow(true);
	ASSERT_EQ(calls.names, std::vector<std::string>{ "savedialog" });
	EXPECT_EQ(calls.file->GetName(), "");
	ASSERT_NE(calls.file->GetGameSave(), nullptr);
	EXPECT_TRUE(calls.file->GetGameSave()->paused);
}

TEST_F(GameControllerScreensTest, SavingAsCurrentOverwritesAFileInTheSavesFolder)
{
	LogIn(7, "alice");
	std::filesystem::create_directories(SavesDir());
	std::string path = SavesDir() + "/mine.vsc";
	SaveFile current(path);
	current.SetDisplayName("mine");
	current.SetGameSave(controller->GetSimulation()->Save(true));
	Model().SetSaveFile(&current);

	controller->GetSimulation()->create_part(-1, 100, 100, 1); // something new to write
	controller->OpenLocalSaveWindow(true);
	EXPECT_TRUE(calls.names.empty());
	// Only the folder was created before, so the existence of the file proves that the controller
	// wrote it, without any dialog.
	ASSERT_TRUE(std::filesystem::exists(path));
	EXPECT_GT(std::filesystem::file_size(path), 0u);

	std::ifstream in(path, std::ios::binary);
	// The extra parentheses keep this from being read as a function declaration.
	std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	GameSave written(bytes);
	// The authors come from the file parsed again, so this covers what was written to disk and not
	// just what is held in memory.
	EXPECT_EQ(written.authors["type"].asString(), "localsave");
	EXPECT_EQ(written.authors["username"].asString(), "alice");
	EXPECT_EQ(written.authors["title"].asString(), "mine.vsc"); // the file's name, not its path
	EXPECT_EQ(Model().GetSaveFile()->GetName(), path);
}

TEST_F(GameControllerScreensTest, AFileFromOutsideTheSavesFolderIsSavedThroughTheDialog)
{
	// This path lies directly in the temporary folder, above Vellisand/Saves. The same call that
	// overwrites a file inside the saves folder must then go through the dialog, with the path
	// kept as its name and nothing written.
	std::string path = saveDir + "/content.vsc";
	SaveFile loaded(path);
	loaded.SetGameSave(controller->GetSimulation()->Save(true));
	Model().SetSaveFile(&loaded);

	controller->OpenLocalSaveWindow(true);
	ASSERT_EQ(calls.names, std::vector<std::string>{ "savedialog" });
	EXPECT_EQ(calls.file->GetName(), path);
	EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(GameControllerScreensTest, UploadingNeedsALogin)
{
	controller->OpenSaveWindow();
	EXPECT_TRUE(TopSays("Error", "You need to login to upload saves."));
	Dismiss();
	controller->SaveAsCurrent();
	EXPECT_TRUE(TopSays("Error", "You need to login to upload saves."));
	Dismiss();
	EXPECT_TRUE(calls.names.empty());
}

TEST_F(GameControllerScreensTest, SaveAsCurrentReuploadsOnlyTheUsersOwnSave)
{
	LogIn(7, "alice");
	HoldOnlineSave(42, "bob");
	controller->SaveAsCurrent();
	// Stops the test before calls.record is dereferenced if the dialog was not opened.
	ASSERT_EQ(calls.names.size(), 1u);
	EXPECT_FALSE(calls.instant); // another user's save: the upload dialog asks
	EXPECT_EQ(calls.record->GetID(), 42);

	HoldOnlineSave(43, "alice");
	controller->SaveAsCurrent();
	EXPECT_TRUE(calls.instant);
	EXPECT_EQ(calls.record->GetID(), 43);
	// HoldOnlineSave attaches no game save, so the one found here was added by the controller from
	// the current field.
	EXPECT_NE(calls.record->GetGameSave(), nullptr);
}

TEST_F(GameControllerScreensTest, ANewUploadStartsFromAnEmptyRecordByTheUser)
{
	LogIn(7, "alice");
	controller->OpenSaveWindow();
	ASSERT_EQ(calls.names, std::vector<std::string>{ "upload" });
	// ID 0 stands for a record that is not online yet, the same value that OpenTags refuses.
	EXPECT_EQ(calls.record->GetID(), 0);
	EXPECT_EQ(calls.record->GetSaveUserName(), "alice");
	EXPECT_EQ(calls.record->GetName(), "");
	EXPECT_NE(calls.record->GetGameSave(), nullptr);
}

TEST_F(GameControllerScreensTest, AnUploadByTheUserCarriesTheirOwnUpVote)
{
	SaveInfo uploaded(99, 0, 0, 0, 0, "alice", "Mine");
	// With the flag set, a record with 0 up votes and own vote 0 ends with 1 and 1. With the flag
	// clear, the second record keeps its 5 up votes instead of becoming 6.
	controller->SaveUploaded(uploaded, true);
	EXPECT_EQ(Model().GetSave()->GetID(), 99);
	EXPECT_EQ(Model().GetSave()->GetVote(), 1);
	EXPECT_EQ(Model().GetSave()->GetVotesUp(), 1);

	controller->SaveUploaded(SaveInfo(99, 0, 0, 5, 2, "alice", "Mine"), false);
	EXPECT_EQ(Model().GetSave()->GetVotesUp(), 5);
}

TEST_F(GameControllerScreensTest, AVoteIsIgnoredWhereItIsNotAllowed)
{
	struct Case
	{
		bool loggedIn;
		int saveID;     // -1: no save
		int ownVote;
	};
	// One condition fails in each case: no user, no save, a save with ID 0, and a vote already
	// cast.
	for (Case c : { Case{ false, 42, 0 }, Case{ true, -1, 0 }, Case{ true, 0, 0 }, Case{ true, 42, 1 } })
	{
		SCOPED_TRACE(testing::Message() << c.loggedIn << " " << c.saveID << " " << c.ownVote);
		Singleton<Client>::Ref().SetAuthUser(c.loggedIn ? User(7, "alice") : User());
		if (c.saveID >= 0)
			HoldOnlineSave(c.saveID, "bob", c.ownVote);
		else
			Model().SetSave(nullptr);
		// A down vote is used so that an accepted one would show as -1, which differs from both
		// own votes in the table, 0 and 1.
		controller->Vote(-1);
		if (Model().GetSave())
		{
			EXPECT_EQ(Model().GetSave()->GetVote(), c.ownVote);
		}
		// The refusal is silent: no error message is opened either.
		EXPECT_EQ(engine.GetWindow(), nullptr);
	}
}

TEST_F(GameControllerScreensTest, AStampThatFailedToLoadShowsWhyAndLeavesNothingToPlace)
{
	SaveFile broken("0123456789");
	broken.SetLoadingError("Unable to read the stamp");
	controller->StampChosen(&broken, true);
	EXPECT_TRUE(TopSays("Error loading stamp", "Unable to read the stamp"));
	EXPECT_EQ(Model().GetPlaceSave(), nullptr);
	Dismiss();

	SaveFile good("0123456789");
	// A record with a game save takes the other path: it becomes the save to place and no message
	// appears.
	good.SetGameSave(controller->GetSimulation()->Save(0, 0, 20, 20, true));
	controller->StampChosen(&good, false);
	EXPECT_NE(Model().GetPlaceSave(), nullptr);
	EXPECT_EQ(engine.GetWindow(), nullptr);
}

TEST_F(GameControllerScreensTest, APickedLocalSaveIsLoadedAfterAnUndoStep)
{
	// Counted after SetUp, so the check is on the single step added by the load.
	size_t before = Model().GetHistory().size();
	auto *file = new SaveFile(SavesDir() + "/picked.vsc");
	file->SetDisplayName("picked");
	file->SetGameSave(controller->GetSimulation()->Save(true));
	controller->OpenLocalSave(file); // takes and frees the file
	EXPECT_EQ(Model().GetHistory().size(), before + 1);
	ASSERT_NE(Model().GetSaveFile(), nullptr);
	EXPECT_EQ(Model().GetSaveFile()->GetDisplayName(), "picked");
}

TEST_F(GameControllerScreensTest, AuthorshipInfoShowsTheClientsRecord)
{
	Singleton<Client>::Ref().authors = Json::Value(Json::objectValue);
	Singleton<Client>::Ref().authors["type"] = "save";
	controller->ShowAuthorInfo();
	// Only the title is checked, because the empty text matches any body.
	EXPECT_TRUE(TopSays("Save authorship info", ""));
	Dismiss();
	// The client outlives the test, so its record is put back to null for those that follow.
	Singleton<Client>::Ref().authors = Json::Value();
}
