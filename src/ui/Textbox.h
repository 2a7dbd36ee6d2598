// ui::Textbox: an editable label for the screens' input fields (the console's command line,
// sign texts, search, login, comments). It keeps a cursor, filters typed characters by input
// type, honours a length limit, erases characters or whole words, repeats a held key from the
// tick, masks passwords and shows a placeholder while empty and unfocused; its context menu
// offers "Cut", "Copy" and "Paste". Edits by the user reach an owned ui::TextboxAction.
#pragma once
#include "ui/Label.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ui
{

class Textbox;

class TextboxAction
{
public:
	virtual void TextChangedCallback(Textbox *sender) = 0;
	virtual ~TextboxAction() {}
};

class Textbox : public Label
{
public:
	enum ValidInput
	{
		All = 0,       // printable characters 32 to 126
		Multiline = 1, // the same and newlines
		Numeric = 2,   // digits, and a '-' only as the first character
		Number = 3,    // digits only, leading zeros removed
	};

protected:
	bool ReadOnly;
	ValidInput inputType;
	size_t limit;
	uint32_t repeatTime;         // when the held key repeats next (Platform::GetTime)
	int keyDown;                 // the held key, 0 for none
	unsigned short characterDown;
	bool mouseDown;              // the cursor follows the pointer
	bool masked;
	bool border;
	int cursor;                  // character index
	int cursorPositionX, cursorPositionY; // relative to the text position
	std::string backingText;     // the real text; the label shows it or its masked copy
	std::string placeHolder;

	// The clock key repetition runs on.
	virtual uint32_t Now() const;
	void rebuildShownText();
	void afterEdit(bool changed);

public:
	TextboxAction *actionCallback; // owned; screens may set it directly

	Textbox(Point position, Point size, std::string textboxText = "", std::string textboxPlaceholder = "");
	~Textbox() override;

	void SetText(std::string text) override;
	std::string GetText() override;

	virtual void SetPlaceholder(std::string text);
	virtual void OnVKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	virtual void cutSelection();
	virtual void pasteIntoSelection();

	void SetInputType(ValidInput input) { inputType = input; }
	ValidInput GetInputType() const { return inputType; }
	void SetLimit(size_t newLimit) { limit = newLimit; }
	size_t GetLimit() const { return limit; }
	// Masked input: every character shown as glyph 0x8D, cutting and copying disabled.
	void SetHidden(bool hidden);
	bool GetHidden() const { return masked; }
	void SetBorder(bool drawBorder) { border = drawBorder; }
	void SetReadOnly(bool readOnly) { ReadOnly = readOnly; }
	std::string GetPlaceholder() const { return placeHolder; }
	void SetActionCallback(TextboxAction *action);

	int GetCursor() const { return cursor; }
	Point GetCursorPosition() const { return Point(cursorPositionX, cursorPositionY); }
	void resetCursorPosition();
	// Focuses the box and selects all of its text.
	void TabFocus();
	bool CharacterValid(unsigned short character);

	void OnContextMenuAction(int item) override;
	void Tick(float dt) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseMoved(int x, int y, int dx, int dy) override;
	void Draw(const Point &screenPos) override;
};

}
