// The core in Debian's RetroArch on a virtual X display, played as a player would: the mouse and
// keyboard are driven with xdotool, and each step is checked on RetroArch's own screenshot.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "RetroArchRun.h"
#include "client/SaveServerProcess.h"

extern char **environ;

namespace
{
using namespace std::chrono_literals;

// Runs a program with the given arguments and extra environment, waiting for it; its exit status.
int RunProgram(const std::vector<std::string> &args, const std::vector<std::string> &extraEnv, std::string *output = nullptr)
{
	std::vector<std::string> env;
	for (char **e = environ; *e; e++)
		env.push_back(*e);
	env.insert(env.end(), extraEnv.begin(), extraEnv.end());
	std::vector<char *> argv, envp;
	for (const std::string &a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);
	for (std::string &e : env)
		envp.push_back(e.data());
	envp.push_back(nullptr);

	int pipeFds[2];
	if (pipe(pipeFds))
		return -1;
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
	posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
	posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
	pid_t pid = -1;
	int result = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
	posix_spawn_file_actions_destroy(&actions);
	close(pipeFds[1]);
	std::string text;
	char buffer[512];
	ssize_t got;
	while ((got = read(pipeFds[0], buffer, sizeof(buffer))) > 0)
		text.append(buffer, (size_t)got);
	close(pipeFds[0]);
	if (result)
		return -1;
	int status = 0;
	waitpid(pid, &status, 0);
	if (output)
		*output = text;
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool OnPath(const char *program)
{
	return RunProgram({"sh", "-c", std::string("command -v ") + program}, {}) == 0;
}

// An Xvfb server on a display number it picks itself.
class VirtualDisplay
{
	pid_t pid = -1;

public:
	std::string name; // ":N", empty when it did not start

	VirtualDisplay()
	{
		int fds[2];
		if (pipe(fds))
			return;
		std::string fd = std::to_string(fds[1]);
		// A common screen size: the window must fit it.
		std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x960x24", "-nolisten", "tcp",
			"-noreset"};
		std::vector<char *> argv;
		for (std::string &a : args)
			argv.push_back(a.data());
		argv.push_back(nullptr);
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		posix_spawn_file_actions_addclose(&actions, fds[0]);
		posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
		if (posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ))
			pid = -1;
		posix_spawn_file_actions_destroy(&actions);
		close(fds[1]);
		std::string number;
		char c;
		while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
			number += c;
		close(fds[0]);
		if (!number.empty())
			name = ":" + number;
	}

	~VirtualDisplay()
	{
		if (pid > 0)
		{
			kill(pid, SIGTERM);
			waitpid(pid, nullptr, 0);
		}
	}
};

// The pointer and keyboard on the display, through xdotool; coordinates are the core's frame
// pixels, which RetroArch shows at twice their size. While the game has the keyboard RetroArch
// also holds the mouse: it hides the system's pointer, brings it back to the window's middle
// after each motion and moves the core's pointer by the motion, kept within the window. So the
// player moves the mouse as a hand does, by motions, from a corner it has pushed it into.
class Player
{
	std::string display;
	std::string window;
	int atX = 0, atY = 0; // the core's pointer, in window pixels

	bool Xdo(std::vector<std::string> args, std::string *output = nullptr)
	{
		args.insert(args.begin(), "xdotool");
		return RunProgram(args, {"DISPLAY=" + display}, output) == 0;
	}

	// One motion of the mouse, short enough that the system's pointer, back in the window's
	// middle, stays on the screen even when RetroArch has not brought it back in between.
	void Motion(int dx, int dy)
	{
		Xdo({"mousemove_relative", "--", std::to_string(dx), std::to_string(dy)});
		std::this_thread::sleep_for(30ms);
	}

public:
	static constexpr int Scale = 2;
	static constexpr int Step = 150;

	explicit Player(std::string display) : display(std::move(display)) {}

	// Waits for RetroArch's window to be mapped.
	bool FindWindow(std::chrono::seconds timeout)
	{
		auto end = std::chrono::steady_clock::now() + timeout;
		while (std::chrono::steady_clock::now() < end)
		{
			std::string found;
			if (Xdo({"search", "--onlyvisible", "--name", "RetroArch"}, &found) && !found.empty())
			{
				window = found.substr(0, found.find('\n'));
				return Xdo({"windowfocus", "--sync", window});
			}
			std::this_thread::sleep_for(200ms);
		}
		return false;
	}

	// The window's inner size, "1258x848".
	std::string Size()
	{
		std::string shown;
		Xdo({"getwindowgeometry", window}, &shown);
		size_t at = shown.find("Geometry: ");
		return at == std::string::npos ? shown : shown.substr(at + 10, shown.find('\n', at) - at - 10);
	}

	// Pushes the pointer into the window's top-left corner.
	void Home()
	{
		for (int i = 0; i < 12; i++)
			Motion(-Step, -Step);
		atX = atY = 0;
	}

	// To the middle of the frame pixel (x, y).
	void MoveTo(int x, int y)
	{
		int toX = x * Scale + Scale / 2, toY = y * Scale + Scale / 2;
		while (atX != toX || atY != toY)
		{
			int dx = std::clamp(toX - atX, -Step, Step), dy = std::clamp(toY - atY, -Step, Step);
			Motion(dx, dy);
			atX += dx;
			atY += dy;
		}
	}
	void Click(int x, int y, int button = 1)
	{
		// The frontend samples the buttons once a frame: hold the button over a few frames.
		MoveTo(x, y);
		std::this_thread::sleep_for(100ms);
		Xdo({"mousedown", std::to_string(button)});
		std::this_thread::sleep_for(100ms);
		Xdo({"mouseup", std::to_string(button)});
		std::this_thread::sleep_for(150ms);
	}
	// Presses at the first point, moves through the others and releases at the last.
	void Drag(const std::vector<std::pair<int, int>> &path, int button = 1)
	{
		MoveTo(path.front().first, path.front().second);
		std::this_thread::sleep_for(100ms);
		Xdo({"mousedown", std::to_string(button)});
		for (auto [x, y] : path)
		{
			std::this_thread::sleep_for(60ms);
			MoveTo(x, y);
		}
		std::this_thread::sleep_for(100ms);
		Xdo({"mouseup", std::to_string(button)});
		std::this_thread::sleep_for(150ms);
	}
	void Key(const std::string &keys)
	{
		Xdo({"key", "--delay", "60", keys});
		std::this_thread::sleep_for(150ms);
	}
	void Type(const std::string &text)
	{
		Xdo({"type", "--delay", "60", text});
		std::this_thread::sleep_for(150ms);
	}
};

bool IsBlack(uint32_t pixel)
{
	return pixel == 0;
}

// Pixels in a rectangle that are not black.
int LitPixels(const RgbImage &image, int x0, int y0, int x1, int y1)
{
	int lit = 0;
	for (int y = y0; y < y1 && y < image.height; y++)
		for (int x = x0; x < x1 && x < image.width; x++)
			lit += !IsBlack(image.Pixel(x, y));
	return lit;
}

// Pixels of a rectangle that differ between two frames.
int ChangedPixels(const RgbImage &a, const RgbImage &b, int x0, int y0, int x1, int y1)
{
	int changed = 0;
	for (int y = y0; y < y1 && y < a.height && y < b.height; y++)
		for (int x = x0; x < x1 && x < a.width && x < b.width; x++)
			changed += a.Pixel(x, y) != b.Pixel(x, y);
	return changed;
}

// Waits until the condition holds, at most the given time.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds timeout)
{
	auto end = std::chrono::steady_clock::now() + timeout;
	while (!condition())
	{
		if (std::chrono::steady_clock::now() >= end)
			return false;
		std::this_thread::sleep_for(100ms);
	}
	return true;
}

// The one-pixel frame, white unless said otherwise, a dialog draws around its rectangle (its
// bottom row lies under the buttons' borders, so only the top and the sides above the buttons
// are checked).
bool FramedAt(const RgbImage &image, int x, int y, int w, int h, uint32_t colour = 0xFFFFFF)
{
	auto white = [&](int px, int py) { return image.Pixel(px, py) == colour; };
	for (int i = 0; i < w; i++)
		if (!white(x + i, y))
			return false;
	for (int j = 0; j < h - 17; j++)
		if (!white(x, y + j) || !white(x + w - 1, y + j))
			return false;
	return true;
}

std::string FileText(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

int Count(const std::string &text, const std::string &part)
{
	int count = 0;
	for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
		count++;
	return count;
}

class RetroArchDesktopTest : public ::testing::Test
{
protected:
	VirtualDisplay display;
	RetroArchRun run;
	std::string playerConfig; // the player's configuration as RetroArch started with it

	void SetUp() override
	{
		if (!RetroArchRun::Available() || !OnPath("Xvfb") || !OnPath("xdotool"))
			GTEST_SKIP() << "RetroArch, Xvfb or xdotool is not installed";
		ASSERT_FALSE(display.name.empty()) << "Xvfb did not start";
		run.display = display.name;
		// RetroArch runs with the settings scripts/run-core adds to a player's configuration.
		std::string coreDir = std::filesystem::path(VELLISAND_CORE_PATH).parent_path().string();
		std::string settings;
		ASSERT_EQ(RunProgram({"sh", VELLISAND_RUN_CORE, "--print-config", coreDir}, {}, &settings), 0);
		run.appendedConfig = run.home + "/run-core.cfg";
		std::ofstream(run.appendedConfig) << settings;
		run.commandPort = 40000 + (int)((getpid() + 7919) % 20000);
	}

	// Starts RetroArch and waits until its window is up and the core is playing.
	void StartPlaying(Player &player)
	{
		ASSERT_TRUE(run.Start(VELLISAND_CORE_PATH, 0));
		ASSERT_TRUE(player.FindWindow(60s)) << run.Log();
		playerConfig = FileText(run.ConfigPath());
		auto end = std::chrono::steady_clock::now() + 60s;
		while (run.Command("GET_STATUS").find("PLAYING") == std::string::npos && std::chrono::steady_clock::now() < end)
			std::this_thread::sleep_for(200ms);
		player.Home();
	}

	// RetroArch, asked by the game to close it, has ended as a player ends it: status 0, no
	// crash, the game's preferences written and the player's own configuration as it was.
	void ExpectACleanEnd()
	{
		EXPECT_EQ(run.Wait(60), 0) << run.Log();
		std::string log = run.Log();
		for (const char *crash : {"double free", "corrupted", "invalid pointer", "AddressSanitizer", "Segmentation"})
			EXPECT_EQ(log.find(crash), std::string::npos) << crash << "\n" << log;
		EXPECT_NE(FileText(run.home + "/saves/vellisand.pref").find("\"Scale\""), std::string::npos)
			<< "the preferences were written at shut-down";
		EXPECT_EQ(FileText(run.ConfigPath()), playerConfig);
	}
};

TEST_F(RetroArchDesktopTest, APlayerDrawsAndOpensTheScreensOfTheGame)
{
	SaveServerProcess server;
	server.AddUser("alice", "sandcastle");
	ASSERT_TRUE(server.Start());

	// The core finds the save server through its preferences in the frontend's save folder.
	std::ofstream(run.home + "/saves/vellisand.pref")
		<< "{\"SaveServerHost\": \"" << server.Host() << "\", \"StaticServerHost\": \"" << server.Host() << "\"}\n";
	Player player(display.name);
	StartPlaying(player);
	EXPECT_EQ(player.Size(), "1258x848") << "twice the frame, within a 1280 x 960 screen";

	// The game has the keyboard from the start. The first key fades the intro text out within
	// a second; space pauses the field, so that a stroke stays where it was drawn.
	player.Key("space");
	player.MoveTo(5, 5); // the brush outline follows the pointer: keep it off what is checked
	RgbImage empty;
	ASSERT_TRUE(WaitFor([&] { return run.TakeScreenshot(empty) && LitPixels(empty, 0, 100, 600, 350) == 0; }, 20000ms))
		<< "the field starts empty once the intro has faded\n" << run.Log();
	ASSERT_EQ(empty.width, 629);
	ASSERT_EQ(empty.height, 424);

	// H hides the HUD's line at the top right and shows it again; the game is not reset.
	const int hudX = 300, hudY = 12, hudRight = 600, hudBottom = 27;
	EXPECT_GT(LitPixels(empty, hudX, hudY, hudRight, hudBottom), 50) << "the HUD is shown";
	player.Key("h");
	RgbImage hidden;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(hidden) && LitPixels(hidden, hudX, hudY, hudRight, hudBottom) == 0; }, 20000ms))
		<< "h hid the HUD";
	player.Key("h");
	RgbImage shown;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(shown) && LitPixels(shown, hudX, hudY, hudRight, hudBottom) > 50; }, 20000ms))
		<< "h showed the HUD again";
	EXPECT_EQ(Count(run.Log(), "Core reset"), 1) << "only the one of start-up";

	player.Drag({{100, 200}, {150, 200}, {200, 200}, {250, 200}, {300, 200}});
	RgbImage drawn;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(drawn) && LitPixels(drawn, 100, 190, 300, 211) > 400; }, 20000ms))
		<< "the stroke is on the field";
	EXPECT_EQ(LitPixels(drawn, 0, 250, 600, 350), 0) << "nothing fell while paused";

	// The console opens over the field and closes again.
	player.Key("grave");
	// Its input line is framed by two rules across the field.
	RgbImage console;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(console) && LitPixels(console, 0, 150, 612, 151) == 612; }, 20000ms))
		<< "the console is open";
	EXPECT_EQ(LitPixels(console, 0, 134, 612, 135), 612);
	player.Key("grave");
	RgbImage closed;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(closed) && LitPixels(closed, 0, 150, 612, 151) == 0; }, 20000ms))
		<< "the console closed";
	EXPECT_EQ(ChangedPixels(drawn, closed, 0, 190, 600, 211), 0) << "the stroke is as it was";

	// Saving to disk while logged out: the save button opens the dialog, a name and Enter write
	// the file into the local saves folder.
	const int dialogX = (629 - 220) / 2, dialogY = (424 - 200) / 2;
	player.Click(100, 415);
	RgbImage saveDialog;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(saveDialog) && FramedAt(saveDialog, dialogX, dialogY, 220, 200); }, 20000ms))
		<< "the save-to-disk dialog is open";
	player.Type("stroke");
	player.Key("Return");
	std::string savePath = run.home + "/saves/Vellisand/Saves/stroke.vsc";
	EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(savePath); }, 20000ms)) << "the save was written";
	RgbImage afterSave;
	ASSERT_TRUE(run.TakeScreenshot(afterSave));
	EXPECT_FALSE(FramedAt(afterSave, dialogX, dialogY, 220, 200)) << "the dialog closed";
	EXPECT_EQ(ChangedPixels(drawn, afterSave, 0, 190, 280, 211), 0) << "the field is as it was";

	// Signing in: the sign-in button opens the login window; the name box has the focus and Tab
	// moves to the password.
	const int loginX = (629 - 200) / 2, loginY = (424 - 87) / 2;
	player.Click(540, 415);
	RgbImage login;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(login) && FramedAt(login, loginX, loginY, 200, 87); }, 20000ms))
		<< "the login window is open";
	player.Type("alice");
	player.Key("Tab");
	player.Type("sandcastle");
	player.Key("Return");
	auto loggedIn = [&] {
		for (const Json::Value &request : server.Requests())
			if (request["Target"].asString().rfind("/Login.json", 0) == 0)
				return true;
		return false;
	};
	EXPECT_TRUE(WaitFor(loggedIn, 30000ms)) << "the login reached the server";
	RgbImage signedIn;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(signedIn) && !FramedAt(signedIn, loginX, loginY, 200, 87); }, 30000ms))
		<< "the login window closed";
	EXPECT_GT(ChangedPixels(afterSave, signedIn, 480, 408, 600, 424), 20) << "the bar shows the user instead of [sign in]";

	// Uploading: signed in, the save button opens the upload dialog; a name and Enter send the
	// field to the server, which gives it an id.
	const int uploadX = (629 - 440) / 2, uploadY = (424 - 200) / 2;
	server.ClearLog();
	player.Click(100, 415);
	RgbImage upload;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(upload) && FramedAt(upload, uploadX, uploadY, 440, 200); }, 20000ms))
		<< "the upload dialog is open";
	player.Type("Stroke of dust");
	player.Key("Return");
	auto sent = [&](const std::string &target) {
		for (const Json::Value &request : server.Requests())
			if (request["Target"].asString().rfind(target, 0) == 0)
				return true;
		return false;
	};
	EXPECT_TRUE(WaitFor([&] { return sent("/Save.api"); }, 30000ms)) << "the upload reached the server";
	// The new id is shown in a message over the dialog (looked for over the form's side, away
	// from the preview picture); Enter dismisses it and the dialog goes.
	RgbImage savedId;
	EXPECT_TRUE(WaitFor([&] {
		return run.TakeScreenshot(savedId) &&
			ChangedPixels(upload, savedId, uploadX + 90, uploadY + 35, uploadX + 215, uploadY + 120) > 500;
	}, 20000ms)) << "the save id message is shown";
	player.Key("Return");
	RgbImage uploaded;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(uploaded) && !FramedAt(uploaded, uploadX, uploadY, 440, 200); }, 30000ms))
		<< "the upload dialog closed";
	EXPECT_GT(ChangedPixels(signedIn, uploaded, 36, 408, 186, 424), 20) << "the bar names the uploaded save";

	// Finding it: the open button shows the save browser; "My Own" lists the user's saves, whose
	// first tile opens the save's preview.
	server.ClearLog();
	player.Click(8, 415);
	RgbImage browser;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(browser) && ChangedPixels(uploaded, browser, 0, 0, 629, 424) > 10000; }, 20000ms))
		<< "the save browser covers the game screen";
	player.Click(589, 18);
	EXPECT_TRUE(WaitFor([&] { return sent("/Browse.json"); }, 30000ms)) << "the browser asked for the user's saves";
	RgbImage listed;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(listed) && LitPixels(listed, 4, 31, 123, 121) > 500; }, 30000ms))
		<< "a tile shows the uploaded save";
	server.ClearLog();
	player.Click(63, 70);
	EXPECT_TRUE(WaitFor([&] { return sent("/Browse/View.json"); }, 30000ms)) << "the preview asked for the save's details";
	// The picture is rendered from the downloaded save once it is in.
	RgbImage preview;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(preview) && LitPixels(preview, 100, 134, 210, 147) > 300; }, 30000ms))
		<< "the preview's picture shows the uploaded stroke";
	EXPECT_GT(ChangedPixels(listed, preview, 0, 0, 629, 424), 5000) << "the preview is shown";

	// Back to the game, then the stamps browser: 'S' and a drag store the stroke as a stamp,
	// 'K' lists the stamps over the game screen and Escape closes it again.
	player.Key("Escape");
	player.Key("Escape");
	RgbImage back;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(back) && ChangedPixels(drawn, back, 0, 190, 280, 211) == 0; }, 20000ms))
		<< "the game screen is back with the stroke";
	player.Key("s");
	player.Drag({{80, 180}, {200, 200}, {320, 220}});
	EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(run.home + "/saves/Vellisand/stamps/stamps.def"); }, 20000ms))
		<< "the stamp was stored";
	player.Key("k");
	RgbImage stamps;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(stamps) && ChangedPixels(back, stamps, 0, 0, 629, 424) > 5000; }, 20000ms))
		<< "the stamps browser covers the game screen";
	player.Key("Escape");
	RgbImage afterStamps;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(afterStamps) && ChangedPixels(back, afterStamps, 0, 380, 629, 424) < 200; }, 20000ms))
		<< "the stamps browser closed";

	// Q asks whether to quit, in a grey-framed prompt in the middle; Enter confirms.
	player.Key("q");
	RgbImage prompt;
	EXPECT_TRUE(WaitFor([&] { return run.TakeScreenshot(prompt) && FramedAt(prompt, 189, 179, 250, 66, 0xC8C8C8); }, 20000ms))
		<< "the quit prompt is shown";
	player.Key("Return");
	ExpectACleanEnd();
}

TEST_F(RetroArchDesktopTest, TheConsolesQuitEndsRetroArchCleanly)
{
	Player player(display.name);
	StartPlaying(player);
	player.Key("grave");
	RgbImage console;
	ASSERT_TRUE(WaitFor([&] { return run.TakeScreenshot(console) && LitPixels(console, 0, 150, 612, 151) == 612; }, 20000ms))
		<< "the console is open\n" << run.Log();
	player.Type("quit");
	player.Key("Return");
	ExpectACleanEnd();
}
} // namespace
