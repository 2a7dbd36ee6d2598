// Socket handling, request reading and reply writing for the save server, and the
// multipart/form-data reader its form endpoints use.
#include "Http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <thread>

namespace saveserver
{
namespace
{
// Bounds on what one request may bring, so a stray client cannot exhaust memory.
const size_t MaxHeadBytes = 64 * 1024;
const size_t MaxBodyBytes = 32 * 1024 * 1024;

std::string Lower(std::string text)
{
	for (char& c : text)
		c = char(tolower(static_cast<unsigned char>(c)));
	return text;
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
	case 413: return "Request Entity Too Large";
	case 500: return "Internal Server Error";
	case 502: return "Bad Gateway";
	case 503: return "Service Unavailable";
	default: return "Status";
	}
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
	if (bind(listenSocket, reinterpret_cast<sockaddr*>(&where), sizeof(where)) != 0 || listen(listenSocket, 64) != 0)
	{
		std::cerr << "save-server: cannot listen on " << address << ":" << port << ": " << strerror(errno) << "\n";
		return false;
	}
	socklen_t length = sizeof(where);
	getsockname(listenSocket, reinterpret_cast<sockaddr*>(&where), &length);
	boundPort = ntohs(where.sin_port);
	return true;
}

void HttpServer::Run(Handler handler)
{
	while (!stopping)
	{
		int connection = accept(listenSocket, nullptr, nullptr);
		if (connection < 0)
		{
			if (errno == EINTR || errno == ECONNABORTED)
				continue;
			break;
		}
		std::thread([this, connection, handler]() { Serve(connection, handler); }).detach();
	}
}

void HttpServer::Stop()
{
	stopping = true;
	if (listenSocket >= 0)
		shutdown(listenSocket, SHUT_RDWR);
}

void HttpServer::Serve(int connection, const Handler& handler)
{
	std::string pending;
	char block[8192];
	bool open = true;
	while (open)
	{
		HttpRequest request;
		size_t headEnd;
		while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos)
		{
			if (pending.size() > MaxHeadBytes)
			{
				open = false;
				break;
			}
			ssize_t got = recv(connection, block, sizeof(block), 0);
			if (got < 0 && errno == EINTR)
				continue;
			if (got <= 0)
			{
				open = false;
				break;
			}
			pending.append(block, size_t(got));
		}
		if (!open)
			break;
		request.head = pending.substr(0, headEnd + 4);
		pending.erase(0, headEnd + 4);
		HttpReply reply;
		bool closing = false;
		if (!ParseHead(request))
		{
			reply.status = 400;
			reply.body = "Bad Request";
			reply.contentType = "text/plain";
			closing = true;
		}
		else
		{
			std::string lengthText = request.Header("Content-Length");
			long long length = lengthText.empty() ? 0 : atoll(lengthText.c_str());
			if (length < 0 || size_t(length) > MaxBodyBytes)
			{
				reply.status = 413;
				reply.contentType = "text/plain";
				reply.body = "Request Entity Too Large";
				closing = true;
			}
			else
			{
				while (pending.size() < size_t(length))
				{
					ssize_t got = recv(connection, block, sizeof(block), 0);
					if (got < 0 && errno == EINTR)
						continue;
					if (got <= 0)
						break;
					pending.append(block, size_t(got));
				}
				if (pending.size() < size_t(length))
					break;
				request.body = pending.substr(0, size_t(length));
				pending.erase(0, size_t(length));
				closing = Lower(request.Header("Connection")) == "close";
				reply = handler(request);
			}
		}
		if (reply.dropConnection)
			break;
		if (reply.delayMs > 0)
			std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
		if (reply.truncate)
		{
			// Announce the whole body, send half of it and hang up.
			std::string head = ReplyHead(reply, true);
			SendAll(connection, head.data(), head.size());
			SendAll(connection, reply.body.data(), reply.body.size() / 2);
			break;
		}
		std::string out = ReplyHead(reply, closing) + reply.body;
		if (!SendAll(connection, out.data(), out.size()) || closing)
			break;
	}
	shutdown(connection, SHUT_WR);
	close(connection);
}
}
