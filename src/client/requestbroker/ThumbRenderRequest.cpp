// Thumbnail renders of the request broker.
#include "client/requestbroker/ThumbRenderRequest.h"

#include "client/GameSave.h"
#include "graphics/SaveRenderer.h"
#include "graphics/VideoBuffer.h"

// Takes ownership of save, so the caller must pass a copy that nobody else deletes.
ThumbRenderRequest::ThumbRenderRequest(GameSave* save, bool decorations, bool fire, int width, int height,
                                       RequestBroker::ListenerHandle listener, int identifier) :
	RequestBroker::Request(ThumbnailRender, listener, identifier),
	Width(width),
	Height(height),
	Decorations(decorations),
	Fire(fire),
	Save(save)
{
}

ThumbRenderRequest::~ThumbRenderRequest()
{
	delete Save;
	delete static_cast<VideoBuffer*>(ResultObject);
}

// Never returns Working: the whole render happens in one call, and the other active requests wait
// for it.
RequestBroker::ProcessStatus ThumbRenderRequest::Process(RequestBroker& broker)
{
	VideoBuffer* image = nullptr;
	try
	{
		image = SaveRenderer::Ref().Render(Save, Decorations, Fire);
	}
	catch (const std::exception&)
	{
		// A save that cannot be expanded renders nothing.
		image = nullptr;
	}
	delete Save;
	// Nulled because the destructor deletes Save again.
	Save = nullptr;
	if (!image)
		return RequestBroker::Failed;
	image->Resize(Width, Height, true, true);
	// Set before requestComplete: once queued, the frontend's thread may deliver and delete this
	// request, so no member may be touched afterwards.
	ResultObject = image;
	broker.requestComplete(this);
	return RequestBroker::Finished;
}

void ThumbRenderRequest::Cleanup()
{
	RequestBroker::Request::Cleanup();
	delete static_cast<VideoBuffer*>(ResultObject);
	// The destructor, which follows Cleanup, would otherwise free the image twice.
	ResultObject = nullptr;
}
