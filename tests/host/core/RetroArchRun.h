// Runs Debian's RetroArch on the built core with no display, no sound and no input, in a
// temporary home, and reads back what it left: its log, its screenshot and its save states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbImage
{
	int width = 0, height = 0;
	std::vector<uint8_t> rgb; // width * height * 3

	uint32_t Pixel(int x, int y) const
	{
		const uint8_t *p = rgb.data() + ((size_t)y * width + x) * 3;
		return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
	}
};

// Decodes an 8-bit RGB or RGBA, non-interlaced PNG (what RetroArch writes). False otherwise.
bool DecodePng(const std::vector<uint8_t> &file, RgbImage &out);

class RetroArchRun
{
public:
	// A fresh home folder under the system's temporary folder; removed with the object.
	RetroArchRun();
	~RetroArchRun();

	static bool Available();

	std::string home;
	std::string statesDir;
	int commandPort = 0; // the UDP command interface, on when non-zero
	std::vector<std::string> extraConfig; // lines appended to the configuration

	// Starts RetroArch on the core for the given number of frames, with optional content, and
	// a screenshot at the end. Returns at once; Wait() reaps it.
	bool Start(const std::string &corePath, int frames, const std::string &content = "");
	// Waits at most the given seconds, killing RetroArch after that. Returns its exit status.
	int Wait(int seconds);
	// Sends one network command and returns the answer (empty when none came within the time).
	std::string Command(const std::string &command, int timeoutMs = 500);

	std::string Log() const;
	bool Screenshot(RgbImage &out) const;
	std::string ScreenshotPath() const { return home + "/shot.png"; }

private:
	int pid = -1;
};
