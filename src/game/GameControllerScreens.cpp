// The screens the game screen opens and what they hand back. The screens live in the screens
// layer and come through the installed GameScreens; what the game checks before opening one,
// the three save operations and the vote are here. An opener without a screen in this build
// says so in the game screen's log.
#include "game/GameController.h"

#include <ctime>
#include <memory>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveDirectory.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "game/GameModel.h"
#include "game/GameModelException.h"
#include "game/GameView.h"
#include "simulation/Simulation.h"
#include "ui/ErrorMessage.h"
#include "ui/InformationMessage.h"

namespace
{
GameScreensFactory &ScreensFactory()
{
	// Created on first use, so a factory can be installed at any point of the program's start. The
	// reference lets SetScreensFactory assign to this one object.
	static GameScreensFactory factory;
	return factory;
}

// The last part of a path: what the user knows the file by.
std::string BaseName(const std::string &path)
{
	std::string::size_type slash = path.find_last_of('/');
	// For saves/a/b this gives b; a path without a slash is returned whole.
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only a file directly inside the local saves folder is overwritten in place; a save that came
// from content or a save state lives elsewhere and is saved through the dialog instead.
bool InLocalSavesFolder(const std::string &path)
{
	std::string folder = LocalSavesDir();
	// The length test comes first, so that the character after the folder can be read. That
	// character must be a slash, or a neighbour folder whose name merely begins the same way would
	// pass.
	if (folder.empty() || path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 ||
		path[folder.size()] != '/')
		return false;
	std::string name = path.substr(folder.size() + 1);
	// A further slash means a subfolder, and the two dot names are directories, not files.
	return name.find('/') == std::string::npos && name != "." && name != "..";
}
} // namespace

void GameController::SetScreensFactory(GameScreensFactory factory)
{
	ScreensFactory() = std::move(factory);
}

GameScreens *GameController::MakeScreens(GameController *controller)
{
	// Gives null when no factory is installed. The openers therefore test screens before each call
	// and treat a missing set like a screen that reports false.
	return ScreensFactory() ? ScreensFactory()(controller) : nullptr;
}

void GameController::ScreenNotAvailable(const std::string &name)
{
	gameModel->Log(name + " is not available in this version yet", false);
}

void GameController::OpenSearch(std::string query)
{
	if (!screens || !screens->OpenSearch(query))
		ScreenNotAvailable("The save browser");
}

void GameController::OpenLocalBrowse()
{
	if (!screens || !screens->OpenLocalBrowse(LocalSavesDir()))
		ScreenNotAvailable("The local save browser");
}

// Previews the save that is open, and does nothing without one.
void GameController::OpenSavePreview()
{
	if (SaveInfo *save = gameModel->GetSave())
		OpenSavePreview(save->GetID(), 0, false);
}

void GameController::OpenSavePreview(int saveID, int saveDate, bool instant)
{
	if (!screens || !screens->OpenSavePreview(saveID, saveDate, instant))
		ScreenNotAvailable("The save preview");
}

// Builds a file record around the present field, then either overwrites the current file directly
// or hands the record to the dialog.
void GameController::OpenLocalSaveWindow(bool asCurrent)
{
	std::unique_ptr<GameSave> gameSave(gameModel->GetSimulation()->Save(true));
	if (!gameSave)
	{
		new ErrorMessage("Error", "Unable to build save.", nullptr);
		return;
	}
	gameSave->paused = gameModel->GetPaused();

	// Starts without a name, and takes the current file's names only if there is one, so the
	// dialog can offer them.
	SaveFile tempSave("");
	SaveFile *current = gameModel->GetSaveFile();
	if (current)
	{
		tempSave.SetFileName(current->GetName());
		tempSave.SetDisplayName(current->GetDisplayName());
	}
	// The record receives the bare pointer, and gameSave is empty from here on; later steps reach
	// the save through tempSave.
	tempSave.SetGameSave(gameSave.release());

	// Writing in place needs all three: the caller asks for it, a file is open, and it lies
	// directly in the local saves folder.
	if (!asCurrent || !current || !InLocalSavesFolder(current->GetName()))
	{
		// The record is a local object passed on by reference, so a dialog that outlives this call
		// cannot rely on the reference.
		if (!screens || !screens->OpenLocalSaveDialog(tempSave))
			ScreenNotAvailable("Saving to disk");
		return;
	}

	Client &client = Client::Ref();
	Json::Value record(Json::objectValue);
	record["type"] = "localsave";
	record["username"] = client.GetAuthUser().Username;
	record["title"] = BaseName(tempSave.GetName());
	record["date"] = Json::UInt64(std::time(nullptr));
	client.SaveAuthorInfo(&record);
	// Attached before Serialise, which turns the save into the bytes to be written.
	tempSave.GetGameSave()->authors = record;

	gameModel->SetSaveFile(&tempSave);
	client.MakeDirectory(LocalSavesDir().c_str());
	std::vector<char> data = tempSave.GetGameSave()->Serialise();
	// Empty data means serialising failed, and nothing is written then. WriteFile returns true on
	// failure, so the tip appears only in the last branch.
	if (data.empty())
		new ErrorMessage("Error", "Unable to serialize game data.", nullptr);
	else if (client.WriteFile(data, tempSave.GetName()))
		new ErrorMessage("Error", "Unable to write save file.", nullptr);
	else
		gameModel->SetInfoTip("Saved Successfully");
}

// Opens the upload dialog for a signed-in user; a user id of 0 counts as signed out, and that is
// checked before the field is saved.
void GameController::OpenSaveWindow()
{
	User user = gameModel->GetUser();
	if (!user.UserID)
	{
		new ErrorMessage("Error", "You need to login to upload saves.", nullptr);
		return;
	}
	GameSave *gameSave = gameModel->GetSimulation()->Save(true);
	if (!gameSave)
	{
		new ErrorMessage("Error", "Unable to build save.", nullptr);
		return;
	}
	gameSave->paused = gameModel->GetPaused();

	std::unique_ptr<SaveInfo> record;
	// Works on a copy of the open save's details, so attaching the new field does not touch the
	// model's record. With no save open, a blank record with id 0 under the user's name is used.
	if (SaveInfo *current = gameModel->GetSave())
		record = std::make_unique<SaveInfo>(*current);
	else
		record = std::make_unique<SaveInfo>(0, 0, 0, 0, 0, user.Username, "");
	record->SetGameSave(gameSave);
	if (!screens || !screens->OpenUploadDialog(*record, false))
		ScreenNotAvailable("Uploading");
}

// Uploads over the open save only when its user name matches the signed-in user. Someone else's
// save, or none, goes through OpenSaveWindow, and a signed-out user gets an error.
void GameController::SaveAsCurrent()
{
	User user = gameModel->GetUser();
	SaveInfo *current = gameModel->GetSave();
	if (current && user.UserID && user.Username == current->GetSaveUserName())
	{
		GameSave *gameSave = gameModel->GetSimulation()->Save(true);
		if (!gameSave)
		{
			new ErrorMessage("Error", "Unable to build save.", nullptr);
			return;
		}
		gameSave->paused = gameModel->GetPaused();
		SaveInfo record(*current);
		record.SetGameSave(gameSave);
		// The true flag sets this apart from OpenSaveWindow, which passes false to the same
		// dialog.
		if (!screens || !screens->OpenUploadDialog(record, true))
			ScreenNotAvailable("Uploading");
	}
	else if (user.UserID)
		OpenSaveWindow();
	else
		new ErrorMessage("Error", "You need to login to upload saves.", nullptr);
}

// Returns silently when no save is open, the user is signed out, the save has no id yet or a vote
// is already recorded. Only a failure inside SetVote shows a message.
void GameController::Vote(int direction)
{
	SaveInfo *save = gameModel->GetSave();
	if (!save || !gameModel->GetUser().UserID || !save->GetID() || save->GetVote() != 0)
		return;
	try
	{
		gameModel->SetVote(direction);
	}
	catch (const GameModelException &e)
	{
		new ErrorMessage("Error while voting", e.what(), nullptr);
	}
}

void GameController::OpenTags()
{
	SaveInfo *save = gameModel->GetSave();
	if (!save || !save->GetID())
	{
		new ErrorMessage("Error", "No save open", nullptr);
		return;
	}
	// The editor gets the model's own record, not a copy; SaveTagsChanged is the matching call
	// that refreshes the view.
	if (!screens || !screens->OpenTags(save))
		ScreenNotAvailable("The tag editor");
}

void GameController::OpenLogin()
{
	if (!screens || !screens->OpenLogin())
		ScreenNotAvailable("Signing in");
}

void GameController::OpenProfile()
{
	User user = Client::Ref().GetAuthUser();
	if (!user.UserID)
	{
		// A signed-out user is sent to sign in, and the profile does not open by itself
		// afterwards.
		OpenLogin();
		return;
	}
	if (!screens || !screens->OpenProfile(user.Username))
		ScreenNotAvailable("The profile");
}

void GameController::OpenOptions()
{
	if (!screens || !screens->OpenOptions())
		ScreenNotAvailable("The simulation options");
}

void GameController::OpenRenderOptions()
{
	if (!screens || !screens->OpenRenderOptions())
		ScreenNotAvailable("The render options");
}

void GameController::OpenStamps()
{
	if (!screens || !screens->OpenStamps())
		ScreenNotAvailable("The stamp browser");
}

void GameController::OpenElementSearch()
{
	if (!screens || !screens->OpenElementSearch())
		ScreenNotAvailable("The element search");
}

void GameController::OpenColourPicker()
{
	if (!screens || !screens->OpenColourPicker())
		ScreenNotAvailable("The colour picker");
}

void GameController::ShowAuthorInfo()
{
	new InformationMessage("Save authorship info", Client::Ref().authors.toStyledString(), true);
}

void GameController::ShowConsole()
{
	if (!screens || !screens->ShowConsole())
		ScreenNotAvailable("The console");
}

// Unlike the openers it logs nothing when no screens are installed, as there is then no console to
// hide.
void GameController::HideConsole()
{
	if (screens)
		screens->HideConsole();
}

void GameController::OpenLoadedSave(SaveInfo *save)
{
	if (!save)
		return;
	// Recorded before SetSave replaces the field, so the previous work can be undone. If SetSave
	// throws, the step stays in the history. OpenLocalSave keeps the same order.
	HistorySnapshot();
	try
	{
		gameModel->SetSave(save);
	}
	catch (const GameModelException &e)
	{
		new ErrorMessage("Cannot open save", e.what(), nullptr);
	}
}

void GameController::OpenLocalSave(SaveFile *file)
{
	// Takes ownership of the file and deletes it on return, whereas OpenLoadedSave leaves its
	// argument to the caller.
	std::unique_ptr<SaveFile> owned(file);
	if (!owned)
		return;
	HistorySnapshot();
	try
	{
		gameModel->SetSaveFile(owned.get());
	}
	catch (const GameModelException &e)
	{
		new ErrorMessage("Cannot open save", e.what(), nullptr);
	}
}

void GameController::StampChosen(SaveFile *stamp, bool moveToFront)
{
	if (!stamp)
		return;
	// A stamp with an error is reported and is not moved to the front, even when that was asked
	// for.
	if (!stamp->GetError().empty())
		new ErrorMessage("Error loading stamp", stamp->GetError(), nullptr);
	else if (moveToFront)
		Client::Ref().MoveStampToFront(stamp->GetName());
	// After an error null goes to SetPlaceSave, so the broken stamp is never offered for placing.
	// That is also why the save read back is tested for null.
	GameSave *placeSave = stamp->GetError().empty() ? stamp->GetGameSave() : nullptr;
	gameModel->SetPlaceSave(placeSave);
	if (GameSave *held = gameModel->GetPlaceSave(); held && held->Collapsed())
		held->Expand();
}

void GameController::LocalSaveWritten(SaveFile *file)
{
	gameModel->SetSaveFile(file);
}

// The record is taken by value, so the vote changes here do not reach the caller's object.
void GameController::SaveUploaded(SaveInfo record, bool ownUpload)
{
	if (ownUpload)
	{
		record.SetVote(1);
		record.SetVotesUp(1);
	}
	gameModel->SetSave(&record);
}

void GameController::SaveTagsChanged()
{
	// Tells the view directly, without setting the save again on the model.
	gameView->NotifySaveChanged(gameModel);
}
