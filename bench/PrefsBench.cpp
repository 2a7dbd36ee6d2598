// Preference lookups in a document of the usual keys and in one of 1 MiB (the largest file the
// client reads: a long console history and many favourites), as the game model's start-up and
// the server host settings of every request read them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/FileIO.h"
#include "client/SaveDirectory.h"

namespace
{
// A client over a temporary save directory whose preferences file is about `bytes` long.
class PrefsFile
{
public:
	explicit PrefsFile(size_t bytes)
	{
		char pattern[] = "/tmp/vellisand-bench-XXXXXX";
		path = mkdtemp(pattern);
		std::string dir = path;
		SetSaveDirSource([dir] { return dir; });
		std::string text = "{\"Decoration\":{\"Red\":17},\"SaveServerHost\":\"127.0.0.1:8080\",\"Favorites\":[";
		for (int i = 0; text.size() + 40 < bytes; i++)
			text += std::string(i ? "," : "") + "\"DEFAULT_PT_FAVOURITE_" + std::to_string(i) + "\"";
		text += "]}";
		std::ofstream(path + "/vellisand.pref") << text;
		client = std::make_unique<Client>();
	}
	~PrefsFile()
	{
		client.reset();
		SetSaveDirSource(nullptr);
		std::filesystem::remove_all(path);
	}
	std::string path;
	std::unique_ptr<Client> client;
};

void BM_PrefLookup(benchmark::State &state)
{
	PrefsFile prefs(size_t(state.range(0)));
	for (auto _ : state)
	{
		benchmark::DoNotOptimize(prefs.client->GetPrefInteger("Decoration.Red", 200));
		benchmark::DoNotOptimize(prefs.client->SaveServerHost());
	}
}
BENCHMARK(BM_PrefLookup)->Arg(200)->Arg(SmallFileLimit - 1024)->Unit(benchmark::kMicrosecond);
}
