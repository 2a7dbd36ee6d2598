// Server replies fed to the HTTP client's reply parser in pieces of fuzzer-chosen sizes:
// whatever arrives, the parser ends cleanly or keeps waiting, stays within its limits, and
// hands out a NUL-terminated body of the length it reports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "client/http/HTTP.h"
#include "client/http/HTTPInternal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static bool started = (http_init(nullptr), true);
	(void)started;
	if (size == 0)
		return 0;
	size_t piece = (size_t)data[0] + 1;
	data++;
	size--;
	http_request_context* cx = (http_request_context*)http_async_req_start(nullptr, "http://127.0.0.1/", nullptr, 0, 0);
	cx->state = HTTP_STATE_RECEIVING;
	for (size_t at = 0; at < size; at += piece)
	{
		size_t count = size - at < piece ? size - at : piece;
		if (http_feed_reply(cx, (const char*)data + at, count))
			break;
	}
	if (cx->reply_len > (size_t)HTTP_MAX_BODY || cx->line_len > (size_t)HTTP_MAX_LINE)
		abort();
	cx->state = HTTP_STATE_DONE;
	int status = 0, length = -1;
	char* body = http_async_req_stop(cx, &status, &length);
	if (body && body[length] != 0)
		abort();
	if (!body && length != 0)
		abort();
	free(body);
	return 0;
}
