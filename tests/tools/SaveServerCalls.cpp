// What the save server's tests say to it.
#include "SaveServerCalls.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace saveservercalls
{
// Turns test steps into requests to the save server and its replies into values. A login hashes
// name and password, posts them and keeps the ids and key of the reply in a Session, whose headers
// then go with later GETs and uploads. The digest comes from running md5sum on a temporary file,
// and a failed step gives an empty string.
std::string Md5HexOf(const std::string& text)
{
	char path[] = "/tmp/vellisand-md5-XXXXXX";
	int fd = mkstemp(path);
	if (fd < 0 || write(fd, text.data(), text.size()) != ssize_t(text.size()))
		return "";
	close(fd);
	std::string command = std::string("md5sum ") + path;
	FILE* pipe = popen(command.c_str(), "r");
	// One byte more than the 32 digits read, so the text stays zero-terminated.
	char digest[33] = {};
	if (!pipe || fread(digest, 1, 32, pipe) != 32)
		digest[0] = 0;
	if (pipe)
		pclose(pipe);
	unlink(path);
	return digest;
}

Json::Value ParseJson(const std::string& text)
{
	Json::Value value;
	Json::CharReaderBuilder builder;
	std::string errors;
	std::istringstream stream(text);
	if (!Json::parseFromStream(builder, stream, &value, &errors))
		return Json::Value("not json: " + text);
	return value;
}

std::string ReadText(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	std::stringstream content;
	content << file.rdbuf();
	return content.str();
}

Json::Value ReadDatabase(const std::string& folder)
{
	return ParseJson(ReadText(folder + "/db.json"));
}

std::vector<std::string> Session::Headers() const
{
	// Lets a default Session stand for a visitor who is not logged in.
	if (sessionId.empty())
		return {};
	return { "X-Auth-User-Id: " + userId, "X-Auth-Session-Key: " + sessionId };
}

Json::Value LoginReply(int port, const std::string& name, const std::string& password)
{
	// The inner digest is of the password alone; the outer one covers the name, a hyphen and those
	// 32 digits.
	std::string hash = Md5HexOf(name + "-" + Md5HexOf(password));
	return ParseJson(RawRequest(port, MultipartPost("/Login.json", { { "Username", name }, { "Hash", hash } })).body);
}

Session Login(int port, const std::string& name, const std::string& password)
{
	Json::Value reply = LoginReply(port, name, password);
	// Members absent from a refused reply read as 0 and "", so the session has no id and sends no
	// headers.
	return { std::to_string(reply["UserID"].asInt()), reply["SessionID"].asString(), reply["SessionKey"].asString() };
}

RawReply AuthGet(int port, const Session& session, const std::string& target)
{
	std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
	for (auto& header : session.Headers())
		request += header + "\r\n";
	return RawRequest(port, request + "\r\n");
}

int Upload(int port, const Session& session, const std::string& name, const std::string& data, bool publish)
{
	RawReply reply = RawRequest(port, MultipartPost("/Save.api",
	                                                { { "Name", name },
	                                                  { "Description", "about " + name },
	                                                  { "Data:save.bin", data },
	                                                  { "Publish", publish ? "Public" : "Private" } },
	                                                session.Headers()));
	// "OK 42" gives 42: the three characters of the prefix are skipped.
	if (reply.body.compare(0, 3, "OK ") != 0)
		return 0;
	return atoi(reply.body.c_str() + 3);
}

std::string ReadToEnd(int socket)
{
	std::string received;
	char block[4096];
	ssize_t got;
	// Both a closed connection (0) and an error or timeout (-1) end the loop.
	while ((got = recv(socket, block, sizeof(block), 0)) > 0)
		received.append(block, size_t(got));
	return received;
}
}
