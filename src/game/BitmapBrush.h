// A brush made from a custom brush file: a square mask of bytes, one per pixel, a byte of 128 or
// more covering its pixel. The game model builds one per usable file at start-up; a radius change
// resamples from the loaded mask, so shrinking and growing again loses nothing.
#pragma once

#include <string>
#include <vector>

#include "game/Brush.h"

class BitmapBrush : public Brush
{
public:
	ui::Point origSize;           // the loaded mask's size, each side rounded up to an odd number
	unsigned char *origBitmap;    // origSize.X by origSize.Y bytes; owned

	// data holds dataSize.X by dataSize.Y bytes, row-major; missing bytes count as uncovered.
	BitmapBrush(const std::vector<unsigned char> &data, ui::Point dataSize);
	~BitmapBrush() override;
	void GenerateBitmap() override;
};

// The largest side a custom brush file may have: that of the biggest brush.
constexpr int MaxBrushSide = 401;

// A brush from the content of the custom brush file at path, or null with the line
// "Brushes: Skipping <path>. Could not open" (no content) or ". Invalid bitmap size" (not a
// square, or larger than the biggest brush) on standard output.
BitmapBrush *LoadCustomBrush(const std::string &path, const std::vector<char> &content);
