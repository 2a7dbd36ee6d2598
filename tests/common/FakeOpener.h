// A fake of the host's opener program (Platform::OpenerProgram), first on PATH while the
// object lives: each run records how many arguments it was given and each of them, one file
// per run, and never starts a browser or a file manager. With Hold, a run stays until Release,
// as an opener that waits for its browser would. Used by every test of what opens an address
// or a folder.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/Platform.h"

namespace commontest
{
class FakeOpener
{
public:
	FakeOpener()
	{
		char pattern[] = "/tmp/vellisand-opener-XXXXXX";
		if (mkdtemp(pattern))
			dir = pattern;
		std::string script = dir + "/" + Platform::OpenerProgram;
		std::ofstream out(script);
		out << "#!/bin/sh\n"
		       "tmp='" << dir << "/.partial.'$$\n"
		       "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$tmp\"\n"
		       "mv \"$tmp\" '" << dir << "/record.'$$\n"
		       "if [ -e '" << dir << "/hold' ]; then\n"
		       "  i=0; while [ ! -e '" << dir << "/gate' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"
		       "fi\n";
		out.close();
		chmod(script.c_str(), 0755);
		const char *path = std::getenv("PATH");
		oldPath = path ? path : "";
		setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
	}
	~FakeOpener()
	{
		setenv("PATH", oldPath.c_str(), 1);
		for (const std::string &name : Entries())
			std::remove((dir + "/" + name).c_str());
		rmdir(dir.c_str());
	}
	FakeOpener(const FakeOpener &) = delete;
	FakeOpener &operator=(const FakeOpener &) = delete;

	const std::string &Dir() const { return dir; }

	// Each run's record: the argument count on one line, then each argument in brackets on
	// a line of its own ("1\n[http://example.com/]\n").
	std::vector<std::string> Records() const
	{
		std::vector<std::string> records;
		for (const std::string &name : Entries())
			if (name.rfind("record.", 0) == 0)
			{
				std::ifstream in(dir + "/" + name);
				std::stringstream contents;
				contents << in.rdbuf();
				records.push_back(contents.str());
			}
		return records;
	}
	// The opener runs on its own, so wait (generously) for its records to appear.
	std::vector<std::string> WaitForRecords(size_t count) const
	{
		std::vector<std::string> records = Records();
		for (int i = 0; i < 1000 && records.size() < count; i++)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
			records = Records();
		}
		return records;
	}
	// Waits until a run was given exactly this one argument; false when none ever is.
	bool WaitFor(const std::string &argument) const
	{
		for (int i = 0; i < 1000; i++)
		{
			for (const std::string &record : Records())
				if (record == RecordOf(argument))
					return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		return false;
	}
	// The process ids of the runs that have recorded.
	std::vector<int> RecordPids() const
	{
		std::vector<int> pids;
		for (const std::string &name : Entries())
			if (name.rfind("record.", 0) == 0)
				pids.push_back(std::atoi(name.c_str() + 7));
		return pids;
	}
	void ClearRecords() const
	{
		for (const std::string &name : Entries())
			if (name.rfind("record.", 0) == 0)
				std::remove((dir + "/" + name).c_str());
	}
	void Hold() const { std::ofstream(dir + "/hold").close(); }
	void Release() const { std::ofstream(dir + "/gate").close(); }

	// The record of a run given exactly this one argument.
	static std::string RecordOf(const std::string &argument) { return "1\n[" + argument + "]\n"; }

private:
	std::vector<std::string> Entries() const
	{
		std::vector<std::string> names;
		if (DIR *d = opendir(dir.c_str()))
		{
			while (dirent *entry = readdir(d))
			{
				std::string name = entry->d_name;
				if (name != "." && name != "..")
					names.push_back(name);
			}
			closedir(d);
		}
		return names;
	}

	std::string dir;
	std::string oldPath;
};
} // namespace commontest
using namespace commontest;
