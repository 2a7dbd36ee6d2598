// The screens the game screen opens. The browsers, dialogs and option screens are not part of
// this build yet: each opener is a placeholder that says so in the game screen's log, and the
// issue that builds a screen replaces its placeholder.
#include "game/GameController.h"

#include "game/GameModel.h"
#include "game/GameModelException.h"

void GameController::ScreenNotAvailable(const std::string &name)
{
	gameModel->Log(name + " is not available in this version yet", false);
}

void GameController::OpenSearch(std::string) { ScreenNotAvailable("The save browser"); }
void GameController::OpenLocalBrowse() { ScreenNotAvailable("The local save browser"); }
void GameController::OpenSavePreview() { ScreenNotAvailable("The save preview"); }
void GameController::OpenSavePreview(int, int, bool) { ScreenNotAvailable("The save preview"); }
void GameController::OpenLocalSaveWindow(bool) { ScreenNotAvailable("Saving to disk"); }
void GameController::SaveAsCurrent() { ScreenNotAvailable("Uploading"); }
void GameController::OpenSaveWindow() { ScreenNotAvailable("Uploading"); }
void GameController::OpenTags() { ScreenNotAvailable("The tag editor"); }
void GameController::OpenLogin() { ScreenNotAvailable("Signing in"); }
void GameController::OpenProfile() { ScreenNotAvailable("The profile"); }
void GameController::OpenOptions() { ScreenNotAvailable("The simulation options"); }
void GameController::OpenRenderOptions() { ScreenNotAvailable("The render options"); }
void GameController::OpenStamps() { ScreenNotAvailable("The stamp browser"); }
void GameController::OpenElementSearch() { ScreenNotAvailable("The element search"); }
void GameController::OpenColourPicker() { ScreenNotAvailable("The colour picker"); }
void GameController::ShowAuthorInfo() { ScreenNotAvailable("The author record"); }
void GameController::ShowConsole() { ScreenNotAvailable("The console"); }
void GameController::HideConsole() {}

void GameController::Vote(int direction)
{
	try
	{
		gameModel->SetVote(direction);
	}
	catch (const GameModelException &e)
	{
		gameModel->Log(e.what(), false);
	}
}
