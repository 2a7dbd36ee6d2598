// The scripted raw TCP test server (see ScriptedServer.h).
#include "client/ScriptedServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testserver
{
namespace
{
// How long the server waits for a client before it gives a step up.
constexpr int WaitMilliseconds = 10000;

// Waits in short slices, so that a stopping server never waits long.
bool WaitReadable(int fd, int milliseconds, const std::atomic<bool>& stopping)
{
	// Each slice lasts at most 20 ms, so a wait of 10000 is up to 500 polls with a look at the
	// stop flag before each. A connection the peer has closed also counts as readable, and the
	// recv that follows then returns 0.
	for (int waited = 0; waited < milliseconds && !stopping; waited += 20)
	{
		pollfd entry = { fd, POLLIN, 0 };
		if (poll(&entry, 1, 20) > 0)
			return true;
	}
	return false;
}

// Expects the head with the line break of its last header. Gives 0 when the header is absent, so
// such a request ends at its blank line.
size_t ContentLength(const std::string& head)
{
	std::string lower = head;
	for (char& c : lower)
		c = (char)tolower((unsigned char)c);
	// The leading line break ties the match to the start of a header line. The pattern is 17
	// characters long, the offset used below, and strtoul skips the blank after the colon and
	// stops at the line end.
	size_t at = lower.find("\r\ncontent-length:");
	if (at == std::string::npos)
		return 0;
	return (size_t)strtoul(lower.c_str() + at + 17, nullptr, 10);
}
}

ScriptedServer::ScriptedServer(std::vector<Script> connections) : scripts(std::move(connections))
{
	listenFd = socket(AF_INET, SOCK_STREAM, 0);
	sockaddr_in address;
	memset(&address, 0, sizeof(address));
	address.sin_family = AF_INET;
	address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	address.sin_port = 0;
	socklen_t length = sizeof(address);
	if (listenFd < 0 || bind(listenFd, (sockaddr*)&address, sizeof(address)) != 0 || listen(listenFd, 16) != 0 ||
	    getsockname(listenFd, (sockaddr*)&address, &length) != 0)
		throw std::runtime_error("test server cannot listen on 127.0.0.1");
	port = ntohs(address.sin_port);
	// Started last: the socket already listens, and the other members are ready because thread is
	// declared after them.
	thread = std::thread([this] { Run(); });
}

ScriptedServer::ScriptedServer(std::function<std::string(const std::string&)> respond) : ScriptedServer(std::vector<Script>{})
{
	// The delegated constructor has already started the thread, so this write needs the lock under
	// which Run copies the handler.
	std::lock_guard<std::mutex> lock(mutex);
	handler = std::move(respond);
}

ScriptedServer::~ScriptedServer()
{
	stopping = true;
	// The worker must have ended before the sockets are closed; after the join openFds can be read
	// without the lock.
	thread.join();
	for (int fd : openFds)
		close(fd);
	close(listenFd);
}

std::string ScriptedServer::Host() const
{
	return "127.0.0.1:" + std::to_string(port);
}

std::string ScriptedServer::Url(const std::string& path) const
{
	return "http://" + Host() + path;
}

std::vector<Request> ScriptedServer::Requests()
{
	std::lock_guard<std::mutex> lock(mutex);
	return requests;
}

int ScriptedServer::Connections()
{
	std::lock_guard<std::mutex> lock(mutex);
	return accepted;
}

bool ScriptedServer::WaitScriptsDone()
{
	auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
	while (!scriptsDone && std::chrono::steady_clock::now() < until)
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	return scriptsDone;
}

void ScriptedServer::Run()
{
	size_t next = 0;
	while (!stopping)
	{
		// Reached again only after RunScript has returned, so the flag means that the last script
		// has ended, not just begun. Without scripts it is set on the first pass.
		if (next >= scripts.size())
			scriptsDone = true;
		if (!WaitReadable(listenFd, 20, stopping))
			continue;
		int fd = accept(listenFd, nullptr, nullptr);
		if (fd < 0)
			continue;
		int index;
		std::function<std::string(const std::string&)> respond;
		{
			// The lock covers only the count and the copy. ReadRequest and Requests take the same
			// mutex, which is not recursive, so holding it any longer would deadlock.
			std::lock_guard<std::mutex> lock(mutex);
			index = accepted++;
			respond = handler;
		}
		if (respond)
		{
			while (ReadRequest(fd, index))
			{
				// Only this thread adds requests, so the last one is the one just read.
				std::string reply = respond(Requests().back().bytes);
				send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
				break;
			}
			close(fd);
		}
		else if (next < scripts.size())
			RunScript(fd, index, scripts[next++]);
		else
			close(fd);
	}
}

// Runs on the accepting thread, so connections are served strictly one after another, and a later
// client waits in the listen queue until this script ends.
void ScriptedServer::RunScript(int fd, int index, const Script& script)
{
	for (const Step& step : script)
	{
		switch (step.kind)
		{
		case Step::Kind::ReadRequest:
			ReadRequest(fd, index);
			break;
		case Step::Kind::Send:
			// MSG_NOSIGNAL keeps a client that has already hung up from killing the test process
			// with SIGPIPE.
			send(fd, step.bytes.data(), step.bytes.size(), MSG_NOSIGNAL);
			break;
		case Step::Kind::Delay:
			// In slices, so that a long trickle ends as soon as the server is destroyed.
			for (int waited = 0; waited < step.milliseconds && !stopping; waited += 10)
				std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, step.milliseconds - waited)));
			if (stopping)
			{
				close(fd);
				return;
			}
			break;
		case Step::Kind::Close:
			close(fd);
			return;
		}
	}
	std::lock_guard<std::mutex> lock(mutex);
	openFds.push_back(fd);
}

// Reads one request: the head up to its blank line and as many body bytes as its
// Content-Length says. False when the client closed or sent nothing in time.
bool ScriptedServer::ReadRequest(int fd, int index)
{
	std::string bytes;
	// npos means that the end of the head has not been seen yet. With the blank line found at 60
	// and a Content-Length of 5, wanted becomes 60 + 4 + 5 = 69.
	size_t wanted = std::string::npos;
	while (!stopping && (wanted == std::string::npos || bytes.size() < wanted))
	{
		if (!WaitReadable(fd, WaitMilliseconds, stopping))
			break;
		char block[4096];
		ssize_t got = recv(fd, block, sizeof(block), 0);
		if (got <= 0)
			break;
		bytes.append(block, (size_t)got);
		size_t headEnd = bytes.find("\r\n\r\n");
		if (wanted == std::string::npos && headEnd != std::string::npos)
			wanted = headEnd + 4 + ContentLength(bytes.substr(0, headEnd + 2));
	}
	// A request cut short by a close or a timeout is still recorded with the bytes that came.
	if (bytes.empty())
		return false;
	std::lock_guard<std::mutex> lock(mutex);
	requests.push_back({ index, bytes });
	return true;
}
}
