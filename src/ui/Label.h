// ui::Label: a text, optionally word-wrapped to its width with automatic height, of which the
// user can select a part with the mouse; its context menu offers "Copy". ui::Textbox builds
// editing on top of it. There is no clipboard: copying takes the text and discards it.
#pragma once
#include "ui/Colour.h"
#include "ui/Component.h"

#include <string>

namespace ui
{

class Label : public Component
{
protected:
	std::string displayText;     // the shown text with 0x01 at both selection ends
	std::string textLines;       // the text with wrap points turned into newlines; same length
	std::string displayTextFormatted; // drawn instead of the text when not empty
	std::string displayTextSource;    // the string last given to SetDisplayText
	std::string text;

	Colour textColour; // drawn opaque whatever its alpha

	int selectionIndex0, selectionIndex1; // equal indices: no selection
	int selectionXL, selectionYL, selectionLineL; // the lower end, from PositionAtCharIndex
	int selectionXH, selectionYH, selectionLineH; // the higher end

	bool multiline;
	bool selecting;  // the left button is held after a click in the label
	bool autoHeight; // the height follows the number of wrapped lines

	// Wraps the text to the width (textLines) and, with auto height, sets the height.
	void updateMultiline();
	// Wraps (in multiline mode) and lays the text out again after it or the mode changed.
	void relayout();
	// Clamps the selection and rebuilds the shown strings with the selection marks.
	void updateSelection();
	// The text as laid out: wrapped in multiline mode, else plain.
	const std::string &shownText() const { return multiline ? textLines : text; }

public:
	// A height of -1 turns on automatic height.
	Label(Point position, Point size, std::string labelText);
	~Label() override;

	virtual void copySelection();
	virtual void SetMultiline(bool status);
	virtual void SetText(std::string text);
	// Shows another string (with colour codes, say) in place of the text.
	virtual void SetDisplayText(std::string newText);
	virtual std::string GetText();
	virtual bool HasSelection();
	virtual void ClearSelection();
	virtual void selectAll();
	// Sets the height from the wrapped line count once, multiline or not.
	virtual void AutoHeight();

	void SetTextColour(Colour colour) { textColour = colour; }
	Colour GetTextColour() const { return textColour; }
	bool GetMultiline() const { return multiline; }
	// The selected text, or the whole text when nothing is selected.
	std::string GetSelectedText() const;
	int GetSelectionStart() const { return selectionIndex0; }
	int GetSelectionEnd() const { return selectionIndex1; }
	std::string GetWrappedText() const { return textLines; }

	void OnContextMenuAction(int item) override;
	void Tick(float dt) override;
	void Draw(const Point &screenPos) override;
	void OnMouseMoved(int x, int y, int dx, int dy) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
};

}
