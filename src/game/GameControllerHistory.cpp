// The game controller's undo history, stamps, clipboard and placing. The view calls these when
// a stroke starts, a selection ends or a placement is made; the sub-screens record an undo step
// before a save replaces the field. The author history travels with the field: every snapshot
// keeps a copy and every restore puts it back.
#include "game/GameController.h"

#include <ctime>
#include <deque>
#include <memory>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "ui/ErrorMessage.h"

namespace
{
// Shared by both failures in StampRegion, so the two messages carry the same title.
constexpr const char *StampErrorTitle = "Could not create stamp";
}

// The model's position counts the entries that lie before the present state, so a position equal
// to the history size means nothing is undone. Callers run this before they change the field,
// because the step holds the field as it is now.
void GameController::HistorySnapshot()
{
	std::deque<Snapshot *> history = gameModel->GetHistory();
	unsigned position = gameModel->GetHistoryPosition();
	Snapshot *snapshot = gameModel->GetSimulation()->CreateSnapshot();
	// Without a snapshot the method leaves before it touches the history, so the existing undo and
	// redo steps survive.
	if (!snapshot)
		return;
	snapshot->Authors = Client::Ref().authors;

	// A new step drops the states that were undone.
	while (history.size() > position)
	{
		delete history.back();
		history.pop_back();
	}
	// With a limit of 5 and five entries at position 5, the oldest goes, size 4 is below 5 and
	// position drops to 4; the push then brings both back to 5. The empty check keeps front()
	// valid at a limit of 0, where one step is still kept.
	if (!history.empty() && history.size() >= gameModel->GetUndoHistoryLimit())
	{
		delete history.front();
		history.pop_front();
		if (history.size() < position)
			position--;
	}
	history.push_back(snapshot);
	gameModel->SetHistory(history);
	gameModel->SetHistoryPosition(std::min<unsigned>(history.size(), position + 1));

	// The kept redo state belongs to the branch this step replaces. Left in place, HistoryForward
	// could bring it back over newer work.
	delete gameModel->GetRedoHistory();
	gameModel->SetRedoHistory(nullptr);
}

// With three entries, the first undo from position 3 restores entry 2, the next entry 1, then
// entry 0. At position 0 a further undo restores entry 0 again.
void GameController::HistoryRestore()
{
	std::deque<Snapshot *> history = gameModel->GetHistory();
	if (history.empty())
		return;
	unsigned position = gameModel->GetHistoryPosition();
	Simulation *sim = gameModel->GetSimulation();
	if (position == history.size())
	{
		// Undoing from the newest end keeps the present field for a redo.
		if (Snapshot *present = sim->CreateSnapshot())
		{
			present->Authors = Client::Ref().authors;
			delete gameModel->GetRedoHistory();
			gameModel->SetRedoHistory(present);
		}
	}
	unsigned target = position > 0 ? position - 1 : 0;
	const Snapshot *state = history[target];
	sim->Restore(*state);
	Client::Ref().authors = state->Authors;
	gameModel->SetHistory(history);
	gameModel->SetHistoryPosition(target);
}

// With three entries, position 1 leads to entry 2. Position 2 leads to 3, one past the last entry,
// where the present field kept by HistoryRestore is used instead.
void GameController::HistoryForward()
{
	std::deque<Snapshot *> history = gameModel->GetHistory();
	if (history.empty())
		return;
	unsigned target = std::min<unsigned>(gameModel->GetHistoryPosition() + 1, history.size());
	const Snapshot *state = target == history.size() ? gameModel->GetRedoHistory() : history[target];
	// No redo state was kept, so both the field and the position stay as they are.
	if (!state)
		return;
	gameModel->GetSimulation()->Restore(*state);
	Client::Ref().authors = state->Authors;
	gameModel->SetHistoryPosition(target);
}

// Returns the new stamp's name, or an empty string after an error message when either step fails.
std::string GameController::StampRegion(ui::Point topLeft, ui::Point bottomRight, bool includePressure)
{
	// AddStamp gets the bare pointer only; the save is deleted here on return.
	std::unique_ptr<GameSave> save(
		gameModel->GetSimulation()->Save(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y, includePressure));
	if (!save)
	{
		new ErrorMessage(StampErrorTitle, "Error generating save file", nullptr);
		return "";
	}
	save->paused = gameModel->GetPaused();
	std::string name = Client::Ref().AddStamp(save.get());
	if (name.empty())
		new ErrorMessage(StampErrorTitle, "Error serializing save file", nullptr);
	return name;
}

bool GameController::CopyRegion(ui::Point topLeft, ui::Point bottomRight, bool includePressure)
{
	GameSave *save =
		gameModel->GetSimulation()->Save(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y, includePressure);
	// The clipboard is replaced only once a new save exists, so a failed copy leaves the old
	// content in it.
	if (!save)
		return false;
	Client &client = Client::Ref();
	Json::Value record(Json::objectValue);
	record["type"] = "clipboard";
	record["username"] = client.GetAuthUser().Username;
	record["date"] = Json::UInt64(std::time(nullptr));
	client.SaveAuthorInfo(&record);
	save->authors = record;
	save->paused = gameModel->GetPaused();
	gameModel->SetClipboard(save);
	return true;
}

void GameController::CutRegion(ui::Point topLeft, ui::Point bottomRight, bool includePressure)
{
	// Clearing what could not be kept would lose it for good.
	if (!CopyRegion(topLeft, bottomRight, includePressure))
	{
		new ErrorMessage("Could not cut", "Error generating save file", nullptr);
		return;
	}
	gameModel->GetSimulation()->clear_area(topLeft.X, topLeft.Y, bottomRight.X - topLeft.X,
		bottomRight.Y - topLeft.Y);
}

bool GameController::LoadClipboard()
{
	GameSave *clipboard = gameModel->GetClipboard();
	if (!clipboard)
		return false;
	gameModel->SetPlaceSave(clipboard);
	// Expansion works on the save the model holds after SetPlaceSave, read back from it, and not
	// on the pointer passed in.
	if (GameSave *placeSave = gameModel->GetPlaceSave(); placeSave && placeSave->Collapsed())
		placeSave->Expand();
	return true;
}

void GameController::LoadStamp(GameSave *stamp)
{
	gameModel->SetPlaceSave(stamp);
	if (GameSave *placeSave = gameModel->GetPlaceSave(); placeSave && placeSave->Collapsed())
		placeSave->Expand();
}

bool GameController::LoadStampFile(SaveFile *file)
{
	// Takes ownership of the file, which is deleted on every way out, with or without a usable
	// save.
	std::unique_ptr<SaveFile> owned(file);
	if (!owned)
		return false;
	if (!owned->GetGameSave())
	{
		std::string reason = owned->GetError();
		new ErrorMessage("Error loading stamp", reason.empty() ? "The stamp file is missing" : reason, nullptr);
		return false;
	}
	LoadStamp(owned->GetGameSave());
	return true;
}

bool GameController::LoadRecentStamp()
{
	std::vector<std::string> newest = Client::Ref().GetStamps(0, 1);
	if (newest.empty())
		return false;
	LoadStampFile(Client::Ref().GetStamp(newest[0]));
	return true;
}

void GameController::PlaceSave(ui::Point position, bool includePressure)
{
	GameSave *placeSave = gameModel->GetPlaceSave();
	if (!placeSave)
		return;
	// Taken before Load changes the field, so that one undo removes the whole placement.
	HistorySnapshot();
	// A non-zero result means the load failed; the pause state and the author history are then
	// left alone.
	if (gameModel->GetSimulation()->Load(position.X, position.Y, placeSave, includePressure))
		return;
	// A save stored paused pauses the game; placing never un-pauses it.
	gameModel->SetPaused(placeSave->paused || gameModel->GetPaused());
	Client::Ref().MergeStampAuthorInfo(placeSave->authors);
}

void GameController::TranslateSave(ui::Point shift)
{
	GameSave *placeSave = gameModel->GetPlaceSave();
	if (!placeSave)
		return;
	vector2d moved = placeSave->Translate(v2d_new(float(shift.X), float(shift.Y)));
	ui::Point offset = gameView->GetPlaceOffset();
	// The view rebuilds its preview and forgets its offset, so it is set again afterwards.
	gameModel->SetPlaceSave(placeSave);
	gameView->SetPlaceOffset(ui::Point(int(offset.X + moved.x), int(offset.Y + moved.y)));
}

void GameController::TransformSave(matrix2d transform)
{
	GameSave *placeSave = gameModel->GetPlaceSave();
	if (!placeSave)
		return;
	placeSave->Transform(transform, v2d_zero);
	gameModel->SetPlaceSave(placeSave);
}
