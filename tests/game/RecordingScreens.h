// A stand-in for the screens layer in the game screen's tests: every screen the game screen
// asks for "opens" and is written down as one line, its name and what it was handed.
#pragma once

#include <string>
#include <vector>

#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameController.h"
#include "game/GameScreens.h"

namespace gametest
{
class RecordingScreens : public GameScreens
{
	std::vector<std::string> &opened;

	bool Note(std::string line)
	{
		opened.push_back(std::move(line));
		return true;
	}

public:
	explicit RecordingScreens(std::vector<std::string> &opened) : opened(opened) {}

	bool ShowConsole() override { return Note("console"); }
	bool OpenOptions() override { return Note("options"); }
	bool OpenRenderOptions() override { return Note("render options"); }
	bool OpenColourPicker() override { return Note("colour picker"); }
	bool OpenElementSearch() override { return Note("element search"); }
	bool OpenSearch(const std::string &query) override { return Note("search " + query); }
	bool OpenSavePreview(int id, int date, bool instant) override
	{
		return Note("preview " + std::to_string(id) + " " + std::to_string(date) + (instant ? " instant" : ""));
	}
	bool OpenLogin() override { return Note("login"); }
	bool OpenProfile(const std::string &user) override { return Note("profile " + user); }
	bool OpenTags(SaveInfo *save) override { return Note("tags " + std::to_string(save->GetID())); }
	bool OpenStamps() override { return Note("stamps"); }
	bool OpenLocalBrowse(const std::string &) override { return Note("local browser"); }
	bool OpenLocalSaveDialog(const SaveFile &file) override { return Note("save to disk " + file.GetDisplayName()); }
	bool OpenUploadDialog(const SaveInfo &record, bool instant) override
	{
		return Note("upload " + record.GetName() + (instant ? " instant" : ""));
	}
};

// While it lives, every game controller made gets recording screens that write into `opened`.
class ScreensRecorder
{
public:
	std::vector<std::string> opened;

	ScreensRecorder()
	{
		GameController::SetScreensFactory([this](GameController *) { return new RecordingScreens(opened); });
	}
	~ScreensRecorder() { GameController::SetScreensFactory({}); }
	ScreensRecorder(const ScreensRecorder &) = delete;
	ScreensRecorder &operator=(const ScreensRecorder &) = delete;
};
}
