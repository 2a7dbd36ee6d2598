// The save server's endpoints and their data: users, sessions, saves with their votes,
// comments, tags, favourites and reports, all kept in one JSON file in the data folder
// (save bodies and stored pictures as files beside it). Also the request log and the
// fault modes that tests switch on through the control addresses. One process at a time
// holds a data folder: a second server or `--add-user` on it is refused.
#pragma once

#include <json/json.h>

#include <mutex>
#include <string>
#include <vector>

#include "Http.h"

namespace saveserver
{
class SaveServer
{
public:
	SaveServer() = default;
	SaveServer(const SaveServer&) = delete;
	SaveServer& operator=(const SaveServer&) = delete;
	~SaveServer();

	// Takes the data folder's lock and reads the folder (created when missing). False with
	// a message on stderr when another process holds the folder, or the folder or its
	// database cannot be used.
	bool Open(const std::string& dataFolder, const std::string& logPath, bool controlEnabled);

	// 1 to 32 bytes, printable and without blanks (names stand in search words and paths).
	static bool ValidUserName(const std::string& name);
	// Stores a new user, or replaces the password and rank of an existing one. Only the
	// login hash (MD5 of the name, "-" and the MD5 of the password) is kept.
	bool AddUser(const std::string& name, const std::string& password, const std::string& elevation);

	HttpReply Handle(const HttpRequest& request);

private:
	struct Fault
	{
		std::string mode;
		std::string match; // target prefix
		int remaining = -1; // replies still to spoil; -1 without end
		int status = 500;
		std::string body;
		int delayMs = 0;
		bool delayBody = false; // a "body" reply waits delayMs too (when Delay= was given)
	};

	HttpReply Spoil(const HttpRequest& request);
	HttpReply Route(const HttpRequest& request);
	HttpReply Control(const HttpRequest& request);
	void LogRequest(const HttpRequest& request);
	// Writes db.json; a failure is reported on stderr and undoes the request's changes.
	bool Persist();

	// The user record of a valid session sent in the request's headers, or null.
	Json::Value* SessionUser(const HttpRequest& request, std::string* sessionKey = nullptr);
	// The save with this id unless it is deleted; null for anything else.
	Json::Value* FindSave(const std::string& idText);
	// The same, and null too when the save is unpublished and the viewer may not see it.
	Json::Value* FindVisibleSave(const std::string& idText, const Json::Value* viewer);
	// For the calls that carry the session key in "Key=": the session's user and the save
	// named by "ID=", or the refusal text.
	const char* KeyedSave(const HttpRequest& request, Json::Value*& user, Json::Value*& save);
	Json::Value* FindUserByID(int id);
	// The save's owner, a moderator or an administrator.
	bool MayManage(const Json::Value& user, const Json::Value& save);
	// Published saves are everyone's; an unpublished one only its managers'.
	bool MaySee(const Json::Value* viewer, const Json::Value& save);
	Json::Value SaveSummary(const Json::Value& save);

	HttpReply Login(const HttpRequest& request);
	HttpReply Vote(const HttpRequest& request);
	HttpReply Comments(const HttpRequest& request);
	HttpReply Report(const HttpRequest& request);
	HttpReply View(const HttpRequest& request);
	HttpReply Delete(const HttpRequest& request);
	HttpReply Favourite(const HttpRequest& request);
	HttpReply Browse(const HttpRequest& request);
	HttpReply Tags(const HttpRequest& request);
	HttpReply EditTag(const HttpRequest& request);
	HttpReply Upload(const HttpRequest& request);
	HttpReply UserInfo(const HttpRequest& request);
	HttpReply Profile(const HttpRequest& request);
	HttpReply Static(const HttpRequest& request);

	int folderLock = -1; // the descriptor that holds the folder's lock while the server lives
	std::mutex lock; // guards everything below; one request at a time touches the data
	bool persistFailed = false; // during one request
	std::string folder;
	std::string logFile;
	bool control = false;
	Json::Value db;
	std::vector<Fault> faults;
};
}
