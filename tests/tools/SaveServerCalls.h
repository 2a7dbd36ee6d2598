// What the save server's tests say to it: JSON replies read, logins with the protocol's
// hash, requests that carry a session, uploads, and sockets held open or fed slowly.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "client/SaveServerProcess.h"

namespace saveservercalls
{
// The MD5 of the text as 32 lower-case hex digits, from the system's md5sum: the tool's
// own digest is not linked here, so the login check is tested against another one.
std::string Md5HexOf(const std::string& text);
// The document, or the text "not json: " and the body when it is none.
Json::Value ParseJson(const std::string& text);
// The whole of a text file; "" when it cannot be read.
std::string ReadText(const std::string& path);
// The server's database in the data folder, parsed as ParseJson does.
Json::Value ReadDatabase(const std::string& folder);

struct Session
{
	std::string userId, sessionId, key;
	// The two authentication headers; none for a session without an id (nobody logged in).
	std::vector<std::string> Headers() const;
};

Json::Value LoginReply(int port, const std::string& name, const std::string& password);
Session Login(int port, const std::string& name, const std::string& password);
// A GET with the session's headers.
RawReply AuthGet(int port, const Session& session, const std::string& target);
// Posts a save; its new id, or 0 when refused.
int Upload(int port, const Session& session, const std::string& name, const std::string& data, bool publish);

// A running server with three users: alice (password "secret"), bob ("hunter2") and the
// moderator mod ("m").
class ServerWithUsers : public ::testing::Test
{
protected:
	void SetUp() override
	{
		server.AddUser("alice", "secret");
		server.AddUser("bob", "hunter2");
		server.AddUser("mod", "m", "Mod");
		ASSERT_TRUE(server.Start());
		port = server.Port();
	}
	SaveServerProcess server;
	int port = 0;
};

// Everything the server sends on the socket until it closes it (or the read limit passes).
std::string ReadToEnd(int socket);
}
