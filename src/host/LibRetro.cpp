// The frontend callbacks and the calls made through them.
#include "host/LibRetro.h"

#include <cstdio>

namespace LibRetro
{
namespace
{
// Null until the frontend hands a callback over. host::Deinit resets only the host's own state, so
// these survive a shut-down followed by a new start-up.
retro_environment_t environ_cb = nullptr;
retro_video_refresh_t video_cb = nullptr;
retro_audio_sample_batch_t audio_cb = nullptr;
retro_input_poll_t input_poll_cb = nullptr;
retro_input_state_t input_state_cb = nullptr;

// A missing callback and a frontend that refuses the command both give false, so callers need just
// one failure path.
bool Environment(unsigned command, void *data)
{
	return environ_cb && environ_cb(command, data);
}
}

void SetEnvironment(retro_environment_t callback)
{
	environ_cb = callback;
}

void SetVideoRefresh(retro_video_refresh_t callback)
{
	video_cb = callback;
}

void SetAudioSampleBatch(retro_audio_sample_batch_t callback)
{
	audio_cb = callback;
}

void SetInputPoll(retro_input_poll_t callback)
{
	input_poll_cb = callback;
}

void SetInputState(retro_input_state_t callback)
{
	input_state_cb = callback;
}

bool SetKeyboardCallback(retro_keyboard_event_t callback)
{
	// This struct lives on the stack, so the frontend has to copy the callback out before the call
	// returns.
	retro_keyboard_callback keyboard = {callback};
	return Environment(RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK, &keyboard);
}

bool SetPixelFormat(retro_pixel_format format)
{
	return Environment(RETRO_ENVIRONMENT_SET_PIXEL_FORMAT, &format);
}

std::string GetSaveDir()
{
	const char *directory = nullptr;
	// A refused command, a null pointer and an empty string all count as no directory; the null
	// test must come before the dereference.
	if (!Environment(RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY, &directory) || !directory || !*directory)
	{
		fputs("No save directory provided by LibRetro.", stdout);
		// Without a line end, the text could sit in the stream's buffer, hence the flush.
		fflush(stdout);
		return std::string();
	}
	return directory;
}

void Shutdown()
{
	Environment(RETRO_ENVIRONMENT_SHUTDOWN, nullptr);
}

void PollInput()
{
	if (input_poll_cb)
		input_poll_cb();
}

int CheckInput(unsigned port, unsigned device, unsigned index, unsigned id)
{
	// 0 reads as a released button or a centred axis.
	return input_state_cb ? input_state_cb(port, device, index, id) : 0;
}

void UploadVideoFrame(const void *data, unsigned width, unsigned height, size_t pitch)
{
	if (video_cb)
		video_cb(data, width, height, pitch);
}

void UploadAudioFrame(const int16_t *data, size_t frames)
{
	if (audio_cb)
		audio_cb(data, frames);
}
}
