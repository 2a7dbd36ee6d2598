// Helpers shared by the tests of every screen, local and online: reading what a window shows,
// a callback that counts how often a screen reports that it has closed, writing small saves,
// and ending the thumbnail worker; with them come the client's temporary save directory
// (TempSaveDir) and its tick until a background result has arrived (TickClientUntil). They live in namespace screenstest, so that no helper of a
// test file can share a linker name with these; the fixtures build on the toolkit's engine
// fixture (ui/UiTestSupport.h) and, online, on OnlineTestSupport.h.
#pragma once

#include <string>
#include <vector>

#include <json/json.h>

#include "client/Client.h"
#include "client/ClientTicks.h"
#include "client/GameSave.h"
#include "client/SaveDirFixture.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/Singleton.h"
#include "ui/Button.h"
#include "ui/ControllerCallback.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Window.h"

namespace screenstest
{
// The texts of a component and, for a panel, of its children, in the order they were added;
// with buttons, the buttons' texts too.
inline void CollectTexts(ui::Component *component, std::vector<std::string> &texts, bool withButtons)
{
	if (auto *label = dynamic_cast<ui::Label *>(component))
		texts.push_back(label->GetText());
	else if (auto *button = dynamic_cast<ui::Button *>(component); button && withButtons)
		texts.push_back(button->GetText());
	if (auto *panel = dynamic_cast<ui::Panel *>(component))
		for (unsigned i = 0; i < panel->GetChildCount(); i++)
			CollectTexts(panel->GetChild(i), texts, withButtons);
}

inline std::vector<std::string> CollectTexts(ui::Window *window, bool withButtons)
{
	std::vector<std::string> texts;
	for (unsigned i = 0; window && i < window->GetComponentCount(); i++)
		CollectTexts(window->GetComponent(i), texts, withButtons);
	return texts;
}

// Every label and button text of a window, panels' children included, in component order: a
// dialog's title, its message and its buttons.
inline std::vector<std::string> TextsOf(ui::Window *window)
{
	return CollectTexts(window, true);
}

inline std::vector<std::string> TopTexts()
{
	return TextsOf(Singleton<ui::Engine>::Ref().GetWindow());
}

// The label texts alone of the top window, panels' children included: a message's title and text.
inline std::vector<std::string> TopLabelTexts()
{
	return CollectTexts(Singleton<ui::Engine>::Ref().GetWindow(), false);
}

// The texts of the labels inside a window's panels: a dialog's scrolling message.
inline std::vector<std::string> PanelTextsOf(ui::Window *window)
{
	std::vector<std::string> texts;
	for (unsigned i = 0; window && i < window->GetComponentCount(); i++)
		if (auto *panel = dynamic_cast<ui::Panel *>(window->GetComponent(i)))
			for (unsigned j = 0; j < panel->GetChildCount(); j++)
				if (auto *label = dynamic_cast<ui::Label *>(panel->GetChild(j)))
					texts.push_back(label->GetText());
	return texts;
}

inline std::vector<std::string> TopMessage()
{
	return PanelTextsOf(Singleton<ui::Engine>::Ref().GetWindow());
}

// The first label text of the top window: a dialog's title.
inline std::string TopTitle()
{
	std::vector<std::string> texts = TopLabelTexts();
	return texts.empty() ? "" : texts[0];
}

// Counts the screen's reports that it has closed.
class CountingCallback : public ControllerCallback
{
	int *count;

public:
	explicit CountingCallback(int *count) : count(count) {}
	void ControllerExit() override { ++*count; }
};

// The file bytes of a small empty save of the given size in blocks.
inline std::vector<char> SaveBytes(int blockWidth = 4, int blockHeight = 4)
{
	GameSave save(blockWidth, blockHeight);
	return save.Serialise();
}

inline std::string Bytes(const std::vector<char> &bytes)
{
	return std::string(bytes.begin(), bytes.end());
}

// Ends the thumbnail worker: a test must not leave it rendering while the process exits and
// takes the shared thumbnail renderer down.
inline void StopThumbnailWorker()
{
	RequestBroker::Ref().Shutdown();
}
} // namespace screenstest
using namespace screenstest;
