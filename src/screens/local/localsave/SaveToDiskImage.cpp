// The save-to-disk picture, drawn from a few rectangles so that no image file is needed.
#include "screens/local/localsave/SaveToDiskImage.h"

#include <vector>

namespace
{
const int Side = 200;

struct Rgba
{
	unsigned char r, g, b, a;
};

class Picture
{
	std::vector<unsigned char> bytes;

public:
	Picture() : bytes(2 + Side * Side * 4, 0)
	{
		bytes[0] = Side;
		bytes[1] = Side;
	}
	void Fill(int x0, int y0, int x1, int y1, Rgba colour)
	{
		for (int y = y0; y < y1; y++)
			for (int x = x0; x < x1; x++)
			{
				unsigned char *p = &bytes[2 + (y * Side + x) * 4];
				p[0] = colour.r;
				p[1] = colour.g;
				p[2] = colour.b;
				p[3] = colour.a;
			}
	}
	const unsigned char *Data() const { return bytes.data(); }
};

Picture MakePicture()
{
	Picture picture;
	const Rgba body{40, 60, 110, 255};
	const Rgba edge{90, 120, 190, 255};
	const Rgba shutter{170, 175, 185, 255};
	const Rgba label{230, 230, 220, 255};
	const Rgba lines{150, 150, 170, 255};
	// The case with a lighter rim and a cut corner at the top right.
	picture.Fill(10, 10, 190, 190, edge);
	picture.Fill(14, 14, 186, 186, body);
	for (int i = 0; i < 20; i++)
		picture.Fill(170 + i, 10, 190, 11 + i, Rgba{0, 0, 0, 0});
	// The metal shutter with its window, and the paper label with ruled lines.
	picture.Fill(55, 14, 145, 70, shutter);
	picture.Fill(110, 22, 130, 62, body);
	picture.Fill(34, 100, 166, 186, label);
	for (int y = 116; y < 180; y += 14)
		picture.Fill(44, y, 156, y + 2, lines);
	return picture;
}
}

const unsigned char *SaveToDiskImage()
{
	static const Picture picture = MakePicture();
	return picture.Data();
}
