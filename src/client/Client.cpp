// Client's construction, life cycle, session, listeners, notices, last error and server
// host settings (see Client.h for the other files).
#include "client/Client.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

#include "client/FileIO.h"
#include "client/SaveDirectory.h"
#include "client/ServerRecords.h"
#include "client/ServerReplies.h"
#include "client/http/HTTP.h"
#include "common/Log.h"

namespace
{
const char* PrefsFileName = "vellisand.pref";
}

// Three outcomes: a missing file (or no save directory) marks a first run, a refused one is left
// for WritePrefs to rename, and a readable one becomes prefsDoc. In the first two cases prefsDoc
// stays null, so getters give their defaults and nobody is logged in.
Client::Client()
{
	std::string path = SaveDirPath(PrefsFileName);
	std::string text, reason;
	SmallFile found = path.empty() ? SmallFile::Missing : ReadSmallFile(path, SmallFileLimit, text, reason);
	if (found == SmallFile::Missing)
	{
		firstRunFlag = true;
		return;
	}
	Json::Value document;
	std::string errors;
	if (found == SmallFile::Read && !serverreply::Parse(text, document, errors))
	{
		// Trailing line breaks of the parser's message are dropped so that they do not end up in
		// the log entry.
		while (!errors.empty() && (errors.back() == '\n' || errors.back() == ' '))
			errors.pop_back();
		reason = "it is not valid JSON: " + errors;
		found = SmallFile::Refused;
	}
	if (found == SmallFile::Refused)
	{
		// Keep the file aside rather than overwrite the player's text at the next write.
		Logf("Preferences file %s was ignored, %s", path.c_str(), reason.c_str());
		prefsFileUnreadable = true;
		return;
	}
	prefsDoc.swap(document);
	try
	{
		// A missing member reads as null, which converts to 0 or "", so a file without a session
		// yields user ID 0. The fields go into a local User first: a conversion that throws
		// halfway leaves sessionUser untouched.
		Json::Value& stored = prefsDoc["User"];
		User user;
		user.UserID = stored["ID"].asInt();
		user.Username = stored["Username"].asString();
		user.SessionID = stored["SessionID"].asString();
		user.SessionKey = stored["SessionKey"].asString();
		user.UserElevation = User::ElevationFromText(stored["Elevation"].asString());
		if (user.HasSafeTexts())
			sessionUser = user;
		else
			Log("The stored session holds line breaks and was not restored.");
	}
	catch (const std::exception&)
	{
		// A session of the wrong shape (a textual "ID", "User" not an object): logged out.
	}
}

Client::~Client() = default;

void Client::Initialise(std::string proxy)
{
	http_init(proxy.empty() ? nullptr : proxy.c_str());
	std::string dataDir = SaveDirPath("Vellisand");
	if (!dataDir.empty())
		mkdir(dataDir.c_str(), 0755);  // an existing folder is fine
	loadStampIndex();
}

bool Client::IsFirstRun()
{
	return firstRunFlag;
}

void Client::SetProxy(std::string proxy)
{
	// The proxy is handed over only when the HTTP layer starts, so changing it means stopping and
	// restarting that layer.
	http_done();
	http_init(proxy.empty() ? nullptr : proxy.c_str());
}

void Client::Tick()
{
	// The request broker's finished results are handed to their listeners here.
	RequestBroker::Ref().FlushThumbQueue();
}

void Client::ClearThumbnailRequests()
{
	for (ThumbnailSlot& slot : thumbnailSlots)
	{
		if (slot.request)
		{
			http_async_req_close(slot.request);
			slot.request = nullptr;
			slot.first = 0;
			slot.second = 0;
		}
	}
}

void Client::Shutdown()
{
	// The order matters: the broker stops first, then the remaining requests are closed while the
	// HTTP layer still exists, and only then is that layer shut down.
	RequestBroker::Ref().Shutdown();
	ClearThumbnailRequests();
	http_done();
	WritePrefs();
}

User Client::GetAuthUser()
{
	std::lock_guard<std::mutex> lock(sessionMutex);
	return sessionUser;
}

void Client::SetAuthUser(User user)
{
	if (!user.HasSafeTexts())
		user = User();
	{
		// The lock must end with this block: WritePrefs calls GetAuthUser, which takes the same
		// non-recursive mutex and would deadlock.
		std::lock_guard<std::mutex> lock(sessionMutex);
		sessionUser = user;
	}
	WritePrefs();
	notifyAuthUserChanged();
}

void Client::notifyAuthUserChanged()
{
	// A listener must not add or remove listeners from inside this call, since that would change
	// the vector being walked.
	for (ClientListener* listener : listenerList)
		listener->NotifyAuthUserChanged(this);
}

void Client::AddListener(ClientListener* listener)
{
	// Duplicates are not filtered: a listener added twice is notified twice and needs two
	// removals.
	listenerList.push_back(listener);
}

void Client::RemoveListener(ClientListener* listener)
{
	// Removes the first match only; an unknown listener is ignored.
	auto found = std::find(listenerList.begin(), listenerList.end(), listener);
	if (found != listenerList.end())
		listenerList.erase(found);
}

void Client::SetMessageOfTheDay(std::string text)
{
	// The server's words, only ever shown: cleaned once here for every view.
	motdText = serverrecord::ShownText(text);
	notifyMessageOfTheDay();
}

void Client::notifyMessageOfTheDay()
{
	for (ClientListener* listener : listenerList)
		listener->NotifyMessageOfTheDay(this);
}

std::string Client::GetMessageOfTheDay()
{
	return motdText;
}

void Client::AddServerNotification(std::pair<std::string, std::string> notice)
{
	// Stored before the listeners run, so one that calls GetServerNotifications already finds the
	// new notice.
	serverNotices.push_back(notice);
	notifyNewNotification(notice);
}

void Client::notifyNewNotification(std::pair<std::string, std::string> notice)
{
	for (ClientListener* listener : listenerList)
		listener->NotifyNewNotification(this, notice);
}

std::vector<std::pair<std::string, std::string>> Client::GetServerNotifications()
{
	return serverNotices;
}

std::string Client::GetLastError()
{
	std::lock_guard<std::mutex> lock(lastErrorMutex);
	return lastError;
}

void Client::SetLastError(std::string text)
{
	std::lock_guard<std::mutex> lock(lastErrorMutex);
	lastError = std::move(text);
}

std::string Client::SaveServerHost()
{
	// Looked up afresh under the preferences lock at each call, so workers may ask and a changed
	// setting applies to the next address built.
	return GetPrefString(SaveServerHostKey, "");
}

std::string Client::StaticServerHost()
{
	return GetPrefString(StaticServerHostKey, "");
}

namespace
{
bool ServerAddress(Client& client, const std::string& host, const std::string& path, std::string& url)
{
	if (host.empty())
	{
		client.SetLastError(Client::NoServerError);
		return false;
	}
	url = "http://" + host + path;
	return true;
}
}

bool Client::SaveServerAddress(const std::string& path, std::string& url)
{
	return ServerAddress(*this, SaveServerHost(), path, url);
}

bool Client::StaticServerAddress(const std::string& path, std::string& url)
{
	return ServerAddress(*this, StaticServerHost(), path, url);
}
