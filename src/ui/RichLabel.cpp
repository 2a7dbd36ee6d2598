// ui::RichLabel: the tag parser, drawing and link clicks.
#include "ui/RichLabel.h"

#include "common/Platform.h"
#include "graphics/Graphics.h"

#include <utility>

namespace ui
{

namespace
{
constexpr size_t MaxOpenRegions = 256;
}

RichLabel::RichLabel(Point position, Point size, std::string richText) : Component(position, size), textSource(richText)
{
	updateRichText();
}

void RichLabel::SetText(std::string text)
{
	textSource = text;
	updateRichText();
}

std::string RichLabel::GetDisplayText()
{
	return displayText;
}

std::string RichLabel::GetText()
{
	return textSource;
}

void RichLabel::updateRichText()
{
	// Both results are rebuilt from nothing, so links of the previous text can't stay clickable
	// after SetText.
	regions.clear();
	displayText.clear();
	try
	{
		enum State
		{
			ReadText,
			ReadAction,
			ReadColon,
			ReadData,
		};
		State state = ReadText;
		// Used as a stack whose last entry is the region being read. For "{a:u|hi}" the brace
		// pushes a region at 0, the header sets action 'a' and data "u", the text moves finish to
		// 2, and the closing brace moves the region into regions, leaving "hi" to show.
		std::vector<RichTextRegion> open;
		int length = 0; // characters shown so far
		for (char c : textSource)
		{
			switch (state)
			{
			case ReadText:
				if (c == '{')
				{
					if (open.size() >= MaxOpenRegions)
						throw RichTextParseException("Too many nested regions");
					open.push_back(RichTextRegion{length, length, 0, ""});
					state = ReadAction;
				}
				else if (c == '}')
				{
					if (open.empty())
						throw RichTextParseException("Unexpected '}'");
					regions.push_back(std::move(open.back()));
					open.pop_back();
				}
				else
				{
					displayText += c;
					length++;
					// Only the innermost region grows; an outer one ends where its last inner one began.
					if (!open.empty())
						open.back().finish = length;
				}
				break;
			case ReadAction:
				// Takes any single character as the action, so an unknown letter still parses and
				// simply does nothing when clicked.
				open.back().action = (unsigned char)c;
				state = ReadColon;
				break;
			case ReadColon:
				if (c != ':')
					throw RichTextParseException("Expected ':'");
				state = ReadData;
				break;
			case ReadData:
				// Each region keeps the data of its own header, braces included.
				if (c == '|')
					state = ReadText;
				else
					open.back().actionData += c;
				break;
			}
		}
		// A source that ends inside a header is caught here too, because the region is pushed at
		// its opening brace.
		if (!open.empty())
			throw RichTextParseException("Unclosed region");
	}
	catch (const RichTextParseException &e)
	{
		displayText = std::string("\x08r[Parse exception: ") + e.what() + "]";
		// Regions closed before the fault index the abandoned text, so they must not outlive it.
		regions.clear();
	}
	TextPosition(displayText);
}

void RichLabel::Draw(const Point &screenPos)
{
	const Colour &colour = Appearance.TextInactive;
	GetGraphics()->drawtext(screenPos.X + textPosition.X, screenPos.Y + textPosition.Y, displayText, colour.Red,
		colour.Green, colour.Blue, 255);
}

void RichLabel::OnMouseClick(int x, int y, unsigned)
{
	// Removes the same text offset that Draw adds, giving an index into displayText, the string
	// that region bounds count in.
	int index = Graphics::CharIndexAtPosition(displayText.c_str(), x - textPosition.X, y - textPosition.Y);
	// Every link under the pointer opens, innermost first.
	for (const RichTextRegion &region : regions)
		if (region.start <= index && index <= region.finish && region.action == 'a')
			Platform::OpenURI(region.actionData);
}

}
