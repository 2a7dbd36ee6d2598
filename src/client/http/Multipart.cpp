// Multipart bodies: the boundary search, the body layout and the two array-form posts
// (see Multipart.h).
#include "client/http/Multipart.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "client/http/HTTP.h"

namespace
{
// Builds multipart/form-data bodies and posts them through the HTTP layer. Both input forms, the
// NULL-terminated arrays and the map, are first turned into a list of Part records; Boundary then
// searches their data for a free separator and Body writes the parts around it. The array form
// goes on to start a request and add its headers, and its blocking variant also waits for the
// reply. The map form only returns strings, so its caller must pass the boundary it found to both
// the body and the header.
const char Alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int AlphabetSize = 62;
// The array form gives up rather than grow a boundary past this.
constexpr size_t MaxBoundary = 31;

// One field of the form. The name is copied but the data is only pointed to, so the caller's
// arrays or map must outlive the list.
struct Part
{
	std::string name;
	const char* data;
	size_t length;
};

// Position of a byte in the alphabet, or -1 for a byte that can never extend a boundary.
int AlphabetIndex(unsigned char byte)
{
	const char* found = byte ? (const char*)memchr(Alphabet, byte, AlphabetSize) : nullptr;
	return found ? (int)(found - Alphabet) : -1;
}

// Grows the prefix by the alphabet character that follows it least often in the data
// (the lowest index among equal counts) until one follows it nowhere. Empty when the
// boundary would exceed limit characters.
std::string Boundary(const std::vector<Part>& parts, std::string prefix, size_t limit)
{
	while (true)
	{
		// Counts start afresh each round, since the prefix has grown by one character. For the
		// single part "0" and an empty prefix, '0' counts 1 and '1' counts 0, so the boundary is
		// "1".
		size_t counts[AlphabetSize] = {};
		size_t prefixLength = prefix.size();
		for (const Part& part : parts)
		{
			// The bound leaves room for one byte after the match; a prefix at the very end of a
			// part has no follower to count. It also skips parts no longer than the prefix.
			for (size_t i = 0; i + prefixLength < part.length; i++)
			{
				if (memcmp(part.data + i, prefix.data(), prefixLength) != 0)
					continue;
				int index = AlphabetIndex((unsigned char)part.data[i + prefixLength]);
				if (index >= 0)
					counts[index]++;
			}
		}
		int best = 0;
		for (int i = 1; i < AlphabetSize; i++)
			if (counts[i] < counts[best])
				best = i;
		// Checked before appending, so a boundary of exactly limit characters is still accepted.
		if (prefix.size() + 1 > limit)
			return std::string();
		prefix += Alphabet[best];
		if (counts[best] == 0)
			return prefix;
	}
}

std::string Body(const std::vector<Part>& parts, const std::string& boundary)
{
	std::string body;
	for (const Part& part : parts)
	{
		body += "--" + boundary + "\r\n";
		body += "Content-transfer-encoding: binary\r\n";
		// Only the first colon splits the name: "a:b:c" gives field "a" and file name "b:c".
		size_t colon = part.name.find(':');
		if (colon == std::string::npos)
			body += "content-disposition: form-data; name=\"" + part.name + "\"\r\n\r\n";
		else
			body += "content-disposition: form-data; name=\"" + part.name.substr(0, colon) + "\"; filename=\"" +
			        part.name.substr(colon + 1) + "\"\r\n\r\n";
		body.append(part.data, part.length);
		body += "\r\n";
	}
	body += "--" + boundary + "--\r\n";
	return body;
}

std::vector<Part> MapParts(const std::map<std::string, std::string>& parts)
{
	std::vector<Part> list;
	for (const auto& entry : parts)
		list.push_back({ entry.first, entry.second.data(), entry.second.size() });
	return list;
}

// The array form's request: the body (when there are names), the session headers and
// the content type. Null when no boundary or no context.
template<typename Length>
void* StartArrayPost(const char* uri, const char* const* names, const char* const* parts, const Length* plens,
                     const char* user, const char* session_id)
{
	std::string body;
	std::string boundary;
	if (names)
	{
		// Even an empty names array makes a body: the boundary becomes "0" and only the closing
		// line is written, so the request is still a POST.
		std::vector<Part> list;
		for (size_t i = 0; names[i]; i++)
			list.push_back({ names[i], parts[i], plens ? (size_t)plens[i] : strlen(parts[i]) });
		boundary = Boundary(list, "", MaxBoundary);
		if (boundary.empty())
			return nullptr;
		body = Body(list, boundary);
		// The request takes its length as an int, so a larger body is refused before the cast
		// below could change it.
		if (body.size() > (size_t)INT_MAX)
			return nullptr;
	}
	void* ctx = http_async_req_start(nullptr, uri, body.empty() ? nullptr : body.data(), (int)body.size(), 0);
	if (!ctx)
		return nullptr;
	// Headers have to be added here, before anyone polls the context for the first time.
	if (user)
	{
		if (session_id)
		{
			http_async_add_header(ctx, "X-Auth-User-Id", user);
			http_async_add_header(ctx, "X-Auth-Session-Key", session_id);
		}
		else
			http_async_add_header(ctx, "X-Auth-User", user);
	}
	if (!body.empty())
		http_add_multipart_header(ctx, boundary);
	return ctx;
}
}

char* http_multipart_post(const char* uri, const char* const* names, const char* const* parts, const unsigned long* plens,
                          const char* user, const char* session_id, int* ret, int* len)
{
	void* ctx = StartArrayPost(uri, names, parts, plens, user, session_id);
	if (!ctx)
	{
		// No context means no request was sent, so the outcome is filled in here for callers that
		// read only the status.
		if (ret)
			*ret = HTTP_INTERNAL_ERROR;
		if (len)
			*len = 0;
		return nullptr;
	}
	return http_async_req_stop(ctx, ret, len);
}

void* http_multipart_post_async(const char* uri, const char* const* names, const char* const* parts, const int* plens,
                                const char* user, const char* session_id)
{
	return StartArrayPost(uri, names, parts, plens, user, session_id);
}

void http_add_multipart_header(void* ctx, std::string boundary)
{
	http_async_add_header(ctx, "Content-type", ("multipart/form-data; boundary=" + boundary).c_str());
}

std::string FindBoundary(std::map<std::string, std::string> parts, std::string boundary)
{
	return Boundary(MapParts(parts), boundary, std::string::npos);
}

std::string GetMultipartMessage(std::map<std::string, std::string> parts, std::string boundary)
{
	return Body(MapParts(parts), boundary);
}
