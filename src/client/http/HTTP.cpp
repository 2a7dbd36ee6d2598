// The HTTP/1.1 client's transport: starting and stopping the layer, the per-request
// state machine (resolve, connect, compose, send, receive), the reply parser, the
// blocking helpers, the authentication headers and the reason texts (see HTTP.h).
#include "client/http/HTTP.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "client/http/Download.h"
#include "client/http/HTTPInternal.h"
#include "common/Platform.h"

// Carries each request in a context that its caller drives by polling. http_async_req_start fills
// the context, each http_async_req_status call takes at most one step and returns 1 once the
// request is over, and http_async_req_stop hands out the reply and either frees the context or
// parks it for another request. Headers have to be added after the start and before the request is
// composed. Failures end the same way as replies: http_fail stores a client status and the done
// state, so callers need only one path. The ready flag, the proxy and the request limit are shared
// by all contexts.
const char* const userAgent = "Vellisand/92.5 (LIN32; NO; M0) VLSPP/92.5.336R.0";

namespace
{
// Written by http_init and http_done on the frontend's thread, read by every poller.
std::atomic<bool> http_ready{ false };
// When set, requests connect to proxy_address and name the full address in their request line.
std::atomic<bool> proxy_in_use{ false };
// A restart may resolve a new proxy while a worker's request is being resolved.
std::mutex proxyMutex;
sockaddr_in proxy_address;

// First size of the line and reply buffers; MakeRoom doubles it as needed.
constexpr size_t InitialBuffer = 256;
// A parked connection is reused only while it is fresher than this many seconds.
constexpr time_t IdleLimit = 16;
// A connection that completes later than this many seconds after the attempt began is refused as
// timed out.
constexpr time_t ConnectLimit = 15;
// A server that keeps sending a byte now and then never reaches the idle limit; this one
// bounds the whole request (the blocking helpers hold their caller's thread that long).
constexpr int DefaultRequestLimit = 60;
std::atomic<int> requestLimit{ DefaultRequestLimit };
// Lower case because ParseByte lowers each line byte before it is stored or compared.
const char StatusLineStart[] = "http/";
constexpr size_t StatusLineStartLength = sizeof(StatusLineStart) - 1;

char* CopyText(const char* text, size_t length)
{
	char* copy = (char*)malloc(length + 1);
	if (!copy)
		return nullptr;
	memcpy(copy, text, length);
	copy[length] = 0;
	return copy;
}

void Release(char*& pointer)
{
	free(pointer);
	pointer = nullptr;
}

// A line break inside an address or header would end its line early and turn the rest into further
// header lines, so callers refuse such text.
bool HasLineBreak(const char* text)
{
	return strpbrk(text, "\r\n") != nullptr;
}

// name:port of host text, port "80" when none; the first result if it is IPv4.
bool Resolve(const char* hostText, sockaddr_in& out)
{
	// For "host:8080" the name looked up is "host" and the port "8080".
	std::string host = hostText;
	std::string port = "80";
	size_t colon = host.find(':');
	if (colon != std::string::npos)
	{
		port = host.substr(colon + 1);
		host = host.substr(0, colon);
	}
	// The hints ask for IPv4 stream addresses only, matching the AF_INET socket that StepConnect
	// opens.
	addrinfo hints;
	memset(&hints, 0, sizeof(hints));
	hints.ai_family = AF_INET;
	hints.ai_socktype = SOCK_STREAM;
	addrinfo* result = nullptr;
	if (getaddrinfo(host.c_str(), port.c_str(), &hints, &result) != 0 || !result)
		return false;
	bool ok = result->ai_family == AF_INET && result->ai_addrlen >= sizeof(sockaddr_in);
	if (ok)
		memcpy(&out, result->ai_addr, sizeof(sockaddr_in));
	freeaddrinfo(result);
	return ok;
}

// The descriptor and connected_host go together: a remembered host means that an open connection
// to it exists. The call is harmless when no socket is open.
void CloseSocket(http_request_context* cx)
{
	if (cx->socket_fd >= 0)
		close(cx->socket_fd);
	cx->socket_fd = -1;
	Release(cx->connected_host);
}

http_request_context* NewContext()
{
	// Zeroed memory gives null pointers and empty counters, but 0 is a valid descriptor, so "no
	// socket" has to be set as -1.
	http_request_context* cx = (http_request_context*)calloc(1, sizeof(http_request_context));
	if (cx)
		cx->socket_fd = -1;
	return cx;
}

// Appends bytes to a heap buffer of exact length; false when memory runs out.
bool Append(char*& buffer, size_t& length, const char* bytes, size_t count)
{
	// A failed realloc leaves the old block valid. The caller's pointer and length are then
	// unchanged, so the block can still be freed normally.
	char* grown = (char*)realloc(buffer, length + count);
	if (!grown)
		return false;
	memcpy(grown + length, bytes, count);
	buffer = grown;
	length += count;
	return true;
}

// Doubles buffer when length has reached capacity - 1; false when it cannot grow.
bool MakeRoom(char*& buffer, size_t& capacity, size_t length)
{
	if (!buffer)
	{
		buffer = (char*)malloc(InitialBuffer);
		capacity = buffer ? InitialBuffer : 0;
		return buffer != nullptr;
	}
	// One byte is kept back for a terminating NUL. With capacity 256, length 254 still fits; at
	// 255 the buffer grows to 512.
	if (length < capacity - 1)
		return true;
	char* grown = (char*)realloc(buffer, capacity * 2);
	if (!grown)
		return false;
	buffer = grown;
	capacity *= 2;
	return true;
}

// Builds the head and body as one block so that StepSend has a single position to track. A request
// with a body becomes a POST, one without a GET. The body and extra headers are released
// afterwards, so they cannot leak into the next request on a kept connection.
void Compose(http_request_context* cx)
{
	std::string head;
	char number[32];
	if (cx->body_len)
	{
		head = std::string("POST ") + cx->path + " HTTP/1.1\r\nHost: " + cx->host + "\r\n";
		if (!cx->keep_alive)
			head += "Connection: close\r\n";
		// The extra headers are stored by length without a terminating NUL, so the count has to be
		// passed along.
		head.append(cx->extra_headers ? cx->extra_headers : "", cx->extra_headers_len);
		snprintf(number, sizeof(number), "%zu", cx->body_len);
		head += std::string("Content-Length: ") + number + "\r\n";
		head += std::string("User-Agent: ") + userAgent + "\r\n\r\n";
	}
	else
	{
		head = std::string("GET ") + cx->path + " HTTP/1.1\r\nHost: " + cx->host + "\r\n";
		head.append(cx->extra_headers ? cx->extra_headers : "", cx->extra_headers_len);
		if (!cx->keep_alive)
			head += "Connection: close\r\n";
		head += std::string("User-Agent: ") + userAgent + "\r\n\r\n";
	}
	// The exact byte count; the buffer is not a C string, and the body may contain NUL bytes.
	cx->send_len = head.size() + cx->body_len;
	cx->send_buf = (char*)malloc(cx->send_len);
	if (!cx->send_buf)
	{
		http_fail(cx, HTTP_INTERNAL_ERROR);
		return;
	}
	memcpy(cx->send_buf, head.data(), head.size());
	if (cx->body_len)
		memcpy(cx->send_buf + head.size(), cx->body, cx->body_len);
	cx->send_pos = 0;
	Release(cx->extra_headers);
	cx->extra_headers_len = 0;
	Release(cx->body);
	cx->body_len = 0;
}

// The value of a "name: value" header line (name lower-case, one blank after the
// colon, further blanks and tabs skipped), or null when the line is another header.
const char* HeaderValue(const char* line, const char* name)
{
	size_t length = strlen(name);
	if (strncmp(line, name, length) != 0)
		return nullptr;
	line += length;
	while (*line == ' ' || *line == '\t')
		line++;
	return line;
}

// A length or chunk size in range, else false.
bool ReadSize(const char* text, int base, size_t& out)
{
	while (*text == ' ' || *text == '\t')
		text++;
	// strtoull accepts a minus sign and wraps the value around, so negative sizes are refused
	// beforehand.
	if (*text == '-')
		return false;
	errno = 0;
	char* end = nullptr;
	unsigned long long value = strtoull(text, &end, base);
	// ERANGE reports a number too large for the type; the second test bounds what still fits.
	if (errno == ERANGE || value > (unsigned long long)HTTP_MAX_BODY)
		return false;
	out = (size_t)value;
	return true;
}

enum class LineResult
{
	More,
	Done,
	Failed,
};

// Interprets one complete line according to what the parser expects: a chunk size, the status
// line, a header or the blank line after the headers. The order of the tests matters, because a
// chunk size line must not be read as a header. More means that further bytes are needed.
LineResult EndOfLine(http_request_context* cx)
{
	cx->line_buf[cx->line_len] = 0;
	const char* line = cx->line_buf;
	const char* value;
	LineResult result = LineResult::More;
	if (cx->chunk_header_next)
	{
		// Chunk extensions are cut off before the hexadecimal size is read: "1a;name=x" becomes
		// "1a", which is 26 bytes.
		cx->line_buf[strcspn(cx->line_buf, ";")] = 0;
		if (!ReadSize(line, 16, cx->to_go))
			result = LineResult::Failed;
		cx->chunk_header_next = 0;
		// Size 0 marks the last chunk. With chunked cleared, the next blank line ends the reply
		// instead of announcing another chunk.
		if (cx->to_go == 0)
			cx->chunked = 0;
	}
	else if (cx->status_line_next && strncmp(line, StatusLineStart, StatusLineStartLength) != 0)
		result = LineResult::Failed;  // whatever this is, it is not an HTTP reply
	else if (cx->line_len == 0)
	{
		// After an interim 100 reply the final status line follows.
		cx->status_line_next = cx->status == 100;
		// The line break after a chunk's data also arrives here as an empty line and asks for the
		// next size. For "3", "abc", "0" and a blank line, the parser reads three bytes, returns
		// here, clears chunked at "0" and is done at the final blank line.
		cx->chunk_header_next = cx->chunked;
		cx->to_go = cx->content_length;
		if (!cx->chunk_header_next && !cx->to_go && cx->status != 100)
			result = LineResult::Done;
	}
	else if (strncmp(line, StatusLineStart, StatusLineStartLength) == 0)
	{
		// The number follows the first blank: "http/1.1 404 not found" gives 404.
		const char* blank = strchr(line, ' ');
		if (!blank)
			result = LineResult::Failed;
		else
			cx->status = atoi(blank + 1);
		cx->status_line_next = 0;
	}
	else if ((value = HeaderValue(line, "content-length: ")))
	{
		if (!ReadSize(value, 10, cx->content_length))
			result = LineResult::Failed;
	}
	else if ((value = HeaderValue(line, "transfer-encoding: ")))
		cx->chunked = strcmp(value, "chunked") == 0;
	else if ((value = HeaderValue(line, "connection: ")))
		cx->close_after = strcmp(value, "close") == 0;
	cx->line_len = 0;
	return result;
}

// Feeds one received byte to the reply parser.
LineResult ParseByte(http_request_context* cx, char byte)
{
	// Body bytes are handled before any line logic, so line breaks and letter case in them stay as
	// received.
	if (cx->to_go > 0)
	{
		// ReadSize bounds one chunk at a time; this test bounds the sum of all chunks.
		if (cx->reply_len >= (size_t)HTTP_MAX_BODY || !MakeRoom(cx->reply_buf, cx->reply_cap, cx->reply_len))
			return LineResult::Failed;
		cx->reply_buf[cx->reply_len++] = byte;
		cx->to_go--;
		// In a chunked reply an exhausted count only ends the current chunk, so parsing goes on
		// with the line that follows.
		if (cx->to_go == 0 && !cx->chunked)
			return LineResult::Done;
		return LineResult::More;
	}
	// Dropping the carriage return makes "\r\n" and a bare "\n" end a line alike.
	if (byte == '\r')
		return LineResult::More;
	if (byte == '\n')
		return EndOfLine(cx);
	// A reply that does not start as HTTP is refused at its first wrong byte, not after a
	// line of up to the line limit.
	if (cx->status_line_next && cx->line_len < StatusLineStartLength &&
	    tolower((unsigned char)byte) != StatusLineStart[cx->line_len])
		return LineResult::Failed;
	if (cx->line_len >= (size_t)HTTP_MAX_LINE || !MakeRoom(cx->line_buf, cx->line_cap, cx->line_len))
		return LineResult::Failed;
	// Lowering the whole line, value included, lets names and words such as "Chunked" or "Close"
	// be compared with plain strcmp.
	cx->line_buf[cx->line_len++] = (char)tolower((unsigned char)byte);
	return LineResult::More;
}

// No progress this poll: fine until the context has been idle for the limit.
int Wait(http_request_context* cx, time_t now)
{
	if (now - cx->last_activity >= IdleLimit)
	{
		http_fail(cx, HTTP_TIMED_OUT);
		return 1;
	}
	return 0;
}

// Called on each poll until the socket is connected. The first call opens the socket and makes it
// non-blocking; later ones repeat connect on the same socket to learn how the attempt is going.
int StepConnect(http_request_context* cx, time_t now)
{
	if (cx->socket_fd < 0)
	{
		cx->socket_fd = socket(AF_INET, SOCK_STREAM, 0);
		if (cx->socket_fd < 0)
		{
			http_fail(cx, HTTP_INTERNAL_ERROR);
			return 1;
		}
		free(cx->connected_host);
		// Remembered so that a later request on this context can tell whether the open connection
		// leads to its host.
		cx->connected_host = strdup(cx->host);
		int flags = fcntl(cx->socket_fd, F_GETFL, 0);
		if (flags < 0 || fcntl(cx->socket_fd, F_SETFL, flags | O_NONBLOCK) < 0 || !cx->connected_host)
		{
			http_fail(cx, HTTP_INTERNAL_ERROR);
			return 1;
		}
	}
	// Once the attempt has succeeded, a repeated connect may fail with EISCONN, which therefore
	// counts as success.
	if (connect(cx->socket_fd, (const sockaddr*)&cx->address, sizeof(cx->address)) == 0 || errno == EISCONN)
	{
		// last_activity still holds the moment the attempt began, since waiting does not update
		// it.
		if (now - cx->last_activity > ConnectLimit)
		{
			http_fail(cx, HTTP_TIMED_OUT);
			return 1;
		}
		cx->state = HTTP_STATE_COMPOSE;
		return 0;
	}
	if (errno == EINPROGRESS || errno == EALREADY || errno == EINTR)
		return Wait(cx, now);
	http_fail(cx, HTTP_INTERNAL_ERROR);
	return 1;
}

int StepSend(http_request_context* cx, time_t now)
{
	// The socket may accept only part of the block. send_pos remembers how far it got, and the
	// next poll continues from there.
	ssize_t sent = send(cx->socket_fd, cx->send_buf + cx->send_pos, cx->send_len - cx->send_pos, MSG_NOSIGNAL);
	if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
	{
		http_fail(cx, HTTP_INTERNAL_ERROR);
		return 1;
	}
	if (sent <= 0)
		return Wait(cx, now);
	cx->send_pos += (size_t)sent;
	cx->last_activity = now;
	if (cx->send_pos == cx->send_len)
	{
		Release(cx->send_buf);
		cx->send_len = 0;
		cx->send_pos = 0;
		// The reply is read only after the whole request has gone out.
		cx->state = HTTP_STATE_RECEIVING;
	}
	return 0;
}

int StepReceive(http_request_context* cx, time_t now)
{
	char block[4096];
	// One block per poll at most, so a long reply is spread over many polls and other transfers
	// get their turn in between.
	ssize_t received = recv(cx->socket_fd, block, sizeof(block), 0);
	if (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
	{
		http_fail(cx, HTTP_INTERNAL_ERROR);
		return 1;
	}
	// A closed connection counts as no data yet; the idle limit ends the wait.
	if (received <= 0)
		return Wait(cx, now);
	if (http_feed_reply(cx, block, (size_t)received))
		return 1;
	cx->last_activity = now;
	return 0;
}

bool IsFailure(int status)
{
	// The client's own failures are tested as one range; a failure code outside these bounds would
	// leave its connection open for reuse.
	return status >= HTTP_INTERNAL_ERROR && status <= HTTP_TIMED_OUT;
}
}

// Only records the outcome. Buffers and the socket stay until http_async_req_stop or
// http_async_req_close releases them.
void http_fail(http_request_context* cx, int status)
{
	cx->status = status;
	cx->state = HTTP_STATE_DONE;
}

// Returns 1 when the reply is complete or malformed, and 0 when more bytes are needed. The
// parser's state lives in the context, so a reply may be split between blocks at any byte. Bytes
// after the end of the reply are ignored.
int http_feed_reply(http_request_context* cx, const char* bytes, size_t count)
{
	for (size_t i = 0; i < count; i++)
	{
		LineResult result = ParseByte(cx, bytes[i]);
		if (result == LineResult::Failed)
		{
			http_fail(cx, HTTP_MALFORMED_RESPONSE);
			return 1;
		}
		if (result == LineResult::Done)
		{
			cx->state = HTTP_STATE_DONE;
			return 1;
		}
	}
	return 0;
}

void http_set_request_limit(int seconds)
{
	requestLimit = seconds;
}

int http_request_limit()
{
	return requestLimit;
}

// Lets download workers start again and sets the proxy for later requests. If a proxy is named but
// cannot be resolved, the layer stays not ready and requests end with HTTP_NETWORK_NOT_AVAILABLE
// instead of going out directly.
void http_init(const char* proxy)
{
	// SIGPIPE is left alone (the core lives inside the frontend's process): every send
	// passes MSG_NOSIGNAL instead.
	Singleton<DownloadManager>::Ref().Reopen();
	http_ready = true;
	proxy_in_use = false;
	if (proxy)
	{
		sockaddr_in address;
		if (Resolve(proxy, address))
		{
			// The address is stored before proxy_in_use is set, so a poller that sees the flag
			// finds a filled address.
			std::lock_guard<std::mutex> lock(proxyMutex);
			proxy_address = address;
			proxy_in_use = true;
		}
		else
			http_ready = false;
	}
}

void http_done()
{
	Singleton<DownloadManager>::Ref().Shutdown();
	http_ready = false;
}

// Prepares a new context or a parked one without touching the network. Null comes back only when
// no context can be allocated; other failures return a context already marked done, whose status
// is read through http_async_req_stop.
void* http_async_req_start(void* ctx, const char* uri, const char* data, int dlen, int keep)
{
	http_request_context* cx = (http_request_context*)ctx;
	// A context last active at second 100 is taken up again at second 115 but replaced at 116, as
	// the server may have dropped the connection by then.
	if (cx && time(nullptr) - cx->last_activity >= IdleLimit)
	{
		// Marked done first, because closing a context that still has a host would otherwise run
		// its request to the end.
		cx->state = HTTP_STATE_DONE;
		http_async_req_close(cx);
		cx = nullptr;
	}
	if (!cx)
		cx = NewContext();
	if (!cx)
		return nullptr;
	// EndOfLine writes a terminator even for an empty line, for which MakeRoom never ran, so the
	// line buffer has to exist before the first byte arrives.
	if (!cx->line_buf)
	{
		cx->line_buf = (char*)malloc(InitialBuffer);
		cx->line_cap = cx->line_buf ? InitialBuffer : 0;
		if (!cx->line_buf)
		{
			http_fail(cx, HTTP_INTERNAL_ERROR);
			return cx;
		}
	}
	if (!http_ready)
	{
		http_fail(cx, HTTP_NETWORK_NOT_AVAILABLE);
		return cx;
	}
	if (cx->state != HTTP_STATE_RESOLVE && cx->state != HTTP_STATE_COMPOSE)
	{
		// Still inside another request: that one is given up with its connection.
		CloseSocket(cx);
		Release(cx->reply_buf);
		cx->reply_cap = cx->reply_len = 0;
		http_fail(cx, HTTP_INTERNAL_ERROR);
		return cx;
	}
	cx->keep_alive = keep;
	// The status held until a status line arrives, so a request cut off before that reports a
	// failure.
	cx->status = HTTP_INTERNAL_ERROR;

	// The address with its scheme is kept because a proxy needs it in full in the request line.
	const char* whole = uri;
	if (strncmp(uri, "http://", 7) == 0)
		uri += 7;
	const char* slash = strchr(uri, '/');
	size_t hostLength = slash ? (size_t)(slash - uri) : strlen(uri);
	Release(cx->host);
	Release(cx->path);
	if (hostLength == 0 || uri[hostLength - 1] == ':' || HasLineBreak(uri))
	{
		http_fail(cx, HTTP_UNSUPPORTED_PROTOCOL);
		return cx;
	}
	cx->host = CopyText(uri, hostLength);
	if (proxy_in_use)
		cx->path = strdup(whole);
	else
		cx->path = slash ? strdup(slash) : strdup("/");
	if (!cx->host || !cx->path)
	{
		http_fail(cx, HTTP_INTERNAL_ERROR);
		return cx;
	}
	// A parked connection to another host is of no use; going back to the resolve state opens a
	// new one. For the same host the context stays in the compose state and skips the lookup and
	// connect.
	if (cx->connected_host && strcmp(cx->connected_host, cx->host) != 0)
	{
		CloseSocket(cx);
		cx->state = HTTP_STATE_RESOLVE;
	}

	Release(cx->body);
	cx->body_len = 0;
	if (data)
	{
		// A dlen of 0 or less means that data is NUL-terminated text; binary data needs its real
		// length.
		size_t length = dlen > 0 ? (size_t)dlen : strlen(data);
		if (length)
		{
			cx->body = (char*)malloc(length);
			if (!cx->body)
			{
				http_fail(cx, HTTP_INTERNAL_ERROR);
				return cx;
			}
			memcpy(cx->body, data, length);
			cx->body_len = length;
		}
	}
	cx->send_len = cx->send_pos = 0;
	cx->chunked = cx->chunk_header_next = 0;
	cx->to_go = cx->content_length = 0;
	cx->close_after = 0;
	// The next line has to be a status line; anything else fails the request as malformed.
	cx->status_line_next = 1;
	cx->last_activity = cx->started = time(nullptr);
	return cx;
}

// Advances the request by one step and returns 1 once it is done, whether it succeeded or failed.
// Further calls then keep returning 1.
int http_async_req_status(void* ctx)
{
	http_request_context* cx = (http_request_context*)ctx;
	time_t now = time(nullptr);
	// Counts from the start of the request regardless of progress: with a limit of 60, one started
	// at second 100 fails at the first poll from second 160 on.
	if (cx->state != HTTP_STATE_DONE && now - cx->started >= requestLimit.load())
	{
		http_fail(cx, HTTP_TIMED_OUT);
		return 1;
	}
	switch (cx->state)
	{
	case HTTP_STATE_RESOLVE:
		if (proxy_in_use)
		{
			std::lock_guard<std::mutex> lock(proxyMutex);
			cx->address = proxy_address;
		}
		else if (!Resolve(cx->host, cx->address))
		{
			http_fail(cx, HTTP_SERVER_NOT_FOUND);
			return 1;
		}
		cx->state = HTTP_STATE_BEGIN_CONNECT;
		return 0;
	case HTTP_STATE_BEGIN_CONNECT:
		cx->state = HTTP_STATE_CONNECTING;
		// The connect time is measured from here, so a slow name lookup does not use it up.
		cx->last_activity = now;
		return 0;
	case HTTP_STATE_CONNECTING:
		return StepConnect(cx, now);
	case HTTP_STATE_COMPOSE:
		Compose(cx);
		if (cx->state == HTTP_STATE_DONE)
			return 1;
		cx->state = HTTP_STATE_SENDING;
		cx->last_activity = now;
		return 0;
	case HTTP_STATE_SENDING:
		return StepSend(cx, now);
	case HTTP_STATE_RECEIVING:
		return StepReceive(cx, now);
	default:
		return 1;
	}
}

// Reads the counters without advancing the request. The caller must keep other threads from
// polling or stopping it meanwhile, as Download does with its lock.
void http_async_get_length(void* ctx, int* total, int* done)
{
	http_request_context* cx = (http_request_context*)ctx;
	if (total)
		*total = (int)cx->content_length;
	if (done)
		*done = (int)cx->reply_len;
}

// Waits for an unfinished request by polling it, then hands the reply to the caller, who frees it.
// Without keep-alive the context itself is freed, so the pointer must not be used again; otherwise
// the context is left ready for another start. The result is null when no body byte arrived.
char* http_async_req_stop(void* ctx, int* ret, int* len)
{
	http_request_context* cx = (http_request_context*)ctx;
	if (cx->state != HTTP_STATE_DONE)
		while (!http_async_req_status(cx))
			Platform::Millisleep(1);
	// A null host also tells http_async_req_close that no request is left to stop.
	Release(cx->host);
	Release(cx->path);
	Release(cx->body);
	cx->body_len = 0;
	Release(cx->send_buf);
	Release(cx->line_buf);
	cx->line_cap = cx->line_len = 0;
	Release(cx->extra_headers);
	cx->extra_headers_len = 0;
	if (ret)
		*ret = cx->status;
	if (len)
		*len = (int)cx->reply_len;
	char* reply = nullptr;
	if (cx->reply_buf)
	{
		// MakeRoom kept one byte spare, so the terminator fits even when the body fills the rest
		// of the buffer.
		cx->reply_buf[cx->reply_len] = 0;
		reply = cx->reply_buf;
		cx->reply_buf = nullptr;
		cx->reply_cap = cx->reply_len = cx->content_length = 0;
	}
	if (!cx->keep_alive)
	{
		CloseSocket(cx);
		free(cx);
	}
	else if (cx->close_after || IsFailure(cx->status))
	{
		// Failed or closing connections are not reused: the next request starts over.
		CloseSocket(cx);
		cx->state = HTTP_STATE_RESOLVE;
	}
	else
		cx->state = HTTP_STATE_COMPOSE;
	return reply;
}

void http_async_req_close(void* ctx)
{
	http_request_context* cx = (http_request_context*)ctx;
	if (!cx)
		return;
	if (cx->host)
	{
		// Keeps the stop call from freeing the context, which is still needed for the releases
		// below. The stop waits if the request is not done.
		cx->keep_alive = 1;
		free(http_async_req_stop(cx, nullptr, nullptr));
	}
	CloseSocket(cx);
	free(cx->line_buf);
	free(cx->reply_buf);
	free(cx->extra_headers);
	free(cx->body);
	free(cx->send_buf);
	free(cx->path);
	free(cx);
}

void http_force_close(void* ctx)
{
	http_request_context* cx = (http_request_context*)ctx;
	// Frees nothing: it only makes the following stop or close return without further network
	// traffic.
	cx->state = HTTP_STATE_DONE;
}

void http_async_add_header(void* ctx, const char* name, const char* value)
{
	http_request_context* cx = (http_request_context*)ctx;
	if (HasLineBreak(name) || HasLineBreak(value))
	{
		http_fail(cx, HTTP_INTERNAL_ERROR);
		return;
	}
	// The name "X-Auth-User" with value "12" becomes the line "X-Auth-User: 12" with its line
	// break, ready to be copied into the head.
	std::string line = std::string(name) + ": " + value + "\r\n";
	if (!Append(cx->extra_headers, cx->extra_headers_len, line.data(), line.size()))
		http_fail(cx, HTTP_INTERNAL_ERROR);
}

char* http_simple_get(const char* uri, int* ret, int* len)
{
	return http_simple_post(uri, nullptr, 0, ret, len);
}

// Blocks the calling thread until the reply is there or a time limit ends the request. Without
// data it is a GET. Keep-alive is off, so the stop call also frees the context.
char* http_simple_post(const char* uri, const char* data, int dlen, int* ret, int* len)
{
	void* ctx = http_async_req_start(nullptr, uri, data, dlen, 0);
	if (!ctx)
	{
		if (ret)
			*ret = HTTP_INTERNAL_ERROR;
		if (len)
			*len = 0;
		return nullptr;
	}
	return http_async_req_stop(ctx, ret, len);
}

// With both a user and a session, two headers carry the id and the key; a user alone goes out as a
// single X-Auth-User header. An empty user adds nothing, even when a session is given.
void http_auth_headers(void* ctx, const char* user, const char* session_id)
{
	if (!user || !*user)
		return;
	if (session_id && *session_id)
	{
		http_async_add_header(ctx, "X-Auth-User-Id", user);
		http_async_add_header(ctx, "X-Auth-Session-Key", session_id);
	}
	else
		http_async_add_header(ctx, "X-Auth-User", user);
}

char* http_auth_get(const char* uri, const char* user, const char* session_id, int* ret, int* len)
{
	void* ctx = http_async_req_start(nullptr, uri, nullptr, 0, 0);
	if (!ctx)
	{
		if (ret)
			*ret = HTTP_INTERNAL_ERROR;
		if (len)
			*len = 0;
		return nullptr;
	}
	// The headers go in between start and stop, since the request is composed during the polling
	// inside the stop call.
	http_auth_headers(ctx, user, session_id);
	return http_async_req_stop(ctx, ret, len);
}

// Returns string literals, which the caller must not free. The texts from 600 on describe failures
// of this client rather than answers of a server.
const char* http_ret_text(int ret)
{
	switch (ret)
	{
	case 0: return "Status code 0 (bug?)";
	case 100: return "Continue";
	case 101: return "Switching Protocols";
	case 102: return "Processing";
	case 200: return "OK";
	case 201: return "Created";
	case 202: return "Accepted";
	case 203: return "Non-Authoritative Information";
	case 204: return "No Content";
	case 205: return "Reset Content";
	case 206: return "Partial Content";
	case 207: return "Multi-Status";
	case 300: return "Multiple Choices";
	case 301: return "Moved Permanently";
	case 302: return "Found";
	case 303: return "See Other";
	case 304: return "Not Modified";
	case 305: return "Use Proxy";
	case 306: return "Switch Proxy";
	case 307: return "Temporary Redirect";
	case 400: return "Bad Request";
	case 401: return "Unauthorized";
	case 402: return "Payment Required";
	case 403: return "Forbidden";
	case 404: return "Not Found";
	case 405: return "Method Not Allowed";
	case 406: return "Not Acceptable";
	case 407: return "Proxy Authentication Required";
	case 408: return "Request Timeout";
	case 409: return "Conflict";
	case 410: return "Gone";
	case 411: return "Length Required";
	case 412: return "Precondition Failed";
	case 413: return "Request Entity Too Large";
	case 414: return "Request URI Too Long";
	case 415: return "Unsupported Media Type";
	case 416: return "Requested Range Not Satisfiable";
	case 417: return "Expectation Failed";
	case 418: return "I'm a teapot";
	case 422: return "Unprocessable Entity";
	case 423: return "Locked";
	case 424: return "Failed Dependency";
	case 425: return "Unordered Collection";
	case 426: return "Upgrade Required";
	case 444: return "No Response";
	case 450: return "Blocked by Windows Parental Controls";
	case 499: return "Client Closed Request";
	case 500: return "Internal Server Error";
	case 501: return "Not Implemented";
	case 502: return "Bad Gateway";
	case 503: return "Service Unavailable";
	case 504: return "Gateway Timeout";
	case 505: return "HTTP Version Not Supported";
	case 506: return "Variant Also Negotiates";
	case 507: return "Insufficient Storage";
	case 509: return "Bandwidth Limit Exceeded";
	case 510: return "Not Extended";
	case 600: return "Internal Client Error";
	case 601: return "Unsupported Protocol";
	case 602: return "Server Not Found";
	case 603: return "Malformed Response";
	case 604: return "Network Not Available";
	case 605: return "Request Timed Out";
	default: return "Unknown Status Code";
	}
}
