// GameScreens: the screens that the game screen opens but that live in the screens layer above
// it (the console and its interpreter, the option screens, the colour picker, ...). The screens
// layer installs a maker with GameController::SetScreensFactory before the host makes a game
// controller; each controller then makes its own GameScreens, which keeps the sub-screens it
// must keep or delete. An opener that returns false has no screen here yet, and the controller
// says so in its log.
#pragma once

#include <functional>
#include <string>

class CommandInterface;
class GameController;
class GameModel;
class SaveFile;
class SaveInfo;

class GameScreens
{
public:
	virtual ~GameScreens() = default;

	// The interpreter the game offers every event to and the console runs its lines through;
	// the game controller owns it. Null keeps the base hook, which runs nothing.
	virtual CommandInterface *MakeInterpreter(GameController *, GameModel *) { return nullptr; }
	// Once per tick of the game window: deletes the sub-screens that have exited.
	virtual void Tick() {}

	virtual bool ShowConsole() { return false; }
	virtual void HideConsole() {}
	virtual bool OpenOptions() { return false; }
	virtual bool OpenRenderOptions() { return false; }
	virtual bool OpenColourPicker() { return false; }
	virtual bool OpenElementSearch() { return false; }

	// The browsers and dialogs. What they hand back reaches the game through the controller's
	// callbacks (OpenLoadedSave, OpenLocalSave, StampChosen, LocalSaveWritten, SaveUploaded,
	// SaveTagsChanged). The game controller has checked what each needs before it asks.
	virtual bool OpenSearch(const std::string & /*query*/) { return false; }
	virtual bool OpenSavePreview(int /*saveID*/, int /*saveDate*/, bool /*instant*/) { return false; }
	virtual bool OpenLogin() { return false; }
	virtual bool OpenProfile(const std::string & /*userName*/) { return false; }
	// The editor changes the tags of the model's own record (not owned).
	virtual bool OpenTags(SaveInfo * /*save*/) { return false; }
	virtual bool OpenStamps() { return false; }
	virtual bool OpenLocalBrowse(const std::string & /*folder*/) { return false; }
	// The save-to-disk dialog over its own copy of the file.
	virtual bool OpenLocalSaveDialog(const SaveFile & /*file*/) { return false; }
	// The upload dialog over its own copy of the record; instant re-uploads at once, without
	// asking, and hands back with ownUpload false.
	virtual bool OpenUploadDialog(const SaveInfo & /*record*/, bool /*instant*/) { return false; }
};

using GameScreensFactory = std::function<GameScreens *(GameController *)>;
