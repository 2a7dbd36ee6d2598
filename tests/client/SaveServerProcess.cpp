// The save server launcher and the raw HTTP helpers of the tests.
#include "SaveServerProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef VELLISAND_SAVE_SERVER
#error "VELLISAND_SAVE_SERVER must name the save server binary"
#endif

namespace clienttest
{
// Runs the server binary once to its end, with the input on its standard input, and collects
// standard output and errors together. The status is the exit code, 127 if the binary could not be
// run, or -1 if a signal ended it.
CommandResult RunSaveServer(const std::vector<std::string>& arguments, const std::string& input)
{
	CommandResult result;
	int toChild[2], fromChild[2];
	if (pipe(toChild) != 0)
		return result;
	if (pipe(fromChild) != 0)
	{
		close(toChild[0]);
		close(toChild[1]);
		return result;
	}
	int child = fork();
	if (child == 0)
	{
		dup2(toChild[0], 0);
		dup2(fromChild[1], 1);
		dup2(fromChild[1], 2);
		// Once duplicated, the originals are closed. If the child kept its own write end of the
		// input pipe, it would never see the end of its input.
		close(toChild[0]);
		close(toChild[1]);
		close(fromChild[0]);
		close(fromChild[1]);
		std::vector<char*> argv;
		argv.push_back(const_cast<char*>(VELLISAND_SAVE_SERVER));
		for (auto& argument : arguments)
			argv.push_back(const_cast<char*>(argument.c_str()));
		// execv finds the end of the list by this null. The other entries point into the caller's
		// strings, which stay alive across the call.
		argv.push_back(nullptr);
		execv(argv[0], argv.data());
		// Leaves without the parent's exit handlers and without flushing output buffers copied by
		// fork.
		_exit(127);
	}
	close(toChild[0]);
	// The read loop below ends only when no write end is left open, so the parent must give up its
	// own.
	close(fromChild[1]);
	if (write(toChild[1], input.data(), input.size()) < 0)
		perror("write");
	// Closing the pipe tells the child that its input is complete.
	close(toChild[1]);
	char block[4096];
	ssize_t got;
	while ((got = read(fromChild[0], block, sizeof(block))) > 0)
		result.output.append(block, size_t(got));
	close(fromChild[0]);
	int status = 0;
	// Waits only after the output has been read to its end, so the child cannot be stuck on a full
	// pipe. This also reaps it.
	waitpid(child, &status, 0);
	result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return result;
}

SaveServerProcess::SaveServerProcess()
{
	// A writable array, because mkdtemp replaces the X characters in place.
	char pattern[] = "/tmp/vellisand-save-server-XXXXXX";
	char* made = mkdtemp(pattern);
	if (!made)
		throw std::runtime_error("cannot make a data folder for the save server");
	folder = made;
}

SaveServerProcess::~SaveServerProcess()
{
	// The server stops first, so the error log is complete when it is printed and nothing writes
	// into the folder while it is removed.
	Stop();
	if (captureErrors)
		fputs(Errors().c_str(), stderr);
	std::string command = "rm -rf '" + folder + "'";
	if (system(command.c_str()) != 0)
		fprintf(stderr, "could not remove %s\n", folder.c_str());
}

// Adds the user through a separate run of the binary on the same folder, with the server stopped
// meanwhile. A server that was running is started again, possibly on another port, so Host() must
// be asked anew afterwards.
void SaveServerProcess::AddUser(const std::string& name, const std::string& password, const std::string& elevation)
{
	// Read before Stop, which resets pid.
	bool wasRunning = pid > 0;
	Stop();
	// The password goes through standard input, so it does not show up among the process
	// arguments.
	CommandResult added = RunSaveServer({ "--data", folder, "--add-user", name, "--elevation", elevation }, password + "\n");
	if (added.status != 0)
		throw std::runtime_error("cannot add a user to the save server: " + added.output);
	if (wasRunning)
		Start();
}

// Starts the server and waits until it names its port on standard output, so the port is known
// once this returns true. Does nothing if it is already running.
bool SaveServerProcess::Start()
{
	if (pid > 0)
		return true;
	int fromChild[2];
	if (pipe(fromChild) != 0)
		return false;
	pid_t parent = getpid();
	pid = fork();
	if (pid == 0)
	{
		// The server goes when the test process goes, even after a crash.
		prctl(PR_SET_PDEATHSIG, SIGTERM);
		// If the parent ended between fork and prctl, its death signal would never come. A changed
		// parent ID reveals that case.
		if (getppid() != parent)
			_exit(1);
		dup2(fromChild[1], 1);
		close(fromChild[0]);
		close(fromChild[1]);
		if (captureErrors)
		{
			// Appends, so messages from before a restart are kept.
			int errors = open((folder + "/stderr.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
			dup2(errors, 2);
			close(errors);
		}
		// Port 0 lets the system choose a free port, which the parent learns from the line the
		// server prints.
		execl(VELLISAND_SAVE_SERVER, VELLISAND_SAVE_SERVER, "--data", folder.c_str(), "--port", "0", "--control",
		      static_cast<char*>(nullptr));
		_exit(127);
	}
	close(fromChild[1]);
	std::string line;
	char c;
	// Reads byte by byte up to the line's end. If the server dies early, the pipe closes and the
	// short line fails the check below.
	while (read(fromChild[0], &c, 1) == 1 && c != '\n')
		line.push_back(c);
	close(fromChild[0]);
	size_t colon = line.rfind(':');
	if (line.compare(0, 13, "Listening on ") != 0 || colon == std::string::npos)
	{
		// Reaps the child and resets pid, so a later Start can try again.
		Stop();
		return false;
	}
	port = atoi(line.c_str() + colon + 1);
	return port > 0;
}

// Returns the server's exit code, or -1 if it was not running, was ended by a signal or had to be
// killed.
int SaveServerProcess::Stop()
{
	if (pid <= 0)
		return -1;
	kill(pid, SIGTERM);
	// A server that does not stop within ten seconds is killed outright.
	bool ended = false;
	int status = 0;
	// At most 1000 rounds of 10 ms make up the ten seconds. With WNOHANG, waitpid returns 0 while
	// the server is still running.
	for (int waited = 0; waited < 1000 && !ended; waited++)
	{
		ended = waitpid(pid, &status, WNOHANG) == pid;
		if (!ended)
			usleep(10000);
	}
	if (!ended)
	{
		kill(pid, SIGKILL);
		waitpid(pid, nullptr, 0);
	}
	pid = -1;
	port = 0;
	return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string SaveServerProcess::Errors() const
{
	std::ifstream errors(folder + "/stderr.log");
	std::stringstream content;
	content << errors.rdbuf();
	return content.str();
}

std::string SaveServerProcess::Host() const
{
	return "127.0.0.1:" + std::to_string(port);
}

// The query is appended as it stands, so callers must percent-encode values such as a reply body.
void SaveServerProcess::SetFault(const std::string& mode, const std::string& query)
{
	int status = 0;
	RawGet(port, "/_control/fault?Mode=" + mode + (query.empty() ? "" : "&" + query), &status);
	if (status != 200)
		throw std::runtime_error("the save server refused a fault mode");
}

void SaveServerProcess::ClearFaults()
{
	SetFault("none");
}

void SaveServerProcess::Notify(const std::string& user, const std::string& text, const std::string& link)
{
	RawGet(port, "/_control/notify?Name=" + user + "&Text=" + text + "&Link=" + link);
}

// The log holds one JSON value per line. Lines that do not parse are skipped, such as one the
// server has only half written.
std::vector<Json::Value> SaveServerProcess::Requests() const
{
	std::vector<Json::Value> requests;
	std::ifstream log(folder + "/requests.log");
	std::string line;
	Json::CharReaderBuilder builder;
	while (std::getline(log, line))
	{
		Json::Value entry;
		std::string errors;
		std::istringstream stream(line);
		if (Json::parseFromStream(builder, stream, &entry, &errors))
			requests.push_back(entry);
	}
	return requests;
}

void SaveServerProcess::ClearLog()
{
	std::ofstream(folder + "/requests.log", std::ios::trunc);
}

// Returns a connected socket that the caller must close, or -1.
int ConnectToServer(int port)
{
	int connection = socket(AF_INET, SOCK_STREAM, 0);
	if (connection < 0)
		return -1;
	// No exchange waits for ever, whatever the server does.
	timeval limit{ 30, 0 };
	setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
	sockaddr_in where{};
	where.sin_family = AF_INET;
	where.sin_port = htons(uint16_t(port));
	where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	if (connect(connection, reinterpret_cast<sockaddr*>(&where), sizeof(where)) != 0)
	{
		close(connection);
		return -1;
	}
	return connection;
}

// Sends the request as given and reads until the server closes the connection, so the request
// should ask for that; otherwise the receive limit ends the wait.
RawReply RawRequest(int port, const std::string& request)
{
	RawReply reply;
	int connection = ConnectToServer(port);
	if (connection < 0)
		return reply;
	size_t sent = 0;
	while (sent < request.size())
	{
		// send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
		// connection into an error instead of a signal that would end the test process.
		ssize_t n = send(connection, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
		if (n <= 0)
			break;
		sent += size_t(n);
	}
	std::string received;
	char block[4096];
	ssize_t got;
	while ((got = recv(connection, block, sizeof(block), 0)) > 0)
		received.append(block, size_t(got));
	close(connection);
	size_t headEnd = received.find("\r\n\r\n");
	if (headEnd == std::string::npos)
		return reply;
	reply.head = received.substr(0, headEnd + 4);
	reply.body = received.substr(headEnd + 4);
	// The number follows the first space: "HTTP/1.1 404 Not Found" gives 404.
	reply.status = atoi(received.c_str() + received.find(' ') + 1);
	size_t length = reply.head.find("Content-Length: ");
	// The 16 skips "Content-Length: ". A reply without that header, or with a body of another
	// length, does not count as complete.
	reply.complete = length != std::string::npos && size_t(atoll(reply.head.c_str() + length + 16)) == reply.body.size();
	return reply;
}

std::string RawGet(int port, const std::string& target, int* status)
{
	RawReply reply = RawRequest(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
	if (status)
		*status = reply.status;
	return reply.body;
}

// Only builds the request text; sending is left to the caller. A field named "Data:a.vsc" becomes
// a file part called Data with the file name a.vsc, and a name without a colon becomes a plain
// field.
std::string MultipartPost(const std::string& target, const std::vector<std::pair<std::string, std::string>>& fields,
                          const std::vector<std::string>& extraHeaders)
{
	std::string body;
	for (auto& field : fields)
	{
		std::string name = field.first;
		size_t colon = name.find(':');
		body += "--XyZ\r\nContent-transfer-encoding: binary\r\n";
		if (colon == std::string::npos)
			body += "content-disposition: form-data; name=\"" + name + "\"\r\n\r\n";
		else
			body += "content-disposition: form-data; name=\"" + name.substr(0, colon) + "\"; filename=\"" +
			        name.substr(colon + 1) + "\"\r\n\r\n";
		body += field.second + "\r\n";
	}
	body += "--XyZ--\r\n";
	std::string request = "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
	for (auto& header : extraHeaders)
		request += header + "\r\n";
	// Written once the body is finished, since its length must be known here.
	request += "Content-type: multipart/form-data; boundary=XyZ\r\nContent-Length: " + std::to_string(body.size()) +
	           "\r\n\r\n" + body;
	return request;
}

// Returns the first header with exactly this name. A missing header and an empty one both give an
// empty string; HasLoggedHeader tells them apart.
std::string LoggedHeader(const Json::Value& request, const std::string& name)
{
	for (auto& header : request["Headers"])
		if (header[0].asString() == name)
			return header[1].asString();
	return "";
}

bool HasLoggedHeader(const Json::Value& request, const std::string& name)
{
	for (auto& header : request["Headers"])
		if (header[0].asString() == name)
			return true;
	return false;
}

std::vector<std::pair<std::string, std::string>> FormOf(const Json::Value& request)
{
	std::vector<std::pair<std::string, std::string>> form;
	for (auto& part : request["Form"])
		form.emplace_back(part["Name"].asString(),
		                  part.isMember("Data") ? part["Data"].asString() : "<file " + part["FileName"].asString() + ">");
	return form;
}
} // namespace clienttest
