// APIRequest: one save server call run by the broker (a GET, or a multipart POST of
// form fields), sending the session headers when somebody is logged in, its reply
// read by the call's parser. Result: whatever the parser makes.
#pragma once

#include <map>
#include <string>

#include "client/requestbroker/RequestBroker.h"

class APIResultParser;

class APIRequest : public RequestBroker::Request
{
public:
	APIResultParser* Parser; // owned
	std::string URL;
	std::map<std::string, std::string> PostData;
	void* HTTPContext = nullptr;
	bool Post;

	APIRequest(std::string url, APIResultParser* parser, RequestBroker::ListenerHandle listener, int identifier);
	APIRequest(std::string url, std::map<std::string, std::string> postData, APIResultParser* parser,
	           RequestBroker::ListenerHandle listener, int identifier);
	~APIRequest() override;
	RequestBroker::ProcessStatus Process(RequestBroker& broker) override;
	void Cleanup() override;
};

// Starts the HTTP exchange of an APIRequest or WebRequest: a multipart POST of postData
// or a GET, with the session headers when authenticate is set and somebody is logged
// in. Null when no context could be made.
void* StartServerExchange(const std::string& url, bool post, const std::map<std::string, std::string>& postData,
                          bool authenticate);
