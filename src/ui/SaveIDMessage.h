// SaveIDMessage: tells the id of a save just uploaded, in a box that "copies" it when
// clicked, with an OK button. It sits over the middle of the field, shows itself when built,
// closes on OK, Enter, Escape or a click outside it, and deletes itself.
#pragma once
#include "ui/Window.h"

class SaveIDMessage : public ui::Window
{
public:
	explicit SaveIDMessage(int saveID);

	void OnDraw() override;
	void OnTryExit(ExitMethod method) override;
};
