// The functions a libretro frontend calls. Each hands over to the host (src/host/Host.h) and
// lets no exception out into the frontend: a failure becomes false or 0.
#include <libretro.h>

#include <cstring>

#include "host/Host.h"
#include "host/LibRetro.h"

namespace
{
// For calls with a result: the return type follows fn, and failed comes back when fn throws. Only
// C++ exceptions are caught here; fatal signals are not.
template<class Fn>
auto Safely(Fn fn, decltype(fn()) failed) -> decltype(fn())
{
	try
	{
		return fn();
	}
	catch (...)
	{
		return failed;
	}
}

// Chosen when no fallback is given. It drops any result of fn and swallows the exception, so the
// frontend isn't told of a failure.
template<class Fn>
void Safely(Fn fn)
{
	try
	{
		fn();
	}
	catch (...)
	{
	}
}
}

RETRO_API unsigned retro_api_version(void)
{
	return RETRO_API_VERSION;
}

RETRO_API void retro_set_environment(retro_environment_t cb)
{
	// Frontends may call this more than once; it only stores the callback and says that the
	// core runs without content.
	LibRetro::SetEnvironment(cb);
	// A null callback has been stored by now, which turns later environment calls into plain
	// failures; it just must not be called below.
	if (!cb)
		return;
	bool noGame = true;
	Safely([&] { cb(RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME, &noGame); });
}

RETRO_API void retro_set_video_refresh(retro_video_refresh_t cb)
{
	LibRetro::SetVideoRefresh(cb);
}

RETRO_API void retro_set_audio_sample(retro_audio_sample_t)
{
	// Single samples are never sent.
}

RETRO_API void retro_set_audio_sample_batch(retro_audio_sample_batch_t cb)
{
	LibRetro::SetAudioSampleBatch(cb);
}

RETRO_API void retro_set_input_poll(retro_input_poll_t cb)
{
	LibRetro::SetInputPoll(cb);
}

RETRO_API void retro_set_input_state(retro_input_state_t cb)
{
	LibRetro::SetInputState(cb);
}

RETRO_API void retro_set_controller_port_device(unsigned, unsigned)
{
}

RETRO_API void retro_get_system_info(struct retro_system_info *info)
{
	if (!info)
		return;
	// Zeroing first leaves any field not assigned below null or false rather than indeterminate.
	std::memset(info, 0, sizeof(*info));
	info->library_name = "Vellisand";
	info->library_version = "92.5.336";
	info->valid_extensions = "vsc";
	// The frontend may pass the content in memory, so host::LoadGame tries info->data before
	// falling back to info->path.
	info->need_fullpath = false;
	info->block_extract = false;
}

RETRO_API void retro_get_system_av_info(struct retro_system_av_info *info)
{
	if (!info)
		return;
	std::memset(info, 0, sizeof(*info));
	info->geometry.base_width = host::WindowWidth;
	info->geometry.base_height = host::WindowHeight;
	info->geometry.max_width = host::WindowWidth;
	info->geometry.max_height = host::WindowHeight;
	// The casts matter: 629 / 424 in integers is 1, while the real ratio is about 1.48.
	info->geometry.aspect_ratio = (float)host::WindowWidth / (float)host::WindowHeight;
	info->timing.fps = 60.0;
	// Tied to host::AudioFramesPerVideoFrame: 32000 / 60 gives 533.3, held there as 533. Change
	// the rates and that constant together.
	info->timing.sample_rate = 32000.0;
}

RETRO_API void retro_init(void)
{
	// host::Init marks the state as started before its other work, so retro_deinit still cleans up
	// after an exception partway through.
	Safely([] { host::Init(); });
}

RETRO_API void retro_deinit(void)
{
	Safely([] { host::Deinit(); });
}

RETRO_API void retro_reset(void)
{
	Safely([] { host::Reset(); });
}

RETRO_API void retro_run(void)
{
	Safely([] { host::Run(); });
}

RETRO_API size_t retro_serialize_size(void)
{
	return Safely([] { return host::SerializeSize(); }, (size_t)0);
}

RETRO_API bool retro_serialize(void *data, size_t size)
{
	return Safely([&] { return host::Serialize(data, size); }, false);
}

RETRO_API bool retro_unserialize(const void *data, size_t size)
{
	return Safely([&] { return host::Unserialize(data, size); }, false);
}

// Frontends look up the API's functions by name, so the symbol has to exist even with nothing to
// do.
RETRO_API void retro_cheat_reset(void)
{
}

RETRO_API void retro_cheat_set(unsigned, bool, const char *)
{
}

RETRO_API bool retro_load_game(const struct retro_game_info *info)
{
	// Null info counts as success, which matches the no-content support announced in
	// retro_set_environment.
	return Safely([&] { return host::LoadGame(info); }, false);
}

RETRO_API bool retro_load_game_special(unsigned, const struct retro_game_info *info, size_t)
{
	Safely([&] { host::LoadGame(info); });
	return true;
}

RETRO_API void retro_unload_game(void)
{
	// The core stays initialised: the reset builds a fresh game controller, which a later
	// retro_load_game needs to accept a save.
	Safely([] { host::Reset(); });
}

RETRO_API unsigned retro_get_region(void)
{
	return RETRO_REGION_NTSC;
}

RETRO_API void *retro_get_memory_data(unsigned)
{
	// Null pairs with the size of 0 below: no memory is exposed, and state travels through
	// retro_serialize instead.
	return nullptr;
}

RETRO_API size_t retro_get_memory_size(unsigned)
{
	return 0;
}
