// A temporary save directory for client tests: made fresh for each test, installed as
// the client's save directory, and removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "client/SaveDirectory.h"

namespace clienttest
{
class TempSaveDir
{
public:
	TempSaveDir()
	{
		char pattern[] = "/tmp/vellisand-client-XXXXXX";
		char* made = mkdtemp(pattern);
		if (made)
			path = made;
		std::string dir = path;
		SetSaveDirSource([dir] { return dir; });
	}
	~TempSaveDir()
	{
		SetSaveDirSource(nullptr);
		std::error_code ignored;
		if (!path.empty())
			std::filesystem::remove_all(path, ignored);
	}
	TempSaveDir(const TempSaveDir&) = delete;
	TempSaveDir& operator=(const TempSaveDir&) = delete;

	std::string File(const std::string& name) const { return path + "/" + name; }

	void Write(const std::string& name, const std::string& text) const
	{
		std::ofstream out(File(name), std::ios::binary);
		out << text;
	}

	std::string Read(const std::string& name) const
	{
		std::ifstream in(File(name), std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}

	std::string path;
};
} // namespace clienttest
using namespace clienttest;
