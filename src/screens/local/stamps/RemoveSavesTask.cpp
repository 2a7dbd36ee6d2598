// The stamps browser's deletion task.
#include "screens/local/stamps/RemoveSavesTask.h"

#include "client/Client.h"

LocalBrowserController::RemoveSavesTask::RemoveSavesTask(std::vector<std::string> stampIDs,
	LocalBrowserController *controller) :
	stampIDs(std::move(stampIDs)), controller(controller)
{
}

LocalBrowserController::RemoveSavesTask::~RemoveSavesTask()
{
	// The worker reads our list of ids.
	Wait();
}

bool LocalBrowserController::RemoveSavesTask::doWork()
{
	Client &client = Client::Ref();
	size_t count = stampIDs.size();
	for (size_t i = 0; i < count; i++)
	{
		notifyStatus("Deleting stamp [" + stampIDs[i] + "] ...");
		client.DeleteStamp(stampIDs[i]);
		notifyProgress((int)((float)(i + 1) / (float)count * 100));
	}
	// A stamp that could not be removed simply shows up again in the reloaded page.
	return true;
}

void LocalBrowserController::RemoveSavesTask::after()
{
	Client::Ref().updateStamps();
	if (controller)
		controller->DeletionEnded();
}
