// The save preview tests' fixture: opens a preview controller with a callback that counts its
// calls, shows the preview's window over the base window, and reads what the preview shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "OnlineTestSupport.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewModel.h"
#include "screens/online/preview/PreviewView.h"

namespace screenstest
{
// A save information reply of the save server.
inline std::string Record(int id, int comments, const std::string &extra = "")
{
	return "{\"ID\":" + std::to_string(id) + ",\"Name\":\"Lamp\",\"Username\":\"alice\",\"Comments\":" +
	       std::to_string(comments) + extra + "}";
}

class PreviewTest : public OnlineWindowTest
{
protected:
	std::unique_ptr<PreviewController> preview;
	int exits = 0;

	// The preview's window is centred on the 629 x 424 frame.
	static constexpr int X = 56;
	static constexpr int Y = 41;

	PreviewController *Open(int id, int date = 0, bool instant = false)
	{
		preview.reset();
		kept.clear();
		preview.reset(new PreviewController(id, date, instant, new CountingCallback(&exits)));
		kept.push_back(preview->GetView());
		engine.ShowWindow(preview->GetView());
		return preview.get();
	}
	// A save of bob's, which alice has opened and whose file, record and comments are in: what
	// she may favourite and report. Returns its id.
	int OpenAnothersSave()
	{
		LogIn("bob", "hunter2");
		int id = Upload("Lamp");
		LogIn();
		Open(id);
		EXPECT_TRUE(Until([&] { return Loaded(); }));
		return id;
	}
	PreviewModel *Model() { return preview->GetModel(); }
	PreviewView *View() { return preview->GetView(); }
	bool Loaded()
	{
		SaveInfo *save = Model()->GetSaveInfo();
		return save && save->GetGameSave() && Model()->GetCommentsLoaded();
	}
	// The texts of the dialog on top, once one covers the preview.
	std::vector<std::string> DialogOnTop()
	{
		EXPECT_TRUE(Until([&] { return engine.GetWindow() != preview->GetView(); }));
		return TextsOf(engine.GetWindow());
	}
};
} // namespace screenstest
using namespace screenstest;
