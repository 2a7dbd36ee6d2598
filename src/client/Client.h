// Client: the one object through which the program reaches everything that outlives a
// frame or leaves the process: the preferences, the login session, the listeners that
// hear of its changes, the last server error, and (in the files named below) the file
// helpers, stamps, save-author history and the save server's interface.
// Reached through Singleton<Client>::Ref(); the host adapter builds it at start-up
// (which reads "vellisand.pref" from the save directory, see SaveDirectory.h), calls
// Initialise, Tick every 61 frames and Shutdown at the end.
//
// Threads: most calls come from the frontend's thread. The session (sessionMutex) and
// the last-error text (lastErrorMutex) are also used by workers and tasks, so each has
// its own lock, never held while a listener runs. Everything else is frontend-only.
//
// Where each group of methods lives:
//   Client.cpp       construction, life cycle, session, listeners, notices, last error,
//                    the server host settings
//   ClientPrefs.cpp  the preferences store
//   ClientFiles.cpp  whole-file and folder helpers
//   ClientStamps.cpp the stamp store
//   ClientAuthors.cpp the save-author history
//   ClientServer.cpp server replies and errors, login, save actions, search, tags, upload
//   ClientQueries.cpp asynchronous queries and the fetches of one save
// Further groups (file helpers, stamps, the save-author history, the server calls) each
// go into a file of their own, named here beside their declarations.
#pragma once

#include <array>
#include <list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <json/json.h>

#include "client/ClientListener.h"
#include "client/User.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/Singleton.h"

class GameSave;
class SaveFile;
class SaveInfo;
class UserInfo;

class Client : public Singleton<Client>
{
public:
	// Public so that tests can build a client of their own over a temporary save
	// directory; the program itself only uses Singleton<Client>::Ref().
	Client();
	~Client();
	Client(const Client&) = delete;
	Client& operator=(const Client&) = delete;

	// ---- Life cycle (Client.cpp)
	// Starts the HTTP layer (proxy: "host" or "host:port", empty for none) and creates
	// the data folder "Vellisand" under the save directory.
	void Initialise(std::string proxy);
	bool IsFirstRun();
	void SetProxy(std::string proxy);
	// Hands finished background results to their listeners on the calling thread.
	void Tick();
	void ClearThumbnailRequests();
	// Stops the background work and writes the preferences file.
	void Shutdown();

	// ---- Session (Client.cpp)
	User GetAuthUser();
	// Stores the session, writes the preferences (so a logout survives a crash), then
	// tells every listener. A session whose texts hold CR, LF or NUL is refused and
	// replaced by nobody.
	void SetAuthUser(User user);

	// ---- Listeners, message of the day, server notifications (Client.cpp)
	void AddListener(ClientListener* listener);
	void RemoveListener(ClientListener* listener);
	// Kept with its control bytes removed: the text is only ever shown.
	void SetMessageOfTheDay(std::string text);
	std::string GetMessageOfTheDay();
	void AddServerNotification(std::pair<std::string, std::string> notice);
	std::vector<std::pair<std::string, std::string>> GetServerNotifications();

	// ---- Last error and server hosts (Client.cpp)
	std::string GetLastError();
	void SetLastError(std::string text);
	// The settings that name the servers, as "host" or "host:port"; empty by default.
	// Preference keys: SaveServerHostKey and StaticServerHostKey.
	static constexpr const char* SaveServerHostKey = "SaveServerHost";
	static constexpr const char* StaticServerHostKey = "StaticServerHost";
	static constexpr const char* NoServerError = "No save server is set";
	std::string SaveServerHost();
	std::string StaticServerHost();
	// "http://" + host + path in url and true; with no host set, sets the last error
	// to NoServerError and returns false, so the caller fails at once and connects to
	// nothing.
	bool SaveServerAddress(const std::string& path, std::string& url);
	bool StaticServerAddress(const std::string& path, std::string& url);

	// ---- Preferences (ClientPrefs.cpp)
	// Keys are dotted paths ("Renderer.ColourMode"). Getters never fail: a missing path
	// or a value that does not convert gives the default (arrays: empty).
	std::string GetPrefString(std::string key, std::string defaultValue);
	double GetPrefNumber(std::string key, double defaultValue);
	int GetPrefInteger(std::string key, int defaultValue);
	unsigned int GetPrefUInteger(std::string key, unsigned int defaultValue);
	bool GetPrefBool(std::string key, bool defaultValue);
	std::vector<std::string> GetPrefStringArray(std::string key);
	std::vector<double> GetPrefNumberArray(std::string key);
	std::vector<int> GetPrefIntegerArray(std::string key);
	std::vector<unsigned int> GetPrefUIntegerArray(std::string key);
	std::vector<bool> GetPrefBoolArray(std::string key);
	// Stores the value, creating the objects on the path; a path through a value that
	// is not an object leaves the document unchanged. An empty vector stores null.
	void SetPref(std::string key, Json::Value value);
	void SetPref(std::string key, std::vector<Json::Value> values);
	// Writes "vellisand.pref" whole through a private temporary file that replaces it
	// only when every byte was written, so a full disk never loses the old settings.
	// Returns false when nothing was replaced (no save directory, or a failed write).
	bool WritePrefs();

	// The save-author history of the field now shown; null at start. The game screen
	// reads and replaces it directly.
	Json::Value authors;

	// ---- Files (ClientFiles.cpp); failures come back as results, on any thread.
	// The whole regular file; empty when it cannot be opened or is no regular file.
	std::vector<char> ReadFile(std::string path);
	// Replaces the file through a temporary beside it; 0 written, 1 failed (the old file
	// then stays as it was).
	int WriteFile(std::vector<char> data, std::string path);
	int WriteFile(std::vector<unsigned char> data, std::string path);
	bool FileExists(std::string path);
	int MakeDirectory(const char* path);
	// Full paths of the entries of directory whose path ends with the extension (exact
	// case) and whose path without it holds search (the one-extension form compares
	// without the case of letters), in listing order.
	std::vector<std::string> DirectorySearch(std::string directory, std::string search, std::string extension);
	std::vector<std::string> DirectorySearch(std::string directory, std::string search,
	                                         std::vector<std::string> extensions);

	// ---- Stamps (ClientStamps.cpp); frontend's thread, but for DeleteStamp from the
	// stamps browser's task while nothing else touches the store.
	// Names, records and writes a new stamp and lists it first; "" when it cannot be
	// serialised or written. The save's author record is replaced.
	std::string AddStamp(GameSave* save);
	// A new SaveFile (the caller owns it): the stamp's save, or its loading error.
	SaveFile* GetStamp(std::string id);
	// Removes the stamp's file and id; the caller then calls updateStamps once.
	void DeleteStamp(std::string id);
	void MoveStampToFront(std::string id);
	// Lists every well-named stamp file of the stamp folder anew.
	void RescanStamps();
	int GetStampsCount();
	std::vector<std::string> GetStamps(int start, int count);
	// Creates the stamp folder if needed and rewrites the index from the list.
	void updateStamps();
	// Exactly 10 lower-case hexadecimal digits.
	static bool IsStampId(const std::string& id);

	// ---- Save-author history (ClientAuthors.cpp); frontend's thread.
	void MergeStampAuthorInfo(Json::Value stampAuthors);
	void MergeAuthorInfo(Json::Value linksToAdd);
	void SaveAuthorInfo(Json::Value* saveAuthors);

	// ---- Server replies, session and save actions, search, tags, upload
	// (ClientServer.cpp). Blocking; 0 success and 1 failure (the reason in the last
	// error) unless said otherwise.
	// body may be null; json picks the ".json" rules over the ".api" ("OK") ones.
	int ParseServerReturn(char* body, int status, bool json);
	// Fills user from the login reply; the caller makes it the session with SetAuthUser.
	int Login(std::string username, std::string password, User& user);
	int ExecVote(int saveID, int direction);
	int AddComment(int saveID, std::string comment);
	int ReportSave(int saveID, std::string reason);
	int PublishSave(int saveID);
	int UnpublishSave(int saveID);
	int DeleteSave(int saveID);
	int FavouriteSave(int saveID, bool favourite);
	// New lists owned by the caller (with their records), or null on failure.
	std::vector<SaveInfo*>* SearchSaves(int start, int count, std::string query, std::string sort,
	                                    std::string category, int& resultCount);
	std::vector<std::pair<std::string, int>>* GetTags(int start, int count, std::string query, int& tagTotal);
	std::list<std::string>* AddTag(int saveID, std::string tag);
	std::list<std::string>* RemoveTag(int saveID, std::string tag);
	// Gives save the id the server assigned.
	int UploadSave(SaveInfo& save);

	// ---- Asynchronous queries (ClientQueries.cpp): new requests for RequestBroker::Start.
	RequestBroker::Request* GetUserInfoAsync(std::string username);
	RequestBroker::Request* SaveUserInfoAsync(UserInfo info);
	RequestBroker::Request* GetSaveAsync(int saveID, int saveDate);
	RequestBroker::Request* GetCommentsAsync(int saveID, int start, int count);
	RequestBroker::Request* GetSaveDataAsync(int saveID, int saveDate);
	// Blocking: a new SaveInfo or null; the save file's bytes (released with free) or null.
	SaveInfo* GetSave(int saveID, int saveDate);
	unsigned char* GetSaveData(int saveID, int saveDate, int& dataLength);
	std::vector<unsigned char> GetSaveData(int saveID, int saveDate);

private:
	void loadStampIndex();
	// The session in user, or false with "Not authenticated" as the last error.
	bool requireSession(User& user);
	// Blocking exchanges, with the session headers when user is given and logged in.
	char* serverGet(const std::string& url, const User* user, int& status, int& length);
	char* serverPost(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
	                 const User* user, int& status, int& length);
	// A GET of path on the save server whose reply passes ParseServerReturn and reads as
	// JSON; false with the last error set otherwise.
	bool jsonGet(const std::string& path, const User* user, Json::Value& document);
	int saveAction(const std::string& path, bool post, const std::vector<std::pair<std::string, std::string>>& fields,
	               bool withKey, bool json);
	std::list<std::string>* editTag(const char* operation, int saveID, std::string tag);

	Json::Value GetPref(const Json::Value& root, std::string key, Json::Value defaultValue);
	Json::Value SetPrefHelper(Json::Value root, std::string key, Json::Value value);
	void notifyAuthUserChanged();
	void notifyMessageOfTheDay();
	void notifyNewNotification(std::pair<std::string, std::string> notice);

	// A request slot that ClearThumbnailRequests empties; nothing fills them today.
	struct ThumbnailSlot
	{
		void* request = nullptr;  // HTTP request context
		int first = 0;
		int second = 0;
		std::string id;
	};

	std::string motdText;
	std::vector<std::pair<std::string, std::string>> serverNotices;  // (text, link)
	std::string lastError;
	std::mutex lastErrorMutex;
	bool firstRunFlag = false;  // the preferences file could not be opened at start
	std::list<std::string> stampIds;  // newest first
	unsigned int stampSecond = 0;
	int stampSecondCount = 0;
	User sessionUser;
	std::mutex sessionMutex;
	std::array<ThumbnailSlot, 5> thumbnailSlots;
	Json::Value prefsDoc;
	// Workers read the server host settings, so the document is guarded after all.
	std::mutex prefsMutex;
	bool prefsFileUnreadable = false;  // kept aside as "vellisand.pref.bad" before the next write
	std::vector<ClientListener*> listenerList;  // not owned; registration order
};
