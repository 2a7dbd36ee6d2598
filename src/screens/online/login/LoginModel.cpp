// The login screen's model: refuses e-mail addresses, signs in through the client and keeps
// the outcome for the view.
#include "screens/online/login/LoginModel.h"

#include "client/Client.h"
#include "screens/online/login/LoginView.h"

namespace
{
// Where new users make an account: the registration page on the save server's host.
std::string EmailHint()
{
	std::string host = Singleton<Client>::Ref().SaveServerHost();
	std::string page = host.empty() ? "the save server's registration page" : "http://" + host + "/Register.html";
	return "Sign in with your user name, not your e-mail address. To make an account, visit " + page;
}
}

LoginModel::LoginModel() : loginStatus(false) {}

LoginModel::~LoginModel() {}

void LoginModel::Login(std::string username, std::string password)
{
	if (username.find('@') != std::string::npos)
	{
		statusText = EmailHint();
		loginStatus = false;
		notifyStatusChanged();
		return;
	}
	statusText = "Logging in...";
	loginStatus = false;
	notifyStatusChanged();
	Client &client = Singleton<Client>::Ref();
	if (client.Login(username, password, currentUser) == 0)
	{
		statusText = "Logged in";
		loginStatus = true;
	}
	else
		statusText = client.GetLastError();
	notifyStatusChanged();
}

void LoginModel::AddObserver(LoginView *observer)
{
	observers.push_back(observer);
}

void LoginModel::notifyStatusChanged()
{
	for (LoginView *observer : observers)
		observer->NotifyStatusChanged(this);
}
