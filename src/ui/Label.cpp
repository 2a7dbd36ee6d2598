// ui::Label: wrapping, selection with its inverted display, the "Copy" menu and drawing.
#include "ui/Label.h"

#include "graphics/Graphics.h"
#include "ui/ContextMenu.h"

#include <algorithm>

namespace ui
{

namespace
{
// Wraps a text by turning characters into newlines, tracks a selection as two character indices,
// and draws the result with a fill behind the selected part. Mouse and key handlers change the
// indices and then call updateSelection, which derives the pixel ends and the marked strings that
// Draw uses. Wrapping keeps the length of the text, so one index fits both the plain and the
// wrapped form. In multiline mode the wrapping must therefore be current before the selection is
// rebuilt.
constexpr int LineHeight = 12;
}

Label::Label(Point position, Point size, std::string labelText)
	: Component(position, size), text(labelText), textColour(255, 255, 255, 255), selectionIndex0(-1),
	  selectionIndex1(-1), selectionXL(-1), selectionYL(0), selectionLineL(0), selectionXH(-1), selectionYH(0),
	  selectionLineH(0), multiline(false), selecting(false), autoHeight(size.Y == -1)
{
	menu = new ContextMenu(this);
	// The id 0 is the value OnContextMenuAction tests for.
	menu->AddItem(ContextMenuItem(0, "Copy", true));
}

Label::~Label() {}

void Label::SetMultiline(bool status)
{
	multiline = status;
	relayout();
}

void Label::SetText(std::string newText)
{
	text = newText;
	relayout();
}

// In multiline mode the order matters: updateSelection measures the wrapped string, so textLines
// has to be rebuilt first.
void Label::relayout()
{
	if (multiline)
	{
		updateMultiline();
		updateSelection();
		TextPosition(textLines);
	}
	else
		TextPosition(text);
}

// Turns the flag on for a single wrapping pass, then restores it, so a label of fixed height keeps
// that height on later text changes.
void Label::AutoHeight()
{
	bool wasAuto = autoHeight;
	autoHeight = true;
	updateMultiline();
	autoHeight = wasAuto;
}

void Label::SetDisplayText(std::string newText)
{
	// Clearing comes first because it copies the previous source into displayTextFormatted; the
	// assignments below then replace it.
	ClearSelection();
	displayTextSource = newText;
	displayTextFormatted = newText;
}

std::string Label::GetText()
{
	return text;
}

// Goes through the text once, adding finished words to lineWidth and the current word to
// wordWidth, and breaks at the last space when their sum reaches the available width. With 6-pixel
// characters and 30 pixels available, "ab cd ef" reaches 30 at 'd', so the space at index 2
// becomes a newline; the same happens at 'f' with index 5. That makes three lines and an automatic
// height of 39.
void Label::updateMultiline()
{
	textLines = text;
	int available = Size.X - Appearance.Inset.Left - Appearance.Inset.Right;
	int lines = 1;
	int lineWidth = 0, wordWidth = 0;
	int breakPoint = -1; // the last space seen on this line
	for (size_t i = 0; i < text.size(); i++)
	{
		unsigned char c = (unsigned char)text[i];
		bool afterSpace = i > 0 && text[i - 1] == ' ';
		if (afterSpace)
			breakPoint = (int)i - 1;
		if (c == '\n')
		{
			lineWidth = 0;
			wordWidth = 0;
			lines++;
		}
		else if (c == ' ')
		{
			lineWidth += wordWidth + Graphics::CharWidth(' ');
			wordWidth = 0;
		}
		else
			wordWidth += Graphics::CharWidth(c);
		// The first space after a word only ends the word; the line is judged at the next one.
		if (c == ' ' && i > 0 && !afterSpace)
			continue;
		if (lineWidth + wordWidth >= available)
		{
			if (breakPoint >= 0)
			{
				textLines[breakPoint] = '\n';
				// The part of the word already read moves to the new line, so its width is carried
				// over as that line's start.
				lineWidth = lineWidth != 0 ? wordWidth : 0;
			}
			else
				// A word longer than the line is split; the character at the split is not shown.
				textLines[i] = '\n';
			wordWidth = 0;
			breakPoint = -1;
			lines++;
		}
	}
	if (autoHeight)
		Size.Y = LineHeight * lines + 3;
}

std::string Label::GetSelectedText() const
{
	if (selectionIndex0 == -1 || selectionIndex1 == -1 || selectionIndex0 == selectionIndex1)
		return text;
	// Dragging backwards leaves the second index below the first, so they are ordered here: 7 and
	// 3 give four characters from index 3. The cut is made in text, so wrap newlines do not appear
	// in it.
	int low = std::min(selectionIndex0, selectionIndex1), high = std::max(selectionIndex0, selectionIndex1);
	return text.substr(low, high - low);
}

void Label::copySelection()
{
	// No clipboard to put it on: the text is taken and dropped.
	std::string copied = GetSelectedText();
	(void)copied;
}

bool Label::HasSelection()
{
	return selectionIndex0 != -1 && selectionIndex1 != -1 && selectionIndex0 != selectionIndex1;
}

void Label::ClearSelection()
{
	selecting = false;
	selectionIndex0 = -1;
	selectionIndex1 = -1;
	updateSelection();
}

void Label::selectAll()
{
	selectionIndex0 = 0;
	selectionIndex1 = (int)text.size();
	updateSelection();
}

void Label::updateSelection()
{
	int length = (int)text.size();
	// Both at -1 means no selection and is left alone. Otherwise a shortened text pulls the ends
	// in: 6 and 9 on a text of length 4 both become 4, which counts as no selection.
	if (selectionIndex0 != -1 || selectionIndex1 != -1)
	{
		selectionIndex0 = std::clamp(selectionIndex0, 0, length);
		selectionIndex1 = std::clamp(selectionIndex1, 0, length);
	}
	const std::string &shown = shownText();
	if (HasSelection())
	{
		int low = std::min(selectionIndex0, selectionIndex1), high = std::max(selectionIndex0, selectionIndex1);
		selectionLineL = Graphics::PositionAtCharIndex(shown.c_str(), low, selectionXL, selectionYL);
		selectionLineH = Graphics::PositionAtCharIndex(shown.c_str(), high, selectionXH, selectionYH);
		// The byte 0x01 inverts the colour, so the part between the marks shows dark on the fill.
		displayText = shown;
		// The higher mark goes in first so that the lower index still holds. For 2 and 5 the marks
		// end up at 2 and 6.
		displayText.insert(high, 1, '\x01');
		displayText.insert(low, 1, '\x01');
		if (!displayTextSource.empty())
		{
			displayTextFormatted = displayTextSource;
			// The display string can hold bytes that the text lacks, so the ends are found again
			// by pixel position instead of by index.
			int formattedHigh = Graphics::CharIndexAtPosition(displayTextSource.c_str(), selectionXH, selectionYH);
			int formattedLow = Graphics::CharIndexAtPosition(displayTextSource.c_str(), selectionXL, selectionYL);
			displayTextFormatted.insert(std::min(formattedHigh, (int)displayTextFormatted.size()), 1, '\x01');
			displayTextFormatted.insert(std::min(formattedLow, (int)displayTextFormatted.size()), 1, '\x01');
		}
	}
	else
	{
		selectionXL = -1;
		selectionXH = -1;
		displayText = shown;
		displayTextFormatted = displayTextSource;
	}
}

void Label::OnContextMenuAction(int item)
{
	if (item == 0)
		copySelection();
}

void Label::Tick(float)
{
	// A selection lasts only while the label has the focus.
	if (!IsFocused() && HasSelection())
		ClearSelection();
}

void Label::Draw(const Point &screenPos)
{
	if (!textPositionValid)
	{
		if (multiline)
		{
			TextPosition(textLines);
			updateMultiline();
			updateSelection();
		}
		else
			TextPosition(text);
		textPositionValid = true;
	}
	Graphics *g = GetGraphics();
	const std::string &drawn =
		!displayTextFormatted.empty() ? displayTextFormatted : HasSelection() ? displayText : shownText();

	int left = screenPos.X + textPosition.X, top = screenPos.Y + textPosition.Y;
	if (HasSelection())
	{
		// The fill starts a pixel above each line and is 10 pixels high.
		if (selectionLineH == selectionLineL)
			g->fillrect(left + selectionXL, top + selectionYL - 1, selectionXH - selectionXL, 10, 255, 255, 255, 255);
		else
		{
			g->fillrect(left + selectionXL, top + selectionYL - 1, textSize.X - selectionXL, 10, 255, 255, 255, 255);
			for (int line = 1; line < selectionLineH - selectionLineL; line++)
				g->fillrect(left, top + selectionYL - 1 + LineHeight * line, textSize.X, 10, 255, 255, 255, 255);
			g->fillrect(left, top + selectionYH - 1, selectionXH, 10, 255, 255, 255, 255);
		}
	}
	g->drawtext(left, top, drawn, textColour.Red, textColour.Green, textColour.Blue, 255);
}

void Label::OnMouseClick(int x, int y, unsigned button)
{
	if (button == 3)
	{
		if (menu)
			menu->Show(GetScreenPos() + Point(x, y));
		return;
	}
	selecting = true;
	int index = Graphics::CharIndexAtPosition(shownText().c_str(), x - textPosition.X, y - textPosition.Y);
	// Equal indices select nothing; this one stays as the anchor while OnMouseMoved moves the
	// other.
	selectionIndex0 = index;
	selectionIndex1 = index;
	updateSelection();
}

void Label::OnMouseMoved(int x, int y, int, int)
{
	if (!selecting)
		return;
	selectionIndex1 = Graphics::CharIndexAtPosition(shownText().c_str(), x - textPosition.X, y - textPosition.Y);
	updateSelection();
}

void Label::OnMouseUp(int, int, unsigned)
{
	selecting = false;
}

void Label::OnKeyPress(int key, unsigned short, bool, bool ctrl, bool)
{
	if (!ctrl)
		return;
	if (key == 99) // 'c'
		copySelection();
	else if (key == 97) // 'a'
		selectAll();
}

}
