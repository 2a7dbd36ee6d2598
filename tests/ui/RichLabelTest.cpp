// Rich labels: how tagged sources turn into display text and regions, the red line for each
// malformed tag, and which addresses a click opens. A fake opener first on PATH records the
// addresses it is given, so no browser is ever started.
#include "UiTestSupport.h"

#include "common/FakeOpener.h"
#include "common/Platform.h"
#include "ui/RichLabel.h"

#include <chrono>
#include <set>
#include <thread>

using ui::Point;
using Region = ui::RichLabel::RichTextRegion;

// Found by argument lookup, so beside the region type; static, so that they stay this file's.
namespace ui
{
static bool operator==(const Region &a, const Region &b)
{
	return a.start == b.start && a.finish == b.finish && a.action == b.action && a.actionData == b.actionData;
}

static std::ostream &operator<<(std::ostream &out, const Region &r)
{
	return out << "{" << r.start << "," << r.finish << ",'" << (char)r.action << "'," << r.actionData << "}";
}
}

namespace
{

std::string ParseError(const std::string &message)
{
	return "\x08r[Parse exception: " + message + "]";
}

std::string Nested(int depth)
{
	std::string text;
	for (int i = 0; i < depth; i++)
		text += "{a:http://d.example|";
	text += "x";
	for (int i = 0; i < depth; i++)
		text += "}";
	return text;
}

struct ParseCase
{
	std::string source;
	std::string display;
	std::vector<Region> regions;
};

TEST(RichLabelParseTest, SourcesBecomeDisplayTextAndRegions)
{
	const std::vector<ParseCase> cases = {
		{"plain text, no tags", "plain text, no tags", {}},
		{"", "", {}},
		{"{a:http://a.example|link} rest", "link rest", {{0, 4, 'a', "http://a.example"}}},
		{"see {a:http://b.example|here}", "see here", {{4, 8, 'a', "http://b.example"}}},
		{"a | bar", "a | bar", {}},
		{"{a:u{}x|t}", "t", {{0, 1, 'a', "u{}x"}}},
		{"{b:data|bold}", "bold", {{0, 4, 'b', "data"}}},
		{"{a:|}", "", {{0, 0, 'a', ""}}},
		// The outer region follows the text only while it is the innermost one.
		{"{a:o|ab{a:i|cd}ef}", "abcdef", {{2, 4, 'a', "i"}, {0, 6, 'a', "o"}}},
		{"{a:o|ab{a:i|cd}}", "abcd", {{2, 4, 'a', "i"}, {0, 2, 'a', "o"}}},
		{"a}b", ParseError("Unexpected '}'"), {}},
		{"{a:x|ok}}", ParseError("Unexpected '}'"), {}},
		{"{ab:c|d}", ParseError("Expected ':'"), {}},
		{"{a:x|never closed", ParseError("Unclosed region"), {}},
		{"{a:x", ParseError("Unclosed region"), {}},
		{"{", ParseError("Unclosed region"), {}},
		{Nested(257), ParseError("Too many nested regions"), {}},
	};
	for (const ParseCase &c : cases)
	{
		ui::RichLabel label(Point(0, 0), Point(200, 16), c.source);
		EXPECT_EQ(label.GetText(), c.source);
		EXPECT_EQ(label.GetDisplayText(), c.display) << c.source;
		EXPECT_EQ(label.GetRegions(), c.regions) << c.source;
	}
}

TEST(RichLabelParseTest, TwoHundredFiftySixNestedRegionsParse)
{
	ui::RichLabel label(Point(0, 0), Point(200, 16), Nested(256));
	EXPECT_EQ(label.GetDisplayText(), "x");
	ASSERT_EQ(label.GetRegions().size(), 256u);
	EXPECT_EQ(label.GetRegions()[0], (Region{0, 1, 'a', "http://d.example"}));
	// Outer regions never saw a character of their own.
	EXPECT_EQ(label.GetRegions()[255], (Region{0, 0, 'a', "http://d.example"}));
}

TEST(RichLabelParseTest, SetTextParsesAgainAndClearsAnEarlierError)
{
	ui::RichLabel label(Point(0, 0), Point(200, 16), "}");
	EXPECT_EQ(label.GetDisplayText(), ParseError("Unexpected '}'"));
	label.SetText("{a:http://c.example|fine}");
	EXPECT_EQ(label.GetText(), "{a:http://c.example|fine}");
	EXPECT_EQ(label.GetDisplayText(), "fine");
	EXPECT_EQ(label.GetRegions(), (std::vector<Region>{{0, 4, 'a', "http://c.example"}}));
}

TEST(RichLabelParseTest, TheTextIsLaidOutForTheDisplayText)
{
	ui::RichLabel label(Point(0, 0), Point(200, 16), "{a:http://a.example|link}");
	label.Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	label.SetText("{a:http://a.example|link}");
	int width, height;
	Graphics::textsize("link", width, height);
	EXPECT_EQ(label.textSize, Point(width, height));
	EXPECT_EQ(label.textPosition.X, 4);
}

// A fake opener first on PATH records each address it is given.
class RichLabelClickTest : public UiTest
{
protected:
	FakeOpener opener;
	RecordingWindow *window = nullptr;
	ui::RichLabel *label = nullptr;

	void SetUp() override
	{
		UiTest::SetUp();
		window = new RecordingWindow(Point(0, 0), Point(629, 424));
		engine.ShowWindow(window);
	}
	void TearDown() override
	{
		engine.CloseWindow();
		delete window;
		UiTest::TearDown();
	}
	std::multiset<std::string> Opened() const
	{
		std::multiset<std::string> opened;
		for (const std::string &record : opener.Records())
			opened.insert(record.substr(3, record.size() - 5)); // "1\n[address]\n"
		return opened;
	}
	// Openers run on their own: a sentinel address opened last is waited for, and a little
	// longer, so that everything a click started has been recorded too.
	std::multiset<std::string> OpenedAfterClick()
	{
		Platform::OpenURI("http://sentinel.example");
		for (int i = 0; i < 1000 && !Opened().count("http://sentinel.example"); i++)
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		std::this_thread::sleep_for(std::chrono::milliseconds(100));
		std::multiset<std::string> opened = Opened();
		opened.erase("http://sentinel.example");
		return opened;
	}
	void Show(const std::string &text)
	{
		label = new ui::RichLabel(Point(40, 50), Point(300, 16), text);
		window->AddComponent(label);
	}
	// Clicks the middle of the character at an index of the display text (or just past its end).
	void ClickCharacter(int index)
	{
		int x, y;
		Graphics::PositionAtCharIndex(label->GetDisplayText().c_str(), index, x, y);
		Click(40 + label->textPosition.X + x + 1, 50 + label->textPosition.Y + y + 4);
	}
};

TEST_F(RichLabelClickTest, EveryCharacterOfALinkAndTheOneJustPastItOpenIt)
{
	Show("{a:http://a.example/x|link} more");
	for (int index = 0; index <= 4; index++)
		ClickCharacter(index);
	EXPECT_EQ(OpenedAfterClick(), std::multiset<std::string>({"http://a.example/x", "http://a.example/x", "http://a.example/x", "http://a.example/x", "http://a.example/x"}));
}

TEST_F(RichLabelClickTest, TextOutsideTheLinkOpensNothing)
{
	Show("{a:http://a.example/x|link} more");
	ClickCharacter(6);
	ClickCharacter(8);
	EXPECT_EQ(OpenedAfterClick(), std::multiset<std::string>());
}

TEST_F(RichLabelClickTest, NestedLinksUnderThePointerAllOpen)
{
	Show("{a:http://outer.example|ab{a:http://inner.example|cd}ef}");
	ClickCharacter(3);
	EXPECT_EQ(OpenedAfterClick(), (std::multiset<std::string>{"http://inner.example", "http://outer.example"}));
}

TEST_F(RichLabelClickTest, OtherActionsAndUnsafeAddressesOpenNothing)
{
	Show("{b:http://bold.example|bold} {a:file:///etc/passwd|file} {a:javascript:alert(1)|js}");
	ClickCharacter(1);
	ClickCharacter(6);
	ClickCharacter(11);
	EXPECT_EQ(OpenedAfterClick(), std::multiset<std::string>());
}

TEST_F(RichLabelClickTest, AParseErrorLeavesNothingToClick)
{
	Show("{a:http://a.example|never closed");
	ClickCharacter(2);
	EXPECT_EQ(OpenedAfterClick(), std::multiset<std::string>());
}

}
