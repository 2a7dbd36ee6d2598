// The save server's HTTP side: one listening socket, a thread per connection up to a cap,
// requests read whole (head and Content-Length body) within a time limit and handed to one
// handler, replies written with a length. Also the request pieces the endpoints read: query
// parameters and multipart/form-data parts.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace saveserver
{
// Bounds on what one request may bring, so a stray client cannot exhaust memory. A longer
// head is answered 431, a longer body 413.
const size_t MaxHeadBytes = 64 * 1024;
const size_t MaxBodyBytes = 16 * 1024 * 1024;

struct HttpRequest
{
	std::string method;
	std::string target; // as sent on the request line, query included
	std::string path;   // the target up to its '?', percent-decoded
	std::map<std::string, std::string> query; // decoded; a repeated name keeps its last value
	std::vector<std::pair<std::string, std::string>> headers; // in the order sent
	std::string head; // every byte before the body, the final empty line included
	std::string body;

	// The value of the first header with this name, compared without case; "" when absent.
	std::string Header(const std::string& name) const;
	bool HasQuery(const std::string& name) const { return query.count(name) != 0; }
	std::string Query(const std::string& name) const;
};

struct FormPart
{
	std::string name;
	std::string fileName; // empty for a plain field
	bool hasFileName = false;
	std::string data;
};

// The parts of a multipart/form-data body, in body order. False when the request is not
// multipart or its body does not follow the layout.
bool ParseMultipart(const HttpRequest& request, std::vector<FormPart>& parts);

struct HttpReply
{
	int status = 200;
	std::string contentType = "application/json";
	std::string body;
	// Fault modes: wait before answering, send only a part of the body, or hang up
	// without any reply.
	int delayMs = 0;
	bool truncate = false;
	bool dropConnection = false;
};

std::string ReasonText(int status);
// A plain-text reply of the status with its reason as the body.
HttpReply ErrorReply(int status);
std::string PercentDecode(const std::string& text);
std::string Lower(std::string text);

class HttpServer
{
public:
	using Handler = std::function<HttpReply(const HttpRequest&)>;

	// Connections served at once; further ones wait in the listen queue.
	static constexpr int MaxConnections = 128;
	// Each whole request, and the wait for the next one on a kept-alive connection, must
	// arrive within this time; a request cut short is answered 408, an idle connection closed.
	static constexpr int ReadTimeoutSeconds = 10;
	// When every connection slot or every file descriptor is taken, the connection that has
	// waited longest for a request, if it has waited this long, is closed to make room.
	static constexpr int EvictAfterMs = 1000;
	// No connection is taken while this few descriptors are left: the server's own files
	// (and the sanitizers' checks in a test build) need some.
	static constexpr int SpareDescriptors = 16;

	~HttpServer();

	// Binds and listens; port 0 lets the system pick. False with a message on stderr.
	bool Listen(const std::string& address, int port);
	int Port() const { return boundPort; }
	// Accepts and serves connections until Stop, then lets the requests being handled finish
	// and returns once every connection thread has ended. False when accepting failed for good
	// (with a message on stderr).
	bool Run(Handler handler);
	// Callable from any thread (not from a signal handler).
	void Stop();

private:
	struct Connection
	{
		int socket = -1;
		std::thread thread;
		bool waiting = true; // for (the rest of) a request, not handling one
		bool evicted = false;
		std::chrono::steady_clock::time_point waitingSince;
	};

	void Serve(Connection* connection);
	// Marks the connection as waiting for a request (false once the server stops) or busy.
	bool SetWaiting(Connection* connection, bool waiting);
	// Closes the connection that has waited longest for a request, if one qualifies.
	void EvictOne(std::unique_lock<std::mutex>& held);
	// Sleeps up to the time given, or less when the server stops.
	void Pause(std::chrono::milliseconds time);
	void JoinFinished();

	Handler handler;
	int listenSocket = -1;
	int boundPort = 0;
	std::mutex lock; // guards everything below
	std::condition_variable changed; // a connection ended, or the server stops
	bool stopping = false;
	bool acceptFailed = false; // for want of a descriptor; cleared when a connection ends
	std::list<Connection> connections;
	std::vector<std::thread> finished;
};
}
