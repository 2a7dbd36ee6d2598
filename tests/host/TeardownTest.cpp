// Resetting or closing the core with a task still running: the task's window, which joins the
// task, goes before the game screen the task reports to.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/Host.h"
#include "host/LibRetro.h"
#include "ui/Task.h"
#include "ui/TaskWindow.h"

namespace
{
bool Environment(unsigned, void *)
{
	return false; // no save directory, no keyboard: nothing the reset needs
}

bool controllerAliveAtJoin = false;
int tasksEnded = 0;

// Works for a moment; once it is deleted (and so joined) it notes whether the game screen it
// would report to still exists.
class WaitingTask : public Task
{
	bool doWork() override
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(200));
		return true;
	}

public:
	~WaitingTask() override
	{
		Wait();
		controllerAliveAtJoin = host::GetState().gameController != nullptr;
		tasksEnded++;
	}
};

class TeardownTest : public testing::Test
{
protected:
	void SetUp() override
	{
		controllerAliveAtJoin = false;
		tasksEnded = 0;
		LibRetro::SetEnvironment(Environment);
		host::Init();
	}

	void TearDown() override
	{
		host::Deinit();
		LibRetro::SetEnvironment(nullptr);
	}
};
} // namespace

TEST_F(TeardownTest, ATaskWindowGoesBeforeTheGameScreenOnReset)
{
	ASSERT_NE(host::GetState().gameController, nullptr);
	new TaskWindow("Working", new WaitingTask());
	host::Reset();
	EXPECT_EQ(tasksEnded, 1);
	EXPECT_TRUE(controllerAliveAtJoin);
	EXPECT_NE(host::GetState().gameController, nullptr);
}

TEST_F(TeardownTest, ATaskWindowGoesBeforeTheGameScreenOnShutDown)
{
	new TaskWindow("Working", new WaitingTask());
	host::Deinit();
	EXPECT_EQ(tasksEnded, 1);
	EXPECT_TRUE(controllerAliveAtJoin);
}
