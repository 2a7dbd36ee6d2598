// The game view's input: every event goes to the controller first; then presses, moves and
// releases become strokes, lines, rectangles, fills, selections and placing, and keys become
// the game screen's commands.
#include "game/GameView.h"

#include <algorithm>
#include <cstdlib>

#include "client/Client.h"
#include "game/Tool.h"
#include "common/Vector2D.h"
#include "game/GameController.h"
#include "graphics/Renderer.h"
#include "graphics/VideoBuffer.h"
#include "simulation/SimulationConfig.h"
#include "ui/Engine.h"

namespace
{
// Keys without a printable character; the others are matched by character literals in OnKeyPress.
constexpr int KeyTab = 9, KeyEscape = 27, KeyDelete = 127;
constexpr int KeyUp = 273, KeyDown = 274, KeyRight = 275, KeyLeft = 276, KeyInsert = 277;
constexpr int KeyF1 = 282, KeyF2 = 283, KeyF3 = 284, KeyF5 = 286;
constexpr int KeyRightShift = 303, KeyLeftShift = 304, KeyRightCtrl = 305, KeyLeftCtrl = 306;
constexpr int KeyRightAlt = 307, KeyLeftAlt = 308;
// Just under the level of 51 where FadeAlpha starts to drop, so cutting the intro to this value
// makes it fade at once.
constexpr int IntroShortTicks = 50;
// OnTick takes at most 5 per tick, so the full intro lasts at least 1610 ticks unless a key or
// click shortens it.
constexpr int IntroLongTicks = 8047;
constexpr int DecorationMenu = 15;

// A key held down repeats only the commands that take one step each time: the brush or zoom
// size and moving a save that is being placed. Every other command acts once per press, so a
// held z keeps its zoom pinned and a held space does not flicker the pause.
bool StepsWhileHeld(int key)
{
	switch (key)
	{
	case '[':
	case ']':
	case KeyUp:
	case KeyDown:
	case KeyRight:
	case KeyLeft: return true;
	default: return false;
	}
}

}

// The 45-degree point from p1 towards p2.
ui::Point GameView::rectSnapCoords(ui::Point p1, ui::Point p2)
{
	int dx = p2.X - p1.X, dy = p2.Y - p1.Y;
	// Both sides become the mean of the two distances, with the signs kept: an offset of 10, 4
	// gives 7, 7 and 10, -4 gives 7, -7. The result can therefore lie past the cursor on the
	// shorter axis.
	if (dx * dy <= 0)
		return ui::Point(p1.X + (dx - dy) / 2, p1.Y + (dy - dx) / 2);
	return ui::Point(p1.X + (dx + dy) / 2, p1.Y + (dx + dy) / 2);
}

// Horizontal, vertical or diagonal, whichever lies nearest.
ui::Point GameView::lineSnapCoords(ui::Point p1, ui::Point p2)
{
	int dx = p2.X - p1.X, dy = p2.Y - p1.Y;
	// One axis must be more than twice the other to win: 20, 9 becomes horizontal, while 20, 10
	// falls through to the diagonal and gives 15, 15.
	if (std::abs(dx / 2) > std::abs(dy))
		return ui::Point(p2.X, p1.Y);
	if (std::abs(dx) < std::abs(dy / 2))
		return ui::Point(p1.X, p2.Y);
	return rectSnapCoords(p1, p2);
}

// Turns the held modifiers into the mode for the next stroke. It is asked at a press and after a
// release, so a stroke keeps the mode it began with.
GameView::DrawMode GameView::UpdateDrawMode() const
{
	// With both keys held, tools flagged by lastToolIsTool draw points where the others fill.
	if (ctrlHeld && shiftHeld)
		return lastToolIsTool ? PointsMode : FillMode;
	if (ctrlHeld)
		return RectMode;
	if (shiftHeld)
		return LineMode;
	return PointsMode;
}

// Shift wins over Ctrl when both are held. The modifier handlers further down set the same three
// strengths, so these values must change together.
void GameView::UpdateToolStrength()
{
	controller->SetToolStrength(shiftHeld ? 10.0f : ctrlHeld ? 0.1f : 1.0f);
}

void GameView::DoMouseMove(int x, int y, int dx, int dy)
{
	// A false return means the controller has used up the event, and the window and its components
	// do not get it; the other Do methods follow the same rule.
	if (controller->MouseMove(x, y, dx, dy))
		ui::Window::DoMouseMove(x, y, dx, dy);
}

void GameView::DoMouseDown(int x, int y, unsigned button)
{
	// Done before the controller can take the click, so any click starts the intro's fade.
	introTicks = std::min(introTicks, IntroShortTicks);
	if (controller->MouseDown(x, y, button))
		ui::Window::DoMouseDown(x, y, button);
}

void GameView::DoMouseUp(int x, int y, unsigned button)
{
	// The last argument tells the controller why the button went up: 0 here for a real release, 2
	// when a stroke meets the zoom window's edge, 1 when the window loses focus.
	if (controller->MouseUp(x, y, button, 0))
		ui::Window::DoMouseUp(x, y, button);
}

void GameView::DoMouseWheel(int x, int y, int delta)
{
	if (controller->MouseWheel(x, y, delta))
		ui::Window::DoMouseWheel(x, y, delta);
}

void GameView::DoKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	// Repeats are dropped ahead of the controller, so it does not see them either.
	if (Singleton<ui::Engine>::Ref().KeyRepeat() && !StepsWhileHeld(key))
		return;
	if (controller->KeyPress(key, character, shift, ctrl, alt))
		ui::Window::DoKeyPress(key, character, shift, ctrl, alt);
}

void GameView::DoKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	if (controller->KeyRelease(key, character, shift, ctrl, alt))
		ui::Window::DoKeyRelease(key, character, shift, ctrl, alt);
}

void GameView::DoTick(float dt)
{
	DeleteDiscardedButtons();
	// A false return takes the mouse away from the view: the stroke and any selection are dropped
	// before the window's tick could continue them.
	if (!controller->MouseTick())
	{
		mouseDown = false;
		selectMode = SelectNone;
		drawMode = PointsMode;
	}
	ui::Window::DoTick(dt);
}

void GameView::DoDraw()
{
	ui::Window::DoDraw();
	// Runs after the window has been drawn, so anything the controller draws here comes out on
	// top.
	controller->Tick();
}

// Starts a stroke or a selection. Points and fills act at once, while lines and rectangles just
// note their start and are drawn by OnMouseUp.
void GameView::OnMouseDown(int x, int y, unsigned button)
{
	cursorWindow = ui::Point(x, y);
	// Alt by itself turns any button into button 2, which picks tool slot 2 below.
	if (altHeld && !shiftHeld && !ctrlHeld)
		button = 2;
	// A click while the zoom window follows the cursor belongs to the zoom; OnMouseUp pins it
	// there.
	if (zoomOn && !zoomFixed)
		return;
	if (selectMode != SelectNone)
	{
		// Set for any button, so that the release of a right click reaches OnMouseUp and ends the
		// mode without acting.
		mouseDown = true;
		if (button == 1 && selectStart.X == -1)
			selectStart = selectEnd = controller->PointTranslate(cursorWindow);
		return;
	}
	// Tested after the selection branch, so a selection click may fall outside the field but a
	// stroke cannot begin there.
	if (!InField(x, y))
		return;
	if (button == 1)
		strokeSlot = 0;
	else if (button == 2)
		strokeSlot = 2;
	else if (button == 3)
		strokeSlot = 1;
	// Comes before UpdateDrawMode, whose answer depends on what kind of tool was used last.
	controller->SetLastTool(controller->GetActiveTool(strokeSlot));
	drawMode = UpdateDrawMode();
	mouseDown = true;
	// Taken before the first mark and once per stroke, so a single undo removes the stroke as a
	// whole.
	controller->HistorySnapshot();
	ui::Point p = controller->PointTranslate(cursorWindow);
	switch (drawMode)
	{
	case LineMode:
	case RectMode:
		lineStart = p;
		break;
	case PointsMode:
		// Both ends start on the same point, which gives a single dot; false marks it as the start
		// of a stroke, and the segments that follow pass true.
		strokePoint = strokeLastPoint = p;
		controller->DrawPoints(strokeSlot, strokeLastPoint, strokePoint, false);
		break;
	case FillMode:
		controller->DrawFill(strokeSlot, p);
		break;
	}
}

// Updates the cursor in both window and field coordinates, then moves the selection or extends the
// stroke.
void GameView::OnMouseMove(int x, int y, int, int)
{
	bool inZoom = controller->MouseInZoom(ui::Point(x, y));
	cursorField = controller->PointTranslate(ui::Point(x, y));
	cursorWindow = ui::Point(x, y);
	if (selectMode != SelectNone)
	{
		// A save being placed follows the cursor without a button; an area grows only after its
		// first corner has been set.
		if (selectMode == SelectPlace)
			selectStart = selectEnd = cursorField;
		else if (selectStart.X != -1)
			selectEnd = cursorField;
	}
	else if (mouseDown)
	{
		if (inZoom == cursorInZoom)
		{
			if (drawMode == PointsMode)
			{
				strokePoint = cursorField;
				controller->DrawPoints(strokeSlot, strokeLastPoint, strokePoint, true);
				// The next segment starts where this one ended, which leaves no gaps however fast
				// the mouse moves.
				strokeLastPoint = strokePoint;
				// Tells ContinueStroke that this stretch is already drawn, so the next tick does
				// not apply the tool a second time.
				skipTickDraw = true;
			}
			else if (drawMode == FillMode)
			{
				controller->DrawFill(strokeSlot, cursorField);
				skipTickDraw = true;
			}
		}
		else if (drawMode == PointsMode || drawMode == FillMode)
		{
			// The stroke may not cross between the zoom window and the field.
			mouseDown = false;
			drawMode = PointsMode;
			// The stroke ends here, so the controller is told now; the real release will find
			// mouseDown already false.
			controller->MouseUp(x, y, 0, 2);
		}
	}
	// Stored after the comparison above, which needs the side the cursor was on before this move.
	cursorInZoom = inZoom;
	// A menu change waiting for the mouse is carried out on the next move; -1 means none is
	// waiting.
	if (pendingMenu != -1)
	{
		controller->SetActiveMenu(pendingMenu);
		pendingMenu = -1;
	}
	updateToolButtonScroll();
}

// Keeps a held tool working while the mouse stands still. OnTick calls it each tick, and it sits
// out one tick after a move has drawn.
void GameView::ContinueStroke()
{
	if (skipTickDraw)
	{
		skipTickDraw = false;
		return;
	}
	if (selectMode != SelectNone || !mouseDown)
		return;
	if (drawMode == FillMode)
		controller->DrawFill(strokeSlot, controller->PointTranslate(cursorWindow));
	else if (drawMode == PointsMode)
	{
		// After the first pass both points are equal, so a resting mouse repeats one dot.
		controller->DrawPoints(strokeSlot, strokeLastPoint, strokePoint, true);
		strokeLastPoint = strokePoint;
	}
	else if (drawMode == LineMode && windToolActive)
	{
		ui::Point start = controller->PointTranslate(lineStart);
		ui::Point end = controller->PointTranslate(cursorWindow);
		if (altHeld)
			end = lineSnapCoords(start, end);
		controller->DrawLine(strokeSlot, start, end);
	}
}

// Finishes what the press began, in this order: pinning the zoom window, completing a selection,
// or drawing the last part of the stroke.
void GameView::OnMouseUp(int x, int y, unsigned button)
{
	cursorWindow = ui::Point(x, y);
	if (zoomOn && !zoomFixed)
	{
		zoomFixed = true;
		mouseDown = false;
	}
	else if (mouseDown)
	{
		mouseDown = false;
		if (selectMode != SelectNone)
		{
			// Another button, or a selection without both corners, skips the action and simply
			// leaves the mode.
			if (button == 1 && selectStart.X != -1 && selectStart.Y != -1 && selectEnd.X != -1 && selectEnd.Y != -1)
			{
				if (selectMode == SelectPlace)
				{
					// Rows from 408 down belong to the button bar, so letting go there places
					// nothing.
					if (y <= 407 && placeThumbnail)
					{
						int w = placeThumbnail->width, h = placeThumbnail->height;
						// Centres the save on the cursor and keeps it in the field: with a width
						// of 100 and no offset, a cursor at 30 gives -20, raised to 0.
						int px = std::max(selectEnd.X - (w - placeOffset.X) / 2, 0);
						int py = std::max(selectEnd.Y - (h - placeOffset.Y) / 2, 0);
						if (px + w > FieldWidth - 1)
							px = FieldWidth - w;
						if (py + h > FieldHeight - 1)
							py = FieldHeight - h;
						controller->PlaceSave(ui::Point(px, py), !shiftHeld);
					}
				}
				else
				{
					// Sorts the corners for drags in any direction: from 50, 40 to 10, 60 gives
					// 10, 40 and 50, 60.
					ui::Point topLeft(std::min(selectStart.X, selectEnd.X), std::min(selectStart.Y, selectEnd.Y));
					ui::Point bottomRight(std::max(selectStart.X, selectEnd.X), std::max(selectStart.Y, selectEnd.Y));
					if (selectMode == SelectStamp)
						controller->StampRegion(topLeft, bottomRight, !shiftHeld);
					else if (selectMode == SelectCopy)
						controller->CopyRegion(topLeft, bottomRight, !shiftHeld);
					else if (selectMode == SelectCut)
						controller->CutRegion(topLeft, bottomRight, !shiftHeld);
				}
			}
			selectMode = SelectNone;
			return;
		}
		ui::Point final = controller->PointTranslate(cursorWindow);
		switch (drawMode)
		{
		case LineMode:
		case RectMode:
		{
			lineEnd = final;
			ui::Point start = controller->PointTranslate(lineStart);
			ui::Point end = final;
			if (drawMode == RectMode)
			{
				if (snapDrawing)
					end = rectSnapCoords(start, lineEnd);
				controller->DrawRect(strokeSlot, start, end);
			}
			else
			{
				if (snapDrawing)
					end = lineSnapCoords(start, lineEnd);
				controller->DrawLine(strokeSlot, start, end);
			}
			break;
		}
		case PointsMode:
			// Joins the last drawn point to the release point, which may differ if no move came in
			// between; the click is reported after that.
			controller->DrawPoints(strokeSlot, strokeLastPoint, final, true);
			controller->ToolClick(strokeSlot, final);
			break;
		case FillMode:
			controller->DrawFill(strokeSlot, final);
			break;
		}
	}
	else if ((button == 2 || button == 3) && selectMode != SelectNone)
		selectMode = SelectNone;
	// Modifiers changed during the stroke take effect from here on.
	drawMode = UpdateDrawMode();
}

void GameView::OnMouseWheel(int, int, int delta)
{
	if (!delta || selectMode != SelectNone)
		return;
	if (zoomOn && !zoomFixed)
		controller->AdjustZoomSize(delta, false);
	else
		controller->AdjustBrushSize(delta, false, shiftHeld, ctrlHeld);
}

// Runs one command per key. Modifier keys go to the enable methods, and the digits are handled
// after the switch.
void GameView::OnKeyPress(int key, unsigned short, bool shift, bool ctrl, bool alt)
{
	introTicks = std::min(introTicks, IntroShortTicks);
	bool placing = selectMode == SelectPlace;
	// Corners at -1 mean that nothing has been picked yet. Clearing mouseDown drops a stroke in
	// progress so that its release is not taken for the selection's, and the hint starts at full
	// level without rising.
	auto beginSelection = [this](SelectMode mode, const char *text) {
		selectMode = mode;
		selectStart = selectEnd = ui::Point(-1, -1);
		mouseDown = false;
		buttonTipText = std::string("\x0F\xEF\xEF\x10") + text;
		buttonTipLevel = 120;
	};
	switch (key)
	{
	case KeyTab: controller->ChangeBrush(); break;
	case KeyEscape:
	case 'q': ExitPrompt(); break;
	case ' ': controller->SetPaused(); break;
	// The XOR flips one bit and leaves the other: flags of 3 with Ctrl become 1. Insert and Delete
	// flip the same two bits.
	case ';': controller->SetReplaceModeFlags(controller->GetReplaceModeFlags() ^ (ctrl ? 2 : 1)); break;
	case '=':
		if (ctrl)
			controller->ResetSpark();
		else
			controller->ResetAir();
		break;
	case '[':
	case ']':
	{
		int delta = key == '[' ? -1 : 1;
		// The keys size the zoom window until it is pinned, and the brush otherwise, just as the
		// wheel does.
		if (zoomOn && !zoomFixed)
			controller->AdjustZoomSize(delta, !alt);
		else
			controller->AdjustBrushSize(delta, !alt, shiftHeld, ctrlHeld);
		break;
	}
	case '`': controller->ShowConsole(); break;
	case 'a':
		if (ctrl)
		{
			User user = Client::Ref().GetAuthUser();
			if (user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationMod)
				controller->ShowAuthorInfo();
		}
		break;
	case 'b':
		if (ctrl)
			controller->SetDecoration();
		else if (ColourPickerShown())
			controller->SetActiveMenu(lastNonDecoMenu);
		else
		{
			controller->SetDecoration(true);
			controller->SetPaused(true);
			controller->SetActiveMenu(DecorationMenu);
		}
		break;
	case 'c':
		if (ctrl)
			beginSelection(SelectCopy, "Click-and-drag to specify an area to copy (right click = cancel)");
		break;
	case 'e': controller->OpenElementSearch(); break;
	case 'f':
		if (ctrl)
		{
			Tool *tool = controller->GetActiveTool(0);
			int highlight = 0;
			// Asking for the element that is already highlighted gives 0, which turns the
			// highlight off; a tool that is not an element does the same.
			if (tool && tool->GetIdentifier().find("_PT_") != std::string::npos && renderer->findingElement != tool->toolID % 256)
				highlight = tool->toolID % 256;
			renderer->findingElement = highlight;
		}
		else
			controller->FrameStep();
		break;
	case 'g':
		if (ctrl)
			controller->ShowGravityGrid();
		else
			controller->AdjustGridSize(shift ? -1 : 1);
		break;
	case 'h':
		if (ctrl)
			introTicks = introTicks ? 0 : IntroLongTicks;
		else
			hudVisible = !hudVisible;
		break;
	case 'i':
		if (!ctrl)
			controller->InvertAirSim();
		break;
	case 'k':
		// Any selection is dropped first, so the browser does not open over a half-made one.
		selectMode = SelectNone;
		selectStart = selectEnd = ui::Point(-1, -1);
		controller->OpenStamps();
		break;
	case 'l':
	{
		if (controller->LoadRecentStamp())
		{
			// Puts the stamp under the cursor at once, without waiting for a mouse move to set its
			// position.
			selectStart = selectEnd = cursorField;
			mouseDown = false;
		}
		else
		{
			// No stamp yet: the stamp browser instead.
			selectMode = SelectNone;
			selectStart = selectEnd = ui::Point(-1, -1);
			controller->OpenStamps();
		}
		break;
	}
	case 'n': controller->ToggleNewtonianGravity(); break;
	case 'p':
	case KeyF2:
		if (ctrl)
			controller->SetActiveTool(shift ? 1 : 0, "DEFAULT_UI_PROPERTY");
		else
			screenshotPending = true;
		break;
	case 'r':
		// While placing, Ctrl no longer reloads: no Shift gives a quarter turn, Shift alone
		// negates x for a left-right mirror, and Shift with Ctrl negates y for an upside-down one.
		if (ctrl && !placing)
			controller->ReloadSim();
		else if (placing && !shift)
			controller->TransformSave(m2d_new(0, 1, -1, 0));
		else if (placing && shift && !ctrl)
			controller->TransformSave(m2d_new(-1, 0, 0, 1));
		else if (placing && shift && ctrl)
			controller->TransformSave(m2d_new(1, 0, 0, -1));
		break;
	case 'u': controller->ToggleAHeat(); break;
	case 'v':
		if (ctrl && controller->LoadClipboard())
		{
			selectStart = selectEnd = cursorField;
			mouseDown = false;
		}
		break;
	case 'x':
		if (ctrl)
			beginSelection(SelectCut, "Click-and-drag to specify an area to copy then cut (right click = cancel)");
		break;
	case 'y':
		if (ctrl)
			controller->HistoryForward();
		else
			controller->SwitchAir();
		break;
	case 'z':
		// A selection being dragged blocks both the zoom and the undo.
		if (selectMode != SelectNone && mouseDown)
			break;
		// Undo waits until no button is down; with one held, Ctrl+Z falls through to the zoom.
		if (ctrl && !mouseDown)
		{
			if (shift)
				controller->HistoryForward();
			else
				controller->HistoryRestore();
		}
		else
		{
			// Ends the stroke, then lets the new zoom window follow the cursor until a click pins
			// it.
			mouseDown = false;
			zoomFixed = false;
			controller->SetZoomEnabled(true);
		}
		break;
	case KeyDelete: controller->SetReplaceModeFlags(controller->GetReplaceModeFlags() ^ 2); break;
	case KeyUp:
		if (placing)
			controller->TranslateSave(ui::Point(0, -1));
		break;
	case KeyDown:
		if (placing)
			controller->TranslateSave(ui::Point(0, 1));
		break;
	case KeyRight:
		if (placing)
			controller->TranslateSave(ui::Point(1, 0));
		break;
	case KeyLeft:
		if (placing)
			controller->TranslateSave(ui::Point(-1, 0));
		break;
	case KeyInsert: controller->SetReplaceModeFlags(controller->GetReplaceModeFlags() ^ 1); break;
	case KeyF1: introTicks = introTicks ? 0 : IntroLongTicks; break;
	case KeyF3:
		SetDebugHUD(!debugHud);
		break;
	case KeyF5: controller->ReloadSim(); break;
	case KeyRightShift:
	case KeyLeftShift: enableShiftBehaviour(); break;
	case KeyRightCtrl:
	case KeyLeftCtrl: enableCtrlBehaviour(); break;
	case KeyRightAlt:
	case KeyLeftAlt: enableAltBehaviour(); break;
	default: break;
	}
	// Shift+1 must be tested first, or the digit branch would load preset 1; outside the debug
	// readout it does load preset 1.
	if (shift && key == '1' && debugHud)
		controller->LoadRenderPreset(10);
	else if (key >= '0' && key <= '9')
		controller->LoadRenderPreset(key - '0');
}

void GameView::OnKeyRelease(int key, unsigned short, bool, bool, bool alt)
{
	switch (key)
	{
	case KeyRightShift:
	case KeyLeftShift: disableShiftBehaviour(); break;
	case KeyRightCtrl:
	case KeyLeftCtrl: disableCtrlBehaviour(); break;
	case KeyRightAlt:
	case KeyLeftAlt: disableAltBehaviour(); break;
	case 'z':
		// Letting go of z before a click removes the zoom window; once pinned, or with Alt held,
		// it stays.
		if (!zoomFixed && !alt)
			controller->SetZoomEnabled(false);
		break;
	default: break;
	}
}

// Key and button releases may go elsewhere once focus is lost, so the modifiers are let go and the
// stroke ended here, or they would seem held on return.
void GameView::OnBlur()
{
	disableAltBehaviour();
	disableCtrlBehaviour();
	disableShiftBehaviour();
	mouseDown = false;
	drawMode = PointsMode;
	controller->MouseUp(0, 0, 0, 1);
}

// The modifier handlers ask this before changing drawMode, so pressing Ctrl halfway through a line
// does not turn it into a rectangle.
bool GameView::StrokeUnderWay() const
{
	return mouseDown && selectMode == SelectNone;
}

void GameView::enableShiftBehaviour()
{
	// A repeated press, or the second Shift key, changes nothing.
	if (shiftHeld)
		return;
	shiftHeld = true;
	// The mode waits for the end of a stroke, but the strength below changes at once, even in the
	// middle of one.
	if (!StrokeUnderWay())
		drawMode = ctrlHeld ? (lastToolIsTool ? PointsMode : FillMode) : LineMode;
	controller->SetToolStrength(10.0f);
}

void GameView::disableShiftBehaviour()
{
	if (!shiftHeld)
		return;
	shiftHeld = false;
	if (!StrokeUnderWay())
		drawMode = ctrlHeld ? RectMode : PointsMode;
	// Falls back to Ctrl's strength if that key is still held.
	controller->SetToolStrength(ctrlHeld ? 0.1f : 1.0f);
}

// Sets the mode and strength as Shift does, and also switches the save and open buttons to local
// files; disableCtrlBehaviour undoes each of these changes.
void GameView::enableCtrlBehaviour()
{
	if (ctrlHeld)
		return;
	ctrlHeld = true;
	if (!StrokeUnderWay())
		drawMode = shiftHeld ? (lastToolIsTool ? PointsMode : FillMode) : RectMode;
	controller->SetToolStrength(shiftHeld ? 10.0f : 0.1f);
	// The bar's offline look: saving and opening go to the hard drive.
	for (ui::Button *button : {(ui::Button *)saveButton, searchButton})
	{
		button->Appearance.BackgroundHover = button->Appearance.BackgroundInactive = ui::Colour(255, 255, 255);
		button->Appearance.TextHover = button->Appearance.TextInactive = ui::Colour(0, 0, 0);
	}
	// Saving to disk is allowed even where the button was off; saveButtonEnabled is left untouched
	// and supplies the value to restore.
	saveButton->Enabled = true;
	SetSaveButtonTooltips();
	searchButton->SetToolTip("Open a simulation from your hard drive.");
	if (saveKind == 2)
		saveButton->SetShowSplit(true);
}

void GameView::disableCtrlBehaviour()
{
	if (!ctrlHeld)
		return;
	ctrlHeld = false;
	if (!StrokeUnderWay())
		drawMode = shiftHeld ? LineMode : PointsMode;
	controller->SetToolStrength(shiftHeld ? 10.0f : 1.0f);
	for (ui::Button *button : {(ui::Button *)saveButton, searchButton})
	{
		// The normal colours are written out here, not remembered, so a change to the buttons'
		// usual look has to be repeated in this place.
		button->Appearance.BackgroundInactive = ui::Colour(0, 0, 0);
		button->Appearance.BackgroundHover = ui::Colour(20, 20, 20);
		button->Appearance.TextHover = button->Appearance.TextInactive = ui::Colour(255, 255, 255);
	}
	saveButton->Enabled = saveButtonEnabled;
	SetSaveButtonTooltips();
	searchButton->SetToolTip("Find & open a simulation. Hold Ctrl to load offline saves.");
	if (saveKind == 2)
		saveButton->SetShowSplit(false);
}

void GameView::enableAltBehaviour()
{
	// Snapping is read as each outline or line is drawn, so Alt takes effect in the middle of a
	// drag, unlike the modes of Shift and Ctrl.
	if (!altHeld)
		altHeld = snapDrawing = true;
}

void GameView::disableAltBehaviour()
{
	if (altHeld)
		altHeld = snapDrawing = false;
}
