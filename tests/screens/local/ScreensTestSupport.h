// Helpers shared by the local screens' tests: a temporary save directory with the client's
// state a test depends on reset, reading what the top window shows, writing small saves, and
// ticking the client until a background result has arrived.
#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <json/json.h>

#include "client/Client.h"
#include "client/ClientTicks.h"
#include "client/GameSave.h"
#include "client/SaveDirFixture.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/Singleton.h"
#include "ui/Button.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Window.h"

// The texts of the labels and buttons of a window, in component order.
inline std::vector<std::string> TextsOf(ui::Window *window)
{
	std::vector<std::string> texts;
	for (unsigned i = 0; window && i < window->GetComponentCount(); i++)
	{
		ui::Component *component = window->GetComponent(i);
		if (auto *label = dynamic_cast<ui::Label *>(component))
			texts.push_back(label->GetText());
		else if (auto *button = dynamic_cast<ui::Button *>(component))
			texts.push_back(button->GetText());
	}
	return texts;
}

inline std::vector<std::string> TopTexts()
{
	return TextsOf(Singleton<ui::Engine>::Ref().GetWindow());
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
	std::vector<std::string> texts = TopTexts();
	return texts.empty() ? "" : texts[0];
}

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

