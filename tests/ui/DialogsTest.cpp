// The generic dialogs: their layouts and button positions, the answer each way of closing
// gives, callbacks called once and deleted with the dialog, the blocking forms and the window
// activity base.
#include "DialogTestSupport.h"

#include "ui/Button.h"
#include "ui/ConfirmPrompt.h"
#include "ui/CopyTextButton.h"
#include "ui/ErrorMessage.h"
#include "ui/InformationMessage.h"
#include "ui/Label.h"
#include "ui/SaveIDMessage.h"
#include "ui/ScrollPanel.h"
#include "ui/Style.h"
#include "ui/TextPrompt.h"
#include "ui/Textbox.h"
#include "ui/WindowActivity.h"

#include <functional>

using ui::Point;

namespace
{

constexpr int Escape = 27, Enter = 13;

// Joins the lines with count - 1 line breaks, so a count of 3 has two. A count below 1 still gives
// one line.
std::string Lines(int count)
{
	std::string text = "line";
	for (int i = 1; i < count; i++)
		text += "\nline";
	return text;
}

// What reached a callback, and whether the dialog deleted it.
struct Answers
{
	EventLog log;
	bool deleted = false;
	std::function<void()> onAnswer;
};

// The dialog owns this object, and the destructor records that it was deleted. The Answers it
// writes to must outlive the dialog, which the fixture may close only after the test body.
class ConfirmLog : public ConfirmDialogueCallback
{
	Answers *answers;

public:
	explicit ConfirmLog(Answers *answers) : answers(answers) {}
	~ConfirmLog() override { answers->deleted = true; }
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		answers->log.push_back(result == ConfirmPrompt::Accepted ? "accepted" : "cancelled");
		if (answers->onAnswer)
			answers->onAnswer();
	}
};

class DismissLog : public ErrorMessageCallback
{
	Answers *answers;

public:
	explicit DismissLog(Answers *answers) : answers(answers) {}
	~DismissLog() override { answers->deleted = true; }
	void DismissCallback() override { answers->log.push_back("dismissed"); }
};

class TextLog : public TextDialogueCallback
{
	Answers *answers;

public:
	explicit TextLog(Answers *answers) : answers(answers) {}
	~TextLog() override { answers->deleted = true; }
	void TextCallback(TextPrompt::DialogueResult result, std::string text) override
	{
		answers->log.push_back((result == TextPrompt::Accepted ? "accepted " : "cancelled ") + text);
	}
};

ui::Component *Part(ui::Window *window, unsigned index)
{
	return window->GetComponent(index);
}

// A wrong type is recorded as a failure but does not stop the test, and null is returned; callers
// that dereference the result at once rely on the type being right.
template<class T>
T *PartAs(ui::Window *window, unsigned index)
{
	T *part = dynamic_cast<T *>(window->GetComponent(index));
	EXPECT_NE(part, nullptr) << index;
	return part;
}

std::string ButtonText(ui::Window *window, unsigned index)
{
	ui::Button *button = PartAs<ui::Button>(window, index);
	return button ? button->GetText() : "";
}

// Clicks the middle of a component of the top window.
class DialogsTest : public DialogTest
{
protected:
	Answers answers;

	// Adds the window's and the component's positions, so it is right only for direct children of
	// the window, not for those inside a panel. Cancel on the three-line prompt would be clicked
	// at 189 + 0 + 87 = 276 and 167 + 74 + 8 = 249.
	void ClickOn(ui::Component *component)
	{
		ui::Window *window = component->GetParentWindow();
		Click(window->Position.X + component->Position.X + component->Size.X / 2,
			window->Position.Y + component->Position.Y + component->Size.Y / 2);
	}
};

// Three lines need 3 * 12 + 3 + 4 = 43 pixels of panel and the rest of the prompt 47, so it is 90
// high. Centring on 629 by 424 gives 379 / 2 = 189 and 334 / 2 = 167. The buttons overlap by one
// column to fill the width: 175 + 76 - 1 = 250.
TEST_F(DialogsTest, AConfirmPromptWithAThreeLineMessageIsLaidOutAndCentred)
{
	ConfirmPrompt *prompt = new ConfirmPrompt("Title", Lines(3), new ConfirmLog(&answers));
	ASSERT_EQ(Top(), prompt);
	ASSERT_EQ(prompt->GetComponentCount(), 4u);
	EXPECT_EQ(prompt->Position, Point(189, 167));
	EXPECT_EQ(prompt->Size, Point(250, 90));

	ui::Label *title = PartAs<ui::Label>(prompt, 0);
	EXPECT_EQ(title->Position, Point(4, 5));
	EXPECT_EQ(title->Size, Point(242, 15));
	EXPECT_EQ(title->GetText(), "Title");
	EXPECT_EQ(title->GetTextColour(), style::Colour::WarningTitle);

	ui::ScrollPanel *panel = PartAs<ui::ScrollPanel>(prompt, 1);
	EXPECT_EQ(panel->Position, Point(4, 24));
	EXPECT_EQ(panel->Size, Point(242, 43));
	EXPECT_EQ(panel->InnerSize, Point(242, 43));

	ui::Component *cancel = Part(prompt, 2), *confirm = Part(prompt, 3);
	EXPECT_EQ(ButtonText(prompt, 2), "Cancel");
	EXPECT_EQ(cancel->Position, Point(0, 74));
	EXPECT_EQ(cancel->Size, Point(175, 16));
	EXPECT_EQ(cancel->Appearance.BorderInactive, ui::Colour(200, 200, 200));
	EXPECT_EQ(ButtonText(prompt, 3), "Continue");
	EXPECT_EQ(confirm->Position, Point(174, 74));
	EXPECT_EQ(confirm->Size, Point(76, 16));
	EXPECT_EQ(confirm->Appearance.TextInactive, style::Colour::WarningTitle);
	EXPECT_EQ((ui::Component *)prompt->CancelButton, cancel);
	EXPECT_EQ((ui::Component *)prompt->OkayButton, confirm);
}

// Thirty lines need 367 pixels, more than the panel's 206, so only the inner size grows further.
// The prompt is 206 + 47 = 253 high.
TEST_F(DialogsTest, ALongConfirmMessageScrollsInsideAPanelThatStays206High)
{
	ConfirmPrompt *prompt = new ConfirmPrompt("Title", Lines(30), nullptr);
	ui::ScrollPanel *panel = PartAs<ui::ScrollPanel>(prompt, 1);
	EXPECT_EQ(panel->Size, Point(242, 206));
	EXPECT_EQ(panel->InnerSize, Point(242, 30 * 12 + 3 + 4));
	EXPECT_EQ(prompt->Size, Point(250, 253));
	EXPECT_EQ(prompt->Position, Point(189, (424 - 253) / 2));
}

TEST_F(DialogsTest, TheFormWithAButtonTextIs15PixelsTaller)
{
	ConfirmPrompt *first = new ConfirmPrompt("Title", Lines(2), nullptr);
	// The height is read now because Escape ends the first prompt, which works without a callback
	// too.
	int firstHeight = first->Size.Y;
	Key(Escape);
	ConfirmPrompt *second = new ConfirmPrompt("Title", Lines(2), "Delete", nullptr);
	EXPECT_EQ(second->Size.Y, firstHeight + 15);
	EXPECT_EQ(ButtonText(second, 3), "Delete");
	EXPECT_EQ(Part(second, 3)->Position, Point(174, second->Size.Y - 16));
}

// Each way of answering gets a new prompt. The answers are cleared in place, as every callback
// points at the same object. The engine must not be broken afterwards; that belongs to the
// blocking forms.
TEST_F(DialogsTest, EachWayOfAnsweringAConfirmPromptReportsOnceAndEndsIt)
{
	struct Case
	{
		const char *name;
		std::function<void(ConfirmPrompt *)> answer;
		const char *expected;
	};
	const std::vector<Case> cases = {
		{"escape", [this](ConfirmPrompt *) { Key(Escape); }, "cancelled"},
		{"enter", [this](ConfirmPrompt *) { Key(Enter); }, "accepted"},
		{"cancel", [this](ConfirmPrompt *p) { ClickOn(Part(p, 2)); }, "cancelled"},
		{"confirm", [this](ConfirmPrompt *p) { ClickOn(Part(p, 3)); }, "accepted"},
	};
	for (const Case &c : cases)
	{
		answers = Answers();
		ConfirmPrompt *prompt = new ConfirmPrompt("Title", "Sure?", new ConfirmLog(&answers));
		c.answer(prompt);
		EXPECT_EQ(answers.log, EventLog({c.expected})) << c.name;
		EXPECT_TRUE(answers.deleted) << c.name;
		EXPECT_EQ(Top(), base) << c.name;
		EXPECT_FALSE(engine.Broken()) << c.name;
	}
}

// The prompt is still open at the end. When the fixture deletes it, its callback writes to answers
// once more, which works because answers is a fixture member and still alive.
TEST_F(DialogsTest, AClickOutsideAConfirmPromptDoesNothing)
{
	ConfirmPrompt *prompt = new ConfirmPrompt("Title", "Sure?", new ConfirmLog(&answers));
	Click(5, 5);
	EXPECT_EQ(Top(), prompt);
	EXPECT_TRUE(answers.log.empty());
	EXPECT_FALSE(answers.deleted);
}

// The prompt has to leave the stack before it calls back. If it closed itself afterwards, it would
// take the new dialog off the top instead.
TEST_F(DialogsTest, ACallbackRunsWithThePromptAlreadyClosedAndMayShowAnotherDialog)
{
	ErrorMessage *followUp = nullptr;
	answers.onAnswer = [&] {
		EXPECT_EQ(Top(), base);
		followUp = new ErrorMessage("Next", "shown from the callback", nullptr);
	};
	new ConfirmPrompt("Title", "Sure?", new ConfirmLog(&answers));
	Key(Enter);
	ASSERT_NE(followUp, nullptr);
	EXPECT_EQ(Top(), followUp);
	EXPECT_TRUE(answers.deleted);
}

// The call only opens the prompt; the lambda gets the answer when a key is pressed, and the engine
// is marked broken then. UnBreak clears the mark left by the previous round, without which the
// second check of Broken would prove nothing.
TEST_F(DialogsTest, ConfirmBlockingReturnsAtOnceAndHandsTheAnswerOnLater)
{
	for (bool accept : {true, false})
	{
		engine.UnBreak();
		std::vector<bool> seen;
		ConfirmPrompt::Blocking("Title", "Sure?", "Yes", [&](bool answer) { seen.push_back(answer); });
		ASSERT_NE(Top(), base);
		EXPECT_EQ(ButtonText(Top(), 3), "Yes");
		EXPECT_TRUE(seen.empty());
		Frame();
		EXPECT_TRUE(seen.empty());
		Key(accept ? Enter : Escape);
		EXPECT_EQ(seen, std::vector<bool>({accept}));
		EXPECT_TRUE(engine.Broken());
		EXPECT_EQ(Top(), base);
	}
}

// Centring 200 by 62 gives 429 / 2 = 214 and 362 / 2 = 181, and the button fills the last 16 rows,
// from 46.
TEST_F(DialogsTest, AnErrorMessageIsLaidOutAndDismissedOnlyByItsButtonOrKeys)
{
	ErrorMessage *message = new ErrorMessage("Oops", "It broke", new DismissLog(&answers));
	ASSERT_EQ(Top(), message);
	ASSERT_EQ(message->GetComponentCount(), 3u);
	EXPECT_EQ(message->Size, Point(200, 62));
	EXPECT_EQ(message->Position, Point(214, 181));
	ui::Label *title = PartAs<ui::Label>(message, 0);
	EXPECT_EQ(title->Size, Point(192, 16));
	EXPECT_EQ(title->GetTextColour(), style::Colour::ErrorTitle);
	EXPECT_EQ(Part(message, 1)->Position, Point(4, 24));
	EXPECT_EQ(Part(message, 1)->Size, Point(192, 15));
	EXPECT_EQ(ButtonText(message, 2), "Dismiss");
	EXPECT_EQ(Part(message, 2)->Position, Point(0, 46));
	EXPECT_EQ(Part(message, 2)->Size, Point(200, 16));

	Click(5, 5);
	EXPECT_EQ(Top(), message);
	EXPECT_TRUE(answers.log.empty());

	// The first message stays open, its callback still pointing at answers. Assigning a fresh
	// value keeps that object in place, and the keys reach only the new message on top, so each
	// log holds one entry.
	for (int key : {Enter, Escape})
	{
		answers = Answers();
		new ErrorMessage("Oops", "It broke", new DismissLog(&answers));
		Key(key);
		EXPECT_EQ(answers.log, EventLog({"dismissed"})) << key;
		EXPECT_TRUE(answers.deleted);
	}
	// The first message stays open below; the fixture closes it.
	answers = Answers();
	ErrorMessage *again = new ErrorMessage("Oops", "It broke", nullptr);
	ClickOn(Part(again, 2));
	// Only the pointer value is compared, since a dismissed message must not be read any more.
	EXPECT_NE(Top(), again);
}

// The count is still 0 when the call returns, so the continuation waits for the dismissal and does
// not run on opening.
TEST_F(DialogsTest, ErrorBlockingRunsTheContinuationOnceWhenDismissed)
{
	int runs = 0;
	ErrorMessage::Blocking("Oops", "It broke", [&] { runs++; });
	EXPECT_EQ(runs, 0);
	Key(Enter);
	EXPECT_EQ(runs, 1);
	EXPECT_TRUE(engine.Broken());
	EXPECT_EQ(Top(), base);
}

// One line needs a panel of 12 + 3 + 4 = 19, and 19 + 47 gives the height of 66. Unlike in the
// confirm prompt, the panel is component 0 and the title component 1.
TEST_F(DialogsTest, AnInformationMessageShrinksToAShortText)
{
	InformationMessage *message = new InformationMessage("Note", "Short", false);
	ASSERT_EQ(message->GetComponentCount(), 3u);
	EXPECT_EQ(message->Size, Point(200, 66));
	EXPECT_EQ(message->Position, Point(214, (424 - 66) / 2));
	ui::ScrollPanel *panel = PartAs<ui::ScrollPanel>(message, 0);
	EXPECT_EQ(panel->Size, Point(192, 19));
	EXPECT_EQ(PartAs<ui::Label>(message, 1)->GetTextColour(), style::Colour::InformationTitle);
	EXPECT_EQ(ButtonText(message, 2), "Dismiss");
	EXPECT_EQ(Part(message, 2)->Position, Point(0, 50));
	Key(Escape);
	EXPECT_EQ(Top(), base);
}

// Forty lines need 487 pixels, which scroll inside the panel's 206. The button sits at 250 - 16 =
// 234.
TEST_F(DialogsTest, ALargeInformationMessageKeepsItsSizeAndScrolls)
{
	InformationMessage *message = new InformationMessage("Note", Lines(40), true);
	EXPECT_EQ(message->Size, Point(400, 250));
	EXPECT_EQ(message->Position, Point(114, 87));
	ui::ScrollPanel *panel = PartAs<ui::ScrollPanel>(message, 0);
	EXPECT_EQ(panel->Size, Point(392, 206));
	EXPECT_EQ(panel->InnerSize, Point(392, 40 * 12 + 3 + 4));
	EXPECT_EQ(Part(message, 2)->Position, Point(0, 234));
	EXPECT_EQ(Part(message, 2)->Size, Point(400, 16));
	ClickOn(Part(message, 2));
	EXPECT_EQ(Top(), base);
}

// A save id dialog that says when it is deleted.
class WatchedSaveIDMessage : public SaveIDMessage
{
	bool *deleted;

public:
	WatchedSaveIDMessage(int id, bool *deleted) : SaveIDMessage(id), deleted(deleted) {}
	~WatchedSaveIDMessage() override { *deleted = true; }
};

// The message is not centred: that would be 385 / 2 = 192 and 334 / 2 = 167. The hint and the copy
// button are centred in the 244 with 20 and 10 pixels added to their text widths; an id 30 wide
// gives a button of 40 at (244 - 40) / 2 = 102.
TEST_F(DialogsTest, TheSaveIDMessageSitsOverTheFieldAndCopiesItsID)
{
	bool deleted = false;
	SaveIDMessage *message = new WatchedSaveIDMessage(12345, &deleted);
	ASSERT_EQ(Top(), message);
	ASSERT_EQ(message->GetComponentCount(), 5u);
	EXPECT_EQ(message->Position, Point(184, 147));
	EXPECT_EQ(message->Size, Point(244, 90));
	EXPECT_EQ(PartAs<ui::Label>(message, 0)->GetText(), "Save ID");
	EXPECT_EQ(Part(message, 0)->Size, Point(Graphics::textwidth("Save ID") + 20, 16));
	EXPECT_EQ(PartAs<ui::Label>(message, 1)->GetText(), "Saved Successfully!");
	EXPECT_EQ(Part(message, 1)->Position, Point(4, 24));
	int hintWidth = Graphics::textwidth("Click the box below to copy the save ID");
	ui::Label *hint = PartAs<ui::Label>(message, 2);
	EXPECT_EQ(hint->Position, Point((244 - hintWidth - 20) / 2, 35));
	EXPECT_EQ(hint->GetTextColour(), ui::Colour(150, 150, 150));
	ui::CopyTextButton *copy = PartAs<ui::CopyTextButton>(message, 3);
	int idWidth = Graphics::textwidth("12345");
	EXPECT_EQ(copy->GetText(), "12345");
	EXPECT_EQ(copy->Position, Point((244 - idWidth - 10) / 2, 50));
	EXPECT_EQ(copy->Size, Point(idWidth + 10, 18));
	EXPECT_EQ(ButtonText(message, 4), "OK");
	EXPECT_EQ(Part(message, 4)->Position, Point(0, 74));

	// Copying changes the hint in place and leaves the dialog open.
	ClickOn(copy);
	EXPECT_EQ(hint->GetText(), "Copied!");
	EXPECT_EQ(Top(), message);
	EXPECT_FALSE(deleted);
}

// A click outside closes this dialog, unlike the confirm prompt and the error message. The flag
// lives outside the message because it is read after the message is gone.
TEST_F(DialogsTest, TheSaveIDMessageClosesOnOKKeysAndAClickOutside)
{
	const std::vector<std::function<void(SaveIDMessage *)>> ways = {
		[this](SaveIDMessage *m) { ClickOn(Part(m, 4)); },
		[this](SaveIDMessage *) { Key(Enter); },
		[this](SaveIDMessage *) { Key(Escape); },
		[this](SaveIDMessage *) { Click(5, 5); },
	};
	for (size_t i = 0; i < ways.size(); i++)
	{
		bool deleted = false;
		SaveIDMessage *message = new WatchedSaveIDMessage(7, &deleted);
		ways[i](message);
		EXPECT_TRUE(deleted) << i;
		EXPECT_EQ(Top(), base) << i;
	}
}

// The box is focused from the start, so the tests below type without clicking it. The buttons, 101
// and 100 wide, overlap by one column to fill 200, and start at 84 - 16 = 68.
TEST_F(DialogsTest, ASingleLineTextPromptIsLaidOutWithTheBoxFocused)
{
	TextPrompt *prompt = new TextPrompt("Name", "Type it", "start", "placeholder", false, nullptr);
	ASSERT_EQ(prompt->GetComponentCount(), 5u);
	EXPECT_EQ(prompt->Size, Point(200, 84));
	EXPECT_EQ(prompt->Position, Point(214, (424 - 84) / 2));
	EXPECT_EQ(Part(prompt, 0)->Size, Point(192, 18));
	ui::Textbox *box = prompt->textField;
	EXPECT_EQ((ui::Component *)box, Part(prompt, 2));
	EXPECT_EQ(box->Position, Point(4, 47));
	EXPECT_EQ(box->Size, Point(192, 16));
	EXPECT_EQ(box->Appearance.VerticalAlign, (int)ui::Appearance::AlignMiddle);
	EXPECT_EQ(box->GetText(), "start");
	EXPECT_EQ(box->GetPlaceholder(), "placeholder");
	EXPECT_TRUE(prompt->IsFocused(box));
	EXPECT_EQ(ButtonText(prompt, 3), "Cancel");
	EXPECT_EQ(Part(prompt, 3)->Position, Point(0, 68));
	EXPECT_EQ(Part(prompt, 3)->Size, Point(101, 16));
	EXPECT_EQ(ButtonText(prompt, 4), "Okay");
	EXPECT_EQ(Part(prompt, 4)->Position, Point(100, 68));
	EXPECT_EQ(Part(prompt, 4)->Size, Point(100, 16));
	EXPECT_EQ(Part(prompt, 4)->Appearance.HorizontalAlign, (int)ui::Appearance::AlignRight);
}

TEST_F(DialogsTest, AMultiLineTextPromptIsWiderAndItsBox60High)
{
	TextPrompt *prompt = new TextPrompt("Name", "Type it", "", "", true, nullptr);
	EXPECT_EQ(prompt->Size, Point(300, 129));
	EXPECT_EQ(prompt->textField->Size, Point(292, 60));
	EXPECT_EQ(prompt->textField->Appearance.VerticalAlign, (int)ui::Appearance::AlignTop);
	EXPECT_EQ(prompt->textField->GetInputType(), ui::Textbox::Multiline);
	EXPECT_EQ(Part(prompt, 4)->Position, Point(150, 113));
	// Enter answers even here.
	Answers local;
	// Ends the first prompt, so that the next one lies directly over the base window.
	Key(Escape);
	new TextPrompt("Name", "Type it", "", "", true, new TextLog(&local));
	Type("hi");
	Key(Enter);
	ASSERT_EQ(local.log.size(), 1u);
	// A prefix test: text after "hi", such as a line break from Enter, is allowed.
	EXPECT_EQ(local.log[0].rfind("accepted hi", 0), 0u);
}

// Typing "ed" gives "started", so the caret begins after the initial text. Cancelling still passes
// the box's text, so a callback must use the result, not the text, to tell the two apart.
TEST_F(DialogsTest, ATextPromptHandsItsCallbackTheBoxTextEitherWay)
{
	new TextPrompt("Name", "Type it", "start", "", false, new TextLog(&answers));
	Type("ed");
	Key(Enter);
	EXPECT_EQ(answers.log, EventLog({"accepted started"}));
	EXPECT_TRUE(answers.deleted);

	answers = Answers();
	TextPrompt *prompt = new TextPrompt("Name", "Type it", "kept", "", false, new TextLog(&answers));
	ClickOn(Part(prompt, 3));
	EXPECT_EQ(answers.log, EventLog({"cancelled kept"}));
	EXPECT_EQ(Top(), base);
}

// The continuation gets no result, only a text, so Escape hands on an empty one although the box
// holds "typed" by then.
TEST_F(DialogsTest, TextBlockingHandsOnTheTypedTextOrNothing)
{
	struct Case
	{
		int key;
		std::string expected;
	};
	for (const Case &c : {Case{Enter, "typed"}, Case{Escape, ""}})
	{
		engine.UnBreak();
		std::vector<std::string> seen;
		TextPrompt::Blocking("Name", "Type it", "ty", "", false, [&](std::string text) { seen.push_back(text); });
		EXPECT_TRUE(seen.empty());
		Type("ped");
		Key(c.key);
		EXPECT_EQ(seen, std::vector<std::string>({c.expected})) << c.key;
		EXPECT_TRUE(engine.Broken());
		EXPECT_EQ(Top(), base);
	}
}

// Grey is painted first to show where the dialog clears. The outline's corners are at x, y and x +
// 199, y + 61; the clearing reaches one pixel beyond them, and two pixels out the grey is left.
// DoDraw is called directly, so the base window is not drawn over the grey.
TEST_F(DialogsTest, DialogsDrawAClearedFrameWithALightGreyOutline)
{
	graphics->fillrect(0, 0, 629, 424, 0x40, 0x40, 0x40, 255);
	ErrorMessage *message = new ErrorMessage("Oops", "It broke", nullptr);
	message->DoDraw();
	int x = message->Position.X, y = message->Position.Y;
	EXPECT_EQ(At(x, y), 0xC8C8C8u);
	EXPECT_EQ(At(x + 199, y + 61), 0xC8C8C8u);
	EXPECT_EQ(At(x - 1, y - 1), 0x000000u);
	EXPECT_EQ(At(x + 200, y + 62), 0x000000u);
	EXPECT_EQ(At(x + 100, y + 20), 0x000000u);
	EXPECT_EQ(At(x - 2, y - 2), 0x404040u);
}

// A screen window with a button that ends it, as the activities' own buttons do.
class TestActivity : public WindowActivity
{
	bool *deleted;

	// The action keeps a plain pointer back to the activity that holds its button, and Exit runs
	// while that button is still handling the click.
	struct ExitAction : ui::ButtonAction
	{
		TestActivity *activity;
		explicit ExitAction(TestActivity *activity) : activity(activity) {}
		void ActionCallback(ui::Button *) override { activity->Exit(); }
	};

public:
	// The position -1, -1 asks for centring: 529 / 2 = 264 and 374 / 2 = 187.
	TestActivity(bool *deleted) : WindowActivity(Point(-1, -1), Point(100, 50)), deleted(deleted)
	{
		ui::Button *close = new ui::Button(Point(0, 0), Point(100, 50), "Close");
		close->SetActionCallback(new ExitAction(this));
		AddComponent(close);
	}
	~TestActivity() override { *deleted = true; }
};

// Hiding takes the activity off the stack without deleting it, so it can be shown again. The
// second Show must not add it twice, or an entry would be left above the base after Exit. The
// click lands in the button, which fills the whole activity from 264, 187 to 363, 236.
TEST_F(DialogsTest, AWindowActivityShowsItselfAndHidesShowsAndExitsOnRequest)
{
	bool deleted = false;
	TestActivity *activity = new TestActivity(&deleted);
	EXPECT_EQ(Top(), activity);
	EXPECT_EQ(activity->Position, Point(264, 187));
	activity->Hide();
	EXPECT_EQ(Top(), base);
	activity->Show();
	EXPECT_EQ(Top(), activity);
	activity->Show();
	EXPECT_EQ(Top(), activity);
	Click(300, 200);
	EXPECT_TRUE(deleted);
	EXPECT_EQ(Top(), base);
}

}
