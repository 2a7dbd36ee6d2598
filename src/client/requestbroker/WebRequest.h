// WebRequest: fetches an address through the broker and delivers the raw reply body.
// Result: a new std::vector<unsigned char>, deleted by the listener.
#pragma once

#include <map>
#include <string>

#include "client/requestbroker/RequestBroker.h"

class WebRequest : public RequestBroker::Request
{
public:
	std::string URL;
	std::map<std::string, std::string> PostData;
	void* HTTPContext = nullptr;
	bool Post;
	// Whether the session headers go along when somebody is logged in; never for the
	// static host, which has no use for them.
	bool Authenticate = true;

	WebRequest(std::string url, RequestBroker::ListenerHandle listener, int identifier);
	WebRequest(std::string url, std::map<std::string, std::string> postData, RequestBroker::ListenerHandle listener,
	           int identifier);
	~WebRequest() override;
	RequestBroker::ProcessStatus Process(RequestBroker& broker) override;
	void Cleanup() override;
};
