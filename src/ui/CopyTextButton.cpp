// ui::CopyTextButton: its colours and what a click does to the linked label.
#include "ui/CopyTextButton.h"

#include "ui/Label.h"
#include "ui/Style.h"

namespace ui
{

// A button that gives feedback through its own colours and through a linked label. Hovering
// brightens the label's text and leaving sets it to a darker grey, while a click changes the
// label's text and overwrites the button's resting and hover colours, which nothing here sets
// back. Each handler runs the Button version first, and the label may be null.
CopyTextButton::CopyTextButton(Point position, Point size, std::string buttonText, Label *copyTextLabel)
	: Button(position, size, buttonText, ""), copyTextLabel(copyTextLabel)
{
	Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
	Appearance.TextInactive = Colour(150, 150, 150, 255);
	Appearance.TextActive = Colour(230, 255, 230, 255);
	Appearance.BorderActive = Colour(230, 255, 230, 255);
	Appearance.BackgroundActive = style::Colour::InactiveBackground;
}

void CopyTextButton::OnMouseClick(int x, int y, unsigned button)
{
	Button::OnMouseClick(x, y, button);
	if (copyTextLabel)
		copyTextLabel->SetText("Copied!");
	// Resting and hover colours are both replaced, so the green stays whether or not the pointer
	// is over the button.
	const Colour green(180, 230, 180, 255);
	Appearance.TextHover = green;
	Appearance.TextInactive = green;
	Appearance.BorderHover = green;
	Appearance.BorderInactive = green;
}

void CopyTextButton::OnMouseEnter(int x, int y)
{
	Button::OnMouseEnter(x, y);
	if (copyTextLabel)
		copyTextLabel->SetTextColour(Colour(230, 230, 230, 255));
}

void CopyTextButton::OnMouseLeave(int x, int y)
{
	Button::OnMouseLeave(x, y);
	if (copyTextLabel)
		copyTextLabel->SetTextColour(Colour(150, 150, 150, 255));
}

}
