// Tasks for the task and task window tests: a task that runs a script handed to it on its
// worker, a gate the worker and the test meet at (common/Gate.h), and a listener that records
// what it hears.
#pragma once
#include "common/Gate.h"
#include "ui/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace uitest
{
class ScriptedTask : public Task
{
public:
	using Script = std::function<bool(ScriptedTask &)>;
	Script script;
	std::vector<std::string> *log = nullptr; // before and after are recorded here when set
	bool *deleted = nullptr;
	std::thread::id beforeThread, afterThread, workThread;

	explicit ScriptedTask(Script script) : script(std::move(script)) {}
	~ScriptedTask() override
	{
		// The script is ours, so the worker must be done with it first.
		Wait();
		if (deleted)
			*deleted = true;
	}

	using Task::notifyError;
	using Task::notifyProgress;
	using Task::notifyStatus;

protected:
	void before() override
	{
		beforeThread = std::this_thread::get_id();
		if (log)
			log->push_back("before");
	}
	void after() override
	{
		afterThread = std::this_thread::get_id();
		if (log)
			log->push_back("after");
	}
	bool doWork() override
	{
		workThread = std::this_thread::get_id();
		return script ? script(*this) : true;
	}
};

// Records each notification with what the task said at that moment and the poll it came in.
class RecordingListener : public TaskListener
{
public:
	std::vector<std::string> log;
	int poll = 0;

	void NotifyDone(Task *task) override { Record("done " + std::string(task->GetSuccess() ? "ok" : "failed")); }
	void NotifyError(Task *task) override { Record("error " + task->GetError()); }
	void NotifyProgress(Task *task) override { Record("progress " + std::to_string(task->GetProgress())); }
	void NotifyStatus(Task *task) override { Record("status " + task->GetStatus()); }
	void Record(const std::string &what) { log.push_back(std::to_string(poll) + ": " + what); }
};
} // namespace uitest
using namespace uitest;
