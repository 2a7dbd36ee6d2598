// The icons of the sample and sign tools: a grey frame around one glyph.
#include "game/Tool.h"
#include "graphics/VideoBuffer.h"

namespace
{
// A black image with a one-pixel grey frame.
VideoBuffer *FramedIcon(int width, int height)
{
	VideoBuffer *icon = new VideoBuffer(width, height);
	for (int x = 0; x < width; x++)
	{
		icon->SetPixel(x, 0, 159, 159, 159, 255);
		icon->SetPixel(x, height - 1, 159, 159, 159, 255);
	}
	for (int y = 1; y < height - 1; y++)
	{
		icon->SetPixel(0, y, 159, 159, 159, 255);
		icon->SetPixel(width - 1, y, 159, 159, 159, 255);
	}
	return icon;
}
}

VideoBuffer *SampleTool::GetIcon(int, int width, int height)
{
	VideoBuffer *icon = FramedIcon(width, height);
	icon->SetCharacter(width / 2 - 5, height / 2 - 5, 0xE6, 255, 255, 255, 255);
	// The dropper's tip; SetPixel skips what falls outside a small icon.
	icon->SetPixel(10, 9, 100, 180, 255, 255);
	icon->SetPixel(11, 8, 100, 180, 255, 255);
	icon->SetPixel(12, 7, 100, 180, 255, 255);
	return icon;
}

VideoBuffer *SignTool::GetIcon(int, int width, int height)
{
	VideoBuffer *icon = FramedIcon(width, height);
	int x = width / 2 - 5, y = height / 2 - 5;
	icon->SetCharacter(x, y, 0xA1, 32, 64, 128, 255);
	icon->BlendCharacter(x, y, 0xA0, 255, 255, 255, 255);
	return icon;
}
