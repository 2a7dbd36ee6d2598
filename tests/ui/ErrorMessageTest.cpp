// The error dialog: its size from the message, its title colour, and dismissal by its button,
// Enter or Escape, with the callback told once.
#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/ErrorMessage.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/UiTestSupport.h"

namespace
{
class CountingCallback : public ErrorMessageCallback
{
public:
	// The count lives in the test, so it can be read after the dialog has closed without touching
	// the callback.
	int *dismissed;
	explicit CountingCallback(int *dismissed) : dismissed(dismissed) {}
	void DismissCallback() override { (*dismissed)++; }
};

class ErrorMessageTest : public UiTest
{
};
}

TEST_F(ErrorMessageTest, GrowsWithItsMessageAndIsCentred)
{
	// Constructing the dialog is enough to show it; there is no separate call to the engine.
	ErrorMessage *dialog = new ErrorMessage("Oops", "One line", nullptr);
	EXPECT_EQ(engine.GetWindow(), dialog);
	// A one-line message label is 15 high: 35 + 15 + 12.
	EXPECT_EQ(dialog->Size, ui::Point(200, 62));
	// This comes to (214, 181).
	EXPECT_EQ(dialog->Position, ui::Point((629 - 200) / 2, (424 - 62) / 2));
	auto *title = dynamic_cast<ui::Label *>(dialog->GetComponent(0));
	ASSERT_NE(title, nullptr);
	EXPECT_EQ(title->GetTextColour(), style::Colour::ErrorTitle);
	// Components are looked up by index, so this relies on the order in which the dialog adds
	// them: title at 0, button at 2.
	auto *dismiss = dynamic_cast<ui::Button *>(dialog->GetComponent(2));
	ASSERT_NE(dismiss, nullptr);
	EXPECT_EQ(dismiss->GetText(), "Dismiss");
	// The button starts 16 pixels above the bottom edge: 62 - 16 = 46.
	EXPECT_EQ(dismiss->Position, ui::Point(0, 46));
	// One button serves as both the accepting and the cancelling one, which is why Enter and
	// Escape have the same effect.
	EXPECT_EQ(dialog->OkayButton, dismiss);
	EXPECT_EQ(dialog->CancelButton, dismiss);
	Key(27);
	EXPECT_EQ(engine.GetWindow(), nullptr);
}

TEST_F(ErrorMessageTest, EachWayOfDismissingTellsTheCallbackOnce)
{
	for (int way = 0; way < 3; way++)
	{
		int dismissed = 0;
		ErrorMessage *dialog = new ErrorMessage("Oops", "Text", new CountingCallback(&dismissed));
		if (way == 0)
			Key(13);
		else if (way == 1)
			Key(27);
		else
		{
			// For a 62 pixel dialog this is row 54, inside the button that starts at row 46.
			ui::Point at = dialog->Position + ui::Point(10, dialog->Size.Y - 8);
			Click(at.X, at.Y);
		}
		EXPECT_EQ(dismissed, 1) << way;
		EXPECT_EQ(engine.GetWindow(), nullptr) << way;
	}
}

TEST_F(ErrorMessageTest, AClickOutsideKeepsItOpen)
{
	new ErrorMessage("Oops", "Text", nullptr);
	// The dialog's left edge is at 214, so (2, 2) is well outside it.
	Click(2, 2);
	ASSERT_NE(engine.GetWindow(), nullptr);
	// Closes the dialog so that none stays open when the test ends.
	Key(27);
}
