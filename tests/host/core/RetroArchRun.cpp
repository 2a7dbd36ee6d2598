// Starting and reading back a headless RetroArch run, and the PNG reader for its screenshots.
#include "RetroArchRun.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// Launches a RetroArch process inside a throwaway home folder and hands back its exit status, log,
// command answers and decoded screenshots. The constructor makes the folders, Start writes the
// configuration into them and spawns the process, and Wait or Stop reaps it. The process id is the
// shared state: it is positive only while there is a child to reap, which is how Wait, Stop and
// the destructor know whether anything is left to end. Start reads the display, port and extra
// lines once, so they must be set before it.
extern char **environ;

namespace
{
// PNG stores integers with the highest byte first: 00 00 02 75 gives 2 * 256 + 117 = 629. Each
// byte is widened to unsigned first, since a high top byte would overflow a signed int when
// shifted by 24.
uint32_t BigEndian(const uint8_t *p)
{
	return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Picks whichever of a (left), b (above) and c (above left) is nearest to a + b - c; ties go to a,
// then b, and must, or the pixels come out wrong. For 10, 20 and 12, p is 18, the distances are 8,
// 2 and 6, and b is returned.
int Paeth(int a, int b, int c)
{
	int p = a + b - c;
	int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
	if (pa <= pb && pa <= pc)
		return a;
	return pb <= pc ? b : c;
}

// A file that cannot be opened reads as an empty string, which DecodePng then refuses as too
// short.
std::string ReadText(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}
}

bool DecodePng(const std::vector<uint8_t> &file, RgbImage &out)
{
	static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	if (file.size() < 8 || std::memcmp(file.data(), signature, 8))
		return false;
	int width = 0, height = 0, channels = 0;
	// The image may be split over several IDAT chunks that form one zlib stream, so their data is
	// joined in file order before inflating.
	std::vector<uint8_t> compressed;
	// A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence the 12
	// bytes around the data. Checksums are stepped over, not compared.
	for (size_t at = 8; at + 12 <= file.size();)
	{
		uint32_t length = BigEndian(&file[at]);
		// The loop condition guarantees 12 bytes from here, so the subtraction cannot wrap. A file
		// that is still being written fails here when its last chunk is cut short.
		if (length > file.size() - at - 12)
			return false;
		const uint8_t *type = &file[at + 4];
		const uint8_t *data = &file[at + 8];
		if (!std::memcmp(type, "IHDR", 4) && length >= 13)
		{
			width = (int)BigEndian(data);
			height = (int)BigEndian(data + 4);
			// Byte 8 of the header is the bit depth, byte 9 the colour type (2 is RGB, 6 is RGBA)
			// and byte 12 the interlace method.
			if (data[8] != 8 || data[12] != 0)
				return false;
			if (data[9] == 2)
				channels = 3;
			else if (data[9] == 6)
				channels = 4;
			else
				return false;
		}
		else if (!std::memcmp(type, "IDAT", 4))
			compressed.insert(compressed.end(), data, data + length);
		else if (!std::memcmp(type, "IEND", 4))
			break;
		at += 12 + length;
	}
	// With no header chunk, channels is still 0. A size too big for int has turned negative in the
	// cast and is refused too, and the upper limit bounds the allocations below.
	if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || !channels)
		return false;
	size_t stride = (size_t)width * channels;
	// One filter byte precedes each row: 629 by 424 in RGB has a stride of 1887, so 1888 * 424 =
	// 800512 bytes must come out.
	std::vector<uint8_t> raw((stride + 1) * height);
	uLongf rawLength = raw.size();
	// Too much data makes uncompress fail and too little shows in rawLength, so the loop below can
	// index every row.
	if (uncompress(raw.data(), &rawLength, compressed.data(), compressed.size()) != Z_OK || rawLength != raw.size())
		return false;
	std::vector<uint8_t> pixels(stride * height);
	for (int y = 0; y < height; y++)
	{
		uint8_t filter = raw[y * (stride + 1)];
		const uint8_t *in = &raw[y * (stride + 1) + 1];
		uint8_t *row = &pixels[y * stride];
		// Filters refer to pixels already decoded, so rows must be done from top to bottom.
		// Neighbours outside the image count as 0.
		const uint8_t *up = y ? &pixels[(y - 1) * stride] : nullptr;
		for (size_t i = 0; i < stride; i++)
		{
			// The left neighbour is the same channel of the previous pixel, so the step back is
			// channels bytes, not one.
			int a = i >= (size_t)channels ? row[i - channels] : 0;
			int b = up ? up[i] : 0;
			int c = (up && i >= (size_t)channels) ? up[i - channels] : 0;
			int predicted = 0;
			switch (filter)
			{
			case 0: predicted = 0; break;
			case 1: predicted = a; break;
			case 2: predicted = b; break;
			case 3: predicted = (a + b) / 2; break;
			case 4: predicted = Paeth(a, b, c); break;
			default: return false;
			}
			// The sum wraps modulo 256, as the filters require: 200 stored plus 100 predicted
			// gives 44.
			row[i] = (uint8_t)(in[i] + predicted);
		}
	}
	// The output is first touched here, so a failed decode leaves the caller's image as it was.
	out.width = width;
	out.height = height;
	out.rgb.resize((size_t)width * height * 3);
	for (size_t i = 0; i < (size_t)width * height; i++)
		std::memcpy(&out.rgb[i * 3], &pixels[i * channels], 3);
	return true;
}

RetroArchRun::RetroArchRun()
{
	std::string pattern = (std::filesystem::temp_directory_path() / "vellisand-retroarch-XXXXXX").string();
	// mkdtemp replaces the X's in place, so it needs a writable buffer ending in a zero byte.
	std::vector<char> buffer(pattern.begin(), pattern.end());
	buffer.push_back(0);
	if (mkdtemp(buffer.data()))
		home = buffer.data();
	statesDir = home + "/states";
	for (const char *dir : {"/states", "/saves", "/system", "/playlists", "/config", "/screenshots"})
		mkdir((home + dir).c_str(), 0700);
}

RetroArchRun::~RetroArchRun()
{
	// With no time to wait, a child that is still running is killed and reaped, so it no longer
	// writes into the folder being removed.
	if (pid > 0)
		Wait(0);
	if (!home.empty() && !std::getenv("VELLISAND_KEEP_RETROARCH_HOME"))
	{
		std::error_code ignored;
		std::filesystem::remove_all(home, ignored);
	}
}

bool RetroArchRun::Available()
{
	return access("/usr/bin/retroarch", X_OK) == 0;
}

bool RetroArchRun::Start(const std::string &corePath, int frames, const std::string &content)
{
	std::string coreDir = std::filesystem::path(corePath).parent_path().string();
	std::ofstream config(ConfigPath());
	if (display.empty())
		config << "video_driver = \"null\"\n"
		          "input_driver = \"null\"\n"
		          "config_save_on_exit = \"false\"\n";
	else
		// As a player's RetroArch, which writes its configuration back when it quits.
		config << "config_save_on_exit = \"true\"\n"
		          "video_driver = \"gl\"\n"
		          "input_driver = \"x\"\n"
		          "video_fullscreen = \"false\"\n"
		          "video_windowed_fullscreen = \"false\"\n"
		          "video_vsync = \"false\"\n"
		          "input_auto_game_focus = \"0\"\n"
		          "input_auto_mouse_grab = \"false\"\n";
	config << "audio_driver = \"null\"\n"
	          "joypad_driver = \"null\"\n"
	          "menu_driver = \"null\"\n"
	          "midi_driver = \"null\"\n"
	          "camera_driver = \"null\"\n"
	          "location_driver = \"null\"\n"
	          "video_gpu_screenshot = \"false\"\n"
	          "savestate_auto_save = \"false\"\n"
	          "savestate_thumbnail_enable = \"false\"\n"
	          "history_list_enable = \"false\"\n"
	       << "libretro_directory = \"" << coreDir << "\"\n"
	       << "libretro_info_path = \"" << coreDir << "\"\n"
	       << "savestate_directory = \"" << home << "/states\"\n"
	       << "savefile_directory = \"" << home << "/saves\"\n"
	       << "system_directory = \"" << home << "/system\"\n"
	       << "playlist_directory = \"" << home << "/playlists\"\n"
	       << "screenshot_directory = \"" << home << "/screenshots\"\n"
	       << "content_history_path = \"" << home << "/playlists/history.lpl\"\n";
	if (commandPort)
		config << "network_cmd_enable = \"true\"\nnetwork_cmd_port = \"" << commandPort << "\"\n";
	for (const std::string &line : extraConfig)
		config << line << "\n";
	// Closing flushes the file; otherwise the child could read a partial configuration.
	config.close();

	std::vector<std::string> args = {"/usr/bin/retroarch", "-v", "--config=" + ConfigPath(), "-L", corePath};
	if (!appendedConfig.empty())
		args.push_back("--appendconfig=" + appendedConfig);
	if (frames > 0)
		for (std::string arg : {"--max-frames=" + std::to_string(frames), std::string("--max-frames-ss"),
			     "--max-frames-ss-path=" + ScreenshotPath()})
			args.push_back(arg);
	if (!content.empty())
		args.push_back(content);

	std::vector<std::string> env;
	for (char **e = environ; *e; e++)
	{
		std::string entry = *e;
		// rfind at position 0 returns 0 only when the entry starts with the prefix, so an entry is
		// kept when every call gives non-zero. The dropped variables are set again below or stay
		// unset, which keeps the caller's home and display out of the run.
		if (entry.rfind("HOME=", 0) && entry.rfind("XDG_", 0) && entry.rfind("DISPLAY=", 0) &&
			entry.rfind("WAYLAND_DISPLAY=", 0) && entry.rfind("LD_PRELOAD=", 0) && entry.rfind("ASAN_OPTIONS=", 0))
			env.push_back(entry);
	}
	env.push_back("HOME=" + home);
	env.push_back("XDG_CONFIG_HOME=" + home + "/config");
	env.push_back("XDG_DATA_HOME=" + home + "/data");
	env.push_back("XDG_CACHE_HOME=" + home + "/cache");
	env.push_back("XDG_RUNTIME_DIR=" + home);
	env.push_back("DBUS_FATAL_WARNINGS=0");
	if (!display.empty())
		env.push_back("DISPLAY=" + display);
#ifdef VELLISAND_SANITIZER_PRELOAD
	// The core carries the sanitizers' instrumentation; RetroArch does not, so their runtimes
	// must come first in the process. RetroArch's own leaks are not ours to report.
	env.push_back(std::string("LD_PRELOAD=") + VELLISAND_SANITIZER_PRELOAD);
	env.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
#endif

	// These arrays point into the strings of args and env, so neither vector may change before
	// posix_spawn returns.
	std::vector<char *> argv, envp;
	for (auto &a : args)
		argv.push_back(a.data());
	argv.push_back(nullptr);
	for (auto &e : env)
		envp.push_back(e.data());
	envp.push_back(nullptr);

	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	std::string logPath = home + "/retroarch.log";
	// The actions run in order: output is opened on the log first, then errors are duplicated from
	// it, so both share one file position and do not overwrite each other.
	posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
	posix_spawn_file_actions_adddup2(&actions, 1, 2);
	posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
	int result = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
	posix_spawn_file_actions_destroy(&actions);
	if (result)
		pid = -1;
	return result == 0;
}

int RetroArchRun::Wait(int seconds)
{
	if (pid <= 0)
		return -1;
	auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
	int status = 0;
	// waitpid gives 0 while the child still runs.
	while (waitpid(pid, &status, WNOHANG) == 0)
	{
		if (std::chrono::steady_clock::now() >= end)
		{
			kill(pid, SIGKILL);
			// A killed child stays a zombie until it is collected, so this call blocks for it.
			waitpid(pid, &status, 0);
			pid = -1;
			return -1;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
	}
	pid = -1;
	// Death by a signal is reported as shells do: SIGTERM, 15, gives 143.
	return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string RetroArchRun::Command(const std::string &command, int timeoutMs)
{
	int sock = socket(AF_INET, SOCK_DGRAM, 0);
	if (sock < 0)
		return "";
	sockaddr_in address{};
	address.sin_family = AF_INET;
	address.sin_port = htons((uint16_t)commandPort);
	address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	sendto(sock, command.data(), command.size(), 0, (sockaddr *)&address, sizeof(address));
	std::string answer;
	pollfd fd{sock, POLLIN, 0};
	// A timeout of 0, as TakeScreenshot passes, does not wait for an answer.
	if (poll(&fd, 1, timeoutMs) > 0)
	{
		char buffer[2048];
		ssize_t got = recv(sock, buffer, sizeof(buffer), 0);
		if (got > 0)
			answer.assign(buffer, (size_t)got);
	}
	close(sock);
	return answer;
}

std::string RetroArchRun::Log() const
{
	return ReadText(home + "/retroarch.log");
}

bool RetroArchRun::TakeScreenshot(RgbImage &out, int timeoutMs)
{
	std::string folder = home + "/screenshots";
	auto files = [&] {
		std::vector<std::string> names;
		std::error_code error;
		for (auto &entry : std::filesystem::directory_iterator(folder, error))
			names.push_back(entry.path().string());
		return names;
	};
	// Listed before the command goes out, or a file written quickly would be taken for an old one.
	std::vector<std::string> before = files();
	Command("SCREENSHOT", 0);
	auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
	while (std::chrono::steady_clock::now() < end)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(100));
		for (const std::string &name : files())
			if (std::find(before.begin(), before.end(), name) == before.end())
			{
				// The file appears before it is complete: wait until it decodes.
				std::string bytes = ReadText(name);
				// A failed decode is tried again on the next round, since the name is still
				// missing from the earlier list.
				if (DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()), out))
				{
					// RetroArch names its screenshots by the second: move each one out of the way
					// so that the next one within the same second is seen as new.
					std::error_code ignored;
					std::filesystem::rename(name, home + "/shot-" + std::to_string(++screenshots) + ".png", ignored);
					return true;
				}
			}
	}
	return false;
}

int RetroArchRun::Stop(int seconds)
{
	// SIGTERM lets RetroArch quit by itself; Wait sends SIGKILL only if the time runs out.
	if (pid > 0)
		kill(pid, SIGTERM);
	return Wait(seconds);
}

bool RetroArchRun::Screenshot(RgbImage &out) const
{
	std::string bytes = ReadText(ScreenshotPath());
	return DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()), out);
}
