// The save browser's bulk actions against the development save server: the confirmation texts,
// Cancel changing nothing, the tasks stopping at the first failure with their texts, their
// progress, the reloads they ask for and the ones they do not, and a browser torn down while a
// task still runs.
#include <gtest/gtest.h>

#include "screens/online/search/SearchTasks.h"
#include "screens/online/search/SearchTestSupport.h"
#include "ui/TaskWindow.h"

namespace
{
// A favourite task that keeps every progress value it reports.
class RecordingFavouriteTask : public FavouriteSavesTask
{
public:
	std::vector<int> *progress;
	RecordingFavouriteTask(std::vector<int> saves, std::vector<int> *progress) :
		FavouriteSavesTask(std::move(saves)), progress(progress)
	{
	}
	void notifyProgress(int value) override
	{
		progress->push_back(value);
		FavouriteSavesTask::notifyProgress(value);
	}
};

class SearchTasksTest : public SearchTest
{
protected:
	std::vector<int> mine, theirs;

	void SetUp() override
	{
		SearchTest::SetUp();
		LogIn("bob", "hunter2");
		theirs = UploadMany("theirs", 1);
		LogIn("alice", "secret");
		mine = UploadMany("mine", 3);
		Open();
	}

	void Select(const std::vector<int> &ids)
	{
		for (int id : ids)
			browser->Selected(id, true);
	}
	// Ticks whatever window is on top until the task window has gone.
	void RunTask()
	{
		for (int i = 0; i < 5000; i++)
		{
			ui::Window *top = engine.GetWindow();
			if (!dynamic_cast<TaskWindow *>(top))
				return;
			engine.Tick();
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		ADD_FAILURE() << "the task did not end";
	}
	std::vector<std::string> Visible(const std::vector<Json::Value> &requests)
	{
		std::vector<std::string> ids;
		for (const Json::Value &request : requests)
			ids.push_back(request["Query"]["ID"].asString());
		return ids;
	}
	bool Deleted(int id)
	{
		LogIn("alice", "secret");
		int total = 0;
		std::unique_ptr<std::vector<SaveInfo *>> found(client.SearchSaves(0, 20, "", "", "by:alice", total));
		bool present = false;
		for (SaveInfo *save : *found)
		{
			present = present || save->GetID() == id;
			delete save;
		}
		return !present;
	}
};
}

TEST_F(SearchTasksTest, PromptsCountTheSelection)
{
	struct Case
	{
		size_t selected;
		void (*act)(SearchController *);
		const char *title, *message;
	};
	const Case cases[] = {
		{1, [](SearchController *c) { c->RemoveSelected(); }, "Delete saves", "Are you sure you want to delete 1 save?"},
		{2, [](SearchController *c) { c->RemoveSelected(); }, "Delete saves", "Are you sure you want to delete 2 saves?"},
		{1, [](SearchController *c) { c->UnpublishSelected(true); }, "Publish Saves", "Are you sure you want to publish 1 save?"},
		{3, [](SearchController *c) { c->UnpublishSelected(false); }, "Unpublish Saves",
		 "Are you sure you want to unpublish 3 saves?"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.message);
		browser->ClearSelection();
		Select(std::vector<int>(mine.begin(), mine.begin() + c.selected));
		c.act(browser.get());
		std::vector<std::string> texts = TextsOf(engine.GetWindow());
		ASSERT_GE(texts.size(), 2u);
		EXPECT_EQ(texts[0], c.title);
		EXPECT_EQ(texts[1], c.message);
		// Cancel keeps everything as it was.
		server.ClearLog();
		Key(27);
		EXPECT_EQ(engine.GetWindow(), View());
		EXPECT_EQ(Model()->GetSelected().size(), c.selected);
		EXPECT_TRUE(server.Requests().empty());
	}
}

TEST_F(SearchTasksTest, DeletingStopsAtTheFirstFailureAndReloads)
{
	browser->ShowOwn(true);
	Wait();
	Select({mine[0], theirs[0], mine[1]});
	ClickOn(View()->GetRemoveSelectedButton());
	server.ClearLog();
	Key(13, 13);
	// The task window is up, the selection is gone and the page is being reloaded.
	EXPECT_NE(dynamic_cast<TaskWindow *>(engine.GetWindow()), nullptr);
	EXPECT_TRUE(Model()->GetSelected().empty());
	EXPECT_TRUE(Model()->GetUpdating());
	RunTask();
	std::vector<std::string> texts = TextsOf(engine.GetWindow());
	ASSERT_GE(texts.size(), 2u);
	EXPECT_EQ(texts[0], "Error");
	EXPECT_EQ(texts[1], "Failed to delete [" + std::to_string(theirs[0]) + "]: You cannot change this save");
	EXPECT_EQ(Visible(RequestsTo("/Browse/Delete.json")),
		(std::vector<std::string>{std::to_string(mine[0]), std::to_string(theirs[0])}));
	Key(27);
	RunTask();
	ASSERT_EQ(engine.GetWindow(), View());

	// The task asked for a second reload, which shows the state after the task: the tick that
	// takes over the first one's answer is too early for it, the next one starts it.
	Wait();
	EXPECT_EQ(RequestsTo("/Browse.json").size(), 1u);
	engine.Tick();
	Wait();
	EXPECT_EQ(RequestsTo("/Browse.json").size(), 2u);
	EXPECT_EQ(TileIds(), (std::vector<int>{mine[2], mine[1]}));
	EXPECT_TRUE(Deleted(mine[0]));
	EXPECT_FALSE(Deleted(mine[1]));
}

TEST_F(SearchTasksTest, PublishingAndUnpublishingSayWhatFailed)
{
	Select({mine[0], theirs[0]});
	browser->UnpublishSelected(false);
	Key(13, 13);
	RunTask();
	std::vector<std::string> texts = TextsOf(engine.GetWindow());
	ASSERT_GE(texts.size(), 2u);
	EXPECT_EQ(texts[1], "Failed to unpublish [" + std::to_string(theirs[0]) + "]: You cannot change this save");
	Key(27);
	RunTask();
	// Unlike deleting, the selection stays until the reload that the task asked for.
	EXPECT_EQ(Model()->GetSelected().size(), 2u);
	engine.Tick();
	EXPECT_TRUE(Model()->GetSelected().empty());
	Wait();

	Select({mine[0], theirs[0]});
	browser->UnpublishSelected(true);
	Key(13, 13);
	RunTask();
	texts = TextsOf(engine.GetWindow());
	ASSERT_GE(texts.size(), 2u);
	EXPECT_EQ(texts[1], "Failed to publish [" + std::to_string(theirs[0]) + "], is this save yours?");
	Key(27);
}

TEST_F(SearchTasksTest, FavouringAndUnfavouringSayWhatFailed)
{
	server.SetFault("status", "Match=%2FBrowse%2FFavourite.json&Status=500");
	struct Case
	{
		bool favourites; // the favourites list is shown, so the button unfavours
		const char *failure;
	};
	const Case cases[] = {
		{false, "Failed to favourite ["},
		{true, "Failed to unfavourite ["},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.failure);
		browser->ShowFavourite(c.favourites);
		Wait();
		Select({mine[0], mine[1]});
		browser->FavouriteSelected();
		RunTask();
		std::vector<std::string> texts = TextsOf(engine.GetWindow());
		ASSERT_GE(texts.size(), 2u);
		EXPECT_EQ(texts[0], "Error");
		EXPECT_EQ(texts[1], c.failure + std::to_string(mine[0]) + "]: HTTP Error 500: Internal Server Error");
		Key(27);
		RunTask();
		ASSERT_EQ(engine.GetWindow(), View());
		// The first failure ends the task.
		EXPECT_EQ(RequestsTo("/Browse/Favourite.json").size(), 1u);
		server.ClearLog();
	}
}

TEST_F(SearchTasksTest, FavouringReportsItsProgressAndReloadsNothing)
{
	std::vector<int> progress;
	TaskWindow *window = new TaskWindow("Favouring saves", new RecordingFavouriteTask(mine, &progress), true);
	(void)window;
	RunTask();
	EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));

	// From the favourites list the same button unfavours, and the grid stays as it is.
	browser->ShowFavourite(true);
	Wait();
	ASSERT_EQ(TileIds().size(), 3u);
	Select({mine[0], mine[1]});
	EXPECT_EQ(View()->GetFavouriteSelectedButton()->GetText(), "Unfavourite");
	server.ClearLog();
	ClickOn(View()->GetFavouriteSelectedButton());
	EXPECT_TRUE(Model()->GetSelected().empty());
	RunTask();
	EXPECT_EQ(engine.GetWindow(), View());
	engine.Tick();
	engine.Tick();
	EXPECT_TRUE(RequestsTo("/Browse.json").empty());
	std::vector<Json::Value> favourites = RequestsTo("/Browse/Favourite.json");
	ASSERT_EQ(favourites.size(), 2u);
	EXPECT_EQ(favourites[0]["Query"]["Mode"].asString(), "Remove");
	EXPECT_EQ(TileIds().size(), 3u);
	browser->DoSearch("", true);
	Wait();
	EXPECT_EQ(TileIds(), (std::vector<int>{mine[2]}));
}

TEST_F(SearchTasksTest, ABrowserTornDownMidTaskWaitsForItsTask)
{
	server.SetFault("slow", "Match=/Browse/Delete.json&Delay=300");
	Select({mine[0], mine[1]});
	browser->RemoveSelected();
	Key(13, 13);
	ASSERT_NE(dynamic_cast<TaskWindow *>(engine.GetWindow()), nullptr);
	// The game screen closes every window before it deletes its screens.
	while (engine.GetWindow())
		if (engine.CloseWindow())
			break;
	browser.reset();
	server.ClearFaults();
	EXPECT_EQ(RequestsTo("/Browse/Delete.json").size(), 2u);
}
