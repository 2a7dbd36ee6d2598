// The core as a frontend meets it: the built vellisand_libretro.so is loaded with dlopen, handed
// its callbacks, started with retro_init and driven through its exported functions alone, so
// that every figure holds the whole frame a frontend waits for (the client tick, input, the
// engine's tick and draw, the upload). The frontend's side does nothing with what it receives.
//
// VELLISAND_CORE names the core to load (by default the one built beside this benchmark), so
// that one binary times two builds' cores in paired runs, one process per core.
//
//   BM_Core_EmptyFrame/intro:1   retro_run on the empty field as it starts, the intro text over it
//   BM_Core_EmptyFrame/intro:0   the same once a key has sent the intro text away
//   BM_Core_FullFrame/ran:20     retro_run on the FullMix scene loaded as content, frames 20 to 59
//   BM_Core_FullFrame/ran:250    the same scene's frames 250 to 289: particles have been created
//                                and removed, and their slots are no longer in field order
//   BM_Core_Serialize            retro_serialize of the freshly loaded full field
//   BM_Core_Unserialize          retro_unserialize of that state
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <ftw.h>
#include <libretro.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameSave.h"
#include "simulation/Simulation.h"

#include "simulation/Scenes.h"

#ifndef VELLISAND_CORE_PATH
#define VELLISAND_CORE_PATH ""
#endif

namespace
{
constexpr int TimedFrames = 40;
constexpr int EmptyTimedFrames = 1000; // well inside the 2048 frames the intro text lasts
constexpr int SettleFrames = 20;       // untimed after each (re)start
constexpr int IntroFadeFrames = 51;    // a key leaves the intro text 50 frames to fade
constexpr unsigned KeyShift = 304;     // RETROK_LSHIFT: sends the intro text away, does nothing else

class Core
{
public:
	struct Api
	{
		void (*init)();
		void (*set_environment)(retro_environment_t);
		void (*set_video_refresh)(retro_video_refresh_t);
		void (*set_audio_sample)(retro_audio_sample_t);
		void (*set_audio_sample_batch)(retro_audio_sample_batch_t);
		void (*set_input_poll)(retro_input_poll_t);
		void (*set_input_state)(retro_input_state_t);
		void (*reset)();
		void (*run)();
		size_t (*serialize_size)();
		bool (*serialize)(void *, size_t);
		bool (*unserialize)(const void *, size_t);
		bool (*load_game)(const retro_game_info *);
	} api{};

	// The one core of this process, loaded and started on first use.
	static Core &Get()
	{
		static Core core;
		return core;
	}

	const std::string &Error() const { return error; }

	// The core's own lines (start-up, reset) would break the benchmark's output formats.
	void Quietly(const std::function<void()> &fn)
	{
		std::fflush(stdout);
		int saved = dup(1), null = open("/dev/null", O_WRONLY);
		dup2(null, 1);
		fn();
		std::fflush(stdout);
		dup2(saved, 1);
		close(saved);
		close(null);
	}

	// A new game screen, with or without the intro text over it.
	void Reset(bool intro)
	{
		Quietly([&] {
			api.reset();
			if (!intro)
			{
				keyboard(true, KeyShift, 0, RETROKMOD_SHIFT);
				keyboard(false, KeyShift, 0, 0);
				Run(IntroFadeFrames);
			}
		});
	}

	bool LoadContent(const std::vector<char> &bytes)
	{
		retro_game_info info{};
		info.path = nullptr;
		info.data = bytes.data();
		info.size = bytes.size();
		bool loaded = false;
		Quietly([&] { loaded = api.load_game(&info); });
		return loaded;
	}

	void Run(int frames)
	{
		for (int i = 0; i < frames; i++)
			api.run();
	}

private:
	void *handle = nullptr;
	std::string error;
	retro_keyboard_event_t keyboard = nullptr;
	static std::string saveDirectory;

	Core()
	{
		const char *path = std::getenv("VELLISAND_CORE");
		std::string core = path && *path ? path : VELLISAND_CORE_PATH;
		if (core.empty())
		{
			error = "no core built: set VELLISAND_CORE to the core to load";
			return;
		}
		handle = dlopen(core.c_str(), RTLD_NOW | RTLD_LOCAL);
		if (!handle)
		{
			error = dlerror();
			return;
		}
		Resolve("retro_init", api.init);
		Resolve("retro_set_environment", api.set_environment);
		Resolve("retro_set_video_refresh", api.set_video_refresh);
		Resolve("retro_set_audio_sample", api.set_audio_sample);
		Resolve("retro_set_audio_sample_batch", api.set_audio_sample_batch);
		Resolve("retro_set_input_poll", api.set_input_poll);
		Resolve("retro_set_input_state", api.set_input_state);
		Resolve("retro_reset", api.reset);
		Resolve("retro_run", api.run);
		Resolve("retro_serialize_size", api.serialize_size);
		Resolve("retro_serialize", api.serialize);
		Resolve("retro_unserialize", api.unserialize);
		Resolve("retro_load_game", api.load_game);
		if (!error.empty())
			return;

		// Whatever the client keeps goes to a folder of its own, removed at exit after the
		// core's own statics are gone (this handler is registered before the core starts).
		char folder[] = "/tmp/vellisand-corebench-XXXXXX";
		if (!mkdtemp(folder))
		{
			error = "mkdtemp failed";
			return;
		}
		saveDirectory = folder;
		std::atexit([] {
			nftw(saveDirectory.c_str(), [](const char *file, const struct stat *, int, struct FTW *) { return std::remove(file); },
				16, FTW_DEPTH | FTW_PHYS);
		});

		current = this;
		api.set_environment(&Environment);
		api.set_video_refresh([](const void *data, unsigned, unsigned, size_t) { benchmark::DoNotOptimize(data); });
		api.set_audio_sample([](int16_t, int16_t) {});
		api.set_audio_sample_batch([](const int16_t *, size_t frames) { return frames; });
		api.set_input_poll([] {});
		api.set_input_state([](unsigned, unsigned, unsigned, unsigned) -> int16_t { return 0; });
		Quietly([&] {
			api.init();
			api.load_game(nullptr);
		});
		if (!keyboard)
			error = "the core registered no keyboard callback";
	}

	template<class T>
	void Resolve(const char *name, T &out)
	{
		out = reinterpret_cast<T>(dlsym(handle, name));
		if (!out && error.empty())
			error = std::string("missing export ") + name;
	}

	static Core *current;

	static bool Environment(unsigned cmd, void *data)
	{
		switch (cmd)
		{
		case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
			return *static_cast<const retro_pixel_format *>(data) == RETRO_PIXEL_FORMAT_XRGB8888;
		case RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME:
			return true;
		case RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK:
			current->keyboard = static_cast<const retro_keyboard_callback *>(data)->callback;
			return true;
		case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
			*static_cast<const char **>(data) = saveDirectory.c_str();
			return true;
		default:
			return false;
		}
	}
};

Core *Core::current = nullptr;
std::string Core::saveDirectory;

// The core, or nothing after marking the benchmark as failed.
Core *Started(benchmark::State &state)
{
	Core &core = Core::Get();
	if (!core.Error().empty())
	{
		state.SkipWithError(core.Error().c_str());
		return nullptr;
	}
	return &core;
}

// The benchmarks' FullMix scene as the bytes of a save of the whole field with its air.
const std::vector<char> &FullMixContent()
{
	static const std::vector<char> bytes = [] {
		auto sim = std::make_unique<Simulation>();
		sim->rng.Seed(1);
		scenes::FullMix(*sim);
		std::unique_ptr<GameSave> save(sim->Save(true));
		return save ? save->Serialise() : std::vector<char>();
	}();
	return bytes;
}

void BM_Core_EmptyFrame(benchmark::State &state)
{
	Core *core = Started(state);
	if (!core)
		return;
	bool intro = state.range(0) != 0;
	int timed = EmptyTimedFrames;
	for (auto _ : state)
	{
		if (timed == EmptyTimedFrames)
		{
			state.PauseTiming();
			core->Reset(intro);
			core->Run(SettleFrames);
			timed = 0;
			state.ResumeTiming();
		}
		core->api.run();
		timed++;
	}
}
BENCHMARK(BM_Core_EmptyFrame)->ArgName("intro")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Core_FullFrame(benchmark::State &state)
{
	Core *core = Started(state);
	if (!core)
		return;
	const int untimed = (int)state.range(0);
	int timed = TimedFrames;
	for (auto _ : state)
	{
		if (timed == TimedFrames)
		{
			state.PauseTiming();
			core->Reset(false);
			if (!core->LoadContent(FullMixContent()))
			{
				state.SkipWithError("the core refused the FullMix save");
				return;
			}
			core->Run(untimed);
			timed = 0;
			state.ResumeTiming();
		}
		core->api.run();
		timed++;
	}
}
// One run is one scene: its untimed frames cost far more than the timed ones.
BENCHMARK(BM_Core_FullFrame)->ArgName("ran")->Arg(20)->Arg(250)->Iterations(TimedFrames)->Unit(benchmark::kMillisecond);

// The full field freshly loaded, and a frontend's buffer of the size the core asks for.
std::vector<char> FullFieldState(Core &core, benchmark::State &state)
{
	core.Reset(false);
	if (!core.LoadContent(FullMixContent()))
	{
		state.SkipWithError("the core refused the FullMix save");
		return {};
	}
	std::vector<char> buffer(core.api.serialize_size());
	if (buffer.empty() || !core.api.serialize(buffer.data(), buffer.size()))
	{
		state.SkipWithError("retro_serialize failed");
		return {};
	}
	return buffer;
}

// retro_serialize, or retro_unserialize of its state, over and over on the full field.
void StateCalls(benchmark::State &state, bool unserialize)
{
	Core *core = Started(state);
	if (!core)
		return;
	std::vector<char> buffer = FullFieldState(*core, state);
	if (buffer.empty())
		return;
	for (auto _ : state)
		if (unserialize ? !core->api.unserialize(buffer.data(), buffer.size()) : !core->api.serialize(buffer.data(), buffer.size()))
		{
			state.SkipWithError(unserialize ? "retro_unserialize failed" : "retro_serialize failed");
			return;
		}
}

void BM_Core_Serialize(benchmark::State &state)
{
	StateCalls(state, false);
}
BENCHMARK(BM_Core_Serialize)->Unit(benchmark::kMillisecond);

void BM_Core_Unserialize(benchmark::State &state)
{
	StateCalls(state, true);
}
BENCHMARK(BM_Core_Unserialize)->Unit(benchmark::kMillisecond);
}
