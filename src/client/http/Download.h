// Download: one HTTP transfer that runs in the background while the interface keeps
// drawing (the save preview fetches a save, its information and its comments this way).
// DownloadManager: the singleton whose worker thread polls every registered transfer.
//
// The owner creates a Download with new (which registers it), calls Start, asks
// CheckDone each frame and takes the body with Finish, or gives up with Cancel. The
// owner never deletes it: the manager deletes it after Cancel, or after Finish when it
// was not kept alive; the owner's pointer is invalid from then on. A kept-alive download
// can run another request on the same connection with Reuse.
//
// Locks: the manager's list lock before its download lock, never the other way round.
// The download lock guards every Download's flags, transfer and result.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/Singleton.h"

class DownloadManager;

class Download
{
public:
	Download(std::string url, bool keepAlive = false);
	Download(const Download&) = delete;
	Download& operator=(const Download&) = delete;

	// Makes the request a multipart POST of these fields (call before Start).
	void AddPostData(std::map<std::string, std::string> data);
	void AddPostData(std::pair<std::string, std::string> data);
	// The save server's session headers; a user id of "0" (nobody) is not stored.
	void AuthHeaders(std::string userID, std::string sessionID);
	// Prepares the request and lets the worker run it; nothing when already started or
	// finished and not yet taken.
	void Start();
	// Starts a request for another address on a kept-alive download whose result was
	// taken; false (and nothing changes) otherwise.
	bool Reuse(std::string newUrl);
	// Waits until finished; the body (NUL-terminated, the caller frees it), its length
	// and status. Null at once, outputs untouched, for a canceled download.
	char* Finish(int* length, int* status);
	void Cancel();
	// While running: the announced length (0 until known, or chunked) and the bytes
	// received; 0 and 0 otherwise.
	void CheckProgress(int* total, int* done);
	bool CheckDone();
	bool CheckCanceled();
	bool CheckStarted();

private:
	friend class DownloadManager;
	~Download();  // only the manager deletes downloads

	std::string url;
	void* transfer = nullptr;  // request context; null before Start and after a released one
	bool keepConnection;
	char* replyBody = nullptr;
	int replyLength = 0;
	int replyStatus = 0;
	std::string postBody;      // empty: a GET
	std::string postBoundary;
	std::string authUserId;
	std::string authSession;
	bool resultReady = false;
	bool canceled = false;
	bool started = false;
};

class DownloadManager : public Singleton<DownloadManager>
{
public:
	DownloadManager();
	~DownloadManager();
	DownloadManager(const DownloadManager&) = delete;
	DownloadManager& operator=(const DownloadManager&) = delete;

	void AddDownload(Download* download);
	// Starts a worker unless one is running or the manager was shut down.
	void EnsureRunning();
	// The worker loop; it ends 30 seconds after the last poll of a running transfer.
	void Update();
	// The worker ended by an exception: the next download starts another.
	void WorkerLost();
	// Force-closes and deletes every download, ends the worker and waits for it. No
	// worker starts again until Reopen.
	void Shutdown();
	// Lets workers start again after Shutdown (the HTTP layer calls it when it starts).
	void Reopen();
	void Lock();
	void Unlock();

private:
	std::thread workerThread;
	std::mutex listLock;
	std::mutex downloadLock;
	bool threadCreated = false;  // there is a thread to join
	long lastActive = 0;         // seconds
	bool workerRunning = false;
	std::atomic<bool> shuttingDown{ false };
	std::vector<Download*> downloads;    // the worker's and Shutdown's alone
	std::vector<Download*> pendingAdds;  // registered since the worker's last pass
};
