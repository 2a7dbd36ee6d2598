// GameScreenSet: the screens layer's GameScreens, one per game controller. It makes the console's
// interpreter, keeps the console and the save browser for reuse, replaces the simulation options
// and the tag editor on each opening, deletes the render options, the save preview, the login
// screen and the stamps browser on the tick after they exit, and opens the windows that look
// after themselves (the user profile, the local browsers and dialogs). The host calls
// InstallGameScreens once, before it makes a game controller.
#pragma once

#include "game/GameScreens.h"

class ConsoleController;
class LocalBrowserController;
class LoginController;
class OptionsController;
class PreviewController;
class RenderController;
class SearchController;
class TagsController;

class GameScreenSet : public GameScreens
{
	GameController *gameController;     // not owned
	CommandInterface *commandInterface; // the game controller owns it
	ConsoleController *console;         // owned; made once, kept for reuse
	OptionsController *options;         // owned; replaced when opened again
	RenderController *renderOptions;    // owned; deleted on the tick after it exits
	PreviewController *activePreview;   // owned; deleted on the tick after it exits
	LoginController *loginWindow;       // owned; deleted on the tick after it exits
	LocalBrowserController *localBrowser; // owned; the stamps browser, deleted on the tick after it exits
	SearchController *search;           // owned; made once, kept for reuse
	TagsController *tagsWindow;         // owned; replaced when opened again

	class OptionsCallback;
	class SaveOpenCallback;
	class ColourPickerCallback;
	class LocalSaveCallback;
	class StampsCallback;
	class LocalSaveOpenCallback;
	class SearchCallback;
	class TagsCallback;
	class UploadCallback;

public:
	explicit GameScreenSet(GameController *controller);
	~GameScreenSet() override;
	GameScreenSet(const GameScreenSet &) = delete;
	GameScreenSet &operator=(const GameScreenSet &) = delete;

	CommandInterface *MakeInterpreter(GameController *controller, GameModel *model) override;
	void Tick() override;
	bool ShowConsole() override;
	void HideConsole() override;
	bool OpenOptions() override;
	bool OpenRenderOptions() override;
	bool OpenSavePreview(int saveID, int saveDate, bool instant) override;
	bool OpenProfile(const std::string &userName) override;
	bool OpenColourPicker() override;
	bool OpenElementSearch() override;
	bool OpenLogin() override;
	bool OpenStamps() override;
	bool OpenLocalBrowse(const std::string &folder) override;
	bool OpenLocalSaveDialog(const SaveFile &file) override;
	bool OpenSearch(const std::string &query) override;
	bool OpenTags(SaveInfo *save) override;
	bool OpenUploadDialog(const SaveInfo &record, bool instant) override;

	ConsoleController *GetConsole() { return console; }
	OptionsController *GetOptions() { return options; }
	RenderController *GetRenderOptions() { return renderOptions; }
	PreviewController *GetPreview() { return activePreview; }
	LoginController *GetLogin() { return loginWindow; }
	LocalBrowserController *GetStampsBrowser() { return localBrowser; }
	SearchController *GetSearch() { return search; }
	TagsController *GetTags() { return tagsWindow; }
};

void InstallGameScreens();
