// Socket handling, request reading and reply writing for the save server, and the
// multipart/form-data reader its form endpoints use.
#include "Http.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <system_error>
#include <thread>

namespace saveserver
{
namespace
{
// How long the accept loop sleeps at a time while it waits for a slot or a descriptor.
const std::chrono::milliseconds PressureWait(100);
// How long a refused request's remaining bytes are read and dropped before the close.
const std::chrono::seconds LingerTime(5);

enum class ReadResult
{
	Ok,
	Closed,
	TimedOut
};

// Appends the next bytes that arrive before the deadline.
ReadResult ReceiveSome(int socket, std::string& pending, std::chrono::steady_clock::time_point deadline)
{
	char block[8192];
	while (true)
	{
		auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
		if (left.count() <= 0)
			return ReadResult::TimedOut;
		pollfd wanted{ socket, POLLIN, 0 };
		int ready = poll(&wanted, 1, int(left.count()));
		if (ready < 0 && errno != EINTR)
			return ReadResult::Closed;
		if (ready <= 0)
			continue;
		ssize_t got = recv(socket, block, sizeof(block), 0);
		if (got < 0 && (errno == EINTR || errno == EAGAIN))
			continue;
		if (got <= 0)
			return ReadResult::Closed;
		pending.append(block, size_t(got));
		return ReadResult::Ok;
	}
}

// The process's limit on open descriptors as it stands (it may be lowered from outside).
int DescriptorLimit()
{
	rlimit limit;
	if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > INT_MAX)
		return INT_MAX;
	return int(limit.rlim_cur);
}

// The descriptors the process has open.
int OpenDescriptors()
{
	DIR* listing = opendir("/proc/self/fd");
	if (!listing)
		return 0;
	int count = 0;
	while (dirent* entry = readdir(listing))
		count += entry->d_name[0] != '.';
	closedir(listing);
	return count - 1; // the listing's own
}

// Errors of accept that mean the process or the system has no descriptor or memory to spare.
bool IsShortage(int error)
{
	return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

// Errors of accept that concern only the connection being taken, or a signal.
bool IsTransientAcceptError(int error)
{
	switch (error)
	{
	case EINTR:
	case EAGAIN:
	case ECONNABORTED:
	case EPROTO:
	case EPERM:
	case ENETDOWN:
	case ENETUNREACH:
	case ENOPROTOOPT:
	case EHOSTDOWN:
	case EHOSTUNREACH:
	case EOPNOTSUPP:
	case ENONET:
	case ETIMEDOUT:
		return true;
	default:
		return false;
	}
}

bool SendAll(int socket, const char* data, size_t length)
{
	while (length > 0)
	{
		ssize_t sent = send(socket, data, length, MSG_NOSIGNAL);
		if (sent < 0 && errno == EINTR)
			continue;
		if (sent <= 0)
			return false;
		data += sent;
		length -= size_t(sent);
	}
	return true;
}

void ParseQuery(const std::string& text, std::map<std::string, std::string>& query)
{
	size_t start = 0;
	while (start <= text.size())
	{
		size_t end = text.find('&', start);
		if (end == std::string::npos)
			end = text.size();
		std::string pair = text.substr(start, end - start);
		if (!pair.empty())
		{
			size_t equals = pair.find('=');
			if (equals == std::string::npos)
				query[PercentDecode(pair)] = "";
			else
				query[PercentDecode(pair.substr(0, equals))] = PercentDecode(pair.substr(equals + 1));
		}
		start = end + 1;
	}
}

// Splits the head into the request line and headers. False when it is not HTTP.
bool ParseHead(HttpRequest& request)
{
	size_t lineEnd = request.head.find("\r\n");
	std::string requestLine = request.head.substr(0, lineEnd);
	size_t firstBlank = requestLine.find(' ');
	size_t secondBlank = requestLine.find(' ', firstBlank + 1);
	if (firstBlank == std::string::npos || secondBlank == std::string::npos ||
	    requestLine.compare(secondBlank + 1, 5, "HTTP/") != 0)
		return false;
	request.method = requestLine.substr(0, firstBlank);
	request.target = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
	size_t question = request.target.find('?');
	request.path = PercentDecode(request.target.substr(0, question));
	if (question != std::string::npos)
		ParseQuery(request.target.substr(question + 1), request.query);

	size_t position = lineEnd + 2;
	while (position < request.head.size())
	{
		size_t end = request.head.find("\r\n", position);
		if (end == std::string::npos || end == position)
			break;
		std::string line = request.head.substr(position, end - position);
		size_t colon = line.find(':');
		if (colon != std::string::npos)
		{
			size_t valueStart = line.find_first_not_of(" \t", colon + 1);
			request.headers.emplace_back(line.substr(0, colon),
			                             valueStart == std::string::npos ? "" : line.substr(valueStart));
		}
		position = end + 2;
	}
	return true;
}

// The announced body length: 0 without the header; false when it is not a plain number.
bool ContentLength(const HttpRequest& request, size_t& length)
{
	std::string text = request.Header("Content-Length");
	length = 0;
	if (text.empty())
		return true;
	if (text.find_first_not_of("0123456789") != std::string::npos)
		return false;
	// Beyond twelve digits it is past any limit anyway.
	length = text.size() > 12 ? SIZE_MAX : size_t(std::stoull(text));
	return true;
}

std::string ReplyHead(const HttpReply& reply, bool closing)
{
	std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonText(reply.status) + "\r\n";
	head += "Content-Type: " + reply.contentType + "\r\n";
	head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
	if (closing)
		head += "Connection: close\r\n";
	head += "\r\n";
	return head;
}
}

std::string Lower(std::string text)
{
	for (char& c : text)
		c = char(tolower(static_cast<unsigned char>(c)));
	return text;
}

std::string HttpRequest::Header(const std::string& name) const
{
	std::string wanted = Lower(name);
	for (auto& header : headers)
		if (Lower(header.first) == wanted)
			return header.second;
	return "";
}

std::string HttpRequest::Query(const std::string& name) const
{
	auto found = query.find(name);
	return found == query.end() ? "" : found->second;
}

std::string PercentDecode(const std::string& text)
{
	std::string decoded;
	for (size_t i = 0; i < text.size(); i++)
	{
		if (text[i] == '%' && i + 2 < text.size() && isxdigit(static_cast<unsigned char>(text[i + 1])) &&
		    isxdigit(static_cast<unsigned char>(text[i + 2])))
		{
			decoded.push_back(char(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
			i += 2;
		}
		else
			decoded.push_back(text[i]);
	}
	return decoded;
}

bool ParseMultipart(const HttpRequest& request, std::vector<FormPart>& parts)
{
	std::string type = request.Header("Content-type");
	std::string marker = "boundary=";
	size_t at = type.find(marker);
	if (Lower(type).compare(0, 19, "multipart/form-data") != 0 || at == std::string::npos)
		return false;
	std::string delimiter = "--" + type.substr(at + marker.size());
	const std::string& body = request.body;
	if (body.compare(0, delimiter.size() + 2, delimiter + "\r\n") != 0)
		return false;
	size_t position = delimiter.size() + 2;
	while (true)
	{
		size_t headEnd = body.find("\r\n\r\n", position);
		if (headEnd == std::string::npos)
			return false;
		FormPart part;
		std::string partHead = body.substr(position, headEnd - position);
		std::string lowerHead = Lower(partHead);
		size_t nameAt = lowerHead.find("name=\"");
		if (nameAt == std::string::npos)
			return false;
		size_t nameEnd = partHead.find('"', nameAt + 6);
		if (nameEnd == std::string::npos)
			return false;
		part.name = partHead.substr(nameAt + 6, nameEnd - nameAt - 6);
		size_t fileAt = lowerHead.find("filename=\"");
		if (fileAt != std::string::npos)
		{
			size_t fileEnd = partHead.find('"', fileAt + 10);
			if (fileEnd == std::string::npos)
				return false;
			part.hasFileName = true;
			part.fileName = partHead.substr(fileAt + 10, fileEnd - fileAt - 10);
		}
		size_t dataStart = headEnd + 4;
		size_t next = body.find("\r\n" + delimiter, dataStart);
		if (next == std::string::npos)
			return false;
		part.data = body.substr(dataStart, next - dataStart);
		parts.push_back(part);
		position = next + 2 + delimiter.size();
		if (body.compare(position, 4, "--\r\n") == 0)
			return true;
		if (body.compare(position, 2, "\r\n") != 0)
			return false;
		position += 2;
	}
}

std::string ReasonText(int status)
{
	switch (status)
	{
	case 200: return "OK";
	case 302: return "Found";
	case 400: return "Bad Request";
	case 401: return "Unauthorized";
	case 403: return "Forbidden";
	case 404: return "Not Found";
	case 405: return "Method Not Allowed";
	case 408: return "Request Timeout";
	case 413: return "Request Entity Too Large";
	case 431: return "Request Header Fields Too Large";
	case 500: return "Internal Server Error";
	case 502: return "Bad Gateway";
	case 503: return "Service Unavailable";
	default: return "Status";
	}
}

HttpReply ErrorReply(int status)
{
	HttpReply reply;
	reply.status = status;
	reply.contentType = "text/plain";
	reply.body = ReasonText(status);
	return reply;
}

HttpServer::~HttpServer()
{
	if (listenSocket >= 0)
		close(listenSocket);
}

bool HttpServer::Listen(const std::string& address, int port)
{
	listenSocket = socket(AF_INET, SOCK_STREAM, 0);
	if (listenSocket < 0)
	{
		std::cerr << "save-server: socket: " << strerror(errno) << "\n";
		return false;
	}
	int yes = 1;
	setsockopt(listenSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
	sockaddr_in where{};
	where.sin_family = AF_INET;
	where.sin_port = htons(uint16_t(port));
	if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1)
	{
		std::cerr << "save-server: not an IPv4 address: " << address << "\n";
		return false;
	}
	// A long listen queue: connections beyond the cap wait there for a free slot.
	if (bind(listenSocket, reinterpret_cast<sockaddr*>(&where), sizeof(where)) != 0 ||
	    listen(listenSocket, SOMAXCONN) != 0)
	{
		std::cerr << "save-server: cannot listen on " << address << ":" << port << ": " << strerror(errno) << "\n";
		return false;
	}
	socklen_t length = sizeof(where);
	getsockname(listenSocket, reinterpret_cast<sockaddr*>(&where), &length);
	boundPort = ntohs(where.sin_port);
	return true;
}

bool HttpServer::Run(Handler handle)
{
	handler = std::move(handle);
	const int otherDescriptors = OpenDescriptors();
	bool failed = false;
	bool reported = false; // the shortage of descriptors is in the log already
	while (true)
	{
		JoinFinished();
		{
			std::unique_lock<std::mutex> held(lock);
			while (!stopping)
			{
				// Counted afresh each time: the limit may be changed from outside.
				int room = DescriptorLimit() - otherDescriptors - int(connections.size());
				if (room > 2 * SpareDescriptors && !acceptFailed)
					reported = false;
				// Short of descriptors, one connection at a time is still served.
				bool shortage = (room <= SpareDescriptors && !connections.empty()) || acceptFailed;
				if (shortage && !reported)
					std::cerr << "save-server: out of file descriptors; waiting for connections to close\n";
				reported = reported || shortage;
				if (!shortage && int(connections.size()) < MaxConnections)
					break;
				EvictOne(held);
				changed.wait_for(held, PressureWait);
				// With no connection of its own left to end, a failed accept was for want of
				// the system's descriptors or memory: try again.
				acceptFailed = acceptFailed && !connections.empty();
			}
			if (stopping)
				break;
		}
		int socket = accept(listenSocket, nullptr, nullptr);
		int error = errno;
		std::lock_guard<std::mutex> guard(lock);
		if (stopping)
		{
			if (socket >= 0)
				close(socket);
			break;
		}
		if (socket < 0)
		{
			// The connection stays queued until a descriptor is free.
			acceptFailed = IsShortage(error);
			if (acceptFailed || IsTransientAcceptError(error))
				continue;
			std::cerr << "save-server: accept: " << strerror(error) << "\n";
			failed = true;
			break;
		}
		// A client that stops reading cannot hold a reply's thread for ever.
		timeval sendLimit{ ReadTimeoutSeconds, 0 };
		setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof(sendLimit));
		connections.emplace_back();
		Connection* connection = &connections.back();
		connection->socket = socket;
		connection->waitingSince = std::chrono::steady_clock::now();
		try
		{
			connection->thread = std::thread(&HttpServer::Serve, this, connection);
		}
		catch (const std::system_error& failure)
		{
			// No thread to be had: this client is turned away.
			std::cerr << "save-server: cannot start a connection's thread: " << failure.what() << "\n";
			connections.pop_back();
			close(socket);
		}
	}

	{
		// Connections waiting for a request go at once; one handling a request sends its reply
		// first. Nothing touches the handler once this returns.
		std::unique_lock<std::mutex> held(lock);
		stopping = true;
		while (!connections.empty())
		{
			for (Connection& connection : connections)
				if (connection.waiting && !connection.evicted)
				{
					connection.evicted = true;
					shutdown(connection.socket, SHUT_RDWR);
				}
			changed.wait_for(held, PressureWait);
		}
	}
	JoinFinished();
	return !failed;
}

void HttpServer::Stop()
{
	std::lock_guard<std::mutex> guard(lock);
	stopping = true;
	if (listenSocket >= 0)
		shutdown(listenSocket, SHUT_RDWR);
	changed.notify_all();
}

bool HttpServer::SetWaiting(Connection* connection, bool waiting)
{
	std::lock_guard<std::mutex> guard(lock);
	connection->waiting = waiting;
	if (waiting)
		connection->waitingSince = std::chrono::steady_clock::now();
	return !waiting || !(stopping || connection->evicted);
}

void HttpServer::EvictOne(std::unique_lock<std::mutex>&)
{
	auto now = std::chrono::steady_clock::now();
	Connection* oldest = nullptr;
	for (Connection& connection : connections)
		if (connection.waiting && !connection.evicted &&
		    now - connection.waitingSince >= std::chrono::milliseconds(EvictAfterMs) &&
		    (!oldest || connection.waitingSince < oldest->waitingSince))
			oldest = &connection;
	if (!oldest)
		return;
	oldest->evicted = true;
	shutdown(oldest->socket, SHUT_RDWR);
}

void HttpServer::Pause(std::chrono::milliseconds time)
{
	std::unique_lock<std::mutex> held(lock);
	changed.wait_for(held, time, [this] { return stopping; });
}

void HttpServer::JoinFinished()
{
	std::vector<std::thread> ended;
	{
		std::lock_guard<std::mutex> guard(lock);
		ended.swap(finished);
	}
	for (std::thread& thread : ended)
		thread.join();
}

void HttpServer::Serve(Connection* connection)
{
	int socket = connection->socket;
	std::string pending;
	bool refusedUnread = false; // refused while the client may still be sending
	while (SetWaiting(connection, true))
	{
		auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(ReadTimeoutSeconds);
		HttpRequest request;
		HttpReply reply;
		bool closing = true;
		ReadResult read = ReadResult::Ok;
		size_t headEnd;
		while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos && pending.size() <= MaxHeadBytes &&
		       (read = ReceiveSome(socket, pending, deadline)) == ReadResult::Ok)
		{
		}
		if (headEnd == std::string::npos || headEnd + 4 > MaxHeadBytes)
		{
			if (pending.size() > MaxHeadBytes)
			{
				reply = ErrorReply(431);
				refusedUnread = true;
			}
			else if (read == ReadResult::TimedOut && !pending.empty())
			{
				reply = ErrorReply(408);
				refusedUnread = true;
			}
			else
				break; // hung up, or idle past the time limit
		}
		else
		{
			request.head = pending.substr(0, headEnd + 4);
			pending.erase(0, headEnd + 4);
			size_t length = 0;
			if (!ParseHead(request) || !ContentLength(request, length))
				reply = ErrorReply(400);
			else if (length > MaxBodyBytes)
			{
				reply = ErrorReply(413);
				refusedUnread = true;
			}
			else
			{
				while (pending.size() < length && (read = ReceiveSome(socket, pending, deadline)) == ReadResult::Ok)
				{
				}
				if (pending.size() < length && read != ReadResult::TimedOut)
					break;
				if (pending.size() < length)
				{
					reply = ErrorReply(408);
					refusedUnread = true;
				}
				else
				{
					request.body = pending.substr(0, length);
					pending.erase(0, length);
					closing = Lower(request.Header("Connection")) == "close";
					SetWaiting(connection, false);
					reply = handler(request);
				}
			}
		}
		SetWaiting(connection, false);
		if (reply.dropConnection)
			break;
		if (reply.delayMs > 0)
			Pause(std::chrono::milliseconds(reply.delayMs));
		if (reply.truncate)
		{
			// Announce the whole body, send half of it and hang up.
			std::string head = ReplyHead(reply, true);
			SendAll(socket, head.data(), head.size());
			SendAll(socket, reply.body.data(), reply.body.size() / 2);
			break;
		}
		std::string out = ReplyHead(reply, closing) + reply.body;
		if (!SendAll(socket, out.data(), out.size()) || closing)
			break;
	}
	{
		// Out of the list before the descriptor is closed, so that no eviction can reach a
		// number the system has handed out again.
		std::lock_guard<std::mutex> guard(lock);
		for (auto entry = connections.begin(); entry != connections.end(); ++entry)
			if (&*entry == connection)
			{
				finished.push_back(std::move(entry->thread));
				connections.erase(entry);
				break;
			}
		acceptFailed = false;
		changed.notify_all();
	}
	shutdown(socket, SHUT_WR);
	if (refusedUnread)
	{
		// Closing with unread bytes would reset the connection and could destroy the refusal
		// before the client reads it; what it still sends is taken and dropped for a while.
		auto deadline = std::chrono::steady_clock::now() + LingerTime;
		std::string dropped;
		while (ReceiveSome(socket, dropped, deadline) == ReadResult::Ok)
			dropped.clear();
	}
	close(socket);
}
}
