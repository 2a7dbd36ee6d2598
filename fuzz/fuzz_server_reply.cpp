// Save server reply bodies fed to what reads them: Client::ParseServerReturn in both modes,
// the parsers of the asynchronous queries (user info, profile status, save details, comments)
// and the readers of the login, search, tag list and tag edit replies, each after the reply
// check its call makes. Whatever arrives, each ends with a result or a failure, never a
// throw or a crash, and a result frees cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "client/ServerReplies.h"
#include "client/UserInfo.h"
#include "client/requestbroker/APIRequest.h"
#include "client/requestbroker/APIResultParser.h"

namespace
{
enum Target
{
	StatusJson,
	StatusText,
	UserInfoReply,
	ProfileStatus,
	SaveDetails,
	Comments,
	Login,
	Search,
	TagList,
	TagEdit,
	Targets
};

void ReadAsync(Client& client, int target, std::string& body)
{
	std::unique_ptr<RequestBroker::Request> request;
	switch (target)
	{
	case UserInfoReply: request.reset(client.GetUserInfoAsync("x")); break;
	case ProfileStatus: request.reset(client.SaveUserInfoAsync(UserInfo(0, 0, "", "", "", "", 0, 0, 0, 0, 0, 0))); break;
	case SaveDetails: request.reset(client.GetSaveAsync(1, 0)); break;
	default: request.reset(client.GetCommentsAsync(1, 0, 20)); break;
	}
	APIResultParser* parser = static_cast<APIRequest*>(request.get())->Parser;
	void* result = parser->ProcessResponse(reinterpret_cast<unsigned char*>(&body[0]), int(body.size()));
	if (result)
		parser->Cleanup(result);
}

// The reading a blocking call does once the reply has passed its check.
void ReadReply(Client& client, int target, const std::string& body)
{
	Json::Value document;
	if (!serverreply::ReadReply(client, body.c_str(), document))
		return;
	std::vector<SaveInfo*> saves;
	try
	{
		switch (target)
		{
		case Login:
		{
			User user = serverreply::ReadLogin(document, "name", [](serverreply::Notice) {});
			if (user.Username != "name")
				abort();
			break;
		}
		case Search:
		{
			int total = 0;
			serverreply::ReadSaveList(document, saves, total);
			break;
		}
		case TagList:
		{
			std::vector<std::pair<std::string, int>> tags;
			int total = 0;
			serverreply::ReadTagList(document, tags, total);
			break;
		}
		default: serverreply::ReadTagEdit(document); break;
		}
	}
	catch (const Json::Exception&)
	{
		// A reply of the wrong shape: the call reports it as unreadable.
	}
	for (SaveInfo* save : saves)
		delete save;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size == 0)
		return 0;
	Client& client = Client::Ref();
	int target = data[0] % Targets;
	std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
	if (target == StatusJson || target == StatusText)
	{
		client.ParseServerReturn(&body[0], 200, target == StatusJson);
		return 0;
	}
	if (target < Login)
	{
		ReadAsync(client, target, body);
		return 0;
	}
	// Tag lists are read whatever the reply check says; the others only after it passes.
	if (target == TagList || client.ParseServerReturn(&body[0], 200, true) == 0)
		ReadReply(client, target, body);
	return 0;
}
