// What the harnesses of the save directory's files share: one temporary save directory for the
// whole run, installed as the client's and removed when the run ends, and library log lines
// kept off the output (a refused file is logged on every input).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "client/SaveDirectory.h"
#include "common/Log.h"

inline const std::string& FuzzSaveDir()
{
	static const std::string dir = [] {
		char pattern[] = "/tmp/vellisand-fuzz-XXXXXX";
		const char* made = mkdtemp(pattern);
		if (!made)
			abort();
		std::string path = made;
		static std::string removed;
		removed = path;
		atexit([] {
			std::error_code ignored;
			std::filesystem::remove_all(removed, ignored);
		});
		SetSaveDirSource([path] { return path; });
		SetLogSink([](LogLevel, const std::string&) {});
		return path;
	}();
	return dir;
}
