// The request context behind the opaque handles of HTTP.h. Only the HTTP layer and its
// tests look inside.
#pragma once

#include <cstddef>
#include <ctime>
#include <netinet/in.h>

// Steps of a request. A kept-alive, connected context rests in Compose.
enum http_state
{
	HTTP_STATE_RESOLVE = 0,
	HTTP_STATE_BEGIN_CONNECT = 1,
	HTTP_STATE_CONNECTING = 2,
	HTTP_STATE_COMPOSE = 3,
	HTTP_STATE_SENDING = 4,
	HTTP_STATE_RECEIVING = 5,
	HTTP_STATE_DONE = 6,
};

// One zero-filled heap record (calloc/free); it owns every pointer in it.
struct http_request_context
{
	int state;
	time_t last_activity;     // whole seconds; every time limit runs from here
	int keep_alive;
	int status;               // 600 until a status line arrives
	char* host;               // host part of the URL, with ":port" when given
	char* path;               // request target
	char* extra_headers;      // "name: value\r\n" lines, not NUL-terminated
	size_t extra_headers_len;
	char* body;               // POST body; none makes a GET
	size_t body_len;
	sockaddr_in address;
	char* send_buf;
	size_t send_len;
	size_t send_pos;
	char* line_buf;           // reply line being collected, lower-cased
	size_t line_cap;
	size_t line_len;
	char* reply_buf;          // body so far; one byte always free for the NUL
	size_t reply_cap;
	size_t reply_len;
	int chunked;
	int chunk_header_next;    // the next complete line is a chunk size
	size_t to_go;             // body bytes still expected in this length or chunk
	size_t content_length;
	int close_after;          // the server said "connection: close"
	int socket_fd;            // -1 when none
	char* connected_host;     // the host the socket was connected for
	time_t started;           // when the request was started; the overall limit runs from here
	int status_line_next;     // the next reply line must be a status line ("http/...")
};

// The longest a request may take from its start, however steadily the server trickles
// bytes, before it fails with 605. 60 seconds unless a test sets it shorter; process-wide.
void http_set_request_limit(int seconds);
int http_request_limit();

// Ends the request at once with a failure status.
void http_fail(http_request_context* cx, int status);

// Feeds received bytes to the reply parser; 1 when the reply is complete (state done)
// or malformed (status 603), and the bytes after that point are dropped; else 0.
int http_feed_reply(http_request_context* cx, const char* bytes, size_t count);
