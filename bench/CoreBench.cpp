// The core as a frontend meets it: the tests' frontend (tests/host/core/FakeFrontend.h) loads
// the built vellisand_libretro.so with dlopen, hands it its callbacks, starts it with retro_init
// and drives it through its exported functions alone, so that every figure holds the whole frame
// a frontend waits for (the client tick, input, the engine's tick and draw, the upload). Here
// that frontend only counts the frames and audio it receives.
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

#include <ftw.h>
#include <libretro.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameSave.h"
#include "simulation/Simulation.h"

#include "host/core/FakeFrontend.h"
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

// The one core of this process, in the tests' frontend with its frames and audio only counted,
// loaded and started on first use.
class Core
{
public:
	static Core &Get()
	{
		static Core core;
		return core;
	}

	const std::string &Error() const { return error; }
	FakeFrontend::Api &Api() { return frontend.api; }

	// A new game screen, with or without the intro text over it.
	void Reset(bool intro)
	{
		Quietly([&] {
			frontend.api.reset();
			if (!intro)
			{
				frontend.Key(true, KeyShift, 0, RETROKMOD_SHIFT);
				frontend.Key(false, KeyShift, 0, 0);
				frontend.Run(IntroFadeFrames);
			}
		});
	}

	bool LoadContent(const std::vector<char> &bytes)
	{
		retro_game_info info{};
		info.data = bytes.data();
		info.size = bytes.size();
		bool loaded = false;
		Quietly([&] { loaded = frontend.api.load_game(&info); });
		return loaded;
	}

	void Run(int frames) { frontend.Run(frames); }

private:
	FakeFrontend frontend;
	std::string error;
	static std::string saveDirectory;

	static std::string CorePath()
	{
		const char *path = std::getenv("VELLISAND_CORE");
		return path && *path ? path : VELLISAND_CORE_PATH;
	}

	// The core's own lines (start-up, reset) would break the benchmark's output formats.
	void Quietly(const std::function<void()> &fn) { frontend.CaptureStdout(fn); }

	Core() : frontend(CorePath())
	{
		if (CorePath().empty())
		{
			error = "no core built: set VELLISAND_CORE to the core to load";
			return;
		}
		if (!frontend.Loaded())
		{
			error = frontend.LoadError();
			return;
		}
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

		frontend.saveDirectory = saveDirectory;
		frontend.keepOutput = false;
		Quietly([&] {
			frontend.Start();
			frontend.api.load_game(nullptr);
		});
		if (!frontend.keyboard)
			error = "the core registered no keyboard callback";
	}
};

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
		core->Api().run();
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
		core->Api().run();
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
	std::vector<char> buffer(core.Api().serialize_size());
	if (buffer.empty() || !core.Api().serialize(buffer.data(), buffer.size()))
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
		if (unserialize ? !core->Api().unserialize(buffer.data(), buffer.size()) : !core->Api().serialize(buffer.data(), buffer.size()))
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
