// The sign tool and window: creating, editing live, moving and deleting signs, the window's
// layout, and the signs it draws while open.
#include <gtest/gtest.h>

#include "game/SignWindow.h"
#include "game/Tool.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"
#include "ui/Button.h"
#include "ui/DropDown.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/UiTestSupport.h"

namespace
{
// Drives the sign dialog through the engine's own mouse and key events: the sign tool is clicked
// on a test world, which puts a SignWindow on top of the engine, and the tests then type, press
// keys or click its buttons. Results are read from two places, the window's widgets and
// sim->signs, because an existing sign changes with each edit while a new one is stored at
// confirmation. A window pointer is used only while its dialog is open, and each test closes its
// dialog before it ends.
constexpr int KeyEnter = 13, KeyEscape = 27;

class SignWindowTest : public UiTest
{
protected:
	std::unique_ptr<Simulation> sim = NewWorld();
	SignTool tool{nullptr};

	// Returns the window on top after the click, or null when the tool opened none. Tests that
	// expect a dialog rely on the point being clear of signs for a new one, or inside a sign's box
	// for an edit.
	SignWindow *ClickWithTool(ui::Point at)
	{
		tool.Click(sim.get(), nullptr, at);
		return dynamic_cast<SignWindow *>(engine.GetWindow());
	}

	// Finds a button by its exact text. Null is a useful answer here: it shows that the dialog for
	// a new sign has neither Move nor Delete.
	ui::Button *ButtonNamed(SignWindow *window, const std::string &text)
	{
		for (unsigned i = 0; i < window->GetComponentCount(); i++)
			if (auto *button = dynamic_cast<ui::Button *>(window->GetComponent(i)))
				if (button->GetText() == text)
					return button;
		return nullptr;
	}

	void PressButton(SignWindow *window, const std::string &text)
	{
		ui::Button *button = ButtonNamed(window, text);
		// An ASSERT leaves just this helper, so a missing button fails the test but the calling
		// test body still runs on.
		ASSERT_NE(button, nullptr) << text;
		// A component's position is relative to its window, so both are added. Two pixels more put
		// the point inside the button instead of on its edge.
		ui::Point at = window->Position + button->Position + ui::Point(2, 2);
		Click(at.X, at.Y);
	}
};
}

TEST_F(SignWindowTest, ANewSignIsPlacedWhereTheToolWasReleased)
{
	SignWindow *window = ClickWithTool({300, 200});
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->Size, ui::Point(250, 87));
	// The dialog is centred on the 629 x 424 screen with integer division, which gives (189, 168).
	// The clicked point decides where the sign goes, not where the dialog stands.
	EXPECT_EQ(window->Position, ui::Point((629 - 250) / 2, (424 - 87) / 2));
	EXPECT_EQ(dynamic_cast<ui::Label *>(window->GetComponent(0))->GetText(), "New sign");
	EXPECT_EQ(ButtonNamed(window, "Move"), nullptr);
	EXPECT_EQ(ButtonNamed(window, "Delete"), nullptr);
	// Option value 1 is the default for a new sign and arrives as sign::Middle below; an existing
	// left-aligned sign shows 0.
	EXPECT_EQ(window->justification->GetOption().second, 1);
	EXPECT_EQ(window->textField->GetPlaceholder(), "[message]");
	EXPECT_TRUE(window->IsFocused(window->textField));
	Type("hello");
	EXPECT_TRUE(sim->signs.empty());  // a new sign appears only with OK
	Key(KeyEnter);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	ASSERT_EQ(sim->signs.size(), 1u);
	EXPECT_EQ(sim->signs[0].text, "hello");
	EXPECT_EQ(sim->signs[0].x, 300);
	EXPECT_EQ(sim->signs[0].y, 200);
	EXPECT_EQ(sim->signs[0].ju, sign::Middle);
}

TEST_F(SignWindowTest, EscapeOrAnEmptyTextCreatesNothing)
{
	ClickWithTool({300, 200});
	Type("abc");
	Key(KeyEscape);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	// A second, fresh dialog. If "abc" were carried over from the cancelled one, Enter would
	// create a sign here.
	ClickWithTool({300, 200});
	Key(KeyEnter);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	EXPECT_TRUE(sim->signs.empty());
}

TEST_F(SignWindowTest, TextIsLimitedTo45Characters)
{
	SignWindow *window = ClickWithTool({300, 200});
	Type(std::string(50, 'a'));
	EXPECT_EQ(window->textField->GetText(), std::string(45, 'a'));
	Key(KeyEscape);
}

TEST_F(SignWindowTest, EditingChangesTheSignAtOnceAndEscapeKeepsIt)
{
	sim->signs.push_back(sign("first", 100, 100, sign::Left));
	sim->signs.push_back(sign("second", 400, 300, sign::Right));
	// For a left-aligned sign at (100, 100) the box starts at x 100 and spans y 82 to 97, so this
	// point hits the first sign and opens it for editing.
	SignWindow *window = ClickWithTool({103, 90});
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->signID, 0);
	EXPECT_EQ(dynamic_cast<ui::Label *>(window->GetComponent(0))->GetText(), "Edit sign");
	EXPECT_EQ(window->textField->GetText(), "first");
	EXPECT_EQ(window->justification->GetOption().second, 0);
	ui::Button *move = ButtonNamed(window, "Move");
	ui::Button *remove = ButtonNamed(window, "Delete");
	ASSERT_TRUE(move && remove);
	// Move covers x 105 to 170, three pixels stay free, and Delete covers 174 to 240.
	EXPECT_EQ(move->Position, ui::Point(105, 48));
	EXPECT_EQ(move->Size, ui::Point(66, 16));
	EXPECT_EQ(remove->Position, ui::Point(174, 48));
	EXPECT_EQ(remove->Size, ui::Point(67, 16));

	// The character lands behind the existing text, so the cursor starts at the end. The sign
	// follows at once, which is why Escape has nothing to roll back.
	Type("!");
	EXPECT_EQ(sim->signs[0].text, "first!");
	Key(KeyEscape);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	EXPECT_EQ(sim->signs[0].text, "first!");
	EXPECT_EQ(sim->signs[1].text, "second");
}

TEST_F(SignWindowTest, AnEmptiedSignStaysEmptyAfterOk)
{
	sim->signs.push_back(sign("ab", 100, 100, sign::Left));
	SignWindow *window = ClickWithTool({103, 90});
	ASSERT_NE(window, nullptr);
	// One character is left so that a single backspace empties the field. An existing sign may end
	// up empty, whereas an empty new one is not created.
	window->textField->SetText("a");
	Key(8);  // backspace: the user's edit reaches the sign
	EXPECT_EQ(sim->signs[0].text, "");
	Key(KeyEnter);
	ASSERT_EQ(sim->signs.size(), 1u);
	EXPECT_EQ(sim->signs[0].text, "");
}

TEST_F(SignWindowTest, DeleteRemovesTheSignAndLaterOnesMoveDown)
{
	sim->signs.push_back(sign("first", 100, 100, sign::Left));
	sim->signs.push_back(sign("second", 100, 200, sign::Left));
	sim->signs.push_back(sign("third", 100, 300, sign::Left));
	SignWindow *window = ClickWithTool({103, 190});
	ASSERT_NE(window, nullptr);
	// Index 1 of three is removed, so "third" moves from index 2 to 1. Sign numbers held from
	// before a deletion no longer fit.
	EXPECT_EQ(window->signID, 1);
	PressButton(window, "Delete");
	EXPECT_EQ(engine.GetWindow(), nullptr);
	ASSERT_EQ(sim->signs.size(), 2u);
	EXPECT_EQ(sim->signs[0].text, "first");
	EXPECT_EQ(sim->signs[1].text, "third");
}

TEST_F(SignWindowTest, MoveFollowsTheMouseInsideTheFieldUntilThePress)
{
	sim->signs.push_back(sign("first", 100, 100, sign::Left));
	SignWindow *window = ClickWithTool({103, 90});
	ASSERT_NE(window, nullptr);
	PressButton(window, "Move");
	EXPECT_TRUE(window->signMoving);
	Move(200, 150);
	EXPECT_EQ(sim->signs[0].x, 200);
	EXPECT_EQ(sim->signs[0].y, 150);
	// One point is too far right and the other too low. Such a move is ignored as a whole instead
	// of being clamped, so the sign keeps its last place inside the field.
	Move(700, 150);
	Move(200, 390);
	EXPECT_EQ(sim->signs[0].x, 200);
	EXPECT_EQ(sim->signs[0].y, 150);
	// (611, 383) is the last column and row of the 612 x 384 field and still counts as inside.
	Move(611, 383);
	EXPECT_EQ(sim->signs[0].x, 611);
	// The press that ends the move does not reach the dialog, even over its Delete button.
	ui::Point overDelete = window->Position + ButtonNamed(window, "Delete")->Position + ui::Point(2, 2);
	Press(overDelete.X, overDelete.Y);
	Release(overDelete.X, overDelete.Y);
	EXPECT_FALSE(window->signMoving);
	ASSERT_EQ(engine.GetWindow(), window);
	ASSERT_EQ(sim->signs.size(), 1u);
	Key(KeyEnter);
	EXPECT_EQ(sim->signs[0].x, 611);
	EXPECT_EQ(sim->signs[0].y, 383);
	EXPECT_EQ(sim->signs[0].text, "first");
}

TEST_F(SignWindowTest, SixteenSignsLeaveNoRoomForANewOne)
{
	for (int i = 0; i < 16; i++)
		sim->signs.push_back(sign("s", 20 + 30 * i, 100, sign::Left));
	// Null alone could also mean a window of another type, so the next check makes sure that no
	// window opened.
	EXPECT_EQ(ClickWithTool({300, 300}), nullptr);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	// An existing one can still be edited.
	ASSERT_NE(ClickWithTool({22, 90}), nullptr);
	Key(KeyEscape);
}

TEST_F(SignWindowTest, DrawsEverySignWithItsPointerWhileOpen)
{
	sim->signs.push_back(sign("up", 100, 100, sign::Middle));
	sim->signs.push_back(sign("down", 300, 10, sign::Left));
	sim->signs.push_back(sign("none", 500, 100, sign::None));
	// An open dialog draws the signs, so one is opened on an empty spot. Centred at (189, 168), it
	// covers none of the pixels sampled below.
	ClickWithTool({200, 300});
	engine.Draw();
	const pixel grey = 0xC0C0C0;
	// Middle: straight up from an anchor below row 19.
	for (int k = 0; k < 4; k++)
		EXPECT_EQ(At(100, 100 - k), grey) << k;
	// Left: down and to the right from an anchor near the top.
	for (int k = 0; k < 4; k++)
		EXPECT_EQ(At(300 + k, 10 + k), grey) << k;
	EXPECT_NE(At(500, 100), grey);
	Key(KeyEscape);
}
