// The login dialog: its fields and buttons, the status line, the growing and the keys.
#include "screens/online/login/LoginView.h"

#include "client/Client.h"
#include "graphics/Graphics.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginModel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/Textbox.h"

namespace
{
// Height while no status text is shown. The buttons start at 87 - 17 = 70, and the target height
// is reset to this value before a new text is measured.
constexpr int BaseHeight = 87;
constexpr int ButtonHeight = 17;
}

class LoginView::LoginAction : public ui::ButtonAction
{
	LoginView *v;

public:
	explicit LoginAction(LoginView *v) : v(v) {}
	void ActionCallback(ui::Button *) override { v->c->Login(v->usernameField->GetText(), v->passwordField->GetText()); }
};

class LoginView::CancelAction : public ui::ButtonAction
{
	LoginView *v;

public:
	explicit CancelAction(LoginView *v) : v(v) {}
	// Asks the model for nothing: Exit passes on the user the model holds, which is nobody unless
	// a login has succeeded in this dialog.
	void ActionCallback(ui::Button *) override { v->c->Exit(); }
};

// The target starts equal to the window's size, so OnTick moves nothing until a status text
// arrives.
LoginView::LoginView() :
	ui::Window(ui::Point(-1, -1), ui::Point(200, BaseHeight)), c(nullptr), targetSize(200, BaseHeight)
{
	titleLabel = new ui::Label(ui::Point(4, 5), ui::Point(184, 16), "Server login");
	titleLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	titleLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(titleLabel);

	usernameField = new ui::Textbox(ui::Point(8, 25), ui::Point(184, 17),
	                                Singleton<Client>::Ref().GetAuthUser().Username, "[username]");
	usernameField->Appearance.icon = IconUsername;
	usernameField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	usernameField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(usernameField);

	passwordField = new ui::Textbox(ui::Point(8, 46), ui::Point(184, 17), "", "[password]");
	passwordField->Appearance.icon = IconPassword;
	passwordField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	passwordField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	passwordField->SetHidden(true);
	AddComponent(passwordField);

	infoLabel = new ui::Label(ui::Point(8, 67), ui::Point(184, 16), "");
	infoLabel->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
	infoLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	infoLabel->SetMultiline(true);
	// Hidden until the first non-empty status. NotifyStatusChanged takes a visible label to mean
	// that its height is already part of the target.
	infoLabel->Visible = false;
	AddComponent(infoLabel);

	// The two buttons overlap by one pixel, so their borders meet in one line.
	cancelButton = new ui::Button(ui::Point(0, BaseHeight - ButtonHeight), ui::Point(101, ButtonHeight), "Sign Out");
	cancelButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	cancelButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	cancelButton->SetActionCallback(new CancelAction(this));
	AddComponent(cancelButton);

	loginButton = new ui::Button(ui::Point(100, BaseHeight - ButtonHeight), ui::Point(100, ButtonHeight), "Sign in");
	loginButton->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
	loginButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	loginButton->Appearance.TextInactive = style::Colour::ConfirmButton;
	loginButton->SetActionCallback(new LoginAction(this));
	AddComponent(loginButton);
	OkayButton = loginButton;

	FocusComponent(usernameField);
}

// An attempt that reaches the server comes here twice, first with the waiting text and then with
// the outcome; a refused e-mail address comes once.
void LoginView::NotifyStatusChanged(LoginModel *sender)
{
	// Drops the previous text's share of the height so that messages do not add up. With a label
	// 16 pixels high the target is 87 + 16 + 2 = 105, and a second such message gives 105 again,
	// not 123.
	if (infoLabel->Visible)
		targetSize.Y = BaseHeight;
	infoLabel->SetText(sender->GetStatusText());
	infoLabel->AutoHeight();
	if (!sender->GetStatusText().empty())
	{
		targetSize.Y += infoLabel->Size.Y + 2;
		infoLabel->Visible = true;
	}
	// Kept as the last step, since Exit closes this window and marks the controller for deletion
	// by its opener.
	if (sender->GetStatus())
		c->Exit();
}

namespace
{
// One tick's step towards the target: a fifth of the distance, at least one pixel.
int StepTowards(int current, int target)
{
	// Integer division gives 0 for a distance below five, so the window would stop short of its
	// target without the one-pixel step. From 87 to 105 the heights run 90, 93, 95, 97, 98, 99,
	// 100, 101, then one pixel a tick up to 105. The same holds for shrinking, with negative
	// distances.
	int d = target - current;
	if (d == 0)
		return current;
	if (d >= 5 || d <= -5)
		return current + d / 5;
	return current + (d > 0 ? 1 : -1);
}
}

void LoginView::OnTick(float)
{
	Size.X = StepTowards(Size.X, targetSize.X);
	Size.Y = StepTowards(Size.Y, targetSize.Y);
	// Both buttons follow the current height, not the target, so they stay on the bottom edge
	// while the window is still growing.
	cancelButton->Position.Y = Size.Y - ButtonHeight;
	loginButton->Position.Y = Size.Y - ButtonHeight;
}

void LoginView::OnDraw()
{
	Graphics *g = GetGraphics();
	// Clearing comes first and starts two pixels outside the frame; done after drawrect it would
	// wipe the border.
	g->clearrect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
	g->drawrect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
}

// Every exit method is treated alike and goes past the controller's Exit, so no user record
// reaches the client.
void LoginView::OnTryExit(ExitMethod)
{
	CloseActiveWindow();
}

void LoginView::OnKeyPress(int key, unsigned short, bool, bool, bool)
{
	if (key != 9)
		return;
	// Shift is ignored because two fields need only one direction. When neither field has the
	// focus, for example after a click on a button, the user name gets it.
	if (IsFocused(usernameField))
		FocusComponent(passwordField);
	else
		FocusComponent(usernameField);
}
