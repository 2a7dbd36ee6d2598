// Raw fetches run by the request broker.
#include "client/requestbroker/WebRequest.h"

#include <cstdlib>
#include <vector>

#include "client/Client.h"
#include "client/http/HTTP.h"
#include "client/requestbroker/APIRequest.h"

WebRequest::WebRequest(std::string url, RequestBroker::ListenerHandle listener, int identifier) :
	RequestBroker::Request(API, listener, identifier), URL(url), Post(false)
{
}

WebRequest::WebRequest(std::string url, std::map<std::string, std::string> postData,
                       RequestBroker::ListenerHandle listener, int identifier) :
	RequestBroker::Request(API, listener, identifier), URL(url), PostData(postData), Post(true)
{
}

WebRequest::~WebRequest()
{
	if (HTTPContext)
	{
		http_force_close(HTTPContext);
		http_async_req_close(HTTPContext);
	}
	delete static_cast<std::vector<unsigned char>*>(ResultObject);
}

RequestBroker::ProcessStatus WebRequest::Process(RequestBroker& broker)
{
	char* body = nullptr;
	int status = 0, length = 0;
	RequestBroker::ProcessStatus step =
		AdvanceExchange(HTTPContext, URL, Post, PostData, Authenticate, body, status, length);
	if (step != RequestBroker::Finished)
		return step;
	if (!body || status != 200)
	{
		// The body is raw data, not a server reply; only the status can carry an error,
		// and a fetch that worked leaves the last error alone.
		Client::Ref().ParseServerReturn(nullptr, status, true);
		free(body);
		return RequestBroker::Failed;
	}
	ResultObject = new std::vector<unsigned char>(body, body + length);
	free(body);
	broker.requestComplete(this);
	return RequestBroker::Finished;
}

void WebRequest::Cleanup()
{
	RequestBroker::Request::Cleanup();
	delete static_cast<std::vector<unsigned char>*>(ResultObject);
	ResultObject = nullptr;
}
