// The task window: its layout, the texts it shows as the task reports, its bar, closing at the
// end of the tick the task ended in, and an error shown above it before it closes.
#include "DialogTestSupport.h"
#include "TaskTestSupport.h"

#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TaskWindow.h"

using ui::Point;

namespace
{

// Bar() and CountInBar() match colours exactly, so a pixel of the bar blended with anything else
// would count as not filled.
constexpr pixel Yellow = 0xFFD820;

// A task that reports what the test asks for and ends when released.
struct Remote
{
	// The script blocks here, so the test decides in which tick the end of the task is seen.
	Gate release;
	std::atomic<int> progress{0};
	// Atomic because the test writes it and the script reads it on the worker.
	std::atomic<bool> error{false};
	// Set by the destructor of the task, which waits for the worker before it writes.
	bool deleted = false;
};

class TaskWindowTest : public DialogTest
{
protected:
	Remote remote;
	ScriptedTask *task = nullptr;

	// The script runs on the worker and holds what it captured by reference, so a test that passes
	// gates of its own must see the worker end before those locals go out of scope.
	TaskWindow *Open(bool closeOnDone, ScriptedTask::Script script = nullptr)
	{
		// Without a script a ScriptedTask returns true at once, and the window would close in the
		// first tick; the default one stays until Finish() and reads the error flag only after
		// that.
		if (!script)
			script = [this](ScriptedTask &t) {
				remote.release.Wait();
				if (remote.error)
					t.notifyError("It went wrong");
				return true;
			};
		task = new ScriptedTask(script);
		// Set before the window is built, because building the window starts the task.
		task->deleted = &remote.deleted;
		return new TaskWindow("Working", task, closeOnDone);
	}
	// Lets the worker end and waits for it, so the next tick sees the end.
	void Finish()
	{
		// The gate opens before the wait, since the worker is still blocked on it and Wait() needs
		// the worker to be done.
		remote.release.Open();
		task->Wait();
	}
	void DrawTop() { Top()->DoDraw(); }
	// Filled columns of the bar area on its top row.
	std::vector<bool> Bar(TaskWindow *window) const
	{
		std::vector<bool> filled;
		// For the window at (194, 182) with a height of 60 this is row 227, and the columns run
		// from 196 to 431. Lower rows would have gaps where the percentage is drawn over the bar.
		int y = window->Position.Y + window->Size.Y - 15; // above the text
		for (int x = window->Position.X + 2; x < window->Position.X + 2 + 236; x++)
			filled.push_back(At(x, y) == Yellow);
		return filled;
	}
	// Covers the whole bar area, 236 columns by 13 rows, so the text drawn on the bar is counted
	// as well.
	int CountInBar(TaskWindow *window, pixel colour) const
	{
		int count = 0;
		for (int y = window->Position.Y + window->Size.Y - 15; y < window->Position.Y + window->Size.Y - 2; y++)
			for (int x = window->Position.X + 2; x < window->Position.X + 238; x++)
				count += At(x, y) == colour;
		return count;
	}
};

TEST_F(TaskWindowTest, TheWindowShowsItselfCentredAndStartsTheTask)
{
	Gate running;
	TaskWindow *window = Open(true, [&](ScriptedTask &) {
		running.Open();
		remote.release.Wait();
		return true;
	});
	ASSERT_EQ(Top(), window);
	// Centred in 629 x 424: (629 - 240) / 2 rounds down to 194, and (424 - 60) / 2 is 182.
	EXPECT_EQ(window->Position, Point(194, 182));
	EXPECT_EQ(window->Size, Point(240, 60));
	ASSERT_EQ(window->GetComponentCount(), 2u);
	auto *title = dynamic_cast<ui::Label *>(window->GetComponent(0));
	ASSERT_NE(title, nullptr);
	EXPECT_EQ(title->GetText(), "Working");
	EXPECT_EQ(title->Position, Point(4, 5));
	EXPECT_EQ(title->Size, Point(232, 15));
	EXPECT_EQ(title->GetTextColour(), style::Colour::WarningTitle);
	EXPECT_EQ((ui::Component *)window->GetStatusLabel(), window->GetComponent(1));
	EXPECT_EQ(window->GetStatusLabel()->Position, Point(4, 23));
	EXPECT_EQ(window->GetStatusLabel()->GetText(), "");
	EXPECT_EQ(window->GetProgressText(), "0%");
	// Open() runs no tick, so the worker can only have been started by building the window.
	EXPECT_TRUE(running.Wait());
	Finish();
}

TEST_F(TaskWindowTest, StatusAndProgressFollowTheTaskEachTick)
{
	// The gates go in pairs: a reported gate tells the test that the worker has made its reports,
	// and a step gate holds the worker until they are checked. Without them the -1 could replace
	// the 42 before the first frame.
	Gate step1, step2, reported1, reported2;
	TaskWindow *window = Open(true, [&](ScriptedTask &t) {
		t.notifyStatus("Deleting saves");
		t.notifyProgress(42);
		reported1.Open();
		step1.Wait();
		t.notifyProgress(-1);
		reported2.Open();
		step2.Wait();
		remote.release.Wait();
		return true;
	});
	ASSERT_TRUE(reported1.Wait());
	Frame();
	EXPECT_EQ(window->GetStatusLabel()->GetText(), "Deleting saves");
	EXPECT_EQ(window->GetProgress(), 42);
	EXPECT_EQ(window->GetProgressText(), "42%");
	step1.Open();
	ASSERT_TRUE(reported2.Wait());
	Frame();
	// A negative progress means the length is unknown, so the text stops showing a percentage.
	EXPECT_EQ(window->GetProgress(), -1);
	EXPECT_EQ(window->GetProgressText(), "Please wait...");
	step2.Open();
	Finish();
}

TEST_F(TaskWindowTest, TheBarFillsItsShareAndAProgressAbove100IsKeptAt100)
{
	struct Case
	{
		int progress;
		int filled;
	};
	// The bar is 236 pixels wide, so 50 fills 236 * 50 / 100 = 118 of them, while 150 is cut to
	// 100 and fills all 236.
	for (Case c : {Case{50, 118}, Case{150, 236}, Case{100, 236}, Case{0, 0}})
	{
		Remote fresh;
		Gate reported;
		int progress = c.progress;
		auto *t = new ScriptedTask([&](ScriptedTask &task) {
			task.notifyProgress(progress);
			reported.Open();
			fresh.release.Wait();
			return true;
		});
		TaskWindow *window = new TaskWindow("Bar", t, true);
		ASSERT_TRUE(reported.Wait());
		engine.Tick();
		DrawTop();
		std::vector<bool> expected(236, false);
		for (int i = 0; i < c.filled; i++)
			expected[i] = true;
		EXPECT_EQ(Bar(window), expected) << c.progress;
		EXPECT_EQ(window->GetProgress(), std::min(c.progress, 100)) << c.progress;
		fresh.release.Open();
		// Waiting first makes sure that the next tick finds the task ended. That tick also deletes
		// the task, so t must not be used after it.
		t->Wait();
		engine.Tick();
		EXPECT_NE(Top(), window);
	}
}

TEST_F(TaskWindowTest, AnOpenEndedTaskMovesA40PixelBlockThatWraps)
{
	Gate reported;
	TaskWindow *window = Open(true, [&](ScriptedTask &t) {
		t.notifyProgress(-1);
		reported.Open();
		remote.release.Wait();
		return true;
	});
	ASSERT_TRUE(reported.Wait());
	// Set by hand, so the position of the block does not depend on how long the test took.
	engine.dt = 90; // the block at 90% of 236 pixels: 212.4
	engine.Tick();
	DrawTop();
	std::vector<bool> expected(236, false);
	// The block spans 212.4 to 252.4; the 16.4 pixels beyond 236 come back at the left as 16
	// columns, which with the 24 at the right make 40.
	for (int i = 0; i < 16; i++)
		expected[i] = true;
	for (int i = 212; i < 236; i++)
		expected[i] = true;
	std::vector<bool> bar = Bar(window);
	EXPECT_EQ(bar, expected);
	// The tail of (int)(236 - 212.4 + 1) = 24 pixels ends with the area.
	EXPECT_NE(At(window->Position.X + 2 + 236, window->Position.Y + 45), Yellow);
	Finish();
}

TEST_F(TaskWindowTest, TheProgressTextTurnsFromWhiteToBlackBetween49And50)
{
	for (int progress : {49, 50})
	{
		Remote fresh;
		Gate reported;
		auto *t = new ScriptedTask([&](ScriptedTask &task) {
			task.notifyProgress(progress);
			reported.Open();
			fresh.release.Wait();
			return true;
		});
		TaskWindow *window = new TaskWindow("Shade", t, true);
		ASSERT_TRUE(reported.Wait());
		engine.Tick();
		DrawTop();
		// White text leaves white pixels in the bar area, and black text leaves none, so the count
		// of white tells the two apart.
		if (progress == 49)
			EXPECT_TRUE(CountInBar(window, 0xFFFFFF) > 0 && CountInBar(window, 0x000000) > 0);
		else
			EXPECT_TRUE(CountInBar(window, 0xFFFFFF) == 0);
		fresh.release.Open();
		t->Wait();
		engine.Tick();
	}
}

TEST_F(TaskWindowTest, TheWindowClosesAtTheEndOfTheTickTheTaskEndedInEitherWay)
{
	for (bool closeOnDone : {true, false})
	{
		Remote fresh;
		auto *t = new ScriptedTask([&](ScriptedTask &) { return fresh.release.Wait(); });
		t->deleted = &fresh.deleted;
		TaskWindow *window = new TaskWindow("Working", t, closeOnDone);
		// A full frame with the task still running must leave the window open, whatever
		// closeOnDone says.
		Frame();
		EXPECT_EQ(Top(), window);
		fresh.release.Open();
		t->Wait();
		engine.Tick();
		EXPECT_EQ(Top(), base) << closeOnDone;
		EXPECT_TRUE(fresh.deleted) << closeOnDone;
	}
}

TEST_F(TaskWindowTest, AnErrorIsShownAboveTheWindowWhichClosesAfterItIsDismissed)
{
	remote.error = true;
	TaskWindow *window = Open(true);
	Finish();
	engine.Tick();
	auto *error = dynamic_cast<ErrorMessage *>(Top());
	ASSERT_NE(error, nullptr);
	auto *title = dynamic_cast<ui::Label *>(error->GetComponent(0));
	auto *message = dynamic_cast<ui::Label *>(error->GetComponent(1));
	ASSERT_TRUE(title && message);
	EXPECT_EQ(title->GetText(), "Error");
	EXPECT_EQ(message->GetText(), "It went wrong");
	// The window below the message still holds its task, so the error text stays available while
	// it is shown.
	EXPECT_FALSE(remote.deleted);

	// Return dismisses only the message; the window under it needs one more tick to close and
	// delete the task.
	Key(13);
	EXPECT_EQ(Top(), window);
	engine.Tick();
	EXPECT_EQ(Top(), base);
	EXPECT_TRUE(remote.deleted);
}

TEST_F(TaskWindowTest, AWindowDeletedWhileItsTaskRunsWaitsForTheWorker)
{
	std::atomic<bool> finished(false);
	Gate started;
	TaskWindow *window = Open(true, [&](ScriptedTask &) {
		started.Open();
		// Keeps the worker busy while the window is deleted; a destructor that did not wait would
		// return with finished still false.
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
		finished = true;
		return true;
	});
	ASSERT_TRUE(started.Wait());
	// Taken off the engine first, so the engine keeps no pointer to the window that the test
	// deletes itself.
	engine.CloseWindow();
	delete window;
	EXPECT_TRUE(finished);
	EXPECT_TRUE(remote.deleted);
}

}
