// Listener ids and the detaching destructor of RequestListener.
#include "client/requestbroker/RequestListener.h"

#include "client/requestbroker/RequestBroker.h"

int RequestListener::nextListenerID = 0;

RequestListener::RequestListener() : ListenerID(nextListenerID++)
{
}

RequestListener::~RequestListener()
{
	RequestBroker::Ref().DetachRequestListener(this);
}

void RequestListener::OnResponseFailed(int)
{
}
