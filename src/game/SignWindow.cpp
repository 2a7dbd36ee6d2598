// The sign window's layout, its actions, moving a sign and drawing the signs while it is open.
#include "game/SignWindow.h"

#include <string>
#include <utility>

#include "game/GameModel.h"
#include "game/Tool.h"
#include "graphics/Graphics.h"
#include "graphics/SignLabel.h"
#include "simulation/Sign.h"
#include "simulation/Simulation.h"
#include "ui/Button.h"
#include "ui/DialogParts.h"
#include "ui/DropDown.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/Textbox.h"

namespace
{
// Edits one sign of the simulation's list, or adds a new one, through a small dialog. A signID of
// -1 means a new sign, which enters the list only in Okay; an existing sign is changed in place
// while the player types or moves it. StartMoving switches the window into a mode in which the
// dialog is hidden and mouse movement drags the sign, until the next press ends it. signPosition
// follows the sign throughout, because Okay builds the final sign from it.
constexpr int SignTextLimit = 45;

class OkayAction : public ui::ButtonAction
{
	SignWindow *window;

public:
	explicit OkayAction(SignWindow *window) : window(window) {}
	void ActionCallback(ui::Button *) override { window->Okay(); }
};

class MoveAction : public ui::ButtonAction
{
	SignWindow *window;

public:
	explicit MoveAction(SignWindow *window) : window(window) {}
	void ActionCallback(ui::Button *) override { window->StartMoving(); }
};

class DeleteAction : public ui::ButtonAction
{
	SignWindow *window;

public:
	explicit DeleteAction(SignWindow *window) : window(window) {}
	void ActionCallback(ui::Button *) override { window->Delete(); }
};

// Typing into an existing sign's box changes the sign on the field at once.
class SignTextAction : public ui::TextboxAction
{
	SignWindow *window;

public:
	explicit SignTextAction(SignWindow *window) : window(window) {}
	void TextChangedCallback(ui::Textbox *sender) override
	{
		// A new sign has no entry in the list yet, so its text stays in the box until Okay.
		if (window->signID == -1 || window->signID >= (int)window->sim->signs.size())
			return;
		sign &edited = window->sim->signs[window->signID];
		edited.text = sender->GetText();
		// The pointer chooser has no callback of its own here, so its value is copied along with
		// the text.
		edited.ju = (sign::Justification)window->ChosenJustification();
	}
};

ui::Button *LeftButton(ui::Point position, ui::Point size, std::string text)
{
	ui::Button *button = new ui::Button(position, size, std::move(text));
	button->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	button->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	return button;
}
}

SignWindow::SignWindow(SignTool *tool, Simulation *sim, int signID, ui::Point position) :
	ui::Window(ui::Point(-1, -1), ui::Point(250, 87)),
	tool(tool),
	movingSign(nullptr),
	signMoving(false),
	sim(sim),
	signID(signID),
	signPosition(position)
{
	bool editing = signID != -1;
	ui::Label *title = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 15), editing ? "Edit sign" : "New sign");
	title->SetTextColour(style::Colour::InformationTitle);
	title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	title->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(title);

	ui::Button *okay = LeftButton(ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "OK");
	okay->SetActionCallback(new OkayAction(this));
	AddComponent(okay);
	OkayButton = okay;

	AddComponent(new ui::Label(ui::Point(8, 48), ui::Point(40, 15), "Pointer:"));
	justification = new ui::DropDown(ui::Point(52, 48), ui::Point(50, 16));
	justification->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	// Each option starts with the glyph of its pointer.
	justification->AddOption(std::pair<std::string, int>("\xA0 Left", 0));
	justification->AddOption(std::pair<std::string, int>("\x9E Middle", 1));
	justification->AddOption(std::pair<std::string, int>("\x9F Right", 2));
	justification->AddOption(std::pair<std::string, int>("\x9D None", 3));
	justification->SetOption(1);
	AddComponent(justification);

	textField = new ui::Textbox(ui::Point(8, 25), ui::Point(Size.X - 16, 17), "", "[message]");
	textField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	textField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	textField->SetLimit(SignTextLimit);
	textField->SetActionCallback(new SignTextAction(this));
	AddComponent(textField);
	FocusComponent(textField);

	if (editing && signID < (int)sim->signs.size())
	{
		sign &edited = sim->signs[signID];
		textField->SetText(edited.text);
		justification->SetOption((int)edited.ju);

		// The two buttons share the room right of the chooser. With the chooser at 52 and 50 wide,
		// moveX is 105 and moveWidth is (250 - 8 - 105) / 2 - 2 = 66, so Move ends at 171. Delete
		// then starts at 174 and is 67 wide, ending at 241.
		int moveX = justification->Position.X + justification->Size.X + 3;
		int moveWidth = (Size.X - 8 - moveX) / 2 - 2;
		ui::Button *move = LeftButton(ui::Point(moveX, 48), ui::Point(moveWidth, 16), "Move");
		move->SetActionCallback(new MoveAction(this));
		AddComponent(move);

		int deleteX = justification->Position.X + justification->Size.X + moveWidth + 6;
		ui::Button *remove = LeftButton(ui::Point(deleteX, 48), ui::Point(Size.X - 9 - deleteX, 16), "Delete");
		remove->SetActionCallback(new DeleteAction(this));
		AddComponent(remove);

		// Okay writes the sign at signPosition, so without this an edited sign would jump to the
		// point that was clicked.
		signPosition = ui::Point(edited.x, edited.y);
	}
	MakeActiveWindow();
}

// Falls back to 1, the Middle pointer, for a value outside 0 to 3, so the casts to
// sign::Justification only receive numbers the chooser offers.
int SignWindow::ChosenJustification()
{
	int value = justification->GetOption().second;
	return value >= 0 && value <= 3 ? value : 1;
}

void SignWindow::Okay()
{
	CloseActiveWindow();
	std::string text = textField->GetText();
	if (!text.empty())
	{
		// The whole sign is rebuilt from the box, the chooser and signPosition, then appended for
		// -1 or put over the old entry. An index past the end of the list writes nothing.
		sign written(text, signPosition.X, signPosition.Y, (sign::Justification)ChosenJustification());
		if (signID == -1)
			sim->signs.push_back(written);
		else if (signID < (int)sim->signs.size())
			sim->signs[signID] = written;
	}
	SelfDestruct();
}

void SignWindow::Delete()
{
	CloseActiveWindow();
	if (signID != -1 && signID < (int)sim->signs.size())
		sim->signs.erase(sim->signs.begin() + signID);
	// After the erase signID may name the following sign or none, so the window has to end here.
	SelfDestruct();
}

void SignWindow::StartMoving()
{
	if (signID == -1 || signID >= (int)sim->signs.size())
		return;
	// This points into the vector's own storage, so it holds only as long as no sign is added or
	// removed during the move.
	movingSign = &sim->signs[signID];
	movingSign->ju = (sign::Justification)ChosenJustification();
	signMoving = true;
}

// Nothing is written on this way out. A new sign is dropped, while typing and moves already
// applied to an existing sign remain.
void SignWindow::OnTryExit(ExitMethod)
{
	CloseActiveWindow();
	SelfDestruct();
}

void SignWindow::OnDraw()
{
	ui::dialog::DrawFrame(this);
}

void SignWindow::DoDraw()
{
	Graphics *g = GetGraphics();
	// Signs are drawn before the dialog so that the dialog lies on top. During a move the dialog
	// is left out and the field stays visible.
	for (sign &label : sim->signs)
		DrawSignLabel(*g, sim, label);
	if (!signMoving)
		ui::Window::DoDraw();
}

void SignWindow::DoMouseMove(int x, int y, int dx, int dy)
{
	if (!signMoving)
	{
		ui::Window::DoMouseMove(x, y, dx, dy);
		return;
	}
	// The mouse position is mapped through the zoom window first, so the sign lands on the field
	// point seen under the cursor.
	ui::Point at = tool && tool->gameModel ? tool->gameModel->AdjustZoomCoords(ui::Point(x, y)) : ui::Point(x, y);
	// Beyond the right or bottom edge the sign keeps its last position instead of following the
	// mouse.
	if (at.X <= FieldWidth - 1 && at.Y <= FieldHeight - 1 && movingSign)
	{
		movingSign->x = at.X;
		movingSign->y = at.Y;
		signPosition = at;
	}
}

void SignWindow::DoMouseDown(int x, int y, unsigned button)
{
	// The press that ends a move reaches none of the dialog's controls.
	if (signMoving)
		signMoving = false;
	else
		ui::Window::DoMouseDown(x, y, button);
}

// Releases are dropped during a move. The press that ends the move has already cleared signMoving,
// so its own release does reach the base window.
void SignWindow::DoMouseUp(int x, int y, unsigned button)
{
	if (!signMoving)
		ui::Window::DoMouseUp(x, y, button);
}

void SignWindow::DoMouseWheel(int x, int y, int delta)
{
	if (!signMoving)
		ui::Window::DoMouseWheel(x, y, delta);
}

// Keys are held back during a move, so the text cannot change while the dialog is hidden.
void SignWindow::DoKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	if (!signMoving)
		ui::Window::DoKeyPress(key, character, shift, ctrl, alt);
}

void SignWindow::DoKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	if (!signMoving)
		ui::Window::DoKeyRelease(key, character, shift, ctrl, alt);
}
