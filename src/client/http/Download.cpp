// Download and the DownloadManager worker that polls every registered transfer (see
// Download.h).
#include "client/http/Download.h"

#include <cstdlib>
#include <ctime>

#include "client/http/HTTP.h"
#include "client/http/HTTPInternal.h"
#include "client/http/Multipart.h"
#include "common/Platform.h"

namespace
{
// The worker ends after this many seconds without a running transfer.
constexpr long IdleSeconds = 30;

// The body of the worker thread that EnsureRunning creates. An exception leaving a std::thread
// function would end the whole process, so everything is caught here.
void DownloadManagerHelper(DownloadManager* manager)
{
	try
	{
		manager->Update();
	}
	catch (...)
	{
		// Only memory running out can throw here; the process goes on, and the downloads
		// still listed wait for the next worker.
		manager->WorkerLost();
	}
}
}

// The object is listed before it has a request. That is harmless because a pass of the worker
// polls only downloads whose started flag is set.
Download::Download(std::string url, bool keepAlive) : url(std::move(url)), keepConnection(keepAlive)
{
	Singleton<DownloadManager>::Ref().AddDownload(this);
}

Download::~Download()
{
	// Closing a request that is not marked done runs it to its end first, so the manager
	// force-closes a running transfer before it deletes the download.
	if (transfer)
		http_async_req_close(transfer);
	free(replyBody);
}

void Download::AddPostData(std::map<std::string, std::string> data)
{
	// The boundary is needed first: the message is built with it, and Start later puts the same
	// one in the header. A second call replaces the earlier fields instead of adding to them.
	postBoundary = FindBoundary(data, "");
	postBody = GetMultipartMessage(data, postBoundary);
}

void Download::AddPostData(std::pair<std::string, std::string> data)
{
	AddPostData(std::map<std::string, std::string>{ data });
}

void Download::AuthHeaders(std::string userID, std::string sessionID)
{
	// A session without a user id sends nothing, since http_auth_headers returns early on an empty
	// user.
	if (userID != "0")
		authUserId = userID;
	authSession = sessionID;
}

void Download::Start()
{
	// A kept-alive download still counts as done after Finish, so a plain Start does nothing
	// there; Reuse clears resultReady first.
	if (CheckStarted() || CheckDone())
		return;
	transfer = http_async_req_start(transfer, url.c_str(), postBody.empty() ? nullptr : postBody.data(),
	                                (int)postBody.size(), keepConnection);
	DownloadManager& manager = Singleton<DownloadManager>::Ref();
	if (!transfer)
	{
		// No memory for a request: finished at once with the client's own error.
		manager.Lock();
		resultReady = true;
		replyStatus = HTTP_INTERNAL_ERROR;
		replyLength = 0;
		manager.Unlock();
		return;
	}
	if (!authUserId.empty() || !authSession.empty())
	{
		// A NUL would cut the header short; such a session is refused.
		if (authUserId.find('\0') != std::string::npos || authSession.find('\0') != std::string::npos)
			http_fail((http_request_context*)transfer, HTTP_INTERNAL_ERROR);
		else
			http_auth_headers(transfer, authUserId.c_str(), authSession.c_str());
	}
	// All headers must be in place before started is set: from then on the worker may compose the
	// request, and later headers would miss it.
	if (!postBoundary.empty())
		http_add_multipart_header(transfer, postBoundary);
	manager.Lock();
	started = true;
	manager.Unlock();
	// Called after Unlock because it takes the list lock, which must not be requested while the
	// download lock is held.
	manager.EnsureRunning();
}

bool Download::Reuse(std::string newUrl)
{
	DownloadManager& manager = Singleton<DownloadManager>::Ref();
	manager.Lock();
	// resultReady without started means that Finish has taken the result. Fields and session set
	// earlier stay stored, so the new request sends them again unless they are replaced.
	bool reusable = keepConnection && resultReady && !canceled && !started;
	if (reusable)
	{
		url = newUrl;
		resultReady = false;
	}
	manager.Unlock();
	if (reusable)
		Start();
	return reusable;
}

char* Download::Finish(int* length, int* status)
{
	if (CheckCanceled())
		return nullptr;
	// This wait ends only when resultReady is set, so the download must have been started. The
	// lock is free between checks, which lets the worker store the result.
	while (!CheckDone())
		Platform::Millisleep(1);
	DownloadManager& manager = Singleton<DownloadManager>::Ref();
	manager.Lock();
	started = false;
	if (length)
		*length = replyLength;
	if (status)
		*status = replyStatus;
	// Ownership of the body passes to the caller; clearing the field keeps the destructor from
	// freeing it too.
	char* body = replyBody;
	replyBody = nullptr;
	// Canceled here means ready for deletion. Once the lock is released the worker may delete this
	// object, so only the local body is used after that.
	if (!keepConnection)
		canceled = true;
	manager.Unlock();
	return body;
}

void Download::Cancel()
{
	// Only sets the flag; the worker's next pass closes the transfer and deletes the object.
	DownloadManager& manager = Singleton<DownloadManager>::Ref();
	manager.Lock();
	canceled = true;
	manager.Unlock();
}

void Download::CheckProgress(int* total, int* done)
{
	DownloadManager& manager = Singleton<DownloadManager>::Ref();
	manager.Lock();
	// The lock keeps the worker from stopping, and perhaps releasing, the transfer while its
	// counters are read.
	if (started && !resultReady && transfer)
		http_async_get_length(transfer, total, done);
	else
	{
		if (total)
			*total = 0;
		if (done)
			*done = 0;
	}
	manager.Unlock();
}

bool Download::CheckDone()
{
	DownloadManager& manager = Singleton<DownloadManager>::Ref();
	manager.Lock();
	bool value = resultReady;
	manager.Unlock();
	return value;
}

bool Download::CheckCanceled()
{
	DownloadManager& manager = Singleton<DownloadManager>::Ref();
	manager.Lock();
	bool value = canceled;
	manager.Unlock();
	return value;
}

bool Download::CheckStarted()
{
	DownloadManager& manager = Singleton<DownloadManager>::Ref();
	manager.Lock();
	bool value = started;
	manager.Unlock();
	return value;
}

DownloadManager::DownloadManager() = default;

DownloadManager::~DownloadManager()
{
	Shutdown();
}

// New downloads wait in pendingAdds until the worker's next pass moves them to its own list. The
// download lock is dropped before EnsureRunning takes the list lock.
void DownloadManager::AddDownload(Download* download)
{
	{
		std::lock_guard<std::mutex> lock(downloadLock);
		pendingAdds.push_back(download);
	}
	EnsureRunning();
}

void DownloadManager::EnsureRunning()
{
	std::lock_guard<std::mutex> lock(listLock);
	if (shuttingDown || workerRunning)
		return;
	// The last worker has ended but its thread is still joinable, and assigning over a joinable
	// std::thread terminates the process. It needs no lock any more, so joining under the list
	// lock cannot deadlock.
	if (threadCreated)
		workerThread.join();
	threadCreated = true;
	workerRunning = true;
	// Gives the new worker a full idle period before it may end.
	lastActive = (long)time(nullptr);
	workerThread = std::thread(DownloadManagerHelper, this);
}

void DownloadManager::Update()
{
	while (!shuttingDown)
	{
		{
			std::lock_guard<std::mutex> lock(downloadLock);
			downloads.insert(downloads.end(), pendingAdds.begin(), pendingAdds.end());
			pendingAdds.clear();
		}
		int polled = 0;
		{
			std::lock_guard<std::mutex> list(listLock);
			std::lock_guard<std::mutex> lock(downloadLock);
			for (size_t i = 0; i < downloads.size();)
			{
				Download* download = downloads[i];
				if (download->canceled)
				{
					// Marking the request done lets the destructor close it at once instead of
					// finishing the transfer while both locks are held.
					if (download->transfer && download->started)
						http_force_close(download->transfer);
					delete download;
					downloads.erase(downloads.begin() + (long)i);
					// The next entry has moved into slot i, so i must not advance.
					continue;
				}
				if (download->started && !download->resultReady)
				{
					if (http_async_req_status(download->transfer))
					{
						download->replyBody = http_async_req_stop(download->transfer, &download->replyStatus, &download->replyLength);
						download->resultReady = true;
						if (!download->keepConnection)
							download->transfer = nullptr;  // the stop released it
					}
					lastActive = (long)time(nullptr);
					polled++;
				}
				i++;
			}
		}
		// Times are whole seconds: after a last poll at second 100, the worker may end from second
		// 131 on.
		if (polled == 0 && lastActive + IdleSeconds < (long)time(nullptr))
		{
			std::lock_guard<std::mutex> list(listLock);
			std::lock_guard<std::mutex> lock(downloadLock);
			// A download started since the pass above found this worker still running,
			// so it did not start another: it must be polled before the worker ends.
			bool startedMeanwhile = false;
			for (Download* download : downloads)
				startedMeanwhile = startedMeanwhile || (download->started && !download->resultReady && !download->canceled);
			if (pendingAdds.empty() && !startedMeanwhile)
			{
				workerRunning = false;
				return;
			}
		}
		Platform::Millisleep(1);
	}
}

void DownloadManager::WorkerLost()
{
	std::lock_guard<std::mutex> lock(listLock);
	workerRunning = false;
}

void DownloadManager::Shutdown()
{
	// The thread is moved out under the locks but joined after their release, because the worker
	// may need both to complete its current pass.
	std::thread worker;
	{
		std::lock_guard<std::mutex> list(listLock);
		std::lock_guard<std::mutex> lock(downloadLock);
		// Downloads not yet seen by the worker go too: nobody else would delete them.
		downloads.insert(downloads.end(), pendingAdds.begin(), pendingAdds.end());
		pendingAdds.clear();
		for (Download* download : downloads)
		{
			if (download->transfer)
				http_force_close(download->transfer);
			download->canceled = true;
			delete download;
		}
		downloads.clear();
		shuttingDown = true;
		if (threadCreated)
			worker = std::move(workerThread);
		threadCreated = false;
	}
	if (worker.joinable())
		worker.join();
}

void DownloadManager::Reopen()
{
	std::lock_guard<std::mutex> list(listLock);
	if (!shuttingDown)
		return;
	// Shutdown joined the last worker, so none runs now.
	shuttingDown = false;
	// A worker ended by Shutdown leaves this flag set; without the reset EnsureRunning would take
	// it for a live worker and start none.
	workerRunning = false;
}

// The mutex is not recursive: CheckDone, CheckCanceled and CheckStarted take it themselves and
// must not be called while it is held.
void DownloadManager::Lock()
{
	downloadLock.lock();
}

void DownloadManager::Unlock()
{
	downloadLock.unlock();
}
