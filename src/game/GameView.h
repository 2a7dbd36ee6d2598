// The game screen's window: the 612 x 384 field, the bottom bar of save, vote, tag, login and
// option buttons, notifications, log lines, tips and the intro text. It is the view of the game
// screen: it shows what the game model tells it and turns every click, stroke and key into a
// call on its GameController, which owns it.
//
// Where the methods live: GameView.cpp (construction, the bottom bar, the model's notifications,
// the quit prompt), GameViewInput.cpp (mouse and keys), GameViewDraw.cpp (tick and drawing),
// GameViewTools.cpp (the right-hand column, the tool strip and the colour presets).
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/GameModelObserver.h"
#include "simulation/Simulation.h"
#include "ui/Button.h"
#include "ui/Window.h"

class Brush;
class GameController;
class Tool;
class ToolButton;
class GameModel;
class Renderer;
class VideoBuffer;

class SplitButtonAction
{
public:
	virtual void ActionCallbackLeft(ui::Button *sender) = 0;
	virtual void ActionCallbackRight(ui::Button *sender) = 0;
	virtual ~SplitButtonAction() = default;
};

// A button with two halves, each with its own tooltip and action, split at splitPosition.
class SplitButton : public ui::Button
{
	bool rightArmed = false;
	bool leftArmed = false;
	bool showSplit = true;
	int splitPosition;
	std::string toolTip2;
	SplitButtonAction *splitAction = nullptr; // owned

public:
	SplitButton(ui::Point position, ui::Point size, std::string text, std::string toolTip, std::string toolTip2, int split);
	~SplitButton() override;

	bool GetShowSplit() const { return showSplit; }
	void SetShowSplit(bool split) { showSplit = split; }
	void SetToolTips(std::string left, std::string right)
	{
		toolTip = left;
		toolTip2 = right;
	}
	void SetRightToolTip(std::string right) { toolTip2 = right; }
	std::string GetRightToolTip() const { return toolTip2; }
	void SetSplitActionCallback(SplitButtonAction *action);
	void SetToolTip(int x, int y);

	void TextPosition(std::string text) override;
	void Draw(const ui::Point &screenPos) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseUnclick(int x, int y, unsigned button) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseHover(int x, int y) override;
};

class GameView : public ui::Window, public GameModelObserver
{
public:
	enum DrawMode
	{
		PointsMode = 0,
		LineMode = 1,
		RectMode = 2,
		FillMode = 3,
	};
	enum SelectMode
	{
		SelectNone = 0,
		SelectStamp = 1,
		SelectCopy = 2,
		SelectCut = 3,
		SelectPlace = 4,
	};

	GameView();
	~GameView() override;

	void AttachController(GameController *c) { controller = c; }

	// For the controller.
	void SetSample(SimulationSample newSample) { sample = newSample; }
	void SetHudEnable(bool visible) { hudVisible = visible; }
	bool GetHudEnable() const { return hudVisible; }
	void SetDebugHUD(bool on);
	bool GetDebugHUD() const { return debugHud; }
	ui::Point GetMousePosition() const { return cursorWindow; }
	// For the line measurement overlay.
	DrawMode GetDrawMode() const { return drawMode; }
	bool GetMouseDown() const { return mouseDown; }
	ui::Point GetLineStart() const { return lineStart; }
	bool GetSnapDrawing() const { return snapDrawing; }
	bool GetPlacingSave() const { return selectMode != SelectNone; }
	bool GetPlacingZoom() const { return zoomOn && !zoomFixed; }
	// Where the save being placed sits against its preview, after moves by whole cells.
	ui::Point GetPlaceOffset() const { return placeOffset; }
	void SetPlaceOffset(ui::Point offset) { placeOffset = offset; }
	void BeginStampSelection();
	void ExitPrompt();

	// Model notifications.
	void NotifyRendererChanged(GameModel *sender) override;
	void NotifySimulationChanged(GameModel *sender) override;
	void NotifyPausedChanged(GameModel *sender) override;
	void NotifySaveChanged(GameModel *sender) override;
	void NotifyBrushChanged(GameModel *sender) override;
	void NotifyUserChanged(GameModel *sender) override;
	void NotifyZoomChanged(GameModel *sender) override;
	void NotifyNotificationsChanged(GameModel *sender) override;
	void NotifyLogChanged(GameModel *sender, std::string entry) override;
	void NotifyToolTipChanged(GameModel *sender) override;
	void NotifyInfoTipChanged(GameModel *sender) override;
	void NotifyPlaceSaveChanged(GameModel *sender) override;
	void NotifyLastToolChanged(GameModel *sender) override;
	void NotifyQuickOptionsChanged(GameModel *sender) override;
	void NotifyMenuListChanged(GameModel *sender) override;
	void NotifyToolListChanged(GameModel *sender) override;
	void NotifyActiveToolsChanged(GameModel *sender) override;
	void NotifyColourSelectorVisibilityChanged(GameModel *sender) override;
	void NotifyColourPresetsChanged(GameModel *sender) override;
	void NotifyColourActivePresetChanged(GameModel *sender) override;
	void NotifyColourSelectorColourChanged(GameModel *sender) override;

	// Lays the tool strip out under the pointer and sizes its scroll bar.
	void updateToolButtonScroll();

	// Events: each asks the controller first.
	void DoMouseMove(int x, int y, int dx, int dy) override;
	void DoMouseDown(int x, int y, unsigned button) override;
	void DoMouseUp(int x, int y, unsigned button) override;
	void DoMouseWheel(int x, int y, int delta) override;
	void DoKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void DoKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void DoTick(float dt) override;
	void DoDraw() override;

	void OnMouseMove(int x, int y, int dx, int dy) override;
	void OnMouseDown(int x, int y, unsigned button) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseWheel(int x, int y, int delta) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnBlur() override;
	void OnTick(float dt) override;
	void OnDraw() override;
	bool ClearsSurface() override;
	void ToolTip(ui::Point sender, std::string text) override;

	// What the tests and the later screens read.
	SplitButton *GetSaveButton() const { return saveButton; }
	SplitButton *GetLoginButton() const { return loginButton; }
	ui::Button *GetPauseButton() const { return pauseButton; }
	ui::Button *GetLikeButton() const { return upVoteButton; }
	ui::Button *GetDislikeButton() const { return downVoteButton; }
	ui::Button *GetTagsButton() const { return tagSimulationButton; }
	ui::Button *GetReloadButton() const { return reloadButton; }
	const std::deque<std::pair<std::string, int>> &GetLogLines() const { return logLines; }
	int GetIntroTicks() const { return introTicks; }
	int GetSaveKind() const { return saveKind; }
	const std::vector<ui::Component *> &GetNotificationButtons() const { return notificationButtons; }
	const std::vector<ui::Button *> &GetQuickOptionButtons() const { return quickOptionButtons; }
	const std::vector<ui::Button *> &GetMenuButtons() const { return menuButtons; }
	const std::vector<ToolButton *> &GetToolButtons() const { return toolButtons; }
	const std::vector<ToolButton *> &GetColourPresetButtons() const { return colourPresetButtons; }
	ui::Button *GetScrollBar() const { return scrollBar; }
	ui::Button *GetSearchButton() const { return searchButton; }
	ui::Button *GetElementSearchButton() const { return elementSearchButton; }
	ui::Button *GetColourPickerButton() const { return colourPickerButton; }
	bool ColourPickerShown() const;
	bool DecorationToolActive() const { return decorationToolActive; }
	bool WindToolActive() const { return windToolActive; }
	static std::string IntroText();
	// The HUD's readout of the sampled point, and the debug HUD's second line.
	std::string SampleText() const;
	std::string SampleDebugText() const;
	// The sampled particle's wavelengths (30 bits), or 0 for a particle that carries none.
	unsigned WavelengthMask() const;
	// Where a straight line or a square from p1 towards p2 ends while alt is held.
	static ui::Point lineSnapCoords(ui::Point p1, ui::Point p2);
	static ui::Point rectSnapCoords(ui::Point p1, ui::Point p2);

	GameController *GetController() const { return controller; }
	bool CtrlHeld() const { return ctrlHeld; }
	void SetSaveButtonTooltips();

private:
	class OptionAction;
	class OptionListener;
	class MenuAction;
	class ToolAction;

	bool mouseDown = false;
	bool skipTickDraw = false;
	bool zoomOn = false;
	bool zoomFixed = false;
	bool cursorInZoom = false;
	bool snapDrawing = false;
	bool shiftHeld = false;
	bool ctrlHeld = false;
	bool altHeld = false;
	bool hudVisible = true;
	bool debugHud = false;
	int pendingMenu = -1;
	bool lastToolIsWall = false;
	bool lastToolIsTool = false;
	bool decorationToolActive = false;
	bool windToolActive = false;
	int strokeSlot = 0;
	int saveKind = 0;
	int lastNonDecoMenu = -1;
	int toolTipLevel = 0;
	std::string toolTipText;
	bool toolTipRising = false;
	ui::Point toolTipPos = ui::Point(-1, -1);
	int infoTipTicks = 0;
	std::string infoTipText;
	int buttonTipLevel = 0;
	std::string buttonTipText;
	bool buttonTipRising = false;
	int introTicks = 2048;
	std::string introMessage;
	bool screenshotPending = false;
	int screenshotCount = 0;
	ui::Point strokePoint = ui::Point(0, 0);
	ui::Point strokeLastPoint = ui::Point(0, 0);
	GameController *controller = nullptr; // not owned
	Renderer *renderer = nullptr;         // the model's; not owned
	Brush *brush = nullptr;               // the model's; not owned
	std::vector<ui::Component *> notificationButtons;
	std::deque<std::pair<std::string, int>> logLines; // newest first, each with its countdown
	std::vector<ui::Button *> quickOptionButtons;
	std::vector<ui::Button *> menuButtons;
	std::vector<ToolButton *> toolButtons;
	// Buttons taken off the window by a rebuild; one of them may be running its own click, so
	// they are deleted at the start of the next tick.
	std::vector<ui::Component *> discardedButtons;
	ui::Button *scrollBar = nullptr;
	ui::Button *searchButton = nullptr;
	ui::Button *elementSearchButton = nullptr;
	ui::Button *colourPickerButton = nullptr; // on the window only while the decoration section is open
	std::vector<ToolButton *> colourPresetButtons; // the same
	ui::Button *reloadButton = nullptr;
	SplitButton *saveButton = nullptr;
	bool saveButtonEnabled = false;
	ui::Button *downVoteButton = nullptr;
	ui::Button *upVoteButton = nullptr;
	ui::Button *tagSimulationButton = nullptr;
	ui::Button *clearSimButton = nullptr;
	SplitButton *loginButton = nullptr;
	ui::Button *simulationOptionButton = nullptr;
	ui::Button *displayModeButton = nullptr;
	ui::Button *pauseButton = nullptr;
	DrawMode drawMode = PointsMode;
	ui::Point lineStart = ui::Point(0, 0);
	ui::Point lineEnd = ui::Point(0, 0);
	SelectMode selectMode = SelectNone;
	ui::Point selectStart = ui::Point(0, 0);
	ui::Point selectEnd = ui::Point(0, 0);
	ui::Point cursorWindow = ui::Point(0, 0);
	ui::Point cursorField = ui::Point(0, 0);
	VideoBuffer *placeThumbnail = nullptr; // owned
	ui::Point placeOffset = ui::Point(0, 0);
	SimulationSample sample;

	DrawMode UpdateDrawMode() const;
	bool StrokeUnderWay() const;
	void enableShiftBehaviour();
	void disableShiftBehaviour();
	void enableCtrlBehaviour();
	void disableCtrlBehaviour();
	void enableAltBehaviour();
	void disableAltBehaviour();
	void UpdateToolStrength();
	void ContinueStroke();

	void DrawBrushOutline();
	void DrawPlacePreview();
	void DrawSelection();
	void WriteScreenshot();
	void DrawLogLines();
	void DrawHud();

	void BuildColumnAndPickerButtons();
	void DiscardButton(ui::Component *button);
	void DeleteDiscardedButtons();
	static int SlotOf(GameModel *model, Tool *tool);
};
