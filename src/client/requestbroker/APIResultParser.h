// The parser interface of the broker's server requests: turns a reply body into a new
// result object. Each asynchronous call of Client brings its own parser.
#pragma once

class APIResultParser
{
public:
	// A new result read from the body (text up to its first zero byte), or null. A parser
	// catches its own failures, leaves nothing allocated after one, and never touches the
	// client's last-error text. Runs on the broker's worker thread.
	virtual void* ProcessResponse(unsigned char* body, int length) = 0;
	// Frees a result of this parser that was never delivered.
	virtual void Cleanup(void* result) = 0;
	virtual ~APIResultParser() {}
};
