// The login screen's controller: builds the screen and hands its result to the client.
#include "screens/online/login/LoginController.h"

#include "client/Client.h"
#include "screens/online/login/LoginModel.h"
#include "screens/online/login/LoginView.h"
#include "ui/ControllerCallback.h"

// The view gets this controller before any login can run, because a successful login makes the
// view call Exit on it.
LoginController::LoginController(ControllerCallback *callback) :
	loginView(new LoginView()), loginModel(new LoginModel()), callback(callback), HasExited(false)
{
	loginView->AttachController(this);
	loginModel->AddObserver(loginView);
}

LoginController::~LoginController()
{
	loginView->CloseActiveWindow();
	delete loginModel;
	delete loginView;
}

void LoginController::Login(std::string username, std::string password)
{
	loginModel->Login(username, password);
}

User LoginController::GetUser()
{
	return loginModel->GetUser();
}

// Reached from the Sign Out button and from the view after a successful login. HasExited is set
// last, once the client has its user and the callback has run, because the opener deletes this
// object on seeing it.
void LoginController::Exit()
{
	loginView->CloseActiveWindow();
	Singleton<Client>::Ref().SetAuthUser(loginModel->GetUser());
	if (callback)
		callback->ControllerExit();
	HasExited = true;
}
