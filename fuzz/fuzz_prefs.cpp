// The preferences file as anything may have left it, read as the core reads it at start-up,
// then every typed getter on the keys the system uses and on a key the input names, a setter
// on that key, and a write. Input: the key, a line feed, then the file's bytes. Whatever the
// file holds, nothing throws or crashes, a restored session never carries a line break, and a
// value the setter stored at a key of printable ASCII, as every key of the system is, reads
// back from the written file (unless the document is nested so deeply that the extra levels
// of a long key could pass the reader's depth limit; the writer spells names that are not
// UTF-8 differently, so other keys are left out too).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSaveDir.h"
#include "client/Client.h"

namespace
{
const char* const Keys[] = { "User", "Scale", "FastQuit", "Fullscreen", "ShowAvatars", "Console.History", "Favorites",
	                         "Prop.Type", "Prop.Value", "Renderer.ColourMode", "Renderer.DisplayModes",
	                         "Renderer.RenderModes", "Renderer.GravityField", "Renderer.Decorations",
	                         "Renderer.DebugMode", "Simulation.EdgeMode", "Simulation.NewtonianGravity",
	                         "Simulation.AmbientHeat", "Simulation.PrettyZovuzi", "Simulation.UndoHistoryLimit",
	                         "Decoration.Red", "Decoration.Green", "Decoration.Blue", "Decoration.Alpha",
	                         "SaveServerHost", "StaticServerHost" };

void ReadEveryType(Client& client, const std::string& key)
{
	client.GetPrefString(key, "default");
	client.GetPrefNumber(key, 2.5);
	client.GetPrefInteger(key, -7);
	client.GetPrefUInteger(key, 9);
	client.GetPrefBool(key, true);
	client.GetPrefStringArray(key);
	client.GetPrefNumberArray(key);
	client.GetPrefIntegerArray(key);
	client.GetPrefUIntegerArray(key);
	client.GetPrefBoolArray(key);
}

bool PrintableAscii(const std::string& text)
{
	for (char c : text)
		if (c < ' ' || c > '~')
			return false;
	return true;
}

size_t Openings(const std::string& text)
{
	size_t count = 0;
	for (char c : text)
		count += c == '[' || c == '{';
	return count;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string& dir = FuzzSaveDir();
	std::string input(reinterpret_cast<const char*>(data), size);
	size_t newline = input.find('\n');
	std::string key = newline == std::string::npos ? std::string() : input.substr(0, newline);
	std::string file = newline == std::string::npos ? input : input.substr(newline + 1);
	if (key.size() > 64)
		key.resize(64);
	std::string path = dir + "/vellisand.pref";
	remove((path + ".bad").c_str());
	std::ofstream(path, std::ios::binary) << file;

	bool stored = false;
	{
		Client client;
		User user = client.GetAuthUser();
		if (!user.HasSafeTexts())
			abort();
		for (const char* known : Keys)
			ReadEveryType(client, known);
		ReadEveryType(client, key);
		client.SetPref(key, Json::Value(7));
		stored = client.GetPrefInteger(key, -1) == 7;
		ReadEveryType(client, key);
		if (!client.WritePrefs())
			abort();
	}
	// The written file holds the session in place of any "User" member.
	bool sessionKey = key == "User" || key.compare(0, 5, "User.") == 0;
	if (stored && !sessionKey && PrintableAscii(key) && Openings(file) + 64 < 1000)
	{
		Client again;
		if (again.GetPrefInteger(key, -1) != 7)
		{
			fprintf(stderr, "the value stored at \"%s\" did not read back from the written file\n", key.c_str());
			abort();
		}
	}
	return 0;
}
