// The game screen's controller. It owns the game model and the game view and the console's
// command hook; every event that reaches the game window passes through it before the view
// handles it, once per tick it steps the world, and it listens to the client for login
// changes and server notifications. The host makes one at start and a new one on every reset.
//
// Where the methods live: GameController.cpp (construction, the tick, the simple operations),
// GameControllerInput.cpp (input routing and the drawing dispatch), GameControllerHistory.cpp
// (undo, stamps, the clipboard and placing), GameControllerScreens.cpp (the screens the game
// screen opens).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/ClientListener.h"
#include "common/Vector2D.h"
#include "game/GameScreens.h"
#include "ui/Colour.h"
#include "ui/Point.h"

class CommandInterface;
class DebugInfo;
class GameSave;
class GameModel;
class GameView;
class Notification;
class SaveFile;
class SaveInfo;
class Simulation;
class Tool;

class GameController : public ClientListener
{
	int foundSignID;           // the link sign under the last press; -1 when none
	GameView *gameView;        // owned
	GameModel *gameModel;      // owned
	CommandInterface *commandInterface; // owned
	GameScreens *screens;      // owned; the screens above the game screen, null when none
	std::vector<DebugInfo *> debugInfo; // owned; the debug overlays
	unsigned debugFlags;       // the active debug overlays by their id bits; nothing in the game sets it

	static GameScreens *MakeScreens(GameController *controller);
	// Construction's steps, and the tear-down that also undoes a construction that failed.
	void Build();
	void Release();
	// Opens a screen that this system does not offer yet: says so in the log.
	void ScreenNotAvailable(const std::string &name);

public:
	// How every game controller made afterwards makes its screens; an empty factory leaves
	// the sub-screens out.
	static void SetScreensFactory(GameScreensFactory factory);

	GameController();
	~GameController() override;
	GameController(const GameController &) = delete;
	GameController &operator=(const GameController &) = delete;

	// Per tick, from the view's tick: samples the cursor and steps the world.
	void Update();
	// After the window has drawn itself.
	void Tick();
	// Which debug overlays draw and see keys, by their id bits (1 particle array, 2 element
	// populations, 4 line measurements, 8 particle stepper).
	void SetDebugFlags(unsigned flags) { debugFlags = flags; }
	unsigned GetDebugFlags() const { return debugFlags; }
	GameView *GetView() { return gameView; }
	GameModel *GetModel() { return gameModel; }
	Simulation *GetSimulation();
	// The model keeps its own copy; the caller keeps the file.
	void LoadSaveFile(SaveFile *file);

	void NotifyAuthUserChanged(Client *sender) override;
	void NotifyNewNotification(Client *sender, std::pair<std::string, std::string> notification) override;
	void RemoveNotification(Notification *notification);

	// Input routing: true lets the view go on with the event.
	bool MouseMove(int x, int y, int dx, int dy);
	bool MouseDown(int x, int y, unsigned button);
	bool MouseUp(int x, int y, unsigned button, char reason);
	bool MouseWheel(int x, int y, int delta);
	bool MouseTick();
	bool KeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	bool KeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	int GetSignAt(int x, int y);
	std::string GetSignText(int index);

	// Drawing with the tool of a selection slot (points in field coordinates).
	void DrawPoints(int slot, ui::Point from, ui::Point to, bool held);
	void DrawLine(int slot, ui::Point a, ui::Point b);
	void DrawRect(int slot, ui::Point a, ui::Point b);
	void DrawFill(int slot, ui::Point p);
	void ToolClick(int slot, ui::Point p);
	void AdjustBrushSize(int delta, bool logarithmic, bool xOnly, bool yOnly);
	void AdjustZoomSize(int delta, bool logarithmic);
	void SetZoomPosition(ui::Point position);
	void SetZoomEnabled(bool enabled);
	void SetToolStrength(float strength);
	bool MouseInZoom(ui::Point p);
	ui::Point PointTranslate(ui::Point p);
	ui::Point NormaliseBlockCoord(ui::Point p);

	// Simple operations for the view's keys and buttons.
	void SetPaused(bool paused);
	void SetPaused();
	void FrameStep();
	void SetDecoration(bool on);
	void SetDecoration();
	void ShowGravityGrid();
	void ToggleAHeat();
	bool GetAHeatEnable();
	void ToggleNewtonianGravity();
	void InvertAirSim();
	void ChangeBrush();
	void SetActiveColourPreset(int preset);
	void SetColour(ui::Colour colour);
	void SetActiveMenu(int menu);
	void RebuildFavoritesMenu();
	Tool *GetActiveTool(int slot);
	void SetActiveTool(int slot, Tool *tool);
	void SetActiveTool(int slot, std::string identifier);
	void ActiveToolChanged(int slot, Tool *tool);
	void SetLastTool(Tool *tool);
	int GetReplaceModeFlags();
	void SetReplaceModeFlags(int flags);
	void SwitchAir();
	void SwitchGravity();
	void ResetAir();
	void ResetSpark();
	void AdjustGridSize(int direction);
	void LoadRenderPreset(int preset);
	void ClearSim();
	void ReloadSim();
	std::string ElementResolve(int type, int ctype);
	bool IsValidElement(int id);
	std::string WallName(int id);

	// Undo history, stamps, clipboard and placing.
	void HistorySnapshot();
	void HistoryRestore();
	void HistoryForward();
	std::string StampRegion(ui::Point topLeft, ui::Point bottomRight, bool includePressure);
	// False when no copy could be made (the clipboard then stays as it was).
	bool CopyRegion(ui::Point topLeft, ui::Point bottomRight, bool includePressure);
	// Clears the area only once its copy is on the clipboard.
	void CutRegion(ui::Point topLeft, ui::Point bottomRight, bool includePressure);
	bool LoadClipboard();
	// The save becomes the one to place; the caller keeps its argument.
	void LoadStamp(GameSave *stamp);
	// Takes and frees the stamp's record; a stamp that did not load shows why and is not
	// placed (false).
	bool LoadStampFile(SaveFile *file);
	// Loads the most recent stamp for placing; false when there is none.
	bool LoadRecentStamp();
	void PlaceSave(ui::Point position, bool includePressure);
	void TranslateSave(ui::Point shift);
	void TransformSave(matrix2d transform);

	// The screens the game screen opens.
	void OpenSearch(std::string query);
	void OpenLocalBrowse();
	void OpenSavePreview();
	void OpenSavePreview(int saveID, int saveDate, bool instant);
	void OpenLocalSaveWindow(bool asCurrent);
	void SaveAsCurrent();
	void OpenSaveWindow();
	void Vote(int direction);
	void OpenTags();
	void OpenLogin();
	void OpenProfile();
	void OpenOptions();
	void OpenRenderOptions();
	void OpenStamps();
	void OpenElementSearch();
	void OpenColourPicker();
	void ShowAuthorInfo();
	void ShowConsole();
	void HideConsole();

	// What the screens hand back.
	// A save picked online (browser or preview): one undo step, then the model loads a copy.
	void OpenLoadedSave(SaveInfo *save);
	// A local save picked in the browser: one undo step, then the model loads a copy; takes
	// and frees the file.
	void OpenLocalSave(SaveFile *file);
	// The stamp the stamps browser opened (the browser keeps it), or null when none.
	void StampChosen(SaveFile *stamp, bool moveToFront);
	// The save-to-disk dialog wrote the file (the dialog keeps it).
	void LocalSaveWritten(SaveFile *file);
	// ownUpload: a new upload by this user, who then holds its first up-vote.
	void SaveUploaded(SaveInfo record, bool ownUpload);
	void SaveTagsChanged();
};
