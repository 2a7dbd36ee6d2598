// RequestBroker: runs slow work for the interface on one background thread: fetching
// and decoding thumbnails and avatars, rendering save thumbnails, and asynchronous save
// server calls built by Client. Requests are queued on the frontend's thread; the worker
// keeps at most six of them active, advancing each by one non-blocking step per pass;
// finished ones wait until FlushThumbQueue (from Client::Tick) hands each result to its
// listener, on the frontend's thread, if that listener is still attached.
//
// Threads and locks: the worker starts with the first request and ends 3 s after its
// last pass with work. listenerLock guards the listener table, runLock the running
// flags and thread handle, incomingLock the incoming queue, doneLock the done queue.
// Nesting only as doneLock before any other (delivery checks the listener table, and a
// listener may queue or detach during it) and runLock before incomingLock (the worker's
// end check). activeList and cachedImages belong to the worker thread alone.
//
// Request kinds: RequestBroker::Request here; ImageRequest, ThumbRenderRequest,
// APIRequest and WebRequest in their own files of this folder.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/Singleton.h"

class GameSave;
class RequestListener;
class VideoBuffer;

class RequestBroker : public Singleton<RequestBroker>
{
public:
	using ListenerHandle = std::pair<int, RequestListener*>;

	enum ProcessStatus
	{
		Finished = 0, // the result is queued for delivery
		Working = 1,  // call again on the next pass
		Failed = 3,
		Duplicate = 4, // merged into an identical active request
	};

	class Request
	{
	public:
		enum RequestType
		{
			ThumbnailRender = 0,
			Image = 1,
			API = 2,
		};
		int Identifier;
		RequestType Type;
		void* ResultObject;
		ListenerHandle Listener;
		std::vector<Request*> Children; // identical image requests merged into this one; owned

		Request(RequestType type, ListenerHandle listener, int identifier);
		virtual ProcessStatus Process(RequestBroker& broker);
		virtual ~Request();
		// Frees a result that was never delivered, this request's and its children's.
		virtual void Cleanup();
	};

	RequestBroker();
	virtual ~RequestBroker();
	RequestBroker(const RequestBroker&) = delete;
	RequestBroker& operator=(const RequestBroker&) = delete;

	// The thumbnail of a save from the static host: "/<id>_<version>_small.vli", or
	// "/<id>_small.vli" for version 0. The save tiles pass the save's version.
	void RetrieveThumbnail(int saveID, int saveVersion, int width, int height, RequestListener* listener);
	void RetrieveThumbnail(int saveID, int width, int height, RequestListener* listener);
	// A user's avatar from the static host: "/avatars/<name URL-encoded>.vli".
	void RetrieveAvatar(std::string username, int width, int height, RequestListener* listener);
	void RetrieveImage(std::string url, int width, int height, RequestListener* listener);
	// Renders a copy of save (the caller keeps its own) into a thumbnail.
	void RenderThumbnail(GameSave* save, bool decorations, bool fire, int width, int height, RequestListener* listener);
	void RenderThumbnail(GameSave* save, int width, int height, RequestListener* listener);
	// Queues a request made by Client's factories; the broker owns it from now on.
	void Start(Request* request, RequestListener* listener, int identifier = 0);

	ListenerHandle AttachRequestListener(RequestListener* listener);
	void DetachRequestListener(RequestListener* listener);
	bool CheckRequestListener(ListenerHandle listener);

	// Called by a request's Process on the worker thread when its result is ready.
	void requestComplete(Request* request);
	// Delivers every finished request and failure on the calling thread.
	void FlushThumbQueue();
	// Stops the worker and discards the active requests; a later request starts anew.
	void Shutdown();

	// What the image requests share on the worker thread.
	std::deque<std::pair<std::string, VideoBuffer*>> cachedImages; // oldest first, at most 256
	std::vector<Request*> activeList;                                // at most 6

private:
	struct DoneEntry
	{
		bool failure;
		Request* request; // null for a failure notice
		ListenerHandle listener;
		int identifier;
	};

	void queue(Request* request);
	void assureRunning();
	static void* thumbnailQueueProcessHelper(void* broker);
	void thumbnailQueueProcessTH();

	std::mutex listenerLock;
	std::mutex runLock;
	std::mutex incomingLock;
	std::mutex doneLock;
	std::thread workerHandle;
	bool workerActive = false;
	bool workerStarted = false;
	std::vector<ListenerHandle> listenerTable;
	std::deque<DoneEntry> doneQueue;
	std::vector<Request*> incomingQueue;
};
