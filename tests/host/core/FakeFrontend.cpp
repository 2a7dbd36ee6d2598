// The test frontend: dlopen of a private copy of the core, callbacks, scripted input and stdout
// capture.
#include "FakeFrontend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Drives a libretro core in-process: it loads the module, hands it static callbacks and records
// what the core sends back. Those callbacks are plain function pointers with no user argument, so
// they find their object through this one shared pointer, and just one frontend can exist at a
// time. The constructor resolves the entry points, Start registers the callbacks and initialises
// the core, and each Run step lets the core call back for input, video and audio. Loading problems
// end up in loadError, which has to be empty before the entry points are used.
FakeFrontend *FakeFrontend::current = nullptr;

uint32_t FakeFrontend::Frame::Pixel(unsigned x, unsigned y) const
{
	// Rows are pitch bytes apart, so with a pitch of 2516 pixel (2, 2) starts at byte 5040. Bytes
	// are stored blue, green, red; the unused fourth is left out, so white reads as 0xFFFFFF. The
	// coordinates must lie inside a frame that has bytes.
	const uint8_t *p = bytes.data() + y * pitch + x * 4;
	return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

namespace
{
// A copy of the file under the temporary folder, or "" when it cannot be made.
std::string PrivateCopy(const std::string &path)
{
	std::string pattern = (std::filesystem::temp_directory_path() / "vellisand-core-XXXXXX").string();
	// mkstemp creates the file and writes the chosen name back into pattern, which is why the copy
	// below has to overwrite an existing file.
	int fd = mkstemp(pattern.data());
	if (fd < 0)
		return "";
	close(fd);
	std::error_code error;
	std::filesystem::copy_file(path, pattern, std::filesystem::copy_options::overwrite_existing, error);
	if (error)
	{
		std::remove(pattern.c_str());
		return "";
	}
	return pattern;
}

// Keeps just the first missing name in error, so the constructor can resolve the whole list and
// check once at the end.
template<class T>
void Resolve(void *handle, const char *name, T &out, std::string &error)
{
	out = reinterpret_cast<T>(dlsym(handle, name));
	if (!out && error.empty())
		error = std::string("missing export ") + name;
}
}

FakeFrontend::FakeFrontend(std::string corePath)
{
	// Thrown before current is touched, so the frontend already running keeps receiving its
	// callbacks.
	if (current)
		throw std::logic_error("one FakeFrontend at a time");
	current = this;
	// A copy of its own for each frontend: loaded from another file, the core comes with new
	// function-local statics (the engine, the client and the preferences it read once), as in
	// a frontend process of its own, so no test meets what an earlier one left in the core.
	std::string copy = PrivateCopy(corePath);
	// RTLD_NOW makes an unresolved symbol fail here instead of at its first call. If no copy could
	// be made, the original file is loaded.
	handle = dlopen((copy.empty() ? corePath : copy).c_str(), RTLD_NOW | RTLD_LOCAL);
	// The loaded mapping outlives the file's name, so the copy can be removed at once and leaves
	// nothing behind.
	if (!copy.empty())
		std::remove(copy.c_str());
	if (!handle)
	{
		loadError = dlerror();
		return;
	}
	Resolve(handle, "retro_init", api.init, loadError);
	Resolve(handle, "retro_deinit", api.deinit, loadError);
	Resolve(handle, "retro_api_version", api.api_version, loadError);
	Resolve(handle, "retro_get_system_info", api.get_system_info, loadError);
	Resolve(handle, "retro_get_system_av_info", api.get_system_av_info, loadError);
	Resolve(handle, "retro_set_environment", api.set_environment, loadError);
	Resolve(handle, "retro_set_video_refresh", api.set_video_refresh, loadError);
	Resolve(handle, "retro_set_audio_sample", api.set_audio_sample, loadError);
	Resolve(handle, "retro_set_audio_sample_batch", api.set_audio_sample_batch, loadError);
	Resolve(handle, "retro_set_input_poll", api.set_input_poll, loadError);
	Resolve(handle, "retro_set_input_state", api.set_input_state, loadError);
	Resolve(handle, "retro_set_controller_port_device", api.set_controller_port_device, loadError);
	Resolve(handle, "retro_reset", api.reset, loadError);
	Resolve(handle, "retro_run", api.run, loadError);
	Resolve(handle, "retro_serialize_size", api.serialize_size, loadError);
	Resolve(handle, "retro_serialize", api.serialize, loadError);
	Resolve(handle, "retro_unserialize", api.unserialize, loadError);
	Resolve(handle, "retro_cheat_reset", api.cheat_reset, loadError);
	Resolve(handle, "retro_cheat_set", api.cheat_set, loadError);
	Resolve(handle, "retro_load_game", api.load_game, loadError);
	Resolve(handle, "retro_load_game_special", api.load_game_special, loadError);
	Resolve(handle, "retro_unload_game", api.unload_game, loadError);
	Resolve(handle, "retro_get_region", api.get_region, loadError);
	Resolve(handle, "retro_get_memory_data", api.get_memory_data, loadError);
	Resolve(handle, "retro_get_memory_size", api.get_memory_size, loadError);
	if (!loadError.empty())
	{
		// Entry points already resolved point into the unloaded module from here on and must not
		// be called.
		dlclose(handle);
		handle = nullptr;
	}
}

FakeFrontend::~FakeFrontend()
{
	// The core is left loaded: its function-local statics (the engine, the client) are
	// destroyed at process exit like in a real frontend that keeps the core mapped.
	current = nullptr;
}

void FakeFrontend::Start()
{
	// Every callback is registered before init, because the core already talks to the environment
	// during start-up.
	api.set_environment(&Environment);
	api.set_video_refresh(&Video);
	api.set_audio_sample(&AudioSample);
	api.set_audio_sample_batch(&AudioBatch);
	api.set_input_poll(&InputPoll);
	api.set_input_state(&InputStateCb);
	api.init();
}

void FakeFrontend::Run(int n)
{
	for (int i = 0; i < n; i++)
	{
		api.run();
		// Advances after the frame, so all input queries within one run read the same script
		// entry.
		runIndex++;
	}
}

void FakeFrontend::Key(bool down, unsigned keycode, uint32_t character, uint16_t modifiers)
{
	if (keyboard)
		keyboard(down, keycode, character, modifiers);
}

std::string FakeFrontend::CaptureStdout(const std::function<void()> &fn)
{
	// Text buffered earlier must go to the real stdout first, or it would turn up in the capture.
	std::fflush(stdout);
	char path[] = "/tmp/fakefrontend-stdout-XXXXXX";
	int file = mkstemp(path);
	if (file < 0)
		throw std::runtime_error("mkstemp failed");
	// Redirecting the descriptor itself also catches what the core prints.
	int saved = dup(1);
	dup2(file, 1);
	try
	{
		fn();
	}
	catch (...)
	{
		// Flush while descriptor 1 still points at the file, then restore it, so a throwing fn
		// does not leave later output redirected.
		std::fflush(stdout);
		dup2(saved, 1);
		close(saved);
		close(file);
		unlink(path);
		throw;
	}
	std::fflush(stdout);
	dup2(saved, 1);
	close(saved);
	close(file);
	std::ifstream in(path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	unlink(path);
	return text.str();
}

bool FakeFrontend::Environment(unsigned cmd, void *data)
{
	FakeFrontend *f = current;
	if (!f)
		return false;
	// Recorded before the refusal check, so refused commands show up in the list too.
	f->environmentCalls.push_back(cmd);
	if (f->refused.count(cmd))
		return false;
	switch (cmd)
	{
	case RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME:
		f->supportsNoGame = *static_cast<const bool *>(data);
		return true;
	case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
		f->pixelFormat = *static_cast<const retro_pixel_format *>(data);
		return true;
	case RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK:
		f->keyboard = static_cast<const retro_keyboard_callback *>(data)->callback;
		return true;
	// The core receives a pointer into saveDirectory, valid while that string is unchanged.
	case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
		*static_cast<const char **>(data) = f->saveDirectoryNull ? nullptr : f->saveDirectory.c_str();
		return true;
	case RETRO_ENVIRONMENT_SHUTDOWN:
		f->shutdownRequested = true;
		return true;
	case RETRO_ENVIRONMENT_GET_LOG_INTERFACE:
		static_cast<retro_log_callback *>(data)->log = &Log;
		return true;
	default:
		return false;
	}
}

// Drops the level and prints to stdout, where CaptureStdout can pick the message up.
void FakeFrontend::Log(retro_log_level, const char *fmt, ...)
{
	va_list args;
	va_start(args, fmt);
	std::vprintf(fmt, args);
	va_end(args);
}

void FakeFrontend::Video(const void *data, unsigned width, unsigned height, size_t pitch)
{
	FakeFrontend *f = current;
	if (!f)
		return;
	if (!f->keepOutput)
	{
		f->videoFrames++;
		return;
	}
	Frame frame;
	frame.width = width;
	frame.height = height;
	frame.pitch = pitch;
	// Null data stores a frame with its dimensions but no bytes.
	if (data)
	{
		const uint8_t *bytes = static_cast<const uint8_t *>(data);
		frame.bytes.assign(bytes, bytes + height * pitch);
	}
	// Keep only the latest few frames: a long run would otherwise hold a megabyte per frame.
	if (f->frames.size() >= 8)
		f->frames.erase(f->frames.begin());
	f->frames.push_back(std::move(frame));
	// Counts past the stored frames: after ten, this reads 10 while frames holds 8.
	f->videoFrames++;
}

size_t FakeFrontend::AudioBatch(const int16_t *data, size_t frames)
{
	FakeFrontend *f = current;
	if (!f)
		return frames;
	f->audioBatches++;
	f->audioFrames += frames;
	if (!f->keepOutput)
		return frames;
	// A frame is a left and right sample, so 533 frames are 1066 values.
	for (size_t i = 0; i < frames * 2; i++)
		if (data[i])
			f->audioAllSilent = false;
	return frames;
}

void FakeFrontend::AudioSample(int16_t, int16_t)
{
	if (current)
		current->singleSamples++;
}

void FakeFrontend::InputPoll()
{
	if (current)
		current->polls++;
}

int16_t FakeFrontend::InputStateCb(unsigned port, unsigned device, unsigned index, unsigned id)
{
	FakeFrontend *f = current;
	if (!f || port != 0 || f->inputScript.empty())
		return 0;
	// The last entry holds once the script runs out: with four entries, runIndex 6 reads entry 3.
	// The empty check above keeps size() - 1 from wrapping.
	const InputState &state = f->inputScript[std::min(f->runIndex, f->inputScript.size() - 1)];
	auto it = state.find({device, index, id});
	return it == state.end() ? 0 : it->second;
}
