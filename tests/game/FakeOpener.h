// A web browser opener for the game screen's tests: put first on PATH while it lives, it writes
// down each address it is started with and opens nothing.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/Platform.h"

namespace gametest
{
class FakeOpener
{
	std::string dir, oldPath;

public:
	FakeOpener()
	{
		char pattern[] = "/tmp/vellisand-opener-XXXXXX";
		if (!mkdtemp(pattern))
			return;
		dir = pattern;
		std::string script = dir + "/" + Platform::OpenerProgram;
		std::ofstream out(script);
		out << "#!/bin/sh\n"
		       "printf '%s' \"$1\" > '" << dir << "/.partial.'$$\n"
		       "mv '" << dir << "/.partial.'$$ '" << dir << "/opened.'$$\n";
		out.close();
		chmod(script.c_str(), 0755);
		const char *path = std::getenv("PATH");
		oldPath = path ? path : "";
		setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
	}
	~FakeOpener()
	{
		setenv("PATH", oldPath.c_str(), 1);
		std::error_code ignored;
		std::filesystem::remove_all(dir, ignored);
	}
	FakeOpener(const FakeOpener &) = delete;
	FakeOpener &operator=(const FakeOpener &) = delete;

	// Every address written down so far.
	std::vector<std::string> Opened() const
	{
		std::vector<std::string> opened;
		std::error_code ignored;
		for (const auto &entry : std::filesystem::directory_iterator(dir, ignored))
			if (entry.path().filename().string().rfind("opened.", 0) == 0)
			{
				std::ifstream in(entry.path());
				std::stringstream text;
				text << in.rdbuf();
				opened.push_back(text.str());
			}
		return opened;
	}

	// Waits until the address has been written down (the opener runs on its own); false when
	// it never is.
	bool WaitFor(const std::string &address) const
	{
		for (int i = 0; i < 1000; i++)
		{
			for (const std::string &opened : Opened())
				if (opened == address)
					return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		return false;
	}
};
}
