// Task: the worker thread, its mailbox and the polling that hands changes to the listener.
#include "ui/Task.h"

Task::~Task()
{
	Wait();
}

void Task::AddTaskListener(TaskListener *newListener)
{
	listener = newListener;
	notifyProgressMain();
	notifyStatusMain();
}

void Task::Start()
{
	if (thread.joinable() || done)
		return;
	workerDone = false;
	done = false;
	progress = 0;
	status = "";
	before();
	thread = std::thread(&Task::run, this);
}

void Task::run()
{
	bool result = false;
	// Nothing a job meets (a reply, a file, memory running out) may end the process: it fails
	// the task, and its listener is told as of any other error.
	try
	{
		result = doWork();
	}
	catch (const std::exception &error)
	{
		notifyError(error.what());
	}
	catch (...)
	{
		notifyError("Unknown error");
	}
	std::lock_guard<std::mutex> lock(mutex);
	workerSuccess = result;
	workerDone = true;
}

void Task::Wait()
{
	if (thread.joinable())
		thread.join();
}

void Task::Poll()
{
	if (done)
		return;
	int newProgress;
	bool newDone, newSuccess;
	std::string newStatus, newError;
	{
		std::lock_guard<std::mutex> lock(mutex);
		newProgress = workerProgress;
		newDone = workerDone;
		newSuccess = workerSuccess;
		newStatus = workerStatus;
		newError = workerError;
	}
	success = newSuccess;
	// Values the worker passed through between two polls are never seen.
	if (newProgress != progress)
	{
		progress = newProgress;
		notifyProgressMain();
	}
	if (newError != error)
	{
		error = newError;
		notifyErrorMain();
	}
	if (newStatus != status)
	{
		status = newStatus;
		notifyStatusMain();
	}
	if (newDone != done)
	{
		done = newDone;
		Wait();
		after();
		notifyDoneMain();
	}
}

void Task::notifyProgressMain()
{
	if (listener)
		listener->NotifyProgress(this);
}

void Task::notifyErrorMain()
{
	if (listener)
		listener->NotifyError(this);
}

void Task::notifyStatusMain()
{
	if (listener)
		listener->NotifyStatus(this);
}

void Task::notifyDoneMain()
{
	if (listener)
		listener->NotifyDone(this);
}

bool Task::doWork()
{
	notifyStatus("Fake progress");
	for (int i = 0; i < 100; i++)
		notifyProgress(i);
	return true;
}

void Task::notifyProgress(int newProgress)
{
	std::lock_guard<std::mutex> lock(mutex);
	workerProgress = newProgress;
}

void Task::notifyError(std::string text)
{
	std::lock_guard<std::mutex> lock(mutex);
	workerError = text;
}

void Task::notifyStatus(std::string text)
{
	std::lock_guard<std::mutex> lock(mutex);
	workerStatus = text;
}
