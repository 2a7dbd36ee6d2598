// RemoveSavesTask: the stamps browser's background deletion of the selected stamps. The
// stamps browser runs it in a TaskWindow; its worker deletes the stamps one by one from the
// client's stamp store (nothing else touches the store while the progress window is on top),
// and once it has been joined the index is rewritten and the browser reloads its page.
#pragma once

#include <string>
#include <vector>

#include "screens/local/stamps/LocalBrowserController.h"
#include "ui/Task.h"

class LocalBrowserController::RemoveSavesTask : public Task
{
	std::vector<std::string> stampIDs;
	LocalBrowserController *controller; // not owned; may be null

public:
	RemoveSavesTask(std::vector<std::string> stampIDs, LocalBrowserController *controller);
	~RemoveSavesTask() override;

protected:
	bool doWork() override;
	void after() override;
};
