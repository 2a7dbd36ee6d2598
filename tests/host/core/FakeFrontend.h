// A frontend for tests: loads a copy of the built core of its own with dlopen (so each test
// meets a core as a new frontend process does) and drives it exactly as a libretro frontend
// would, through its exported functions only. It answers the environment calls (any of
// which a test can refuse), feeds scripted input per frame, and keeps what the core hands back:
// video frames, audio, environment calls in order, and the core's standard output.
#pragma once

#include <libretro.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class FakeFrontend
{
public:
	// Input state a frame reports: (device, index, id) -> value, on port 0.
	using InputKey = std::tuple<unsigned, unsigned, unsigned>;
	using InputState = std::map<InputKey, int16_t>;

	struct Frame
	{
		unsigned width = 0, height = 0;
		size_t pitch = 0;
		std::vector<uint8_t> bytes; // height * pitch bytes as the core sent them

		// The XRGB8888 word at (x, y), as 0x00RRGGBB.
		uint32_t Pixel(unsigned x, unsigned y) const;
	};

	// One instance at a time: the core's callbacks are plain functions that find it here.
	explicit FakeFrontend(std::string corePath);
	~FakeFrontend();
	FakeFrontend(const FakeFrontend &) = delete;
	FakeFrontend &operator=(const FakeFrontend &) = delete;

	bool Loaded() const { return handle != nullptr; }
	const std::string &LoadError() const { return loadError; }

	// Environment answers. A refused command returns false to the core without looking at it.
	std::set<unsigned> refused;
	std::string saveDirectory; // empty: GET_SAVE_DIRECTORY answers true with a null path
	bool saveDirectoryNull = false;
	// False: video frames and audio are only counted, not kept or looked at (for timing).
	bool keepOutput = true;

	// What the core did.
	std::vector<unsigned> environmentCalls;
	std::vector<Frame> frames;    // the latest few video frames
	size_t videoFrames = 0;       // video frames received in total
	size_t singleSamples = 0;     // calls of the single-sample audio callback
	size_t audioFrames = 0;       // stereo frames received in total
	size_t audioBatches = 0;
	bool audioAllSilent = true;
	size_t polls = 0;
	bool shutdownRequested = false;
	int pixelFormat = -1;
	bool supportsNoGame = false;
	retro_keyboard_event_t keyboard = nullptr;

	// Input the next frames report; frames past the end of the script report the last entry
	// (or nothing at all when the script is empty).
	std::vector<InputState> inputScript;
	size_t runIndex = 0; // how many retro_run calls have been made

	// The exported functions, resolved from the core.
	struct Api
	{
		void (*init)();
		void (*deinit)();
		unsigned (*api_version)();
		void (*get_system_info)(retro_system_info *);
		void (*get_system_av_info)(retro_system_av_info *);
		void (*set_environment)(retro_environment_t);
		void (*set_video_refresh)(retro_video_refresh_t);
		void (*set_audio_sample)(retro_audio_sample_t);
		void (*set_audio_sample_batch)(retro_audio_sample_batch_t);
		void (*set_input_poll)(retro_input_poll_t);
		void (*set_input_state)(retro_input_state_t);
		void (*set_controller_port_device)(unsigned, unsigned);
		void (*reset)();
		void (*run)();
		size_t (*serialize_size)();
		bool (*serialize)(void *, size_t);
		bool (*unserialize)(const void *, size_t);
		void (*cheat_reset)();
		void (*cheat_set)(unsigned, bool, const char *);
		bool (*load_game)(const retro_game_info *);
		bool (*load_game_special)(unsigned, const retro_game_info *, size_t);
		void (*unload_game)();
		unsigned (*get_region)();
		void *(*get_memory_data)(unsigned);
		size_t (*get_memory_size)(unsigned);
	} api{};

	// The usual start: every callback handed over, then retro_init.
	void Start();
	// retro_run n times.
	void Run(int n = 1);
	// A key event through the keyboard callback the core registered (nothing when none).
	void Key(bool down, unsigned keycode, uint32_t character, uint16_t modifiers = 0);

	// Captures the core's standard output while fn runs.
	std::string CaptureStdout(const std::function<void()> &fn);

	const Frame &LastFrame() const { return frames.back(); }

private:
	void *handle = nullptr;
	std::string loadError;

	static FakeFrontend *current;
	static bool Environment(unsigned cmd, void *data);
	static void Video(const void *data, unsigned width, unsigned height, size_t pitch);
	static size_t AudioBatch(const int16_t *data, size_t frames);
	static void AudioSample(int16_t left, int16_t right);
	static void InputPoll();
	static int16_t InputStateCb(unsigned port, unsigned device, unsigned index, unsigned id);
	static void Log(retro_log_level level, const char *fmt, ...);
};
