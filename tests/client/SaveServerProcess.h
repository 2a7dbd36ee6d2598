// Test-side launcher for the development save server: starts it on 127.0.0.1 with a
// port the system picks and a fresh data folder, switches its fault modes, reads its
// request log, and stops it when the object goes away. Used by the client, screens, core and
// tool tests; everything lives in namespace clienttest.
#pragma once

#include <json/json.h>

#include <string>
#include <utility>
#include <vector>

namespace clienttest
{
class SaveServerProcess
{
public:
	// Each server gets a new data folder under the system's temporary folder.
	SaveServerProcess();
	~SaveServerProcess();
	SaveServerProcess(const SaveServerProcess&) = delete;
	SaveServerProcess& operator=(const SaveServerProcess&) = delete;

	// Adds a user (before or after Start; a running server is stopped for it and restarted,
	// since the server holds its folder while it runs).
	void AddUser(const std::string& name, const std::string& password, const std::string& elevation = "None");
	// From the next Start on, the server's standard error goes to a file that Errors reads
	// (and that is copied to the test's standard error when the object goes).
	void CaptureErrors() { captureErrors = true; }
	std::string Errors() const;
	// Starts the server and waits for its port; false when it could not start.
	bool Start();
	// Stops it with SIGTERM; its exit status, or -1 when it was not running or had to be killed.
	int Stop();

	int Port() const { return port; }
	int Pid() const { return pid; }
	// "127.0.0.1:<port>", what the host settings hold.
	std::string Host() const;
	const std::string& DataFolder() const { return folder; }

	// Switches a fault mode on through the control address: mode is one of status, body,
	// error401, badjson, slow, truncate, close; query adds its parameters ("Match=...&Times=1");
	// "Delay=<ms>" also holds back a body reply.
	void SetFault(const std::string& mode, const std::string& query = "");
	void ClearFaults();
	void Notify(const std::string& user, const std::string& text, const std::string& link);

	// The logged requests since the last ClearLog, oldest first. Login hashes and session
	// keys show as "[redacted]"; an entry with a session header has "SessionUser", the id of
	// the user whose session it names (0 for none), and with a "Key" parameter "KeyMatches",
	// whether the key is that session's.
	std::vector<Json::Value> Requests() const;
	void ClearLog();

private:
	std::string folder;
	int pid = -1;
	int port = 0;
	bool captureErrors = false;
};

// Runs the save server binary with these arguments to its end, with the input on its standard
// input; its exit status (-1 when it did not exit) and what it wrote on standard output and error.
struct CommandResult
{
	int status = -1;
	std::string output;
};
CommandResult RunSaveServer(const std::vector<std::string>& arguments, const std::string& input);

// A socket connected to the server on loopback whose reads give up after 30 seconds; -1 on failure.
int ConnectToServer(int port);

// A minimal blocking HTTP exchange with the server, for tests that speak to it directly.
struct RawReply
{
	int status = 0;
	std::string head;
	std::string body;
	bool complete = false; // the whole announced body arrived
};
RawReply RawRequest(int port, const std::string& request);
std::string RawGet(int port, const std::string& target, int* status = nullptr);

// A multipart/form-data body with the fixed boundary "XyZ" and the matching request.
std::string MultipartPost(const std::string& target, const std::vector<std::pair<std::string, std::string>>& fields,
                          const std::vector<std::string>& extraHeaders = {});

// The value of the first header with this name in a logged request; "" when absent.
std::string LoggedHeader(const Json::Value& request, const std::string& name);
bool HasLoggedHeader(const Json::Value& request, const std::string& name);
// The form fields of a logged request in order, a file shown as "<file name>".
std::vector<std::pair<std::string, std::string>> FormOf(const Json::Value& request);
} // namespace clienttest
using namespace clienttest;
