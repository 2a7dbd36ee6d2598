// vellisand-save-server: a save server for development and tests. It answers every
// address the game's online screens call, and the static host's save files, thumbnails
// and avatars, on one port.
//
//   vellisand-save-server --data DIR [--listen ADDRESS] [--port N] [--log FILE] [--control]
//   vellisand-save-server --data DIR --add-user NAME [--elevation None|Mod|Admin]
//
// --port 0 (the default) lets the system pick a free port; the first line printed is
// "Listening on ADDRESS:PORT". The address is 127.0.0.1 unless --listen names another.
// --add-user reads the password from the first line of standard input and stores only
// the hash the login check needs. --control enables the /_control/ addresses with which
// tests switch fault modes on.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "Http.h"
#include "SaveServer.h"

namespace
{
saveserver::HttpServer* runningServer = nullptr;

void OnSignal(int)
{
	// Only async-signal-safe work here: the accept loop sees the socket shut down.
	if (runningServer)
		runningServer->Stop();
}

int Usage()
{
	std::cerr << "usage: vellisand-save-server --data DIR [--listen ADDRESS] [--port N] [--log FILE] [--control]\n"
	             "       vellisand-save-server --data DIR --add-user NAME [--elevation None|Mod|Admin]\n";
	return 2;
}
}

int main(int argc, char** argv)
{
	std::string data, address = "127.0.0.1", logPath, newUser, elevation = "None";
	int port = 0;
	bool control = false;
	for (int i = 1; i < argc; i++)
	{
		std::string option = argv[i];
		bool hasValue = i + 1 < argc;
		if (option == "--data" && hasValue)
			data = argv[++i];
		else if (option == "--listen" && hasValue)
			address = argv[++i];
		else if (option == "--port" && hasValue)
			port = atoi(argv[++i]);
		else if (option == "--log" && hasValue)
			logPath = argv[++i];
		else if (option == "--add-user" && hasValue)
			newUser = argv[++i];
		else if (option == "--elevation" && hasValue)
			elevation = argv[++i];
		else if (option == "--control")
			control = true;
		else
			return Usage();
	}
	if (data.empty() || port < 0 || port > 65535)
		return Usage();
	if (elevation != "None" && elevation != "Mod" && elevation != "Admin")
		return Usage();

	saveserver::SaveServer server;
	if (!server.Open(data, logPath, control))
		return 1;
	if (!newUser.empty())
	{
		std::string password;
		std::getline(std::cin, password);
		if (!server.AddUser(newUser, password, elevation))
		{
			std::cerr << "save-server: could not store the user\n";
			return 1;
		}
		std::cout << "Added user " << newUser << "\n";
		return 0;
	}

	saveserver::HttpServer http;
	if (!http.Listen(address, port))
		return 1;
	runningServer = &http;
	struct sigaction action;
	memset(&action, 0, sizeof(action));
	action.sa_handler = OnSignal;
	sigaction(SIGTERM, &action, nullptr);
	sigaction(SIGINT, &action, nullptr);
	signal(SIGPIPE, SIG_IGN);
	std::cout << "Listening on " << address << ":" << http.Port() << std::endl;
	http.Run([&server](const saveserver::HttpRequest& request) { return server.Handle(request); });
	return 0;
}
