// What the tests of the built core share: a temporary save directory, pointer input for a
// window pixel, and a fixture with the test frontend loaded over that directory (the core is
// shut down after each test).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeFrontend.h"

struct TempDir
{
	std::string path;
	TempDir()
	{
		std::string pattern = (std::filesystem::temp_directory_path() / "vellisand-core-XXXXXX").string();
		std::vector<char> buffer(pattern.begin(), pattern.end());
		buffer.push_back(0);
		path = mkdtemp(buffer.data());
	}
	~TempDir()
	{
		std::error_code ignored;
		std::filesystem::remove_all(path, ignored);
	}
	std::string File(const std::string &name) const { return path + "/" + name; }
};

inline FakeFrontend::InputState PointerAt(int16_t x, int16_t y, bool pressed)
{
	FakeFrontend::InputState in;
	in[{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_X}] = x;
	in[{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_Y}] = y;
	if (pressed)
		in[{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_PRESSED}] = 1;
	return in;
}

// The pointer value that lands on window pixel p of a window `extent` pixels wide.
inline int16_t PointerFor(int p, int extent)
{
	return (int16_t)(((p + 0.5) / extent - 0.5) * 65534.0);
}

class CoreFixture : public ::testing::Test
{
protected:
	TempDir saves;
	std::unique_ptr<FakeFrontend> frontend;

	void SetUp() override
	{
		frontend = std::make_unique<FakeFrontend>(VELLISAND_CORE_PATH);
		ASSERT_TRUE(frontend->Loaded()) << frontend->LoadError();
		frontend->saveDirectory = saves.path;
	}

	void TearDown() override
	{
		if (frontend && frontend->Loaded())
			frontend->api.deinit();
	}
};
