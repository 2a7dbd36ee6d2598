// The console over a command interface that records its lines: running and recording lines, the
// history's limit of 25 and its keeping in the preferences across a restart, browsing with Up and
// Down, the keys that close it, the history rows and the colouring of the typed line.
#include <gtest/gtest.h>

#include <json/json.h>
#include <memory>
#include <sstream>

#include "client/Client.h"
#include "client/SaveDirFixture.h"
#include "common/Singleton.h"
#include "game/CommandInterface.h"
#include "screens/local/console/ConsoleController.h"
#include "screens/local/console/ConsoleModel.h"
#include "screens/local/console/ConsoleView.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/UiTestSupport.h"

namespace
{

// Gives every line back as its result; a line starting with "bad" fails.
class EchoInterface : public CommandInterface
{
public:
	std::vector<std::string> lines;
	EchoInterface() : CommandInterface(nullptr, nullptr) {}
	int Command(std::string line) override
	{
		lines.push_back(line);
		lastError = "=" + line;
		return line.compare(0, 3, "bad") == 0 ? -1 : 0;
	}
	std::string FormatCommand(std::string line) override { return "[" + line + "]"; }
};

using Lines = std::vector<std::string>;

// What a text box shows: the display text last set on it.
struct DisplayText : ui::Label
{
	static std::string ui::Label::*Source() { return &DisplayText::displayTextSource; }
};
std::string Shown(ui::Textbox *box)
{
	return box->*DisplayText::Source();
}

class ConsoleTest : public UiTest
{
protected:
	Client &client = Singleton<Client>::Ref();
	EchoInterface interpreter;
	std::unique_ptr<ConsoleController> console;

	void SetUp() override
	{
		UiTest::SetUp();
		client.SetPref("Console.History", std::vector<Json::Value>());
		Open();
	}
	void TearDown() override
	{
		console.reset();
		client.SetPref("Console.History", std::vector<Json::Value>());
		UiTest::TearDown();
	}
	void Open()
	{
		console = std::make_unique<ConsoleController>(nullptr, &interpreter);
		engine.ShowWindow(console->GetView());
	}
	ConsoleView *View() { return static_cast<ConsoleView *>(console->GetView()); }
	ui::Textbox *Box() { return View()->GetCommandField(); }
	void Enter(const std::string &line)
	{
		Type(line);
		Key(13, 13);
	}
	Lines History()
	{
		Lines lines;
		for (const ConsoleCommand &command : console->GetModel()->GetPreviousCommands())
			lines.push_back(command.Command);
		return lines;
	}
};

TEST_F(ConsoleTest, ReturnRunsTheLineAndRecordsIt)
{
	Enter("hello");
	Enter("bad thing");
	EXPECT_EQ(interpreter.lines, Lines({"hello", "bad thing"}));
	auto commands = console->GetModel()->GetPreviousCommands();
	ASSERT_EQ(commands.size(), 2u);
	EXPECT_EQ(commands[0].ReturnStatus, 0);
	EXPECT_EQ(commands[0].ReturnValue, "=hello");
	EXPECT_EQ(commands[1].ReturnStatus, -1);
	EXPECT_EQ(Box()->GetText(), "");
	EXPECT_EQ(engine.GetWindow(), console->GetView());
}

TEST_F(ConsoleTest, EmptyLineAndLoadLineCloseTheConsole)
{
	Key(13, 13);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	EXPECT_TRUE(History().empty());
	EXPECT_FALSE(console->HasExited);

	engine.ShowWindow(console->GetView());
	Enter("!load 1234");
	EXPECT_EQ(engine.GetWindow(), nullptr);
	EXPECT_EQ(History(), Lines({"!load 1234"}));
}

TEST_F(ConsoleTest, EscapeAndBackQuoteCloseButTildeIsTyped)
{
	Key('`', '~', true);
	EXPECT_EQ(Box()->GetText(), "~");
	EXPECT_EQ(engine.GetWindow(), console->GetView());
	Key('`', '`');
	EXPECT_EQ(engine.GetWindow(), nullptr);
	engine.ShowWindow(console->GetView());
	Key(27);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	// The same console comes back with what it held.
	engine.ShowWindow(console->GetView());
	EXPECT_EQ(Box()->GetText(), "~");
}

TEST_F(ConsoleTest, HistoryKeepsTheNewest25)
{
	for (int k = 1; k <= 26; k++)
		Enter("line" + std::to_string(k));
	Lines history = History();
	ASSERT_EQ(history.size(), 25u);
	EXPECT_EQ(history.front(), "line2");
	EXPECT_EQ(history.back(), "line26");
	EXPECT_EQ(console->GetModel()->GetCurrentCommandIndex(), 25u);
}

TEST_F(ConsoleTest, HistoryIsKeptAcrossARestart)
{
	std::vector<Json::Value> stored;
	for (int k = 1; k <= 30; k++)
		stored.push_back(Json::Value("old" + std::to_string(k)));
	client.SetPref("Console.History", stored);
	console = std::make_unique<ConsoleController>(nullptr, &interpreter);
	Lines history = History();
	ASSERT_EQ(history.size(), 25u);
	EXPECT_EQ(history.front(), "old6");
	EXPECT_EQ(history.back(), "old30");
	for (const ConsoleCommand &command : console->GetModel()->GetPreviousCommands())
	{
		EXPECT_EQ(command.ReturnStatus, 0);
		EXPECT_EQ(command.ReturnValue, "");
	}

	// Destroying the console writes its history back; the client writes it to disk at
	// shut-down and the next run reads it again.
	console->EvaluateCommand("new");
	console.reset();
	TempSaveDir dir;
	ASSERT_TRUE(client.WritePrefs());
	Client nextRun;
	Lines kept = nextRun.GetPrefStringArray("Console.History");
	ASSERT_EQ(kept.size(), 25u);
	EXPECT_EQ(kept.front(), "old7");
	EXPECT_EQ(kept.back(), "new");
	Open();
}

TEST_F(ConsoleTest, EmptyHistoryIsStoredAsNull)
{
	console.reset();
	TempSaveDir dir;
	ASSERT_TRUE(client.WritePrefs());
	Json::Value document;
	std::istringstream(dir.Read("vellisand.pref")) >> document;
	EXPECT_TRUE(document["Console"]["History"].isNull());
	Open();
}

TEST_F(ConsoleTest, UpAndDownBrowseTheHistory)
{
	Enter("one");
	Enter("two");
	Key(274);
	EXPECT_EQ(Box()->GetText(), "");
	Key(273);
	EXPECT_EQ(Box()->GetText(), "two");
	Key(273);
	EXPECT_EQ(Box()->GetText(), "one");
	Key(273);
	EXPECT_EQ(Box()->GetText(), "one");
	EXPECT_EQ(console->GetModel()->GetCurrentCommandIndex(), 0u);
	Key(274);
	Key(274);
	EXPECT_EQ(Box()->GetText(), "");
	EXPECT_EQ(Shown(Box()), "[]");
	Key(273);
	EXPECT_EQ(Shown(Box()), "[two]");
}

TEST_F(ConsoleTest, RowsShowTheNewestEightAboveTheBox)
{
	for (int k = 1; k <= 10; k++)
		Enter("c" + std::to_string(k));
	const std::vector<ui::Label *> &rows = View()->GetCommandList();
	ASSERT_EQ(rows.size(), 16u);
	// Each row: the result at the right half, then the line at the left.
	EXPECT_EQ(rows[0]->GetText(), "=c10");
	EXPECT_EQ(rows[0]->Position.X, 314);
	EXPECT_EQ(rows[0]->Position.Y, 118);
	EXPECT_EQ(rows[1]->GetText(), "c10");
	EXPECT_EQ(rows[1]->Position.X, 0);
	EXPECT_EQ(rows[15]->GetText(), "c3");
	EXPECT_EQ(rows[15]->Position.Y, 6);
	EXPECT_EQ(rows[15]->Size.X, 314);
}

TEST_F(ConsoleTest, TypingColoursTheLine)
{
	Type("ab");
	EXPECT_EQ(Box()->GetText(), "ab");
	EXPECT_EQ(Shown(Box()), "[ab]");
	engine.Draw();
}

} // namespace
