// LoginModel: the login screen's state: the status text under the fields, whether a login
// succeeded, and the user record the screen hands to the client when it exits. It asks the
// save server through Client::Login and tells its views after every change. The password is
// only passed through to the client, which sends a digest of it; it is never kept or logged.
#pragma once

#include <string>
#include <vector>

#include "client/User.h"

class LoginView;

class LoginModel
{
	std::vector<LoginView *> observers; // not owned
	std::string statusText;
	bool loginStatus;
	User currentUser; // nobody until a login succeeds

	void notifyStatusChanged();

public:
	LoginModel();
	virtual ~LoginModel();
	LoginModel(const LoginModel &) = delete;
	LoginModel &operator=(const LoginModel &) = delete;

	void Login(std::string username, std::string password);
	void AddObserver(LoginView *observer);
	std::string GetStatusText() { return statusText; }
	bool GetStatus() { return loginStatus; }
	User GetUser() { return currentUser; }
};
