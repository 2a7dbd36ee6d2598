// The screens layer's part of the game screen: which screens it opens and how long it keeps them.
#include "screens/GameScreenSet.h"

#include "common/Singleton.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "screens/local/colourpicker/ColourPickerActivity.h"
#include "screens/local/console/ConsoleController.h"
#include "screens/local/console/VLSScriptInterface.h"
#include "screens/local/filebrowser/FileBrowserActivity.h"
#include "screens/local/elementsearch/ElementSearchActivity.h"
#include "screens/local/localsave/LocalSaveActivity.h"
#include "screens/local/options/OptionsController.h"
#include "screens/local/render/RenderController.h"
#include "screens/local/render/RenderView.h"
#include "screens/local/stamps/LocalBrowserController.h"
#include "screens/local/stamps/LocalBrowserView.h"
#include "screens/online/preview/PreviewController.h"
#include "screens/online/preview/PreviewView.h"
#include "screens/online/profile/ProfileActivity.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginView.h"
#include "screens/online/search/SearchController.h"
#include "screens/online/search/SearchView.h"
#include "screens/online/tags/TagsController.h"
#include "screens/online/tags/TagsView.h"
#include "screens/online/upload/ServerSaveActivity.h"
#include "ui/ControllerCallback.h"
#include "ui/Engine.h"

// When the options close, the game screen's quick options follow the changed settings.
class GameScreenSet::OptionsCallback : public ControllerCallback
{
	GameController *c;

public:
	explicit OptionsCallback(GameController *c) : c(c) {}
	void ControllerExit() override { c->GetModel()->UpdateQuickOptions(); }
};

// When the preview closes after Open, its save goes into the game (the preview keeps it).
class GameScreenSet::SaveOpenCallback : public ControllerCallback
{
	GameScreenSet *screens;

public:
	explicit SaveOpenCallback(GameScreenSet *screens) : screens(screens) {}
	void ControllerExit() override
	{
		PreviewController *preview = screens->activePreview;
		if (preview && preview->GetDoOpen() && preview->GetSaveInfo())
			screens->gameController->OpenLoadedSave(preview->GetSaveInfo());
	}
};

// A colour chosen in the picker becomes the decoration colour and the active preset's colour.
class GameScreenSet::ColourPickerCallback : public ColourPickedCallback
{
	GameController *c;

public:
	explicit ColourPickerCallback(GameController *c) : c(c) {}
	void ColourPicked(ui::Colour colour) override
	{
		c->GetModel()->SetColourSelectorColour(colour);
		c->GetModel()->SetPresetColour(colour);
	}
};

// When the save browser closes after the preview chose a save, the game opens its own copy of it.
class GameScreenSet::SearchCallback : public ControllerCallback
{
	GameScreenSet *screens;

public:
	explicit SearchCallback(GameScreenSet *screens) : screens(screens) {}
	void ControllerExit() override
	{
		SearchController *search = screens->search;
		screens->gameController->OpenLoadedSave(search->GetLoadedSave());
		search->ReleaseLoadedSave();
	}
};

// When the tag editor closes, the game screen shows the save's changed tags.
class GameScreenSet::TagsCallback : public ControllerCallback
{
	GameController *c;

public:
	explicit TagsCallback(GameController *c) : c(c) {}
	void ControllerExit() override { c->SaveTagsChanged(); }
};

// A file written by the save-to-disk dialog becomes the game's current local save.
class GameScreenSet::LocalSaveCallback : public FileSavedCallback
{
	GameController *c;

public:
	explicit LocalSaveCallback(GameController *c) : c(c) {}
	void FileSaved(SaveFile *file) override { c->LocalSaveWritten(file); }
};

// The stamp opened in the stamps browser becomes the game's stamp to place.
class GameScreenSet::StampsCallback : public ControllerCallback
{
	GameScreenSet *set;

public:
	explicit StampsCallback(GameScreenSet *set) : set(set) {}
	void ControllerExit() override
	{
		LocalBrowserController *browser = set->localBrowser;
		set->gameController->StampChosen(browser->GetSave(), browser->GetMoveToFront());
	}
};

// The save picked in the local save browser is opened; the game controller frees the copy.
class GameScreenSet::LocalSaveOpenCallback : public FileSelectedCallback
{
	GameController *c;

public:
	explicit LocalSaveOpenCallback(GameController *c) : c(c) {}
	void FileSelected(SaveFile *file) override { c->OpenLocalSave(file); }
};

// A finished upload becomes the game's open save; only one made from the form counts as the
// user's own new upload.
class GameScreenSet::UploadCallback : public ServerSaveActivity::SaveUploadedCallback
{
	GameController *c;
	bool ownUpload;

public:
	UploadCallback(GameController *c, bool ownUpload) : c(c), ownUpload(ownUpload) {}
	void SaveUploaded(SaveInfo save) override { c->SaveUploaded(save, ownUpload); }
};

GameScreenSet::GameScreenSet(GameController *controller) :
	gameController(controller), commandInterface(nullptr), console(nullptr), options(nullptr),
	renderOptions(nullptr), activePreview(nullptr), loginWindow(nullptr), localBrowser(nullptr),
	search(nullptr), tagsWindow(nullptr)
{
}

GameScreenSet::~GameScreenSet()
{
	delete localBrowser;
	delete loginWindow;
	delete tagsWindow;
	delete search;
	delete activePreview;
	delete renderOptions;
	delete options;
	delete console;
}

CommandInterface *GameScreenSet::MakeInterpreter(GameController *controller, GameModel *model)
{
	commandInterface = new VLSScriptInterface(controller, model);
	return commandInterface;
}

void GameScreenSet::Tick()
{
	if (renderOptions && renderOptions->HasExited)
	{
		delete renderOptions;
		renderOptions = nullptr;
	}
	if (activePreview && activePreview->HasExited)
	{
		delete activePreview;
		activePreview = nullptr;
	}
	if (loginWindow && loginWindow->HasExited)
	{
		delete loginWindow;
		loginWindow = nullptr;
	}
	if (localBrowser && localBrowser->HasExited)
	{
		delete localBrowser;
		localBrowser = nullptr;
	}
}

bool GameScreenSet::ShowConsole()
{
	if (!commandInterface)
		return false;
	if (!console)
		console = new ConsoleController(nullptr, commandInterface);
	ui::Engine &engine = Singleton<ui::Engine>::Ref();
	if (engine.GetWindow() != console->GetView())
		engine.ShowWindow(console->GetView());
	return true;
}

void GameScreenSet::HideConsole()
{
	if (console)
		console->CloseConsole();
}

bool GameScreenSet::OpenOptions()
{
	// The previous options screen has always exited: the game window only takes input again
	// once that screen has closed.
	delete options;
	options = new OptionsController(gameController->GetModel(), new OptionsCallback(gameController));
	Singleton<ui::Engine>::Ref().ShowWindow(options->GetView());
	return true;
}

bool GameScreenSet::OpenRenderOptions()
{
	delete renderOptions;
	renderOptions = new RenderController(gameController->GetModel()->GetRenderer(), nullptr);
	Singleton<ui::Engine>::Ref().ShowWindow(renderOptions->GetView());
	return true;
}

bool GameScreenSet::OpenStamps()
{
	// The callback reads the member, so it must never name a browser that is gone.
	delete localBrowser;
	localBrowser = nullptr;
	localBrowser = new LocalBrowserController(new StampsCallback(this));
	Singleton<ui::Engine>::Ref().ShowWindow(localBrowser->GetView());
	return true;
}

bool GameScreenSet::OpenLocalBrowse(const std::string &folder)
{
	new FileBrowserActivity(folder, new LocalSaveOpenCallback(gameController));
	return true;
}

bool GameScreenSet::OpenSavePreview(int saveID, int saveDate, bool instant)
{
	delete activePreview;
	activePreview = nullptr;
	activePreview = new PreviewController(saveID, saveDate, instant, new SaveOpenCallback(this));
	Singleton<ui::Engine>::Ref().ShowWindow(activePreview->GetView());
	return true;
}

bool GameScreenSet::OpenProfile(const std::string &userName)
{
	new ProfileActivity(userName);
	return true;
}

bool GameScreenSet::OpenLogin()
{
	// A login closed with Escape never exits; it is replaced here.
	delete loginWindow;
	loginWindow = new LoginController(nullptr);
	Singleton<ui::Engine>::Ref().ShowWindow(loginWindow->GetView());
	return true;
}

bool GameScreenSet::OpenLocalSaveDialog(const SaveFile &file)
{
	new LocalSaveActivity(file, new LocalSaveCallback(gameController));
	return true;
}

bool GameScreenSet::OpenColourPicker()
{
	// The picker shows itself and deletes itself when it closes.
	new ColourPickerActivity(gameController->GetModel()->GetColourSelectorColour(),
		new ColourPickerCallback(gameController));
	return true;
}

bool GameScreenSet::OpenElementSearch()
{
	// Every menu's tools in menu order, then those no menu shows; the search shows itself and
	// deletes itself when it closes.
	GameModel *model = gameController->GetModel();
	std::vector<Tool *> tools;
	for (Menu *menu : model->GetMenuList())
	{
		std::vector<Tool *> listed = menu->GetToolList();
		tools.insert(tools.end(), listed.begin(), listed.end());
	}
	std::vector<Tool *> unlisted = model->GetUnlistedTools();
	tools.insert(tools.end(), unlisted.begin(), unlisted.end());
	new ElementSearchActivity(gameController, tools);
	return true;
}

bool GameScreenSet::OpenSearch(const std::string &query)
{
	if (!search)
		search = new SearchController(new SearchCallback(this));
	if (!query.empty())
		search->DoSearch2(query);
	Singleton<ui::Engine>::Ref().ShowWindow(search->GetView());
	return true;
}

bool GameScreenSet::OpenTags(SaveInfo *save)
{
	delete tagsWindow;
	tagsWindow = new TagsController(new TagsCallback(gameController), save);
	Singleton<ui::Engine>::Ref().ShowWindow(tagsWindow->GetView());
	return true;
}

bool GameScreenSet::OpenUploadDialog(const SaveInfo &record, bool instant)
{
	// The dialog shows itself and deletes itself when it closes.
	UploadCallback *callback = new UploadCallback(gameController, !instant);
	if (instant)
		new ServerSaveActivity(record, true, callback);
	else
		new ServerSaveActivity(record, callback);
	return true;
}

void InstallGameScreens()
{
	GameController::SetScreensFactory([](GameController *controller) { return new GameScreenSet(controller); });
}
