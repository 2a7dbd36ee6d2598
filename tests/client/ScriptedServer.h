// A raw TCP server for transport tests, on 127.0.0.1 with a port the system picks. Each
// accepted connection follows a script: read one whole request (recorded byte for byte),
// send scripted bytes, pause, or close. A connection whose script ends without Close stays
// open until the server is destroyed; connections beyond the scripts are counted and
// closed at once. The handler form answers every request of every connection with the
// handler's reply and then closes the connection.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testserver
{
struct Step
{
	enum class Kind
	{
		ReadRequest,
		Send,
		Delay,
		Close,
	};
	Kind kind;
	std::string bytes;
	int milliseconds = 0;

	static Step Read() { return { Kind::ReadRequest, "", 0 }; }
	static Step Send(std::string bytes) { return { Kind::Send, std::move(bytes), 0 }; }
	static Step Delay(int milliseconds) { return { Kind::Delay, "", milliseconds }; }
	static Step Close() { return { Kind::Close, "", 0 }; }
};

using Script = std::vector<Step>;  // what one accepted connection does

struct Request
{
	int connection;     // index of the accepted connection it came on
	std::string bytes;  // exactly as received: head and body
};

class ScriptedServer
{
public:
	explicit ScriptedServer(std::vector<Script> connections);
	explicit ScriptedServer(std::function<std::string(const std::string& request)> handler);
	~ScriptedServer();
	ScriptedServer(const ScriptedServer&) = delete;
	ScriptedServer& operator=(const ScriptedServer&) = delete;

	int Port() const { return port; }
	std::string Host() const;                      // "127.0.0.1:port"
	std::string Url(const std::string& path) const;  // "http://127.0.0.1:port" + path
	std::vector<Request> Requests();
	int Connections();  // accepted so far
	// Waits (up to a few seconds) until every script has run to its end.
	bool WaitScriptsDone();

private:
	void Run();
	void RunScript(int fd, int index, const Script& script);
	bool ReadRequest(int fd, int index);

	int listenFd = -1;
	int port = 0;
	std::vector<Script> scripts;
	std::function<std::string(const std::string&)> handler;
	std::atomic<bool> stopping{ false };
	std::atomic<bool> scriptsDone{ false };
	std::mutex mutex;
	std::vector<Request> requests;
	std::vector<int> openFds;
	int accepted = 0;
	std::thread thread;
};
}
