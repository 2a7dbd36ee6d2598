// Save server reply bodies fed to what reads them: Client::ParseServerReturn in both
// modes and the parsers of the asynchronous queries (user info, profile status, save
// details, comments). Whatever arrives, each ends with a result or a failure, never a
// crash, and a parsed result frees cleanly.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/UserInfo.h"
#include "client/requestbroker/APIRequest.h"
#include "client/requestbroker/APIResultParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size == 0)
		return 0;
	Client& client = Client::Ref();
	int target = data[0] % 6;
	std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
	if (target < 2)
	{
		client.ParseServerReturn(&body[0], 200, target == 0);
		return 0;
	}
	std::unique_ptr<RequestBroker::Request> request;
	switch (target)
	{
	case 2: request.reset(client.GetUserInfoAsync("x")); break;
	case 3: request.reset(client.SaveUserInfoAsync(UserInfo(0, 0, "", "", "", "", 0, 0, 0, 0, 0, 0))); break;
	case 4: request.reset(client.GetSaveAsync(1, 0)); break;
	default: request.reset(client.GetCommentsAsync(1, 0, 20)); break;
	}
	APIResultParser* parser = static_cast<APIRequest*>(request.get())->Parser;
	void* result = parser->ProcessResponse(reinterpret_cast<unsigned char*>(&body[0]), int(body.size()));
	if (result)
		parser->Cleanup(result);
	return 0;
}
