// ui::Textbox: editing keys, the input filters, key repetition, masking and drawing.
#include "ui/Textbox.h"

#include "common/Platform.h"
#include "graphics/Graphics.h"
#include "common/Singleton.h"
#include "ui/ContextMenu.h"
#include "ui/Engine.h"
#include "ui/Window.h"

#include <algorithm>
#include <stdexcept>

namespace ui
{

namespace
{
// Keeps the real text in backingText and edits it along one path: OnVKeyPress and cutSelection
// change the text and cursor, then afterEdit refreshes the label's copy, places the cursor in
// pixels and calls the action. OnKeyPress also arms a timer from which Tick replays a held key.
// The mouse handlers move the cursor and pass the event on to Label. A masked copy has the same
// length as the real text, so one index serves both.
constexpr unsigned char MaskGlyph = 0x8D;
constexpr uint32_t RepeatDelay = 300;    // ms from a press to its first repetition
constexpr uint32_t RepeatInterval = 30;  // ms between repetitions

enum MenuItem
{
	CopyItem = 0,
	CutItem = 1,
	PasteItem = 2,
};

// Word-wise erasing stops at these.
bool IsSeparator(char c)
{
	return c == '\n' || c == ' ' || c == '!' || c == ',' || c == '.' || c == '?';
}

// True once now has reached the moment, across the clock's wrap.
bool Reached(uint32_t now, uint32_t moment)
{
	// The unsigned difference is read as signed: with now 5 and moment 0xFFFFFFFB it is 10, so the
	// moment has passed. This holds while the two are less than 2^31 ms apart.
	return (int32_t)(now - moment) >= 0;
}
}

Textbox::Textbox(Point position, Point size, std::string textboxText, std::string textboxPlaceholder)
	: Label(position, size, ""), ReadOnly(false), inputType(All), limit(std::string::npos), repeatTime(0),
	  keyDown(0), characterDown(0), mouseDown(false), masked(false), border(true), cursor(0), cursorPositionX(0),
	  cursorPositionY(0), placeHolder(textboxPlaceholder), actionCallback(nullptr)
{
	// Label was built with an empty text; going through SetText fills backingText and puts the
	// cursor at the end.
	SetText(textboxText);
	menu->RemoveItem(CopyItem);
	menu->AddItem(ContextMenuItem(CutItem, "Cut", true));
	menu->AddItem(ContextMenuItem(CopyItem, "Copy", true));
	menu->AddItem(ContextMenuItem(PasteItem, "Paste", true));
}

Textbox::~Textbox()
{
	delete actionCallback;
}

uint32_t Textbox::Now() const
{
	return Platform::GetTime();
}

void Textbox::SetActionCallback(TextboxAction *action)
{
	// Without this return, setting the current action again would delete it and keep the dangling
	// pointer.
	if (action == actionCallback)
		return;
	delete actionCallback;
	actionCallback = action;
}

void Textbox::rebuildShownText()
{
	// The base version is named explicitly because Textbox::SetText calls this method and would
	// recurse without end.
	Label::SetText(masked ? std::string(backingText.size(), (char)MaskGlyph) : backingText);
}

void Textbox::SetText(std::string newText)
{
	// Text set from code bypasses the input filter, the limit and the action, so a
	// TextChangedCallback may call SetText without being called again.
	backingText = newText;
	rebuildShownText();
	cursor = (int)backingText.size();
	resetCursorPosition();
}

std::string Textbox::GetText()
{
	return backingText;
}

void Textbox::SetPlaceholder(std::string newText)
{
	placeHolder = newText;
}

void Textbox::SetHidden(bool hidden)
{
	menu->RemoveItem(CutItem);
	menu->RemoveItem(CopyItem);
	menu->RemoveItem(PasteItem);
	menu->AddItem(ContextMenuItem(CutItem, "Cut", !hidden));
	menu->AddItem(ContextMenuItem(CopyItem, "Copy", !hidden));
	menu->AddItem(ContextMenuItem(PasteItem, "Paste", true));
	masked = hidden;
}

void Textbox::resetCursorPosition()
{
	// Measured on the shown text, because the mask glyph can differ in width from the real
	// characters.
	Graphics::PositionAtCharIndex(shownText().c_str(), cursor, cursorPositionX, cursorPositionY);
}

void Textbox::TabFocus()
{
	if (GetParentWindow())
		GetParentWindow()->FocusComponent(this);
	selectAll();
}

bool Textbox::CharacterValid(unsigned short character)
{
	switch (inputType)
	{
	case Multiline:
		return character == '\n' || (character >= ' ' && character < 127);
	case Number:
		return character >= '0' && character <= '9';
	case Numeric:
		// With "12" and the cursor at 0 a '-' gives "-12"; another '-' is then refused.
		if (character == '-')
			return cursor == 0 && (backingText.empty() || backingText[0] != '-');
		return character >= '0' && character <= '9';
	default:
		return character >= ' ' && character < 127;
	}
}

void Textbox::cutSelection()
{
	if (ReadOnly)
		return;
	if (HasSelection())
	{
		// The two indices may come in either order: 7 and 3 erase four characters starting at 3.
		int low = std::min(selectionIndex0, selectionIndex1), high = std::max(selectionIndex0, selectionIndex1);
		backingText.erase(low, high - low);
		cursor = low;
	}
	else
	{
		// An empty box returns before afterEdit, so the action is not told of a change that did
		// not happen.
		if (backingText.empty())
			return;
		backingText.clear();
		cursor = 0;
	}
	ClearSelection();
	afterEdit(true);
}

void Textbox::pasteIntoSelection()
{
	// There is no clipboard to paste from.
}

void Textbox::OnContextMenuAction(int item)
{
	switch (item)
	{
	case CopyItem:
		if (!masked)
			copySelection();
		break;
	case CutItem:
		if (!masked)
			cutSelection();
		break;
	case PasteItem:
		pasteIntoSelection();
		break;
	}
}

// Everything a key leaves behind: the number form, the shown text, the wrap, the selection
// display, the layout and the cursor's pixel position, then the action.
void Textbox::afterEdit(bool changed)
{
	// One digit is always left: "007" becomes "7" and "000" becomes "0".
	if (inputType == Number)
		while (backingText.size() > 1 && backingText[0] == '0')
			backingText.erase(0, 1);
	// Stripping zeros can leave the cursor past the end: typing 5 after "0" gives "05" with cursor
	// 2, then "5" with cursor 1.
	cursor = std::clamp(cursor, 0, (int)backingText.size());
	if (changed)
		rebuildShownText();
	else
	{
		if (multiline)
			updateMultiline();
		// Label::SetText is not called on this path, so a cursor key that cleared the selection
		// needs the refresh here.
		updateSelection();
		TextPosition(shownText());
	}
	if (cursor == 0)
		cursorPositionX = cursorPositionY = 0;
	else
		resetCursorPosition();
	// Comes last, so that the callback finds the text and cursor already in agreement.
	if (changed && actionCallback)
		actionCallback->TextChangedCallback(this);
}

void Textbox::OnVKeyPress(int key, unsigned short character, bool, bool ctrl, bool)
{
	bool changed = false;
	try
	{
		// The shortcuts return past the closing afterEdit; cutSelection calls it itself.
		if (ctrl && key == 99 && !masked) // 'c'
		{
			copySelection();
			return;
		}
		if (ctrl && key == 118 && !ReadOnly) // 'v'
		{
			pasteIntoSelection();
			return;
		}
		if (ctrl && key == 120 && !masked && !ReadOnly) // 'x'
		{
			cutSelection();
			return;
		}
		if (ctrl && key == 97) // 'a'
		{
			selectAll();
			return;
		}

		int low = std::min(selectionIndex0, selectionIndex1), high = std::max(selectionIndex0, selectionIndex1);
		switch (key)
		{
		case 8: // Backspace
			if (ReadOnly)
				break;
			if (HasSelection())
			{
				backingText.erase(low, high - low);
				cursor = low;
			}
			else if (cursor > 0)
			{
				int start = cursor - 1;
				if (ctrl)
				{
					// Skips separators first, then the word before them: "foo bar, " with the
					// cursor at the end becomes "foo ".
					start = cursor;
					while (start > 0 && IsSeparator(backingText.at(start - 1)))
						start--;
					while (start > 0 && !IsSeparator(backingText.at(start - 1)))
						start--;
				}
				backingText.erase(start, cursor - start);
				cursor = start;
			}
			ClearSelection();
			changed = true;
			break;
		case 127: // Delete
			if (ReadOnly)
				break;
			if (HasSelection())
			{
				backingText.erase(low, high - low);
				cursor = low;
			}
			else if (cursor < (int)backingText.size())
			{
				int end = cursor + 1;
				if (ctrl)
				{
					// Stops before the next separator and keeps it: "foo bar" with the cursor at 0
					// becomes " bar".
					end = cursor;
					while (end < (int)backingText.size() && !IsSeparator(backingText.at(end)))
						end++;
				}
				backingText.erase(cursor, end - cursor);
			}
			ClearSelection();
			changed = true;
			break;
		case 275: // Right
			cursor = std::min(cursor + 1, (int)backingText.size());
			ClearSelection();
			break;
		case 276: // Left
			cursor = std::max(cursor - 1, 0);
			ClearSelection();
			break;
		case 278: // Home
			cursor = 0;
			ClearSelection();
			break;
		case 279: // End
			cursor = (int)backingText.size();
			ClearSelection();
			break;
		default:
		{
			// Enter arrives as 13 and is stored as a newline, which CharacterValid accepts only
			// for Multiline; for the other types it leaves the text alone.
			unsigned short typed = key == 13 ? '\n' : character;
			if (ReadOnly || !CharacterValid(typed))
				break;
			if (HasSelection())
			{
				backingText.erase(low, high - low);
				cursor = low;
			}
			// A single-line box refuses text wider than itself. At width 200 with insets of 4 and
			// an icon, 179 pixels remain.
			int room = Size.X - Appearance.Inset.Left - Appearance.Inset.Right - (Appearance.icon ? 13 : 0);
			bool fits = multiline || Graphics::textwidth((backingText + (char)typed).c_str()) <= room;
			// Checked after the selection has been erased, so typing over a selection works in a
			// box that was at its limit.
			if ((limit == std::string::npos || backingText.size() < limit) && fits)
			{
				backingText.insert(backingText.begin() + cursor, (char)typed);
				cursor++;
			}
			ClearSelection();
			changed = true;
			break;
		}
		}
	}
	catch (const std::out_of_range &)
	{
		// A position outside the text leaves the box empty rather than half edited.
		backingText.clear();
		cursor = 0;
		changed = true;
	}
	afterEdit(changed);
}

void Textbox::OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	// A held key repeats on the box's own clock below, not the frontend's.
	if (Singleton<Engine>::Ref().KeyRepeat())
		return;
	keyDown = key;
	characterDown = character;
	repeatTime = Now() + RepeatDelay;
	OnVKeyPress(key, character, shift, ctrl, alt);
}

void Textbox::OnKeyRelease(int, unsigned short, bool, bool, bool)
{
	// Releasing any key ends the repetition, even if the repeating one is still held.
	keyDown = 0;
	characterDown = 0;
}

void Textbox::Tick(float dt)
{
	Label::Tick(dt);
	if (!IsFocused())
	{
		// The window sends key releases only to the focused component, so a box that lost focus
		// may miss one and would otherwise go on repeating.
		keyDown = 0;
		characterDown = 0;
	}
	if ((keyDown || characterDown) && Reached(Now(), repeatTime))
	{
		// Repetitions carry no modifiers.
		OnVKeyPress(keyDown, characterDown, false, false, false);
		// Counted from the present time, so a late tick yields one repetition and not a burst to
		// catch up.
		repeatTime = Now() + RepeatInterval;
	}
}

void Textbox::OnMouseClick(int x, int y, unsigned button)
{
	if (button != 3)
	{
		mouseDown = true;
		// The pointer is relative to the box; subtracting textPosition makes it relative to the
		// text.
		cursor = Graphics::CharIndexAtPosition(shownText().c_str(), x - textPosition.X, y - textPosition.Y);
		resetCursorPosition();
	}
	Label::OnMouseClick(x, y, button);
}

void Textbox::OnMouseUp(int x, int y, unsigned button)
{
	// The window passes OnMouseUp to components wherever the pointer is, so a drag also ends when
	// released outside the box.
	mouseDown = false;
	Label::OnMouseUp(x, y, button);
}

void Textbox::OnMouseMoved(int x, int y, int dx, int dy)
{
	if (mouseDown)
	{
		cursor = Graphics::CharIndexAtPosition(shownText().c_str(), x - textPosition.X, y - textPosition.Y);
		resetCursorPosition();
	}
	Label::OnMouseMoved(x, y, dx, dy);
}

void Textbox::Draw(const Point &screenPos)
{
	Label::Draw(screenPos);
	Graphics *g = GetGraphics();
	if (IsFocused())
	{
		if (border)
			g->drawrect(screenPos.X, screenPos.Y, Size.X, Size.Y, 255, 255, 255, 255);
		int x = screenPos.X + textPosition.X + cursorPositionX;
		int y = screenPos.Y + textPosition.Y + cursorPositionY;
		g->draw_line(x, y - 2, x, y + 9, 255, 255, 255, 255);
	}
	else
	{
		// Masking keeps the length, so the shown text is empty just when backingText is.
		if (text.empty())
			g->drawtext(screenPos.X + textPosition.X, screenPos.Y + textPosition.Y, placeHolder, textColour.Red,
						textColour.Green, textColour.Blue, 170);
		if (border)
			g->drawrect(screenPos.X, screenPos.Y, Size.X, Size.Y, 160, 160, 160, 255);
	}
	if (Appearance.icon)
		g->draw_icon(screenPos.X + iconPosition.X, screenPos.Y + iconPosition.Y, Appearance.icon, 255);
}

}
