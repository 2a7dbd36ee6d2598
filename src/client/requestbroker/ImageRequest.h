// ImageRequest: fetches a packed VLI picture (a thumbnail or an avatar) from the static
// host and delivers it resized to the listener's size. Identical requests that are
// active together share one download, and decoded pictures stay in the broker's cache
// of 256. Result: a new VideoBuffer, deleted by the listener.
#pragma once

#include <string>

#include "client/requestbroker/RequestBroker.h"

class ImageRequest : public RequestBroker::Request
{
public:
	int Width, Height;
	std::string URL;
	void* HTTPContext = nullptr;

	ImageRequest(std::string url, int width, int height, RequestBroker::ListenerHandle listener, int identifier);
	~ImageRequest() override;
	RequestBroker::ProcessStatus Process(RequestBroker& broker) override;
	void Cleanup() override;
};
