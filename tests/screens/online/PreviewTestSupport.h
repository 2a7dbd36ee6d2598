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
#include "ui/ControllerCallback.h"
#include "ui/Label.h"
#include "ui/Panel.h"

class CountingCallback : public ControllerCallback
{
	int *count;

public:
	explicit CountingCallback(int *count) : count(count) {}
	void ControllerExit() override { ++*count; }
};

// Every text of a window's labels, panels included, in component order.
inline void CollectTexts(ui::Component *component, std::vector<std::string> &texts)
{
	if (auto *label = dynamic_cast<ui::Label *>(component))
		texts.push_back(label->GetText());
	if (auto *panel = dynamic_cast<ui::Panel *>(component))
		for (ui::Component *child : panel->children)
			CollectTexts(child, texts);
}

inline std::vector<std::string> Texts(ui::Window *window)
{
	std::vector<std::string> texts;
	for (unsigned i = 0; i < window->GetComponentCount(); i++)
		CollectTexts(window->GetComponent(i), texts);
	return texts;
}

// A save information reply of the save server.
inline std::string Record(int id, int comments, const std::string &extra = "")
{
	return "{\"ID\":" + std::to_string(id) + ",\"Name\":\"Lamp\",\"Username\":\"alice\",\"Comments\":" +
	       std::to_string(comments) + extra + "}";
}

class PreviewTest : public OnlineTest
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
		return Texts(engine.GetWindow());
	}
};
