// Texts from the save server are drawn without the font's control bytes wherever they appear,
// as the preview draws them: a save's name and author on its tile, the popular tags, the
// message of the day and the tags in the tag editor.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "screens/online/search/SearchTestSupport.h"
#include "screens/online/tags/TagsController.h"
#include "screens/online/tags/TagsView.h"
#include "ui/Label.h"
#include "ui/RichLabel.h"

namespace
{
// A colour code (0x08 and a letter), an RGB code (0x0F and three bytes), the restore byte and
// a plain control byte, as JSON escapes.
const std::string Codes = "\\u0008o\\u000f\\u0001\\u0002\\u0003\\u000e\\u0001";

class ServerTextsTest : public SearchTest
{
};
}

TEST_F(ServerTextsTest, SearchTilesTagsAndTheMessageOfTheDayDropControlBytes)
{
	Answer("/Browse.json", "{\"Status\":1,\"Count\":1,\"Saves\":[{\"ID\":7,\"Created\":1,\"Updated\":2,\"ScoreUp\":0,"
	                       "\"ScoreDown\":0,\"Username\":\"ann" + Codes + "ie\",\"Name\":\"Lava" + Codes +
	                       "lamp\",\"Version\":0,\"Published\":true}]}");
	Answer("/Browse/Tags.json", "{\"TagTotal\":1,\"Tags\":[{\"Tag\":\"" + Codes + "hot\",\"Count\":3}]}");
	client.SetMessageOfTheDay("\x08lNew\x01s");
	SearchView *view = Open();
	ASSERT_EQ(view->GetSaveButtons().size(), 1u);
	EXPECT_EQ(view->GetSaveButtons()[0]->GetShownName(), "Lavalamp");
	EXPECT_EQ(view->GetSaveButtons()[0]->GetShownAuthor(), "annie");
	ASSERT_EQ(view->GetTagButtons().size(), 1u);
	EXPECT_EQ(dynamic_cast<ui::Button *>(view->GetTagButtons()[0])->GetText(), "hot");
	EXPECT_EQ(view->GetMotdLabel()->GetText(), "News");
	client.SetMessageOfTheDay("\x0f\x01\x02\x03Later");
	EXPECT_EQ(view->GetMotdLabel()->GetText(), "Later");
}

namespace
{
class ServerTagTextsTest : public OnlineTest
{
protected:
	void TearDown() override
	{
		if (editor)
			CloseDialogsAbove(editor->GetView());
		editor.reset();
		OnlineTest::TearDown();
	}
	std::unique_ptr<TagsController> editor;
};
}

TEST_F(ServerTagTextsTest, TheTagEditorShowsTagsWithoutControlBytes)
{
	SaveInfo save(5, 0, 0, 0, 0, 0, "alice", "Bridge", "", true, std::list<std::string>{ "\x08rhot", "co\x01ld" });
	editor = std::make_unique<TagsController>(nullptr, &save);
	engine.ShowWindow(editor->GetView());
	std::vector<std::string> shown;
	for (ui::Component *row : editor->GetView()->GetTagRows())
		if (auto *label = dynamic_cast<ui::Label *>(row))
			shown.push_back(label->GetText());
	EXPECT_EQ(shown, std::vector<std::string>({ "hot", "cold" }));
}
