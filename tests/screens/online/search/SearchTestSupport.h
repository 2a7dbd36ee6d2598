// Fixture of the save browser's tests: the development save server with saves put on it, a
// browser built over it with a clock the test moves, and helpers that wait for the browser's
// workers and read what the window shows.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "screens/online/OnlineTestSupport.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchModel.h"
#include "screens/online/search/SearchView.h"
#include "ui/SaveButton.h"

namespace screenstest
{
class SearchTest : public OnlineTest
{
protected:
	static uint32_t now;
	std::unique_ptr<SearchController> browser;
	int exits = 0;

	void TearDown() override
	{
		if (browser)
			CloseDialogsAbove(browser->GetView());
		browser.reset();
		CloseDialogsAbove(nullptr);
		OnlineTest::TearDown();
	}

	// Builds the browser, shows it and, unless told not to, waits for its first search.
	SearchView *Open(bool wait = true)
	{
		now = 1000;
		browser = std::make_unique<SearchController>(new CountingCallback(&exits));
		browser->SetClock([] { return now; });
		engine.ShowWindow(browser->GetView());
		if (wait)
			Wait();
		return browser->GetView();
	}
	SearchModel *Model() { return browser->GetModel(); }
	SearchView *View() { return browser->GetView(); }

	// Ticks the browser until neither worker runs (at most ten seconds).
	void Wait()
	{
		for (int i = 0; i < 5000; i++)
		{
			browser->Update();
			if (!Model()->GetUpdating() && !Model()->GetTagsUpdating())
				return;
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		ADD_FAILURE() << "the search did not end";
	}

	// Uploads count published saves as the user, named prefix0, prefix1, ...; returns their ids.
	std::vector<int> UploadMany(const std::string &prefix, int count)
	{
		std::vector<int> ids;
		for (int i = 0; i < count; i++)
			ids.push_back(Upload(prefix + std::to_string(i)));
		return ids;
	}

	std::vector<int> TileIds()
	{
		std::vector<int> ids;
		for (ui::SaveButton *tile : View()->GetSaveButtons())
			ids.push_back(tile->GetInfoRecord()->GetID());
		return ids;
	}

	// The query of the last search request the server saw.
	Json::Value LastSearch()
	{
		std::vector<Json::Value> searches = RequestsTo("/Browse.json");
		return searches.empty() ? Json::Value() : searches.back()["Query"];
	}

	void ClickOn(ui::Component *component)
	{
		engine.Tick();
		ui::Point at = component->GetScreenPos() + ui::Point(component->Size.X / 2, component->Size.Y / 2);
		Click(at.X, at.Y);
	}
};

inline uint32_t SearchTest::now = 0;
} // namespace screenstest
using namespace screenstest;
