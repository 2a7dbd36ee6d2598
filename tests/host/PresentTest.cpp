// The frame as the frontend receives it: the drawing surface in XRGB8888, the unused byte 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/Graphics.h"
#include "host/Host.h"
#include "host/LibRetro.h"
#include "ui/Engine.h"

namespace
{
bool Environment(unsigned, void *)
{
	return false;
}

struct Received
{
	std::vector<uint8_t> bytes;
	unsigned width = 0, height = 0;
	size_t pitch = 0;
} received;

void Video(const void *data, unsigned width, unsigned height, size_t pitch)
{
	const uint8_t *bytes = static_cast<const uint8_t *>(data);
	received.bytes.assign(bytes, bytes + height * pitch);
	received.width = width;
	received.height = height;
	received.pitch = pitch;
}

TEST(Present, TheFrameIsTheSurfaceInXrgbWithTheUnusedByteZero)
{
	LibRetro::SetEnvironment(Environment);
	LibRetro::SetVideoRefresh(Video);
	host::Init();
	Graphics &g = *host::GetState().engine->g;
	// Every byte of the words differs from its neighbours', the top ones included (an opaque
	// image copied onto the surface can leave them set), and then the same without top bytes.
	for (pixel topBytes : {0xFFFFFFFFu, 0x00FFFFFFu})
	{
		for (int i = 0; i < Graphics::FrameWidth * Graphics::FrameHeight; i++)
			g.frame[i] = (pixel)(i * 2654435761u) & topBytes;
		received = Received();
		host::Present();

		EXPECT_EQ(received.width, 629u);
		EXPECT_EQ(received.height, 424u);
		EXPECT_EQ(received.pitch, 2516u);
		ASSERT_EQ(received.bytes.size(), 2516u * 424);
		// XRGB8888 is a native-endian word: 0x00RRGGBB.
		for (int i = 0; i < Graphics::FrameWidth * Graphics::FrameHeight; i++)
		{
			uint32_t word;
			std::memcpy(&word, &received.bytes[4 * i], 4);
			ASSERT_EQ(word, g.frame[i] & 0x00FFFFFFu) << i << " " << std::hex << topBytes;
		}
	}

	host::Deinit();
	LibRetro::SetVideoRefresh(nullptr);
	LibRetro::SetEnvironment(nullptr);
}
}
