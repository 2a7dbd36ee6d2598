// InformationMessage: a modal text, short or long, with one Dismiss button (Enter and Escape
// press it too). The large form is 400 x 250 with the text scrolling inside. It shows itself
// when built and deletes itself when dismissed; callers create it with new and keep no pointer.
#pragma once
#include "ui/Window.h"

#include <string>

class InformationMessage : public ui::Window
{
public:
	InformationMessage(std::string title, std::string message, bool large);

	void OnDraw() override;
};
