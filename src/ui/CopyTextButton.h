// ui::CopyTextButton: a button tied to a label, used by the save ID dialog. A click turns it
// green for good and sets the label's text to "Copied!"; there is no clipboard to copy to.
#pragma once
#include "ui/Button.h"

namespace ui
{

class Label;

class CopyTextButton : public Button
{
	Label *copyTextLabel; // not owned

public:
	CopyTextButton(Point position, Point size, std::string buttonText, Label *copyTextLabel);

	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
};

}
