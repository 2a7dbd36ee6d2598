// Server calls run by the request broker, and the exchange start they share with
// WebRequest.
#include "client/requestbroker/APIRequest.h"

#include <cstdlib>
#include <vector>

#include "client/Client.h"
#include "client/http/HTTP.h"
#include "client/http/Multipart.h"
#include "client/requestbroker/APIResultParser.h"
#include "common/Format.h"

namespace
{
// Runs one server call as a series of short steps on the broker. The first AdvanceExchange starts
// the request and later ones poll it through FinishExchange, which takes the reply and drops the
// context. APIRequest::Process then passes the reply to the client for its error text and to the
// parser for a result, which is handed to the broker. The context lives in the request between
// steps, so a request destroyed midway has to close it itself.
void* StartServerExchange(const std::string& url, bool post, const std::map<std::string, std::string>& postData,
                          bool authenticate)
{
	User user = Client::Ref().GetAuthUser();
	bool loggedIn = authenticate && user.UserID != 0;
	std::string userText = format::NumberToString(user.UserID);
	if (post)
	{
		// These arrays point into postData, which stays unchanged during the call. Explicit
		// lengths let a value contain zero bytes.
		std::vector<const char*> names, data;
		std::vector<int> lengths;
		for (auto& field : postData)
		{
			names.push_back(field.first.c_str());
			data.push_back(field.second.data());
			lengths.push_back(int(field.second.size()));
		}
		names.push_back(nullptr);
		return http_multipart_post_async(url.c_str(), names.data(), data.data(), lengths.data(),
		                                 loggedIn ? userText.c_str() : nullptr,
		                                 loggedIn ? user.SessionID.c_str() : nullptr);
	}
	void* context = http_async_req_start(nullptr, url.c_str(), nullptr, 0, 0);
	if (context && loggedIn)
		http_auth_headers(context, userText.c_str(), user.SessionID.c_str());
	return context;
}
}

bool FinishExchange(void*& context, char*& body, int& status, int& length)
{
	// The context must not be null here; AdvanceExchange only gets this far once one exists.
	if (!http_async_req_status(context))
		return false;
	status = 0;
	length = 0;
	body = http_async_req_stop(context, &status, &length);
	// The request was started without keep-alive, so the stop above has freed it; clearing the
	// pointer keeps the destructor from closing it again.
	context = nullptr;
	return true;
}

RequestBroker::ProcessStatus AdvanceExchange(void*& context, const std::string& url, bool post,
                                             const std::map<std::string, std::string>& postData, bool authenticate,
                                             char*& body, int& status, int& length)
{
	if (url.empty())
	{
		Client::Ref().SetLastError(Client::NoServerError);
		return RequestBroker::Failed;
	}
	if (!context)
	{
		// Starting and polling are separate steps, so even a fast reply is Finished on a later
		// call at the earliest.
		context = StartServerExchange(url, post, postData, authenticate);
		return RequestBroker::Working;
	}
	return FinishExchange(context, body, status, length) ? RequestBroker::Finished : RequestBroker::Working;
}

APIRequest::APIRequest(std::string url, APIResultParser* parser, RequestBroker::ListenerHandle listener,
                       int identifier) :
	RequestBroker::Request(API, listener, identifier), Parser(parser), URL(url), Post(false)
{
}

APIRequest::APIRequest(std::string url, std::map<std::string, std::string> postData, APIResultParser* parser,
                       RequestBroker::ListenerHandle listener, int identifier) :
	RequestBroker::Request(API, listener, identifier), Parser(parser), URL(url), PostData(postData), Post(true)
{
}

APIRequest::~APIRequest()
{
	if (HTTPContext)
	{
		// Closing first finishes a started request; marking it done beforehand keeps the
		// destructor from waiting for the server.
		http_force_close(HTTPContext);
		http_async_req_close(HTTPContext);
	}
	// A result still held here was never delivered. Only the parser knows its type, so it has to
	// free it before being deleted itself.
	if (ResultObject && Parser)
		Parser->Cleanup(ResultObject);
	delete Parser;
}

RequestBroker::ProcessStatus APIRequest::Process(RequestBroker& broker)
{
	char* body = nullptr;
	int status = 0, length = 0;
	RequestBroker::ProcessStatus step = AdvanceExchange(HTTPContext, URL, Post, PostData, true, body, status, length);
	if (step != RequestBroker::Finished)
		return step;
	// Leaves the reply's error text, if any, for the screen to show.
	Client::Ref().ParseServerReturn(body, status, true);
	// A missing body, a status other than 200 or a null from the parser all leave this null and
	// end as Failed.
	void* result = nullptr;
	if (body && status == 200 && Parser)
		result = Parser->ProcessResponse(reinterpret_cast<unsigned char*>(body), length);
	// The body goes away here, so a result must not keep pointers into it.
	free(body);
	if (!result)
		return RequestBroker::Failed;
	// Stored before the broker is told, since the result travels inside the request.
	ResultObject = result;
	broker.requestComplete(this);
	return RequestBroker::Finished;
}

void APIRequest::Cleanup()
{
	RequestBroker::Request::Cleanup();
	if (ResultObject && Parser)
		Parser->Cleanup(ResultObject);
	// Cleared so that the destructor does not free the result a second time.
	ResultObject = nullptr;
}
