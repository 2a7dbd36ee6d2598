// The save server's HTTP side: one listening socket, a thread per connection, requests
// read whole (head and Content-Length body) and handed to one handler, replies written
// with a length. Also the request pieces the endpoints read: query parameters and
// multipart/form-data parts.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace saveserver
{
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
std::string PercentDecode(const std::string& text);

class HttpServer
{
public:
	using Handler = std::function<HttpReply(const HttpRequest&)>;

	// Binds and listens; port 0 lets the system pick. False with a message on stderr.
	bool Listen(const std::string& address, int port);
	int Port() const { return boundPort; }
	// Accepts connections until Stop; each connection gets a thread of its own.
	void Run(Handler handler);
	void Stop();

private:
	void Serve(int socket, const Handler& handler);

	int listenSocket = -1;
	int boundPort = 0;
	std::atomic<bool> stopping{ false };
};
}
