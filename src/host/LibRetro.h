// The one place that holds the libretro frontend's callbacks and calls them. The core's exported
// retro_set_* functions hand the callbacks over here; the frame step polls input and uploads
// frames and audio through it; everything that keeps files asks it for the save directory.
// Every operation is safe before the frontend has handed over its callback: it then does
// nothing and answers false, 0 or an empty directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <libretro.h>

namespace LibRetro
{
// Stored by the core's retro_set_environment, retro_set_video_refresh,
// retro_set_audio_sample_batch, retro_set_input_poll and retro_set_input_state.
void SetEnvironment(retro_environment_t callback);
void SetVideoRefresh(retro_video_refresh_t callback);
void SetAudioSampleBatch(retro_audio_sample_batch_t callback);
void SetInputPoll(retro_input_poll_t callback);
void SetInputState(retro_input_state_t callback);

// Asks the frontend to deliver key events to callback; the frontend's answer.
bool SetKeyboardCallback(retro_keyboard_event_t callback);
// The frontend's answer to the frame format.
bool SetPixelFormat(retro_pixel_format format);
// The frontend's save directory, asked afresh on every call. Empty, after the line
// "No save directory provided by LibRetro." (without a line end) on standard output, when the
// frontend gives none; callers then keep no files.
std::string GetSaveDir();
// Asks the frontend to close the core.
void Shutdown();

void PollInput();
// The frontend's input state for the port, device, index and id (a 16-bit value).
int CheckInput(unsigned port, unsigned device, unsigned index, unsigned id);
void UploadVideoFrame(const void *data, unsigned width, unsigned height, size_t pitch);
void UploadAudioFrame(const int16_t *data, size_t frames);
}
