// LoginController: the login screen, which signs the user in to the save server or out of it.
// The game screen and the save preview open it; it owns its model and view, hands the user
// record it ends with to the client when it exits, and its opener deletes it once HasExited
// is set. Closing the window with Escape or a click outside changes nothing and does not set
// HasExited.
#pragma once

#include <string>

#include "client/User.h"

class ControllerCallback;
class LoginModel;
class LoginView;

class LoginController
{
	LoginView *loginView;         // owned
	LoginModel *loginModel;       // owned
	ControllerCallback *callback; // not owned; may be null

public:
	bool HasExited;

	explicit LoginController(ControllerCallback *callback = nullptr);
	virtual ~LoginController();
	LoginController(const LoginController &) = delete;
	LoginController &operator=(const LoginController &) = delete;

	void Login(std::string username, std::string password);
	User GetUser();
	// Closes the screen and makes the model's user the client's: the new one after a login,
	// nobody (a logout) otherwise.
	void Exit();
	LoginView *GetView() { return loginView; }
};
