// Multipart form posts: every write to the save server (login, votes, comments, uploads)
// is a POST with a multipart/form-data body. The boundary is not random: it is grown
// one character at a time until it occurs in no part, so no part ever needs escaping.
// A part name "field:file" makes a file part; a plain name a plain field.
#pragma once

#include <map>
#include <string>

// Builds the body of the NULL-terminated names and their data (lengths null: each
// part's strlen), posts it without keep-alive and waits. With a user, the session
// headers go along ("X-Auth-User-Id" and "X-Auth-Session-Key" when session_id is not
// null, else "X-Auth-User"). Status 600 and a null body when no boundary of at most 31
// characters exists; nothing is sent then. A null names array posts nothing: the
// request goes out as a GET with only the authentication headers.
char* http_multipart_post(const char* uri, const char* const* names, const char* const* parts, const unsigned long* plens,
                          const char* user, const char* session_id, int* ret, int* len);
// The same, prepared on a new request context for polling; null when no boundary
// exists or no context could be made.
void* http_multipart_post_async(const char* uri, const char* const* names, const char* const* parts, const int* plens,
                                const char* user, const char* session_id);
// "Content-type: multipart/form-data; boundary=..." on the context.
void http_add_multipart_header(void* ctx, std::string boundary);

// The boundary for the map's data values (prefix: callers pass ""), and the body in the
// map's key order; the same bytes the array form writes.
std::string FindBoundary(std::map<std::string, std::string> parts, std::string boundary);
std::string GetMultipartMessage(std::map<std::string, std::string> parts, std::string boundary);
