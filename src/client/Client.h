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
#include "common/Singleton.h"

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

private:
	Json::Value GetPref(Json::Value root, std::string key, Json::Value defaultValue);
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
