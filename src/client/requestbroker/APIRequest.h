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

// One step of an APIRequest's or WebRequest's exchange with a server. The first step
// starts it: a multipart POST of postData or a GET, with the session headers when
// authenticate is set and somebody is logged in (without a context, as when no boundary
// fits the form, the next step tries again). Working while it runs; Failed at once for
// an empty url (no server set; the client's last error says so); Finished with the
// reply's body (the caller frees it), status and length once it is done.
RequestBroker::ProcessStatus AdvanceExchange(void*& context, const std::string& url, bool post,
                                             const std::map<std::string, std::string>& postData, bool authenticate,
                                             char*& body, int& status, int& length);

// Polls a started exchange once: false while it runs; true once done, with the body,
// status and length taken and the context gone.
bool FinishExchange(void*& context, char*& body, int& status, int& length);
