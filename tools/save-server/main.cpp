// vellisand-save-server: a save server for development and tests. It answers every
// address the game's online screens call, and the static host's save files, thumbnails
// and avatars, on one port.
//
//   vellisand-save-server --data DIR [--listen ADDRESS] [--port N] [--log FILE] [--control]
//   vellisand-save-server --data DIR --add-user NAME [--elevation None|Mod|Admin]
//
// --port 0 (the default) lets the system pick a free port; the first line printed is
// "Listening on ADDRESS:PORT". The address is 127.0.0.1 unless --listen names another.
// --add-user asks for the password on a terminal (without echo) or reads the first line of
// standard input otherwise, refuses an empty one and stores only the hash the login check
// needs; it is refused while a server runs on the same folder. --control enables the
// /_control/ addresses with which tests switch fault modes on. SIGTERM or SIGINT stop the
// server: it finishes the requests being handled and exits with status 0.
#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include "Http.h"
#include "SaveServer.h"

namespace
{
int Usage()
{
	std::cerr << "usage: vellisand-save-server --data DIR [--listen ADDRESS] [--port N] [--log FILE] [--control]\n"
	             "       vellisand-save-server --data DIR --add-user NAME [--elevation None|Mod|Admin]\n";
	return 2;
}

termios savedTerminal;
const int PromptSignals[] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT };

// A signal during the password prompt must not leave the terminal without echo.
void RestoreTerminalAndDie(int signalNumber)
{
	tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
	signal(signalNumber, SIG_DFL);
	raise(signalNumber);
}

// The password: typed at a prompt without echo when standard input is a terminal, the first
// line of standard input otherwise. False when nothing could be read.
bool ReadPassword(const std::string& user, std::string& password)
{
	if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedTerminal) != 0)
		return bool(std::getline(std::cin, password));
	struct sigaction restore, previous[std::size(PromptSignals)];
	memset(&restore, 0, sizeof(restore));
	restore.sa_handler = RestoreTerminalAndDie;
	for (size_t i = 0; i < std::size(PromptSignals); i++)
		sigaction(PromptSignals[i], &restore, &previous[i]);
	termios quiet = savedTerminal;
	quiet.c_lflag &= ~tcflag_t(ECHO);
	tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
	std::cerr << "Password for " << user << ": " << std::flush;
	bool read = bool(std::getline(std::cin, password));
	tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
	for (size_t i = 0; i < std::size(PromptSignals); i++)
		sigaction(PromptSignals[i], &previous[i], nullptr);
	std::cerr << "\n";
	return read;
}

int AddUser(saveserver::SaveServer& server, const std::string& name, const std::string& elevation)
{
	if (!saveserver::SaveServer::ValidUserName(name))
	{
		std::cerr << "save-server: a user name is 1 to 32 characters, without blanks or control characters\n";
		return 1;
	}
	std::string password;
	if (!ReadPassword(name, password) || password.empty())
	{
		std::cerr << "save-server: no password given; the user is not stored\n";
		return 1;
	}
	if (!server.AddUser(name, password, elevation))
	{
		std::cerr << "save-server: could not store the user\n";
		return 1;
	}
	std::cout << "Added user " << name << "\n";
	return 0;
}
}

int main(int argc, char** argv)
{
	std::string data, address = "127.0.0.1", logPath, newUser, elevation = "None";
	int port = 0;
	bool control = false;
	bool addUser = false;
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
		{
			newUser = argv[++i];
			addUser = true;
		}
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
	if (addUser)
		return AddUser(server, newUser, elevation);

	saveserver::HttpServer http;
	if (!http.Listen(address, port))
		return 1;
	// The stop signals are taken by a thread of their own, so that stopping may use the
	// server's locks; every other thread, started after this, blocks them.
	sigset_t stopSignals;
	sigemptyset(&stopSignals);
	sigaddset(&stopSignals, SIGTERM);
	sigaddset(&stopSignals, SIGINT);
	pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
	signal(SIGPIPE, SIG_IGN);
	std::thread signalWatcher([&http, &stopSignals]() {
		int received = 0;
		sigwait(&stopSignals, &received);
		http.Stop();
	});
	std::cout << "Listening on " << address << ":" << http.Port() << std::endl;
	bool served = http.Run([&server](const saveserver::HttpRequest& request) { return server.Handle(request); });
	if (!served)
		pthread_kill(signalWatcher.native_handle(), SIGTERM);
	signalWatcher.join();
	return served ? 0 : 1;
}
