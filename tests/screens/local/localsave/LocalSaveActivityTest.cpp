// The save-to-disk dialog over a temporary save directory: writing a save with its author
// record, the overwrite question, the refused and missing names, Escape, and the preview.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "graphics/VideoBuffer.h"
#include "screens/local/SaveName.h"
#include "screens/local/localsave/LocalSaveActivity.h"
#include "screens/ScreensTestSupport.h"
#include "ui/DialogTestSupport.h"
#include "ui/Textbox.h"

namespace
{
// The tests open the save dialog on a small save, give it a name and check what reaches the disk,
// the callback and the window stack. A save goes through the name check first, then through the
// overwrite question if the file exists, and only then is it written and reported. The callback
// copies the reported names into a record owned by the fixture, so they can be read after the
// dialog has closed. The client is shared between tests, which is why its author record is cleared
// before each one.
struct Written
{
	int calls = 0;
	std::string name, displayName;
};

class RecordingSavedCallback : public FileSavedCallback
{
	Written &written;

public:
	explicit RecordingSavedCallback(Written &written) : written(written) {}
	void FileSaved(SaveFile *file) override
	{
		written.calls++;
		// Copies the strings and keeps no pointer, so the checks don't depend on how long the file
		// lives.
		written.name = file->GetName();
		written.displayName = file->GetDisplayName();
	}
};

class LocalSaveActivityTest : public DialogTest
{
protected:
	TempSaveDir folder;
	Written written;

	void SetUp() override
	{
		DialogTest::SetUp();
		// The client outlives a single test; without this, authors left by an earlier one could
		// end up in the save written here.
		Client::Ref().authors = Json::Value();
	}
	void TearDown() override
	{
		DialogTest::TearDown();
		StopThumbnailWorker();
	}

	std::string SavesFolder() const { return folder.path + "/Vellisand/Saves"; }

	// The SaveFile is a local that dies on return, so the dialog cannot go on using it by
	// reference. The 4 by 4 save is the one drawn as 16 by 16 pixels in the preview test.
	LocalSaveActivity *Open(const std::string &displayName = "")
	{
		SaveFile file(displayName);
		file.SetGameSave(new GameSave(4, 4));
		return new LocalSaveActivity(file, new RecordingSavedCallback(written));
	}

	void TypeName(LocalSaveActivity *dialog, const std::string &name) { dialog->GetFilenameField()->SetText(name); }

	std::vector<std::string> SavedFiles() const
	{
		std::vector<std::string> names;
		// With an error code, a missing folder gives an end iterator instead of an exception. An
		// empty result can therefore mean no files or no folder.
		std::error_code ignored;
		for (auto &entry : std::filesystem::directory_iterator(SavesFolder(), ignored))
			names.push_back(entry.path().filename().string());
		return names;
	}
};

TEST_F(LocalSaveActivityTest, EnterWritesTheSaveWithItsAuthorRecordAndHandsOverTheFile)
{
	LocalSaveActivity *dialog = Open();
	ASSERT_EQ(Top(), dialog);
	EXPECT_EQ(dialog->Position, ui::Point(204, 112));
	EXPECT_EQ(TopTexts(), std::vector<std::string>({"Save to computer:", "", "Cancel", "Save"}));
	// The dot is there to show that the extension is appended: "My.first save" must not lose what
	// follows its dot.
	TypeName(dialog, "My.first save");
	Key(13);

	EXPECT_EQ(Top(), base);
	std::string path = SavesFolder() + "/My.first save.vsc";
	EXPECT_EQ(written.calls, 1);
	EXPECT_EQ(written.name, path);
	EXPECT_EQ(written.displayName, "My.first save");

	GameSave loaded(Client::Ref().ReadFile(path));
	EXPECT_EQ(loaded.authors["type"].asString(), "localsave");
	EXPECT_EQ(loaded.authors["username"].asString(), "");
	// The file's own name, never the folders above it.
	EXPECT_EQ(loaded.authors["title"].asString(), "My.first save.vsc");
	EXPECT_TRUE(loaded.authors["date"].isUInt64());
	EXPECT_GT(loaded.authors["date"].asUInt64(), 1600000000u);
}

TEST_F(LocalSaveActivityTest, AnExistingFileIsOverwrittenOnlyAfterTheUserAgrees)
{
	std::filesystem::create_directories(SavesFolder());
	std::string path = SavesFolder() + "/taken.vsc";
	// Not a valid save, so the question depends on the file being there and not on its content.
	// The text also shows later whether the file was touched.
	folder.Write("Vellisand/Saves/taken.vsc", "old");

	LocalSaveActivity *dialog = Open("taken");
	EXPECT_EQ(dialog->GetFilenameField()->GetText(), "taken");
	Key(13);
	ASSERT_NE(Top(), dialog);
	EXPECT_EQ(TopTexts(), std::vector<std::string>(
	                          {"Overwrite file", "Are you sure you wish to overwrite\n" + path, "Cancel", "Continue"}));
	Key(27);
	Frame();
	EXPECT_EQ(Top(), dialog);
	EXPECT_EQ(folder.Read("Vellisand/Saves/taken.vsc"), "old");
	EXPECT_EQ(written.calls, 0);

	// The first Enter saves again from the same dialog and brings the question back; the second
	// agrees to it.
	Key(13);
	ASSERT_NE(Top(), dialog);
	Key(13);
	Frame();
	EXPECT_EQ(Top(), base);
	EXPECT_EQ(written.calls, 1);
	EXPECT_EQ(written.name, path);
	EXPECT_EQ(GameSave(Client::Ref().ReadFile(path)).authors["title"].asString(), "taken.vsc");
}

TEST_F(LocalSaveActivityTest, TheOverwriteQuestionNamesTheFullPath)
{
	std::filesystem::create_directories(SavesFolder());
	folder.Write("Vellisand/Saves/x.vsc", "old");
	LocalSaveActivity *dialog = Open("x");
	// Called directly instead of through Enter; the same question has to come up.
	dialog->Save();
	ASSERT_NE(Top(), dialog);
	EXPECT_EQ(TopMessage(), std::vector<std::string>({"Are you sure you wish to overwrite\n" + SavesFolder() + "/x.vsc"}));
}

TEST_F(LocalSaveActivityTest, MissingAndRefusedNamesWriteNothing)
{
	// The name with a zero byte is built with an explicit length of 3. Without it the string would
	// end at that byte and become "a", which is allowed.
	const struct
	{
		std::string name;
		std::string message;
	} cases[] = {
		{"", "You must specify a filename."},
		{"/", RefusedSaveNameMessage},
		{"../escape", RefusedSaveNameMessage},
		{"a\\b", RefusedSaveNameMessage},
		{".", RefusedSaveNameMessage},
		{"..", RefusedSaveNameMessage},
		{std::string("a\0b", 3), RefusedSaveNameMessage},
		{"tab\there", RefusedSaveNameMessage},
		{"del\x7f", RefusedSaveNameMessage},
	};
	for (const auto &c : cases)
	{
		LocalSaveActivity *dialog = Open();
		TypeName(dialog, c.name);
		dialog->Save();
		EXPECT_NE(Top(), dialog);
		EXPECT_EQ(TopTexts(), std::vector<std::string>({"Error", c.message, "Dismiss"})) << c.name;
		// Closes the error and returns to the dialog, which stays open for another try. The Escape
		// after it clears the way for the next case.
		Key(13);
		EXPECT_EQ(Top(), dialog) << c.name;
		Key(27);
		EXPECT_EQ(Top(), base);
	}
	EXPECT_TRUE(SavedFiles().empty());
	EXPECT_EQ(written.calls, 0);
	// Looks at the whole temporary folder and not just the saves folder. "../escape" would land
	// one level higher, and even the saves folder must not be created for a refused name.
	EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

TEST_F(LocalSaveActivityTest, TheNameRuleAllowsOrdinaryNames)
{
	// These sit close to the refused names: three dots pass where one or two don't, and the UTF-8
	// bytes above 0x7f pass where 0x7f itself is refused.
	for (const char *name : {"a", "My save", "...", ".hidden", "x..y", "\xc3\xa9t\xc3\xa9"})
		EXPECT_TRUE(IsAllowedSaveName(name)) << name;
}

TEST_F(LocalSaveActivityTest, EscapeClosesWithoutWriting)
{
	LocalSaveActivity *dialog = Open("kept");
	ASSERT_EQ(Top(), dialog);
	Key(27);
	EXPECT_EQ(Top(), base);
	EXPECT_EQ(written.calls, 0);
	EXPECT_TRUE(SavedFiles().empty());
}

TEST_F(LocalSaveActivityTest, ThePreviewIsTheFieldScaledToTheDialogsWidth)
{
	LocalSaveActivity *dialog = Open();
	// The preview is not there when the dialog opens, so the client is ticked until it arrives.
	ASSERT_TRUE(TickClientUntil([&] { return dialog->GetThumbnail() != nullptr; }));
	// A 16 x 16 pixel save drawn 204 pixels wide keeps its square shape.
	EXPECT_EQ(dialog->GetThumbnail()->width, 204);
	EXPECT_EQ(dialog->GetThumbnail()->height, 204);
	Frame();
	// The preview's grey frame one pixel around it, 45 pixels below the dialog's top.
	EXPECT_EQ(At(dialog->Position.X + 7, dialog->Position.Y + 44), 0xB4B4B4u);
	Key(27);
}
} // namespace
