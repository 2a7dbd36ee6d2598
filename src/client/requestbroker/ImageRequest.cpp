// Image requests of the request broker: download, decode (or the placeholder), cache,
// and one resized copy per listener.
#include "client/requestbroker/ImageRequest.h"

#include <cstdlib>

#include "client/http/HTTP.h"
#include "client/requestbroker/APIRequest.h"
#include "graphics/Graphics.h"
#include "graphics/VideoBuffer.h"

namespace
{
// Turns a picture address into a resized VideoBuffer for each listener. Process looks in the
// broker's cache first, then joins an active request for the same address, and only then
// downloads. A finished download is decoded and cached at its original size, and the requester and
// each joined child get their own resized copy. The cache and the active list belong to the broker
// and are used here without locking.
const size_t MaxCachedImages = 256;
const int PlaceholderSize = 32;

// What a picture that downloads but does not decode shows: an 'x' in white.
VideoBuffer* Placeholder()
{
	VideoBuffer* image = new VideoBuffer(PlaceholderSize, PlaceholderSize);
	image->SetCharacter(14, 14, 'x', 255, 255, 255, 255);
	return image;
}
}

ImageRequest::ImageRequest(std::string url, int width, int height, RequestBroker::ListenerHandle listener,
                           int identifier) :
	RequestBroker::Request(Image, listener, identifier), Width(width), Height(height), URL(url)
{
}

ImageRequest::~ImageRequest()
{
	// Marked done first, so that closing an unfinished download does not wait for it.
	if (HTTPContext)
	{
		http_force_close(HTTPContext);
		http_async_req_close(HTTPContext);
	}
	delete static_cast<VideoBuffer*>(ResultObject);
}

RequestBroker::ProcessStatus ImageRequest::Process(RequestBroker& broker)
{
	VideoBuffer* image = nullptr;
	for (auto& cached : broker.cachedImages)
		if (cached.first == URL)
			image = cached.second; // the newest entry with this address wins
	if (!image)
	{
		if (URL.empty())
			return RequestBroker::Failed;
		if (!HTTPContext)
		{
			// Looked for only before a download of its own has begun. The request found keeps this
			// one in Children and completes it along with itself.
			for (RequestBroker::Request* other : broker.activeList)
				if (other != this && other->Type == Image && static_cast<ImageRequest*>(other)->URL == URL)
				{
					other->Children.push_back(this);
					return RequestBroker::Duplicate;
				}
			HTTPContext = http_async_req_start(nullptr, URL.c_str(), nullptr, 0, 0);
			return RequestBroker::Working;
		}
		char* body = nullptr;
		int status = 0, length = 0;
		if (!FinishExchange(HTTPContext, body, status, length))
			return RequestBroker::Working;
		// A failed download is not cached, so a later request tries the address again; an
		// undecodable picture is cached as its placeholder and is not fetched again while it stays
		// there.
		if (!body || status != 200)
		{
			free(body);
			return RequestBroker::Failed;
		}
		int width = 0, height = 0;
		pixel* pixels = Graphics::vlif_unpack(body, length, &width, &height);
		free(body);
		if (pixels)
		{
			image = new VideoBuffer(pixels, width, height);
			free(pixels);
		}
		else
			image = Placeholder();
		// New entries go to the back, so the front is the oldest. Evicting before adding keeps the
		// cache at 256 and cannot remove the picture used below.
		if (broker.cachedImages.size() >= MaxCachedImages)
		{
			delete broker.cachedImages.front().second;
			broker.cachedImages.pop_front();
		}
		broker.cachedImages.emplace_back(URL, image);
	}

	std::vector<RequestBroker::Request*> children;
	// Moved to a local list so that nothing after requestComplete has to read this request again.
	children.swap(Children);
	// The cached picture stays the broker's and keeps its size; listeners delete what they
	// receive, so each needs a separate copy.
	VideoBuffer* copy = new VideoBuffer(*image);
	copy->Resize(Width, Height, true, true);
	ResultObject = copy;
	broker.requestComplete(this);
	for (RequestBroker::Request* child : children)
	{
		// The cast below is valid for image requests only, so a child of another type is deleted
		// without a result.
		if (child->Type != Image)
		{
			delete child;
			continue;
		}
		ImageRequest* imageChild = static_cast<ImageRequest*>(child);
		VideoBuffer* childCopy = new VideoBuffer(*image);
		childCopy->Resize(imageChild->Width, imageChild->Height, true, true);
		imageChild->ResultObject = childCopy;
		broker.requestComplete(imageChild);
	}
	return RequestBroker::Finished;
}

void ImageRequest::Cleanup()
{
	RequestBroker::Request::Cleanup();
	delete static_cast<VideoBuffer*>(ResultObject);
	// Cleared because the destructor deletes ResultObject too.
	ResultObject = nullptr;
}
