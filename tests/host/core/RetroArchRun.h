// Runs Debian's RetroArch on the built core in a temporary home, with no display, sound or input,
// or in a window on a given X display with the mouse and keyboard, and reads back what it left:
// its log, its screenshots and its save states.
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
	// An X display (":99"): RetroArch opens a window there and reads its mouse and keyboard.
	// Empty: headless.
	std::string display;
	// Settings RetroArch reads after the configuration above, as a player's RetroArch reads those
	// scripts/run-core appends (--appendconfig). Empty: none.
	std::string appendedConfig;
	// The configuration written for the run, which stands for the player's own.
	std::string ConfigPath() const { return home + "/retroarch.cfg"; }

	// Starts RetroArch on the core for the given number of frames (0: until stopped), with
	// optional content, and a screenshot at the end. Returns at once; Wait() reaps it.
	bool Start(const std::string &corePath, int frames, const std::string &content = "");
	// Waits at most the given seconds, killing RetroArch after that. Returns its exit status.
	int Wait(int seconds);
	// Sends one network command and returns the answer (empty when none came within the time).
	std::string Command(const std::string &command, int timeoutMs = 500);

	std::string Log() const;
	bool Screenshot(RgbImage &out) const;
	std::string ScreenshotPath() const { return home + "/shot.png"; }
	// Asks for a screenshot through the command interface and decodes it once it is written.
	bool TakeScreenshot(RgbImage &out, int timeoutMs = 5000);
	// Ends the run: asks RetroArch to quit, then kills it after the given seconds.
	int Stop(int seconds);

private:
	int pid = -1;
	int screenshots = 0; // taken by TakeScreenshot, kept as shot-<n>.png in the home folder
};
