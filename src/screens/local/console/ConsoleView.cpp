// The console window: its keys, the colouring of the typed line, the history rows and the
// background.
#include "screens/local/console/ConsoleView.h"

#include "graphics/Graphics.h"
#include "screens/local/console/ConsoleController.h"
#include "screens/local/console/ConsoleModel.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

namespace
{
// Turns keys into controller calls and shows what the model announces. A submitted line goes to
// the controller, and the model's notifications come back to rebuild the history rows or refill
// the command box. The box holds its plain text apart from the coloured display text, so code that
// changes the line sets both. A controller must be attached before keys or edits arrive, because
// those paths use it without a null test.
constexpr int RowHeight = 16;
constexpr size_t RowCount = 8;

void AlignLeftMiddle(ui::Component *component)
{
	component->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	component->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
}
} // namespace

class ConsoleView::CommandHighlighter : public ui::TextboxAction
{
	ConsoleView *v;

public:
	explicit CommandHighlighter(ConsoleView *v) : v(v) {}
	void TextChangedCallback(ui::Textbox *sender) override
	{
		// Only the display text gets the colour codes; the text that is later run stays plain.
		sender->SetDisplayText(v->controller->FormatCommand(sender->GetText()));
	}
};

ConsoleView::ConsoleView() :
	ui::Window(ui::Point(0, 0), ui::Point(629, 150)), controller(nullptr), commandField(nullptr)
{
	commandField = new ui::Textbox(ui::Point(0, Size.Y - RowHeight), ui::Point(Size.X, RowHeight), "", "");
	AlignLeftMiddle(commandField);
	commandField->SetBorder(false);
	commandField->SetActionCallback(new CommandHighlighter(this));
	AddComponent(commandField);
	FocusComponent(commandField);
}

void ConsoleView::DoKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	// A tilde typed with the backquote key is let through to the box instead of closing the
	// console.
	if ((key == 27 || key == '`') && character != '~')
	{
		controller->CloseConsole();
		return;
	}
	switch (key)
	{
	case 13:
	case 271:
		controller->EvaluateCommand(commandField->GetText());
		commandField->SetText("");
		commandField->SetDisplayText("");
		break;
	case 273:
		controller->PreviousCommand();
		break;
	case 274:
		controller->NextCommand();
		break;
	default:
		ui::Window::DoKeyPress(key, character, shift, ctrl, alt);
		break;
	}
}

void ConsoleView::NotifyPreviousCommandsChanged(ConsoleModel *model)
{
	for (ui::Label *label : commandList)
	{
		// The label leaves the window before it is deleted, or the window would keep a dangling
		// pointer.
		RemoveComponent(label);
		delete label;
	}
	commandList.clear();
	std::deque<ConsoleCommand> commands = model->GetPreviousCommands();
	int half = Size.X / 2;
	size_t rows = std::min(RowCount, commands.size());
	for (size_t k = 0; k < rows; k++)
	{
		const ConsoleCommand &command = commands[commands.size() - 1 - k];
		// The newest line, k = 0, sits at 150 - 32 = 118, right above the command box at 134; the
		// eighth sits at 6.
		int y = Size.Y - 2 * RowHeight - RowHeight * (int)k;
		ui::Label *result = new ui::Label(ui::Point(half, y), ui::Point(half, RowHeight), command.ReturnValue);
		ui::Label *line = new ui::Label(ui::Point(0, y), ui::Point(half, RowHeight), command.Command);
		for (ui::Label *label : {result, line})
		{
			AlignLeftMiddle(label);
			commandList.push_back(label);
			AddComponent(label);
		}
	}
}

void ConsoleView::NotifyCurrentCommandChanged(ConsoleModel *model)
{
	// On the fresh line the model gives an empty entry, so stepping past the newest line clears
	// the box.
	commandField->SetText(model->GetCurrentCommand().Command);
	commandField->SetDisplayText(controller->FormatCommand(commandField->GetText()));
}

void ConsoleView::OnDraw()
{
	Graphics *g = GetGraphics();
	g->fillrect(Position.X, Position.Y, Size.X, Size.Y, 0, 0, 0, 110);
	g->draw_line(Position.X, Position.Y + Size.Y - RowHeight, Position.X + Size.X, Position.Y + Size.Y - RowHeight, 255,
				 255, 255, 160);
	g->draw_line(Position.X, Position.Y + Size.Y, Position.X + Size.X, Position.Y + Size.Y, 255, 255, 255, 200);
}
