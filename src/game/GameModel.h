// GameModel: the state of the game screen. It owns the world and the renderer that draws it,
// every drawing tool and the sixteen menus that show them, the brushes, the decoration colour
// presets, the current online save and local save file, the clipboard and the save being
// placed, the storage of the undo history, the console log, the notifications, the quick
// options and the two status texts; and it tells its observers (the game view) about every
// change, one notification per kind.
//
// Only GameController creates and deletes it. The controller also deletes, just before the
// model, what the model keeps but does not free: the undo snapshots of GetHistory, the quick
// options and the notifications.
//
// Where the methods live:
//   GameModel.cpp       construction with the preferences it reads, destruction with the
//                       preferences it writes back, brushes, colour presets
//   GameModelMenus.cpp  the menus and every tool with its identifier, lookups, tool slots
//   GameModelState.cpp  observers, saves loaded into the world, pause, switches, colour
//                       selector, zoom, clipboard, undo storage, log, notifications, tips,
//                       user, vote, quick options
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/User.h"
#include "ui/Colour.h"
#include "ui/Point.h"

class Brush;
class GameController;
class GameModelObserver;
class GameSave;
class Menu;
class Notification;
class QuickOption;
class Renderer;
class SaveFile;
class SaveInfo;
class Simulation;
class Snapshot;
class Tool;

// Indices of the menus that behave differently.
constexpr int GameOfLifeMenu = 12;
constexpr int FavoritesMenu = 14;
constexpr int DecorationMenu = 15;
// The four tool slots: the three mouse buttons and the element of the replace drawing modes.
constexpr int ToolSlotCount = 4;
// The console log keeps this many messages.
constexpr size_t LogLimit = 100;
// The largest number of undo steps kept.
constexpr unsigned MaxUndoHistoryLimit = 200;

class GameModel
{
	std::vector<Notification *> notifications;  // kept, not freed (the controller frees them)
	GameSave *clipboard;  // owned; null when empty
	GameSave *placeSave;  // owned copy; null when nothing is being placed
	std::deque<std::string> consoleLog;  // newest first
	std::vector<GameModelObserver *> observers;  // registration order; not owned
	std::vector<Tool *> toolList;      // the active menu's tools
	std::vector<Tool *> elementTools;  // every element's tool, listed in a menu or not
	std::vector<Tool *> unlistedTools;  // element tools in no menu; owned
	Simulation *simulation;  // owned
	Renderer *renderer;      // owned
	std::vector<Menu *> menuList;  // the sixteen menus in section order; owned
	std::vector<QuickOption *> quickOptions;  // kept, not freed (the controller frees them)
	int activeMenu;  // -1 until the menus are built
	int brushID;
	std::vector<Brush *> brushList;  // owned
	SaveInfo *save;      // owned copy; null when none
	SaveFile *saveFile;  // owned copy; null when none
	Tool *lastTool;      // the tool the user chose last
	Tool **activeTools;  // regularToolset or decoToolset
	Tool *decoToolset[ToolSlotCount];     // the slots while the decoration menu is active
	Tool *regularToolset[ToolSlotCount];  // the slots while any other menu is active
	User user;  // UserID 0: nobody is logged in
	float toolStrength;
	std::deque<Snapshot *> history;  // undo snapshots, oldest first; not freed here
	Snapshot *redoHistory;  // the state before the first undo step; owned
	uint32_t historyPosition;  // snapshots before the current state
	uint32_t undoHistoryLimit;
	size_t activeColourPreset;  // index of the active preset plus one; 0 for none
	std::vector<ui::Colour> colourPresets;
	bool colourSelectorVisible;
	ui::Colour colourSelectorColour;
	int edgeMode;  // as chosen in the options; a loaded save's edge mode is not kept here
	std::string infoTip;
	std::string toolTip;

	void notifyRendererChanged();
	void notifySimulationChanged();
	void notifyPausedChanged();
	void notifySaveChanged();
	void notifyBrushChanged();
	void notifyMenuListChanged();
	void notifyToolListChanged();
	void notifyActiveToolsChanged();
	void notifyUserChanged();
	void notifyZoomChanged();
	void notifyColourSelectorVisibilityChanged();
	void notifyColourSelectorColourChanged();
	void notifyColourPresetsChanged();
	void notifyColourActivePresetChanged();
	void notifyQuickOptionsChanged();
	void notifyLastToolChanged();
	void notifyToolTipChanged();
	void notifyInfoTipChanged();
	void notifyNotificationsChanged();
	void notifyPlaceSaveChanged();
	void notifyLogChanged(std::string entry);
	// Calls one notification on every observer in registration order.
	template<class Method>
	void notifyAll(Method method);

	void LoadCustomBrushes();
	// Puts a save's options and contents into the world (a loaded save or save file).
	// restartGravity: start or stop the gravity worker even when it already is in that state.
	void ApplySave(GameSave *gameSave, bool restartGravity);
	// Applies the save file just set, if it carries a save, and tells the observers.
	void LoadSaveFile();

public:
	GameModel();
	~GameModel();
	GameModel(const GameModel &) = delete;
	GameModel &operator=(const GameModel &) = delete;

	Simulation *GetSimulation() { return simulation; }
	Renderer *GetRenderer() { return renderer; }

	// Brushes and colour presets (GameModel.cpp).
	Brush *GetBrush();
	std::vector<Brush *> GetBrushList() { return brushList; }
	int GetBrushID() { return brushID; }
	// Wraps around: the brush after the last is the first.
	void SetBrushID(int id);
	std::vector<ui::Colour> GetColourPresets() { return colourPresets; }
	// The active preset's index, or the value with all bits set when none is active.
	size_t GetActiveColourPreset() { return activeColourPreset - 1; }
	// Choosing the active preset again puts the plain decoration tool into the left slot.
	void SetActiveColourPreset(size_t preset);
	// Recolours the active preset; nothing while none is active.
	void SetPresetColour(ui::Colour colour);
	unsigned GetUndoHistoryLimit() { return undoHistoryLimit; }
	void SetUndoHistoryLimit(unsigned limit) { undoHistoryLimit = limit; }

	// Menus, tools and slots (GameModelMenus.cpp).
	void BuildMenus();
	void BuildFavoritesMenu();
	// The first tool with exactly this identifier, searching the menus in order and then the
	// unlisted tools; null when none has it.
	Tool *GetToolFromIdentifier(std::string identifier);
	// The element tool whose tool id is id; null when none (the life tools are not element tools).
	Tool *GetElementTool(int id);
	std::vector<Menu *> GetMenuList() { return menuList; }
	std::vector<Tool *> GetToolList() { return toolList; }
	std::vector<Tool *> GetUnlistedTools() { return unlistedTools; }
	int GetActiveMenu() { return activeMenu; }
	// menu: 0 to 15. The decoration menu brings its own set of slot tools.
	void SetActiveMenu(int menu);
	// slot: 0 to 3.
	Tool *GetActiveTool(int slot) { return activeTools[slot]; }
	void SetActiveTool(int slot, Tool *tool);
	Tool *GetLastTool() { return lastTool; }
	void SetLastTool(Tool *tool);

	// Observers (GameModelState.cpp). A new observer is brought up to date at once.
	void AddObserver(GameModelObserver *observer);

	// Saves and the world (GameModelState.cpp). The model keeps its own copies; the current
	// online save and local file exclude each other.
	SaveInfo *GetSave() { return save; }
	void SetSave(SaveInfo *info);
	SaveFile *GetSaveFile() { return saveFile; }
	void SetSaveFile(SaveFile *file);
	// The same with a file that the model takes as its own copy.
	void AdoptSaveFile(std::unique_ptr<SaveFile> file);
	void ClearSimulation();
	// Votes on the current save; throws GameModelException when the server refuses.
	void SetVote(int direction);

	// Pausing and switches (GameModelState.cpp).
	bool GetPaused();
	void SetPaused(bool paused);
	// Frames to run while paused.
	void FrameStep(int frames);
	bool GetDecoration();
	void SetDecoration(bool on);
	bool GetAHeatEnable();
	void SetAHeatEnable(bool on);
	bool GetNewtonianGrvity();
	void SetNewtonianGravity(bool on);
	bool GetGravityGrid();
	// Does not refresh the quick options; the controller does.
	void ShowGravityGrid(bool on);
	int GetEdgeMode() { return edgeMode; }
	void SetEdgeMode(int mode);
	float GetToolStrength() { return toolStrength; }
	void SetToolStrength(float strength) { toolStrength = strength; }

	// The decoration colour selector (GameModelState.cpp).
	bool GetColourSelectorVisibility() { return colourSelectorVisible; }
	void SetColourSelectorVisibility(bool visible);
	ui::Colour GetColourSelectorColour() { return colourSelectorColour; }
	// Also the colour every decoration tool paints with.
	void SetColourSelectorColour(ui::Colour colour);

	// Zoom, kept in the renderer (GameModelState.cpp). Nothing is checked or clamped here.
	bool GetZoomEnabled();
	void SetZoomEnabled(bool enabled);
	ui::Point GetZoomPosition();
	void SetZoomPosition(ui::Point position);
	ui::Point GetZoomWindowPosition();
	void SetZoomWindowPosition(ui::Point position);
	int GetZoomSize();
	void SetZoomSize(int size);
	int GetZoomFactor();
	void SetZoomFactor(int factor);
	// Whether p lies on the zoom window (edges included); false while zoom is off.
	bool MouseInZoom(ui::Point p);
	// The field point under p when p lies on the zoom window; otherwise p.
	ui::Point AdjustZoomCoords(ui::Point p);

	// Clipboard and the save being placed (GameModelState.cpp).
	GameSave *GetPlaceSave() { return placeSave; }
	// Keeps a copy of save (null for none).
	void SetPlaceSave(GameSave *save);
	GameSave *GetClipboard() { return clipboard; }
	// Takes ownership of save itself.
	void SetClipboard(GameSave *save);

	// Storage of the undo history; the undo and redo steps are the controller's.
	std::deque<Snapshot *> GetHistory() { return history; }
	// Snapshots that drop out are not deleted here.
	void SetHistory(std::deque<Snapshot *> newHistory) { history = std::move(newHistory); }
	unsigned GetHistoryPosition() { return historyPosition; }
	void SetHistoryPosition(unsigned position) { historyPosition = position; }
	Snapshot *GetRedoHistory() { return redoHistory; }
	// Only stores; the caller deletes the previous one.
	void SetRedoHistory(Snapshot *snapshot) { redoHistory = snapshot; }

	// Log, notifications, tips and the user (GameModelState.cpp).
	void Log(std::string message, bool printToStdout);
	std::deque<std::string> GetLog() { return consoleLog; }
	// The model keeps n (the controller frees what is left at the end).
	void AddNotification(Notification *n);
	// Deletes n when it is listed.
	void RemoveNotification(Notification *n);
	std::vector<Notification *> GetNotifications() { return notifications; }
	std::string GetInfoTip() { return infoTip; }
	void SetInfoTip(std::string text);
	std::string GetToolTip() { return toolTip; }
	void SetToolTip(std::string text);
	User GetUser() { return user; }
	void SetUser(User newUser);

	// Quick options (GameModelState.cpp).
	// Replaces the options with new ones; the console option opens controller's console.
	void BuildQuickOptionMenu(GameController *controller);
	// Tells every option's listeners to refresh.
	void UpdateQuickOptions();
	std::vector<QuickOption *> GetQuickOptions() { return quickOptions; }
};
