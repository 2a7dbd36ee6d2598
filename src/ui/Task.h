// Task: a slow job of the interface (bulk deletes, unpublishing, favourites, uploads, folder
// scans) run on a thread of its own. doWork reports progress, status and errors into a mailbox
// guarded by the task's mutex; the interface thread calls Poll once per tick, which hands each
// changed value to the one TaskListener and, once the job has ended, joins the worker, runs
// after() and reports done. Only doWork runs on the worker; everything else, listener calls
// included, runs on the interface thread.
#pragma once
#include <mutex>
#include <string>
#include <thread>

class Task;

// Told of a task's changes on the interface thread; every notification is empty by default.
class TaskListener
{
public:
	virtual void NotifyDone(Task *) {}
	virtual void NotifyError(Task *) {}
	virtual void NotifyProgress(Task *) {}
	virtual void NotifyStatus(Task *) {}
	virtual ~TaskListener() = default;
};

class Task
{
	// Interface side: what the listener has been told.
	int progress = 0; // 0 to 100, or -1 for work of open-ended length
	bool done = false;
	bool success = false;
	std::string status;
	std::string error;

	// The mailbox, written by the worker under the mutex.
	int workerProgress = 0;
	bool workerDone = false;
	bool workerSuccess = false;
	std::string workerStatus;
	std::string workerError;

	TaskListener *listener = nullptr; // not owned
	std::thread thread;
	std::mutex mutex;

	void run();

public:
	Task() = default;
	Task(const Task &) = delete;
	Task &operator=(const Task &) = delete;
	// Waits for a worker that is still running.
	virtual ~Task();

	// Replaces the listener and tells it the current progress and status at once.
	void AddTaskListener(TaskListener *newListener);
	// Runs before() here, then doWork() on a new thread. A task starts once.
	void Start();
	// Passes the mailbox's changes to the listener: progress, error, status (each only when
	// changed), then done once the worker has ended.
	void Poll();
	// Blocks until the worker has returned. A subclass whose doWork uses its own members calls
	// it in its destructor, and owners call it before deleting a task that may still run, so
	// that no worker outlives what it writes to.
	void Wait();

	int GetProgress() const { return progress; }
	std::string GetStatus() const { return status; }
	std::string GetError() const { return error; }
	bool GetDone() const { return done; }
	bool GetSuccess() const { return success; }

	virtual void notifyProgressMain();
	virtual void notifyErrorMain();
	virtual void notifyStatusMain();
	virtual void notifyDoneMain();

protected:
	// On the interface thread, before the worker starts and after its end has been seen.
	virtual void before() {}
	virtual void after() {}
	// The job, on the worker; the result is read with GetSuccess after the end.
	virtual bool doWork();

	// From doWork only.
	virtual void notifyProgress(int newProgress);
	virtual void notifyError(std::string text);
	virtual void notifyStatus(std::string text);
};
