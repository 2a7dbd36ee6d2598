// The game controller's share of input: it sees every event before the view, follows link
// signs, steers the stick figures, and hands the view's strokes to the selected tools.
#include "game/GameController.h"

#include <algorithm>

#include "client/Client.h"
#include "common/Format.h"
#include "common/Platform.h"
#include "game/Brush.h"
#include "game/CommandInterface.h"
#include "game/DebugInfo.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "game/Tool.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{
constexpr int KeyUp = 273, KeyDown = 274, KeyRight = 275, KeyLeft = 276;
constexpr int MaxBrushRadius = 200;
constexpr int MinZoomSize = 5, MaxZoomSize = 64;

bool OutsideField(int x, int y)
{
	return x > FieldWidth - 1 || y > FieldHeight - 1;
}

// The run of decimal digits that text starts with.
std::string LeadingDigits(const std::string &text)
{
	// An argument of 12ab gives 12. One that does not start with a digit gives an empty string,
	// which MouseUp takes as no thread to open.
	size_t end = 0;
	while (end < text.size() && text[end] >= '0' && text[end] <= '9')
		end++;
	return text.substr(0, end);
}

bool IsSignTool(Tool *tool)
{
	return tool && tool->GetIdentifier() == "DEFAULT_UI_SIGN";
}
}

bool GameController::MouseMove(int x, int y, int dx, int dy)
{
	return commandInterface->OnMouseMove(x, y, dx, dy);
}

// A press only notes the sign under the cursor; the link is followed on release in MouseUp.
// Returning false keeps the press on a link sign from the view, so it starts no stroke there.
bool GameController::MouseDown(int x, int y, unsigned button)
{
	bool result = commandInterface->OnMouseDown(x, y, button);
	if (OutsideField(x, y) || !result || gameView->GetPlacingSave() || gameView->GetPlacingZoom())
		return result;
	// Signs are looked up in field coordinates, so a point in the magnified window is first turned
	// into the spot it shows.
	ui::Point p = gameModel->AdjustZoomCoords(ui::Point(x, y));
	// A left click with the sign tool edits a link sign instead of following it.
	if (IsSignTool(gameModel->GetActiveTool(0)) && button == 1)
		return result;
	foundSignID = GetSignAt(p.X, p.Y);
	if (foundSignID != -1 && sign::splitsign(gameModel->GetSimulation()->signs[foundSignID].text.c_str()))
		return false;
	return result;
}

bool GameController::MouseUp(int x, int y, unsigned button, char reason)
{
	bool result = commandInterface->OnMouseUp(x, y, button, reason);
	// Only a release with reason 0 may follow a sign; for other reasons the command interface's
	// answer stands.
	if (reason != 0)
		return result;
	// The press must have found a sign as well, so a stroke that began elsewhere and ends on a
	// link does not open it. The sign tool exception mirrors the one in MouseDown.
	if (result && !OutsideField(x, y) && foundSignID != -1 && !gameView->GetPlacingSave() &&
		!(IsSignTool(gameModel->GetActiveTool(0)) && button == 1))
	{
		Simulation *sim = gameModel->GetSimulation();
		ui::Point p = gameModel->AdjustZoomCoords(ui::Point(x, y));
		// The sign is looked up again at the release point, and that sign is the one followed.
		int found = GetSignAt(p.X, p.Y);
		char kind = 0;
		int split = found != -1 ? sign::splitsign(sim->signs[found].text.c_str(), &kind) : 0;
		if (split)
		{
			result = false;
			const sign &s = sim->signs[found];
			// The argument starts at index 3 and ends before the split index: a split of 7 gives
			// the four characters at 3 to 6. A split of 3 or less leaves no argument.
			std::string argument = split > 3 ? s.text.substr(3, split - 3) : "";
			switch (kind)
			{
			case 'b':
				// The spark is created at the sign's own coordinates, not at the cursor.
				sim->create_part(-1, s.x, s.y, PT_SPRK, -1);
				break;
			case 'c':
			{
				// Starts at 0, and an id of 0 opens no preview.
				int id = 0;
				format::StringToNumber(argument, id);
				if (id)
					OpenSavePreview(id, 0, false);
				break;
			}
			case 's':
				OpenSearch(argument);
				break;
			case 't':
			{
				// Only the thread number goes into the address, so a sign cannot steer the
				// browser anywhere else.
				std::string thread = LeadingDigits(argument);
				if (!thread.empty())
					Platform::OpenURI(Client::Ref().GetPrefString("ForumAddress", "https://vellisand.org") +
						"/Discussions/Thread/View.html?Thread=" + thread);
				break;
			}
			default:
				break;
			}
		}
	}
	foundSignID = -1;
	return result;
}

bool GameController::MouseWheel(int x, int y, int delta)
{
	return commandInterface->OnMouseWheel(x, y, delta);
}

bool GameController::MouseTick()
{
	return commandInterface->OnMouseTick();
}

bool GameController::KeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	// The command interface comes first: when it returns false, neither the figures nor the
	// shortcuts nor the overlays see the key.
	if (!commandInterface->OnKeyPress(key, character, shift, ctrl, alt))
		return false;
	Simulation *sim = gameModel->GetSimulation();
	if (!gameView->GetPlacingSave())
	{
		switch (key)
		{
		// Each direction is one bit, so held keys add up: left and up together give 0x05. While a
		// save is being placed the arrow keys do not steer the first figure.
		case KeyLeft: sim->player.command |= 0x01; break;
		case KeyRight: sim->player.command |= 0x02; break;
		case KeyUp: sim->player.command |= 0x04; break;
		case KeyDown: sim->player.command |= 0x08; break;
		}
	}
	switch (key)
	{
	// The second figure's bits are set whether or not it is on the field, and also while a save is
	// being placed.
	case 'a': sim->player2.command |= 0x01; break;
	case 'd': sim->player2.command |= 0x02; break;
	case 'w': sim->player2.command |= 0x04; break;
	case 's': sim->player2.command |= 0x08; break;
	}
	// While a second figure is on the field these letters steer it, unless ctrl is held.
	if (!sim->elementCount[PT_STKM2] || ctrl)
	{
		switch (key)
		{
		case 'd': gameView->SetDebugHUD(!gameView->GetDebugHUD()); break;
		case 's': gameView->BeginStampSelection(); break;
		case 'w': SwitchGravity(); break;
		}
	}
	// Every active overlay sees the key; any one of them may consume it.
	bool pass = true;
	for (DebugInfo *overlay : debugInfo)
		if ((overlay->ID & debugFlags) &&
			!overlay->KeyPress(key, character, shift, ctrl, alt, gameView->GetMousePosition()))
			pass = false;
	return pass;
}

// Clears the bits that KeyPress sets, so a figure stops when its key comes up.
bool GameController::KeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	if (!commandInterface->OnKeyRelease(key, character, shift, ctrl, alt))
		return false;
	Simulation *sim = gameModel->GetSimulation();
	if (key == KeyRight || key == KeyLeft)
	{
		// The command is kept before the mask, so lastCommand still holds the direction just
		// released. The mask 0x0C drops both sideways bits at once: 0x05 becomes 0x04, and up or
		// down stays held.
		sim->player.lastCommand = sim->player.command;
		sim->player.command &= 0x0C;
	}
	if (key == 'a' || key == 'd')
	{
		sim->player2.lastCommand = sim->player2.command;
		sim->player2.command &= 0x0C;
	}
	// The mask 0x07 drops only the down bit 0x08, and 0x0B further on drops only the up bit 0x04.
	if (key == 's')
		sim->player2.command &= 0x07;
	if (key == 'w')
		sim->player2.command &= 0x0B;
	if (key == KeyUp)
		sim->player.command &= 0x0B;
	if (key == KeyDown)
		sim->player.command &= 0x07;
	return true;
}

int GameController::GetSignAt(int x, int y)
{
	Simulation *sim = gameModel->GetSimulation();
	// Searching from the end lets the later sign in the list win where two overlap.
	for (int i = (int)sim->signs.size() - 1; i >= 0; i--)
	{
		int x0, y0, w, h;
		// The box is worked out from the text that getText gives, which is a separate call from
		// the raw text field that splitsign reads. All four edges count as inside.
		sim->signs[i].pos(sim->signs[i].getText(sim), x0, y0, w, h);
		if (x >= x0 && x <= x0 + w && y >= y0 && y <= y0 + h)
			return i;
	}
	return -1;
}

// The index is not checked here: it must be a valid one, such as GetSignAt returns when it does
// not return -1.
std::string GameController::GetSignText(int index)
{
	return gameModel->GetSimulation()->signs[index].text;
}

namespace
{
// The tool of a slot and the current brush, with the tool recorded as the last one used; a slot
// without a tool or a model without a brush draws nothing.
template<class Draw>
void WithTool(GameModel *model, int slot, bool recordLast, float strength, Draw draw)
{
	Tool *tool = model->GetActiveTool(slot);
	Brush *brush = model->GetBrush();
	if (!tool || !brush)
		return;
	if (recordLast)
		model->SetLastTool(tool);
	// Set before the draw call, since the strength travels on the tool itself. It stays there
	// afterwards, which is why each drawing method passes its own value.
	if (strength >= 0)
		tool->strength = strength;
	draw(tool, model->GetSimulation(), brush);
}

// Any negative strength leaves the tool's value untouched; ToolClick uses this and also does not
// record the tool as last used.
constexpr float KeepStrength = -1.0f;
}

void GameController::DrawPoints(int slot, ui::Point from, ui::Point to, bool held)
{
	WithTool(gameModel, slot, true, gameModel->GetToolStrength(), [&](Tool *tool, Simulation *sim, Brush *brush) {
		// A held stroke joins the previous point to the new one, so fast movement leaves no gaps.
		// Otherwise only the end point is drawn and the start is ignored.
		if (held)
			tool->DrawLine(sim, brush, from, to, true);
		else
			tool->Draw(sim, brush, to);
	});
}

// Lines, rectangles and fills always draw at full strength: only free-hand strokes take the
// strength the modifier keys set.
void GameController::DrawLine(int slot, ui::Point a, ui::Point b)
{
	WithTool(gameModel, slot, true, 1.0f, [&](Tool *tool, Simulation *sim, Brush *brush) { tool->DrawLine(sim, brush, a, b, false); });
}

void GameController::DrawRect(int slot, ui::Point a, ui::Point b)
{
	WithTool(gameModel, slot, true, 1.0f, [&](Tool *tool, Simulation *sim, Brush *brush) { tool->DrawRect(sim, brush, a, b); });
}

void GameController::DrawFill(int slot, ui::Point p)
{
	WithTool(gameModel, slot, true, 1.0f, [&](Tool *tool, Simulation *sim, Brush *brush) { tool->DrawFill(sim, brush, p); });
}

void GameController::ToolClick(int slot, ui::Point p)
{
	WithTool(gameModel, slot, false, KeepStrength, [&](Tool *tool, Simulation *sim, Brush *brush) { tool->Click(sim, brush, p); });
}

void GameController::AdjustBrushSize(int delta, bool logarithmic, bool xOnly, bool yOnly)
{
	if (xOnly && yOnly)
		return;
	Brush *brush = gameModel->GetBrush();
	if (!brush)
		return;
	ui::Point r = brush->radius;
	// The logarithmic step grows with the radius: at 20 a delta of 1 moves by 4, to 24. Below 5
	// the division would give 0 and the brush could never grow, so the plain delta is used.
	int stepX = logarithmic && r.X >= 5 ? delta * (r.X / 5) : delta;
	int stepY = logarithmic && r.Y >= 5 ? delta * (r.Y / 5) : delta;
	ui::Point next = r;
	if (!yOnly)
		next.X = std::clamp(r.X + stepX, 0, MaxBrushRadius);
	if (!xOnly)
		next.Y = std::clamp(r.Y + stepY, 0, MaxBrushRadius);
	brush->SetRadius(next);
}

// At size 40 a logarithmic delta of 1 adds 4, giving 44. Below 10 the plain delta is used, as the
// division would give 0.
void GameController::AdjustZoomSize(int delta, bool logarithmic)
{
	int size = gameModel->GetZoomSize();
	int step = logarithmic && size >= 10 ? delta * (size / 10) : delta;
	size = std::clamp(size + step, MinZoomSize, MaxZoomSize);
	gameModel->SetZoomSize(size);
	// The factor shrinks as the size grows, which keeps the window near 256 pixels wide: size 32
	// gives 8, size 64 gives 4.
	gameModel->SetZoomFactor(std::max(256 / size, 3));
}

void GameController::SetZoomPosition(ui::Point position)
{
	int size = gameModel->GetZoomSize(), factor = gameModel->GetZoomFactor();
	// Centres the zoomed square on the cursor, then keeps it inside the field: with size 32, a
	// cursor at 10 would put the corner at -6, so it becomes 0.
	ui::Point corner(std::max(position.X - size / 2, 0), std::max(position.Y - size / 2, 0));
	if (corner.X >= FieldWidth - size)
		corner.X = FieldWidth - size;
	if (corner.Y >= FieldHeight - size)
		corner.Y = FieldHeight - size;
	gameModel->SetZoomPosition(corner);
	// The magnified copy goes on the half of the field away from the cursor.
	if (position.X <= 305)
		gameModel->SetZoomWindowPosition(ui::Point(FieldWidth - factor * size, 0));
	else
		gameModel->SetZoomWindowPosition(ui::Point(0, 0));
}

void GameController::SetZoomEnabled(bool enabled)
{
	gameModel->SetZoomEnabled(enabled);
}

void GameController::SetToolStrength(float strength)
{
	gameModel->SetToolStrength(strength);
}

bool GameController::MouseInZoom(ui::Point p)
{
	// Clamped first, so a cursor beyond the field is judged as if it stood on the nearest edge.
	// PointTranslate does the same.
	p.X = std::clamp(p.X, 0, FieldWidth - 1);
	p.Y = std::clamp(p.Y, 0, FieldHeight - 1);
	return gameModel->MouseInZoom(p);
}

ui::Point GameController::PointTranslate(ui::Point p)
{
	p.X = std::clamp(p.X, 0, FieldWidth - 1);
	p.Y = std::clamp(p.Y, 0, FieldHeight - 1);
	return gameModel->AdjustZoomCoords(p);
}

ui::Point GameController::NormaliseBlockCoord(ui::Point p)
{
	// Integer division drops the remainder, which snaps the point to its cell's upper left corner:
	// with cells of 4 pixels, 11 would become 8.
	return ui::Point(p.X / CellSize * CellSize, p.Y / CellSize * CellSize);
}
