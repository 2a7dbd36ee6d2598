// LoginView: the login dialog (user name, masked password, a status line, Sign Out and Sign
// in). It grows downwards, a few pixels a tick, to make room for the status text, and closes
// through its controller once a login succeeds.
#pragma once

#include "ui/Point.h"
#include "ui/Window.h"

namespace ui
{
class Button;
class Label;
class Textbox;
}
class LoginController;
class LoginModel;

class LoginView : public ui::Window
{
	LoginController *c; // not owned
	ui::Point targetSize;
	ui::Label *titleLabel;
	ui::Textbox *usernameField;
	ui::Textbox *passwordField;
	ui::Label *infoLabel;
	ui::Button *cancelButton;
	ui::Button *loginButton;

public:
	class LoginAction;
	class CancelAction;

	LoginView();
	void AttachController(LoginController *controller) { c = controller; }
	void NotifyStatusChanged(LoginModel *sender);

	void OnTick(float dt) override;
	void OnDraw() override;
	void OnTryExit(ExitMethod method) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;

	ui::Point GetTargetSize() const { return targetSize; }
	ui::Textbox *GetUsernameField() { return usernameField; }
	ui::Textbox *GetPasswordField() { return passwordField; }
	ui::Label *GetInfoLabel() { return infoLabel; }
	ui::Button *GetSignOutButton() { return cancelButton; }
	ui::Button *GetSignInButton() { return loginButton; }
};
