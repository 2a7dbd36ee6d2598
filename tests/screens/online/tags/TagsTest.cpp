// The tag editor against the development save server: who sees delete buttons and the Add
// button, the length rule, adding and removing through the server with the server's list shown
// sorted, the error dialogs of refused changes, and closing into the callback.
#include <gtest/gtest.h>

#include <memory>

#include "common/Format.h"
#include "screens/online/OnlineTestSupport.h"
#include "screens/online/tags/TagsController.h"
#include "screens/online/tags/TagsView.h"
#include "ui/Button.h"
#include "ui/ControllerCallback.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

namespace
{
// Tests run the editor on a local SaveInfo that matches a save uploaded by alice. They start
// logged out and choose their own user; the editor's changes can be read both from its rows and
// from the SaveInfo.
class TagsTest : public OnlineTest
{
protected:
	// The editor gets a plain pointer to this save, so the save must outlive it. Declared first,
	// it is destroyed last.
	std::unique_ptr<SaveInfo> save;
	std::unique_ptr<TagsController> editor;
	int exits = 0;

	void SetUp() override
	{
		OnlineTest::SetUp();
		LogIn("alice", "secret");
		// The tags go in unsorted, on the server and in the local copy alike, so rows in order
		// show that the sorting is done for display.
		int id = Upload("Bridge", true, {"zebra", "apple"});
		save = std::make_unique<SaveInfo>(id, 0, 0, 0, 0, 0, "alice", "Bridge", "", true,
			std::list<std::string>{"zebra", "apple"});
		LogOut();
	}
	void TearDown() override
	{
		// Dialogs on top of the editor are closed while its window still exists, before the editor
		// itself is destroyed.
		if (editor)
			CloseDialogsAbove(editor->GetView());
		editor.reset();
		OnlineTest::TearDown();
	}

	TagsView *Open()
	{
		editor = std::make_unique<TagsController>(new CountingCallback(&exits), save.get());
		engine.ShowWindow(editor->GetView());
		return editor->GetView();
	}
	// The tag labels' texts and the number of delete buttons among the rows.
	std::vector<std::string> TagLabels()
	{
		std::vector<std::string> tags;
		// The rows hold labels and delete buttons in one list; the cast picks out the labels and
		// keeps their order.
		for (ui::Component *row : editor->GetView()->GetTagRows())
			if (auto *label = dynamic_cast<ui::Label *>(row))
				tags.push_back(label->GetText());
		return tags;
	}
	int DeleteButtons()
	{
		int count = 0;
		for (ui::Component *row : editor->GetView()->GetTagRows())
			count += dynamic_cast<ui::Button *>(row) != nullptr;
		return count;
	}
	void TypeTag(const std::string &text)
	{
		TagsView *view = editor->GetView();
		ui::Textbox *input = view->GetTagInput();
		// The click gives the box the focus, without which the typed letters would not reach it.
		ui::Point at = view->Position + input->Position + ui::Point(5, 5);
		Click(at.X, at.Y);
		Type(text);
	}
	std::vector<std::string> TopTexts() { return TextsOf(engine.GetWindow()); }
};
}

TEST_F(TagsTest, RowsAndButtonsFollowWhoIsLoggedIn)
{
	struct Case
	{
		const char *name, *password;
		int deleteButtons;
		bool canAdd;
	};
	// The save belongs to alice. Another ordinary user may add tags but not delete them, mia and
	// root may do both, and nobody logged in may do neither.
	const Case cases[] = {
		{nullptr, nullptr, 0, false},
		{"alice", "secret", 2, true},
		{"bob", "hunter2", 0, true},
		{"mia", "modpass", 2, true},
		{"root", "adminpass", 2, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name ? c.name : "nobody");
		if (c.name)
			LogIn(c.name, c.password);
		else
			LogOut();
		TagsView *view = Open();
		EXPECT_EQ(view->Size, ui::Point(195, 250));
		// The window is centred on the 629 by 424 screen, at (217, 87).
		EXPECT_EQ(view->Position, ui::Point((629 - 195) / 2, (424 - 250) / 2));
		EXPECT_EQ(TagLabels(), (std::vector<std::string>{"apple", "zebra"}));
		EXPECT_EQ(DeleteButtons(), c.deleteButtons);
		EXPECT_EQ(view->GetAddButton()->Enabled, c.canAdd);
		const auto &rows = view->GetTagRows();
		EXPECT_EQ(rows[0]->Position, ui::Point(35, 35));
		if (c.deleteButtons)
		{
			EXPECT_EQ(rows[1]->Position, ui::Point(15, 37));
			EXPECT_EQ(rows[3]->Position, ui::Point(15, 53));
		}
		// With delete buttons each tag takes two entries, label then button, so the second label
		// is at index 2; without them it is at index 1.
		EXPECT_EQ(rows[c.deleteButtons ? 2 : 1]->Position, ui::Point(35, 51));
		editor.reset();
	}
}

TEST_F(TagsTest, ShortTagsAreRefusedBeforeAnythingIsSent)
{
	LogIn("bob", "hunter2");
	TagsView *view = Open();
	server.ClearLog();
	TypeTag("abc");
	Key(13, 13);
	EXPECT_EQ(TopTexts(), (std::vector<std::string>{"Tag not long enough", "Must be at least 4 letters", "Dismiss"}));
	EXPECT_TRUE(RequestsTo("/Browse/EditTag.json").empty());
	// The first Escape closes just the dialog. The text stays in the box to be lengthened, unlike
	// after a refusal by the server.
	Key(27);
	ASSERT_EQ(engine.GetWindow(), view);
	EXPECT_EQ(view->GetTagInput()->GetText(), "abc");
}

TEST_F(TagsTest, AddedTagsShowTheServersSortedListAndEmptyTheBox)
{
	LogIn("bob", "hunter2");
	TagsView *view = Open();
	server.ClearLog();
	TypeTag("mango");
	ui::Point add = view->Position + view->GetAddButton()->Position + ui::Point(5, 5);
	Click(add.X, add.Y);
	// No dialog on top means that the addition was accepted.
	EXPECT_EQ(engine.GetWindow(), view);
	EXPECT_EQ(TagLabels(), (std::vector<std::string>{"apple", "mango", "zebra"}));
	// The SaveInfo passed in is updated too, so its owner sees the new tags without loading the
	// save again.
	EXPECT_EQ(save->GetTags(), (std::list<std::string>{"apple", "mango", "zebra"}));
	EXPECT_EQ(view->GetTagInput()->GetText(), "");
	std::vector<Json::Value> edits = RequestsTo("/Browse/EditTag.json");
	ASSERT_EQ(edits.size(), 1u);
	EXPECT_EQ(edits[0]["Query"]["Op"].asString(), "add");
	EXPECT_EQ(edits[0]["Query"]["Tag"].asString(), "mango");
	EXPECT_EQ(edits[0]["Query"]["ID"].asString(), std::to_string(save->GetID()));
}

TEST_F(TagsTest, RefusedAdditionsShowTheServersTextAndEmptyTheBox)
{
	LogIn("bob", "hunter2");
	TagsView *view = Open();
	// Seven characters pass the length rule, so this tag reaches the server and is refused there.
	TypeTag("no-dash");
	Key(271, 13);
	EXPECT_EQ(TopTexts(), (std::vector<std::string>{"Could not add tag", "Invalid tag", "Dismiss"}));
	Key(27);
	EXPECT_EQ(view->GetTagInput()->GetText(), "");
	EXPECT_EQ(TagLabels(), (std::vector<std::string>{"apple", "zebra"}));
	EXPECT_EQ(save->GetTags(), (std::list<std::string>{"apple", "zebra"}));

	// Logged out after the editor opened: the client refuses without asking the server.
	LogOut();
	TypeTag("kiwis");
	// The call goes straight to the view, so the client's own refusal is tested whatever state the
	// Add button is in after the logout.
	editor->GetView()->addTag();
	EXPECT_EQ(TopTexts(), (std::vector<std::string>{"Could not add tag", "Not authenticated", "Dismiss"}));
	Key(27);
	EXPECT_EQ(view->GetTagInput()->GetText(), "");
}

TEST_F(TagsTest, DeleteButtonsRemoveTagsThroughTheServer)
{
	LogIn("alice", "secret");
	TagsView *view = Open();
	// The first row's delete button removes "apple".
	ui::Point remove = view->Position + view->GetTagRows()[1]->Position + ui::Point(5, 5);
	// Row 0 is the label "apple" and row 1 its delete button, as alice owns the save.
	Click(remove.X, remove.Y);
	EXPECT_EQ(TagLabels(), (std::vector<std::string>{"zebra"}));
	EXPECT_EQ(save->GetTags(), (std::list<std::string>{"zebra"}));

	// A refusal keeps the rows and tells why.
	server.SetFault("body", "Match=/Browse/EditTag.json&Body=" + format::URLEncode("{\"Status\":0,\"Error\":\"Locked\"}"));
	// The rows were rebuilt after the removal, so the position is read again; index 1 is now the
	// button of "zebra".
	remove = view->Position + view->GetTagRows()[1]->Position + ui::Point(5, 5);
	engine.Tick();
	Click(remove.X, remove.Y);
	EXPECT_EQ(TopTexts(), (std::vector<std::string>{"Could not remove tag", "Locked", "Dismiss"}));
	Key(27);
	EXPECT_EQ(TagLabels(), (std::vector<std::string>{"zebra"}));
}

TEST_F(TagsTest, CloseAndEscapeTellTheCallbackOnce)
{
	for (int way = 0; way < 2; way++)
	{
		exits = 0;
		TagsView *view = Open();
		if (way == 0)
		{
			ui::Point close = view->Position + ui::Point(100, 242);
			Click(close.X, close.Y);
		}
		else
			Key(27);
		EXPECT_EQ(engine.GetWindow(), nullptr);
		// Both ways out must reach the callback exactly once; a second call would make its owner
		// handle the closing twice.
		EXPECT_EQ(exits, 1);
		EXPECT_TRUE(editor->HasExited);
		editor.reset();
	}
}
