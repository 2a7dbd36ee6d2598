// The built core module's dynamic symbol table, as the frontend's loader sees it: the libretro
// entry points and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace
{
// The names of the symbols `nm -D --defined-only` lists for the file; false when nm fails.
bool DefinedDynamicSymbols(const std::string &path, std::set<std::string> &names)
{
	std::string command = "nm -D --defined-only '" + path + "' 2>&1";
	FILE *pipe = popen(command.c_str(), "r");
	if (!pipe)
		return false;
	std::string output;
	char buffer[4096];
	size_t got;
	while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
		output.append(buffer, got);
	if (pclose(pipe) != 0)
	{
		ADD_FAILURE() << output;
		return false;
	}
	// Each line: address, type letter, name.
	std::istringstream lines(output);
	std::string line;
	while (std::getline(lines, line))
	{
		size_t name = line.find_last_of(' ');
		if (name != std::string::npos && name + 1 < line.size())
			names.insert(line.substr(name + 1));
	}
	return true;
}

TEST(CoreExportsTest, TheModuleExportsOnlyTheLibretroEntryPoints)
{
	const std::set<std::string> entryPoints = {"retro_api_version", "retro_cheat_reset", "retro_cheat_set",
		"retro_deinit", "retro_get_memory_data", "retro_get_memory_size", "retro_get_region",
		"retro_get_system_av_info", "retro_get_system_info", "retro_init", "retro_load_game",
		"retro_load_game_special", "retro_reset", "retro_run", "retro_serialize", "retro_serialize_size",
		"retro_set_audio_sample", "retro_set_audio_sample_batch", "retro_set_controller_port_device",
		"retro_set_environment", "retro_set_input_poll", "retro_set_input_state", "retro_set_video_refresh",
		"retro_unload_game", "retro_unserialize"};
	std::set<std::string> defined;
	ASSERT_TRUE(DefinedDynamicSymbols(VELLISAND_CORE_PATH, defined));
	for (const std::string &name : defined)
		EXPECT_TRUE(entryPoints.count(name)) << "exported beside the entry points: " << name;
	for (const std::string &name : entryPoints)
		EXPECT_TRUE(defined.count(name)) << "entry point not exported: " << name;
}
}
