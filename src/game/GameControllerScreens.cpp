// The screens the game screen opens. The screens of the screens layer come through the
// installed GameScreens; the browsers and dialogs that are not part of this build yet are
// placeholders that say so in the game screen's log.
#include "game/GameController.h"

#include "game/GameModel.h"
#include "game/GameModelException.h"

namespace
{
GameScreensFactory &ScreensFactory()
{
	static GameScreensFactory factory;
	return factory;
}
} // namespace

void GameController::SetScreensFactory(GameScreensFactory factory)
{
	ScreensFactory() = std::move(factory);
}

GameScreens *GameController::MakeScreens(GameController *controller)
{
	return ScreensFactory() ? ScreensFactory()(controller) : nullptr;
}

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
void GameController::OpenStamps() { ScreenNotAvailable("The stamp browser"); }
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
void GameController::ShowAuthorInfo() { ScreenNotAvailable("The author record"); }
void GameController::ShowConsole()
{
	if (!screens || !screens->ShowConsole())
		ScreenNotAvailable("The console");
}
void GameController::HideConsole()
{
	if (screens)
		screens->HideConsole();
}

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
