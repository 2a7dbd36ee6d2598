// ThumbRenderRequest: renders a copy of a save into a thumbnail on the broker's worker.
// Result: a new VideoBuffer, deleted by the listener.
#pragma once

#include "client/requestbroker/RequestBroker.h"

class ThumbRenderRequest : public RequestBroker::Request
{
public:
	int Width, Height;
	bool Decorations, Fire;
	GameSave* Save; // owned; deleted once rendered

	ThumbRenderRequest(GameSave* save, bool decorations, bool fire, int width, int height,
	                   RequestBroker::ListenerHandle listener, int identifier);
	~ThumbRenderRequest() override;
	RequestBroker::ProcessStatus Process(RequestBroker& broker) override;
	void Cleanup() override;
};
