// Shared fixture for the dialog and task window tests: a full-screen window at the bottom of
// the stack, so a dialog always covers something, and the clean-up of any dialog a test left
// open, so the stack and the heap are empty afterwards.
#pragma once
#include "UiTestSupport.h"

namespace uitest
{
class DialogTest : public UiTest
{
protected:
	RecordingWindow *base = nullptr;

	void SetUp() override
	{
		UiTest::SetUp();
		base = new RecordingWindow(ui::Point(0, 0), ui::Point(629, 424));
		engine.ShowWindow(base);
	}
	void TearDown() override
	{
		while (engine.GetWindow() && engine.GetWindow() != base)
		{
			ui::Window *left = engine.GetWindow();
			engine.CloseWindow();
			delete left;
		}
		engine.CloseWindow();
		delete base;
		UiTest::TearDown();
	}
	ui::Window *Top() const { return engine.GetWindow(); }
};
} // namespace uitest
using namespace uitest;
