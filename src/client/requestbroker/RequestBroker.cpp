// The request broker: queueing, the worker loop, delivery and shut-down.
#include "client/requestbroker/RequestBroker.h"

#include <algorithm>
#include <ctime>

#include "client/GameSave.h"
#include "client/requestbroker/ImageRequest.h"
#include "client/requestbroker/RequestListener.h"
#include "client/requestbroker/ThumbRenderRequest.h"
#include "client/Client.h"
#include "common/Format.h"
#include "common/Platform.h"
#include "graphics/VideoBuffer.h"

namespace
{
const size_t MaxActiveRequests = 6;
const time_t IdleSecondsBeforeExit = 3;

// "" while no static host is set; such an image request fails without a connection.
std::string StaticAddress(const std::string& path)
{
	std::string host = Client::Ref().StaticServerHost();
	return host.empty() ? "" : "http://" + host + path;
}
}

RequestBroker::Request::Request(RequestType type, ListenerHandle listener, int identifier) :
	Identifier(identifier), Type(type), ResultObject(nullptr), Listener(listener)
{
}

RequestBroker::ProcessStatus RequestBroker::Request::Process(RequestBroker&)
{
	return Failed;
}

RequestBroker::Request::~Request()
{
	for (Request* child : Children)
		delete child;
}

void RequestBroker::Request::Cleanup()
{
	for (Request* child : Children)
		child->Cleanup();
}

RequestBroker::RequestBroker()
{
}

RequestBroker::~RequestBroker()
{
	Shutdown();
	for (auto& cached : cachedImages)
		delete cached.second;
	for (Request* request : incomingQueue)
		delete request;
	for (auto& entry : doneQueue)
		if (entry.request)
		{
			entry.request->Cleanup();
			delete entry.request;
		}
}

void RequestBroker::RetrieveThumbnail(int saveID, int saveVersion, int width, int height, RequestListener* listener)
{
	std::string path = "/" + format::NumberToString(saveID);
	if (saveVersion)
		path += "_" + format::NumberToString(saveVersion);
	RetrieveImage(StaticAddress(path + "_small.vli"), width, height, listener);
}

void RequestBroker::RetrieveThumbnail(int saveID, int width, int height, RequestListener* listener)
{
	RetrieveThumbnail(saveID, 0, width, height, listener);
}

void RequestBroker::RetrieveAvatar(std::string username, int width, int height, RequestListener* listener)
{
	RetrieveImage(StaticAddress("/avatars/" + format::URLEncode(username) + ".vli"), width, height, listener);
}

void RequestBroker::RetrieveImage(std::string url, int width, int height, RequestListener* listener)
{
	ListenerHandle handle = AttachRequestListener(listener);
	queue(new ImageRequest(url, width, height, handle, 0));
}

void RequestBroker::RenderThumbnail(GameSave* save, bool decorations, bool fire, int width, int height,
                                    RequestListener* listener)
{
	ListenerHandle handle = AttachRequestListener(listener);
	queue(new ThumbRenderRequest(new GameSave(*save), decorations, fire, width, height, handle, 0));
}

void RequestBroker::RenderThumbnail(GameSave* save, int width, int height, RequestListener* listener)
{
	RenderThumbnail(save, true, true, width, height, listener);
}

void RequestBroker::Start(Request* request, RequestListener* listener, int identifier)
{
	ListenerHandle handle = AttachRequestListener(listener);
	request->Identifier = identifier;
	request->Listener = handle;
	queue(request);
}

void RequestBroker::queue(Request* request)
{
	{
		std::lock_guard<std::mutex> guard(incomingLock);
		incomingQueue.push_back(request);
	}
	assureRunning();
}

void RequestBroker::assureRunning()
{
	std::lock_guard<std::mutex> guard(runLock);
	if (workerActive)
		return;
	workerActive = true;
	// The previous worker has left its loop: it clears workerActive only on its way out.
	if (workerStarted && workerHandle.joinable())
		workerHandle.join();
	workerHandle = std::thread(&RequestBroker::thumbnailQueueProcessHelper, this);
	workerStarted = true;
}

RequestBroker::ListenerHandle RequestBroker::AttachRequestListener(RequestListener* listener)
{
	ListenerHandle handle(listener ? listener->ListenerID : -1, listener);
	std::lock_guard<std::mutex> guard(listenerLock);
	listenerTable.push_back(handle);
	return handle;
}

void RequestBroker::DetachRequestListener(RequestListener* listener)
{
	ListenerHandle handle(listener->ListenerID, listener);
	std::lock_guard<std::mutex> guard(listenerLock);
	listenerTable.erase(std::remove(listenerTable.begin(), listenerTable.end(), handle), listenerTable.end());
}

bool RequestBroker::CheckRequestListener(ListenerHandle listener)
{
	std::lock_guard<std::mutex> guard(listenerLock);
	return listener.second && std::find(listenerTable.begin(), listenerTable.end(), listener) != listenerTable.end();
}

void RequestBroker::requestComplete(Request* request)
{
	std::lock_guard<std::mutex> guard(doneLock);
	doneQueue.push_back({ false, request, request->Listener, request->Identifier });
}

void* RequestBroker::thumbnailQueueProcessHelper(void* broker)
{
	RequestBroker* self = static_cast<RequestBroker*>(broker);
	try
	{
		self->thumbnailQueueProcessTH();
	}
	catch (...)
	{
		// Nothing may end the process from here (the loop itself can only run out of memory);
		// the next request starts a new worker, which takes up the active list where it is.
		std::lock_guard<std::mutex> guard(self->runLock);
		self->workerActive = false;
	}
	return nullptr;
}

void RequestBroker::thumbnailQueueProcessTH()
{
	time_t lastWork = time(nullptr);
	while (true)
	{
		{
			std::lock_guard<std::mutex> guard(runLock);
			if (!workerActive)
				return;
		}
		if (!activeList.empty())
		{
			// A request leaves the list as soon as it is done, so that an identical image
			// request later in the same pass never joins one that has already joined another.
			for (size_t index = 0; index < activeList.size();)
			{
				Request* request = activeList[index];
				ProcessStatus status;
				try
				{
					status = request->Process(*this);
				}
				catch (...)
				{
					// A request that throws (a reply or save its reader chokes on, memory running
					// out) fails like any other, unless it had already handed in its result.
					std::lock_guard<std::mutex> guard(doneLock);
					bool handedIn = std::any_of(doneQueue.begin(), doneQueue.end(),
					                            [request](const DoneEntry& entry) { return entry.request == request; });
					status = handedIn ? Finished : Failed;
				}
				if (status == Working)
				{
					index++;
					continue;
				}
				activeList.erase(activeList.begin() + long(index));
				if (status == Failed || status == Duplicate)
				{
					{
						std::lock_guard<std::mutex> guard(doneLock);
						doneQueue.push_back({ true, nullptr, request->Listener, request->Identifier });
					}
					if (status == Failed)
					{
						// Nothing was delivered, so the request's (and its merged ones')
						// results are gone with it.
						request->Cleanup();
						delete request;
					}
				}
			}
			lastWork = time(nullptr);
		}
		{
			std::lock_guard<std::mutex> guard(incomingLock);
			size_t taken = 0;
			while (taken < incomingQueue.size() && activeList.size() < MaxActiveRequests)
				activeList.push_back(incomingQueue[taken++]);
			incomingQueue.erase(incomingQueue.begin(), incomingQueue.begin() + long(taken));
		}
		Platform::Millisleep(1);
		if (time(nullptr) - lastWork >= IdleSecondsBeforeExit)
		{
			std::lock_guard<std::mutex> runGuard(runLock);
			std::lock_guard<std::mutex> incomingGuard(incomingLock);
			if (incomingQueue.empty() && activeList.empty())
			{
				workerActive = false;
				return;
			}
		}
	}
}

void RequestBroker::FlushThumbQueue()
{
	std::lock_guard<std::mutex> guard(doneLock);
	while (!doneQueue.empty())
	{
		DoneEntry entry = doneQueue.front();
		doneQueue.pop_front();
		bool attached = CheckRequestListener(entry.listener);
		if (!entry.failure)
		{
			if (attached)
				entry.listener.second->OnResponseReady(entry.request->ResultObject, entry.identifier);
			else
				entry.request->Cleanup();
			// Delivered: the result belongs to the listener now, not to the request.
			entry.request->ResultObject = nullptr;
			delete entry.request;
		}
		else if (attached)
			entry.listener.second->OnResponseFailed(entry.identifier);
	}
}

void RequestBroker::Shutdown()
{
	{
		std::lock_guard<std::mutex> guard(runLock);
		workerActive = false;
	}
	if (workerStarted && workerHandle.joinable())
		workerHandle.join();
	workerStarted = false;
	for (Request* request : activeList)
	{
		request->Cleanup();
		delete request;
	}
	activeList.clear();
}
