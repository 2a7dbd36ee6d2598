// Tasks: what a listener hears across polls and in which order, the values in between that it
// never sees, before and after on the interface thread, and deleting a task that still runs.
#include "TaskTestSupport.h"

#include <chrono>
#include <functional>
#include <stdexcept>

namespace
{

// Runs scripted jobs on a worker thread and checks what reaches a listener on the test's thread.
// Reports made by a job are held until Poll is called, which passes on changed values and, once
// the work has ended, says done. Tests therefore control timing in one of three ways: gates hold
// the job at a known point, Wait lets the worker end before a single poll, or PollUntilDone
// repeats polls. The number before each log line tells which poll it came from, with 0 for lines
// heard before the first.
class TaskTest : public ::testing::Test
{
protected:
	RecordingListener listener;

	void Poll(Task &task)
	{
		// Counted before the poll, so that lines logged during it carry its own number.
		listener.poll++;
		task.Poll();
	}
	// Polls until the task is done, as a window would once per tick.
	void PollUntilDone(Task &task)
	{
		// Bounded to about ten seconds of sleeping, so a stuck worker fails the test and does not
		// hang it.
		for (int i = 0; i < 2000 && !task.GetDone(); i++)
		{
			Poll(task);
			if (!task.GetDone())
				std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		ASSERT_TRUE(task.GetDone());
	}
	// Leaves out the lines logged before a remembered size, such as the two a listener hears when
	// it is added.
	std::vector<std::string> Since(size_t first) const
	{
		return std::vector<std::string>(listener.log.begin() + first, listener.log.end());
	}
};

TEST_F(TaskTest, ANewListenerHearsTheCurrentProgressAndStatusAtOnce)
{
	ScriptedTask task(nullptr);
	task.AddTaskListener(&listener);
	EXPECT_EQ(listener.log, std::vector<std::string>({"0: progress 0", "0: status "}));
	EXPECT_FALSE(task.GetDone());
}

TEST_F(TaskTest, OnlyTheLastOfSeveralReportsBetweenTwoPollsIsSeen)
{
	// The first gate tells the test that all five reports are made; the second keeps the job
	// running, so the first poll sees them without also saying done. Both are declared before the
	// task because its job refers to them.
	Gate reported, release;
	ScriptedTask task([&](ScriptedTask &t) {
		t.notifyProgress(10);
		t.notifyProgress(20);
		t.notifyProgress(30);
		t.notifyStatus("one");
		t.notifyStatus("two");
		reported.Open();
		release.Wait();
		return true;
	});
	task.AddTaskListener(&listener);
	task.Start();
	ASSERT_TRUE(reported.Wait());
	size_t first = listener.log.size();
	Poll(task);
	EXPECT_EQ(Since(first), std::vector<std::string>({"1: progress 30", "1: status two"}));
	EXPECT_EQ(task.GetProgress(), 30);
	// Nothing changed: nothing to tell.
	Poll(task);
	EXPECT_EQ(listener.log.size(), first + 2);
	release.Open();
	PollUntilDone(task);
	// Drops the poll number, which depends on how long the worker took.
	EXPECT_EQ(listener.log.back().substr(listener.log.back().find(' ') + 1), "done ok");
}

TEST_F(TaskTest, ATaskThatNeverReportsOnlySaysDone)
{
	ScriptedTask task([](ScriptedTask &) { return true; });
	task.AddTaskListener(&listener);
	task.Start();
	size_t first = listener.log.size();
	PollUntilDone(task);
	std::vector<std::string> heard = Since(first);
	ASSERT_EQ(heard.size(), 1u);
	EXPECT_EQ(heard[0].substr(heard[0].find(' ') + 1), "done ok");
	EXPECT_TRUE(task.GetSuccess());
}

// The job reports status, error and progress in that order, so the expected order can come only
// from the poll, not from the calls.
TEST_F(TaskTest, OneChangedValueOfEachKindComesInProgressErrorStatusDoneOrder)
{
	ScriptedTask task([](ScriptedTask &t) {
		t.notifyStatus("working");
		t.notifyError("disk full");
		t.notifyProgress(-1);
		return false;
	});
	task.AddTaskListener(&listener);
	task.Start();
	size_t first = listener.log.size();
	task.Wait(); // the worker has ended, so one poll sees everything
	Poll(task);
	EXPECT_EQ(Since(first), std::vector<std::string>({"1: progress -1", "1: error disk full", "1: status working",
								 "1: done failed"}));
	EXPECT_TRUE(task.GetDone());
	EXPECT_FALSE(task.GetSuccess());
	EXPECT_EQ(task.GetError(), "disk full");
}

TEST_F(TaskTest, AnErrorSetJustBeforeTheEndComesBeforeDoneInTheSamePoll)
{
	ScriptedTask task([](ScriptedTask &t) {
		t.notifyError("server said no");
		return false;
	});
	task.AddTaskListener(&listener);
	task.Start();
	size_t first = listener.log.size();
	PollUntilDone(task);
	std::vector<std::string> heard = Since(first);
	ASSERT_EQ(heard.size(), 2u);
	// The loop stops at the poll that finds the task done, so the counter still holds that poll's
	// number.
	std::string poll = std::to_string(listener.poll) + ": ";
	EXPECT_EQ(heard, std::vector<std::string>({poll + "error server said no", poll + "done failed"}));
}

TEST_F(TaskTest, PollingADoneTaskDoesNothing)
{
	ScriptedTask task([](ScriptedTask &t) {
		t.notifyProgress(100);
		return true;
	});
	task.AddTaskListener(&listener);
	task.Start();
	PollUntilDone(task);
	std::vector<std::string> heard = listener.log;
	for (int i = 0; i < 3; i++)
		Poll(task);
	EXPECT_EQ(listener.log, heard);
}

TEST_F(TaskTest, BeforeAndAfterRunOnTheInterfaceThreadAroundTheWork)
{
	std::vector<std::string> log;
	ScriptedTask task([](ScriptedTask &) { return true; });
	task.log = &log;
	task.AddTaskListener(&listener);
	task.Start();
	// Checked straight after Start and before any poll, so the first hook must have run inside
	// Start.
	EXPECT_EQ(log, std::vector<std::string>({"before"}));
	PollUntilDone(task);
	EXPECT_EQ(log, std::vector<std::string>({"before", "after"}));
	EXPECT_EQ(task.beforeThread, std::this_thread::get_id());
	EXPECT_EQ(task.afterThread, std::this_thread::get_id());
	EXPECT_NE(task.workThread, std::this_thread::get_id());
}

TEST_F(TaskTest, AfterHasRunWhenTheListenerHearsDone)
{
	// The task and the listener write to one log, which makes their relative order visible.
	std::vector<std::string> log;
	struct Listener : TaskListener
	{
		std::vector<std::string> *log;
		void NotifyDone(Task *) override { log->push_back("done"); }
	} doneListener;
	doneListener.log = &log;
	ScriptedTask task([](ScriptedTask &) { return true; });
	task.log = &log;
	task.AddTaskListener(&doneListener);
	task.Start();
	task.Wait();
	task.Poll();
	EXPECT_EQ(log, std::vector<std::string>({"before", "after", "done"}));
}

TEST_F(TaskTest, TheDefaultWorkCountsTo99)
{
	// Uses the base class itself, whose own work supplies the status and progress.
	Task task;
	task.AddTaskListener(&listener);
	task.Start();
	task.Wait();
	Poll(task);
	EXPECT_EQ(task.GetStatus(), "Fake progress");
	EXPECT_EQ(task.GetProgress(), 99);
	EXPECT_TRUE(task.GetDone());
	EXPECT_TRUE(task.GetSuccess());
}

TEST_F(TaskTest, DeletingATaskWhoseWorkerRunsWaitsForIt)
{
	std::atomic<bool> finished(false);
	Gate started;
	ScriptedTask *task = new ScriptedTask([&](ScriptedTask &) {
		started.Open();
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
		finished = true;
		return true;
	});
	task->Start();
	// Makes sure the job is really running before the delete; otherwise the wait might not be
	// exercised.
	ASSERT_TRUE(started.Wait());
	delete task;
	// The flag is set only after the 50 ms sleep, so it is true here only if the delete waited.
	EXPECT_TRUE(finished);
}

// Start is repeated right after the first call and again after completion; neither may run the job
// a second time.
TEST_F(TaskTest, ATaskStartsOnlyOnce)
{
	std::atomic<int> runs(0);
	ScriptedTask task([&](ScriptedTask &) {
		runs++;
		return true;
	});
	task.AddTaskListener(&listener);
	task.Start();
	task.Start();
	PollUntilDone(task);
	task.Start();
	// Gives a wrongly started second run time to be counted.
	task.Wait();
	EXPECT_EQ(runs, 1);
}

// An exception must not leave the worker thread. A standard exception passes on its own message,
// while a thrown int carries none and becomes "Unknown error".
TEST_F(TaskTest, AJobThatThrowsFailsWithItsMessageAsAnError)
{
	struct Case
	{
		std::function<void()> raise;
		std::string error;
	};
	const Case cases[] = {
		{ [] { throw std::runtime_error("the reply could not be read"); }, "the reply could not be read" },
		{ [] { throw 42; }, "Unknown error" },
	};
	for (const Case &c : cases)
	{
		listener.log.clear();
		ScriptedTask task([&](ScriptedTask &) -> bool {
			c.raise();
			return true;
		});
		task.AddTaskListener(&listener);
		size_t first = listener.log.size();
		task.Start();
		PollUntilDone(task);
		std::vector<std::string> heard = Since(first);
		ASSERT_EQ(heard.size(), 2u) << c.error;
		EXPECT_EQ(heard[0].substr(heard[0].find(':')), ": error " + c.error);
		EXPECT_EQ(heard[1].substr(heard[1].find(':')), ": done failed");
		EXPECT_FALSE(task.GetSuccess());
	}
}

// With no worker to wait for, the delete must simply return; the flag shows that the destructor
// ran.
TEST_F(TaskTest, ATaskNeverStartedIsDeletedWithoutWaiting)
{
	bool deleted = false;
	ScriptedTask *task = new ScriptedTask(nullptr);
	task->deleted = &deleted;
	delete task;
	EXPECT_TRUE(deleted);
}

}
