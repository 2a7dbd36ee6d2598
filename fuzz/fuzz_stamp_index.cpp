// The stamp index ("stamps.def") as anything may have left it, loaded as the client loads it at
// start-up, then paged, one stamp moved to the front and the index rewritten. Whatever the
// file holds, only stamp ids are listed (so no listed id can name a path outside the stamp
// folder), the rewritten index is exactly ten bytes an id and a terminator, and it loads back
// as the same list.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSaveDir.h"
#include "client/Client.h"

namespace
{
std::vector<std::string> Listed(Client& client)
{
	std::vector<std::string> ids = client.GetStamps(0, client.GetStampsCount());
	for (const std::string& id : ids)
		if (!Client::IsStampId(id))
		{
			fprintf(stderr, "listed a stamp id that is none: \"%s\"\n", id.c_str());
			abort();
		}
	return ids;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string folder = FuzzSaveDir() + "/Vellisand/stamps";
	static const bool made = std::filesystem::create_directories(folder) || true;
	(void)made;
	std::string index = folder + "/stamps.def";
	std::filesystem::remove(index + ".bad");
	std::ofstream(index, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

	std::vector<std::string> moved;
	{
		Client client;
		client.Initialise("");
		std::vector<std::string> ids = Listed(client);
		if (ids.size() > size / 10 + 1)
			abort();
		int count = client.GetStampsCount();
		for (int start = 0; start <= count; start += 7)
			client.GetStamps(start, 7);
		if (!ids.empty())
			client.MoveStampToFront(ids.back());
		else
			client.updateStamps();
		moved = Listed(client);
	}
	std::ifstream written(index, std::ios::binary);
	std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
	if (bytes.size() != moved.size() * 10 + 1 || bytes.back() != '\0')
	{
		fprintf(stderr, "the rewritten index has %zu bytes for %zu ids\n", bytes.size(), moved.size());
		abort();
	}
	Client again;
	again.Initialise("");
	if (Listed(again) != moved)
	{
		fprintf(stderr, "the rewritten index loads back differently\n");
		abort();
	}
	return 0;
}
