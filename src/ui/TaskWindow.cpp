// TaskWindow: following a task, its bar and its closing.
#include "ui/TaskWindow.h"

#include "graphics/Graphics.h"
#include "ui/DialogParts.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/Style.h"

// Connects a Task to a small window. The constructor registers as the task's listener and starts
// it; OnTick then polls it, and the Notify calls made from inside Poll copy its state into the
// members that OnDraw reads. An error and the normal end both set done, after which Exit is tried
// on each tick.
TaskWindow::TaskWindow(std::string title, Task *task, bool closeOnDone)
	: ui::Window(ui::Point(-1, -1), ui::Point(240, 60)), task(task), title(title), progress(0), intermediatePos(0),
	  done(false), closeOnDone(closeOnDone), statusLabel(nullptr), progressStatus("0%")
{
	ui::dialog::AddTitle(this, title, ui::Point(240 - 8, 15), style::Colour::WarningTitle);

	statusLabel = new ui::Label(ui::Point(4, 23), ui::Point(240 - 8, 15), "");
	statusLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	statusLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(statusLabel);

	MakeActiveWindow();
	// Registering calls NotifyProgress and NotifyStatus at once, so statusLabel must exist by now.
	task->AddTaskListener(this);
	task->Start();
}

TaskWindow::~TaskWindow()
{
	// The worker may still be writing into the task.
	task->Wait();
	delete task;
}

void TaskWindow::NotifyStatus(Task *)
{
	statusLabel->SetText(task->GetStatus());
}

void TaskWindow::NotifyProgress(Task *)
{
	progress = task->GetProgress();
	progressStatus = progress < 0 ? "Please wait..." : std::to_string(progress) + "%";
}

void TaskWindow::NotifyError(Task *)
{
	new ErrorMessage("Error", task->GetError(), nullptr);
	// While the message is the top window, CloseActiveWindow returns false and Exit does nothing.
	done = true;
}

void TaskWindow::NotifyDone(Task *)
{
	if (closeOnDone)
		Exit();
	done = true;
}

void TaskWindow::Exit()
{
	// SelfDestruct only sets flags; called from OnTick, the object lives until FinishEvent deletes
	// it after OnTick has returned.
	if (CloseActiveWindow())
		SelfDestruct();
}

void TaskWindow::OnTick(float dt)
{
	intermediatePos = ui::AdvanceIntermediate(intermediatePos, dt);
	task->Poll();
	if (done)
		Exit();
}

void TaskWindow::OnDraw()
{
	Graphics *g = GetGraphics();
	int x = Position.X, y = Position.Y, w = Size.X, h = Size.Y;
	g->clearrect(x - 2, y - 2, w + 3, h + 3);
	g->drawrect(x, y, w, h, 255, 255, 255, 255);
	g->draw_line(x, y + h - 17, x + w - 1, y + h - 17, 255, 255, 255, 255);

	if (progress > 100)
		progress = 100;
	ui::DrawProgressFill(g, x + 2, y + h - 15, (float)(w - 4), 13, progress, intermediatePos);
	// The text sits mid-bar, so it turns black from 50 on and stays white below that, -1 included.
	int shade = progress > 49 ? 0 : 255;
	g->drawtext(x + (w - Graphics::textwidth(progressStatus.c_str())) / 2, y + h - 13, progressStatus, shade, shade,
		shade, 255);
}
