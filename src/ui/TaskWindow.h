// TaskWindow: the standard progress window of a Task. Built with a title and a task it owns,
// it shows itself centred (240 x 60), starts the task and polls it every tick, showing the
// status line and a bar ("Please wait..." and a moving block while the amount is open-ended).
// A task error opens an ErrorMessage above it; the window closes itself at the end of the tick
// in which the task ended, or after the error has been dismissed, and deletes its task with
// itself.
#pragma once
#include "ui/Task.h"
#include "ui/Window.h"

#include <string>

namespace ui
{
class Label;
}

class TaskWindow : public ui::Window, public TaskListener
{
	Task *task; // owned
	std::string title;
	int progress;
	float intermediatePos; // the moving block's position while progress is -1, 0 to 100
	bool done;             // the task ended or failed; the window closes when it can
	bool closeOnDone;
	ui::Label *statusLabel; // owned through the component list
	std::string progressStatus; // the text on the bar

public:
	TaskWindow(std::string title, Task *task, bool closeOnDone = true);
	~TaskWindow() override;

	void NotifyStatus(Task *task) override;
	void NotifyDone(Task *task) override;
	void NotifyProgress(Task *task) override;
	void NotifyError(Task *task) override;
	// Closes and ends the window when it is the top window; otherwise it stays and the next
	// tick tries again.
	virtual void Exit();

	void OnTick(float dt) override;
	void OnDraw() override;

	int GetProgress() const { return progress; }
	std::string GetProgressText() const { return progressStatus; }
	ui::Label *GetStatusLabel() const { return statusLabel; }
};
