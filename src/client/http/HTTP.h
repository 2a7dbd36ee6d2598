// The HTTP/1.1 client: plain C-style functions over non-blocking IPv4 sockets. One
// request lives in an opaque context (void*) that its owner advances by polling
// http_async_req_status; the layer owns no thread. The blocking helpers poll on the
// caller's thread. Used by Client's server calls, Download/DownloadManager and the
// request broker's workers. Plain HTTP only: nothing here is encrypted.
//
// A request: http_async_req_start, optionally header additions before the first poll,
// http_async_req_status until it returns 1, then http_async_req_stop. A kept-alive
// context goes back to http_async_req_start for its next request (and keeps its
// connection for the same host) and ends with http_async_req_close.
//
// Every outcome is a status: the reply's HTTP status, or one of the codes below. After a
// failure code the context's connection is closed, so a kept-alive context starts over.
// A context belongs to one thread at a time; nothing here locks.
#pragma once

// The client's own status codes.
enum
{
	HTTP_INTERNAL_ERROR = 600,     // socket failures, a start on a busy context, refused input
	HTTP_UNSUPPORTED_PROTOCOL = 601, // no host, another scheme than http, CR or LF in the URL
	HTTP_SERVER_NOT_FOUND = 602,
	HTTP_MALFORMED_RESPONSE = 603, // a reply that does not start as HTTP, or over the size limits below
	HTTP_NETWORK_NOT_AVAILABLE = 604,
	HTTP_TIMED_OUT = 605,          // 16 s without progress, or 60 s since the request started
};

// Limits on what a server may send: the whole reply body, and one status or header line.
constexpr int HTTP_MAX_BODY = 64 * 1024 * 1024;
constexpr int HTTP_MAX_LINE = 8 * 1024;

// "Vellisand/92.5 (LIN32; NO; M0) VLSPP/92.5.336R.0", sent on every request.
extern const char* const userAgent;

// Starts the layer; proxy is "host" or "host:port" (port 80 by default), or null. The
// proxy is resolved afresh on every start; when it cannot be resolved, every request
// fails with 604 until the next start.
void http_init(const char* proxy);
// Stops the download worker, then the layer: new requests fail with 604.
void http_done();

// Prepares a request on ctx (or a new context when ctx is null) and returns the context
// to use from now on, which may differ from ctx. uri is "http://host[:port]/path" (the
// scheme may be left out); data non-null and non-empty makes a POST (dlen 0: up to the
// NUL). Never touches the network.
void* http_async_req_start(void* ctx, const char* uri, const char* data, int dlen, int keep);
// Advances the request by one step; 1 when it is done.
int http_async_req_status(void* ctx);
// The reply's announced length and the body bytes received so far (either may be null).
void http_async_get_length(void* ctx, int* total, int* done);
// Waits until done and returns the reply body, NUL-terminated one byte past *len (null
// when no body arrived); the caller frees it. Status and length go out through ret and
// len when not null. A context that was not kept alive is freed here.
char* http_async_req_stop(void* ctx, int* ret, int* len);
// Finishes a started request, closes the connection and frees the context.
void http_async_req_close(void* ctx);
// Marks the request done at once; what was received stays.
void http_force_close(void* ctx);
// Adds the header line "name: value". A name or value holding CR or LF is refused and
// fails the request with 600, so nothing is sent.
void http_async_add_header(void* ctx, const char* name, const char* value);

// Blocking requests without keep-alive; each returns the body as http_async_req_stop.
char* http_simple_get(const char* uri, int* ret, int* len);
char* http_simple_post(const char* uri, const char* data, int dlen, int* ret, int* len);
// A GET with the save server's authentication headers (http_auth_headers).
char* http_auth_get(const char* uri, const char* user, const char* session_id, int* ret, int* len);

// Adds the save server's authentication lines: nothing for a null or empty user;
// "X-Auth-User-Id" (user) and "X-Auth-Session-Key" (session_id) when session_id is
// not empty; otherwise "X-Auth-User". Only the session form exists: a password is
// never sent, hashed or not.
void http_auth_headers(void* ctx, const char* user, const char* session_id);

// The reason text of a status ("Not Found", "Request Timed Out", ...).
const char* http_ret_text(int ret);
