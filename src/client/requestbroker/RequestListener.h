// The receiving side of the request broker: screens and tiles that want thumbnails,
// avatars or server replies derive from RequestListener. Results arrive on the
// frontend's thread during Client::Tick. Every listener detaches itself from the broker
// in its destructor, so results for a listener that is gone are freed, not delivered.
#pragma once

class RequestListener
{
public:
	// Ids come from one counter that starts at 0; listeners are made on the frontend's
	// thread only. A listener is matched by its id and its address together, so a new
	// listener at a dead one's address never receives the dead one's results.
	static int nextListenerID;
	int ListenerID;

	RequestListener();
	virtual ~RequestListener();
	// The listener owns result from now on and frees it as the request kind says.
	virtual void OnResponseReady(void* result, int identifier) = 0;
	virtual void OnResponseFailed(int identifier);
};
