// Writes a PNG sheet of every glyph of the built-in font, 16 to a row, each
// on a dark cell showing its advance width, magnified for checking the art
// in src/graphics/FontData.cpp.
//   FontSheet [output.png] [scale] [first glyph] [last glyph]
#include "graphics/Graphics.h"
#include "graphics/ImageFormat.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
	const char *path = argc > 1 ? argv[1] : "font.png";
	int scale = argc > 2 ? std::atoi(argv[2]) : 4;
	int first = argc > 3 ? (int)std::strtol(argv[3], nullptr, 0) : 0;
	int last = argc > 4 ? (int)std::strtol(argv[4], nullptr, 0) : 255;
	if (scale < 1 || scale > 16 || first < 0 || last > 255 || first > last)
	{
		std::fprintf(stderr, "scale must be 1 to 16 and the glyphs 0 to 255\n");
		return 1;
	}
	first -= first % 16;
	const int cellW = 16, cellH = 14;
	VideoBuffer sheet(16 * cellW, (last / 16 - first / 16 + 1) * cellH);
	for (int c = first; c <= last; c++)
	{
		int x = (c % 16) * cellW + 2, y = ((c - first) / 16) * cellH + 2;
		int w = Graphics::CharWidth((unsigned char)c);
		for (int j = 0; j < 10; j++)
			for (int i = 0; i < w; i++)
				sheet.SetPixel(x + i, y + j, 48, 48, 64, 255);
		sheet.BlendCharacter(x, y, c, 255, 255, 255, 255);
	}
	sheet.Resize(sheet.width * scale, sheet.height * scale, false, false);
	std::vector<char> png = format::VideoBufferToPNG(sheet);
	FILE *f = std::fopen(path, "wb");
	if (!f || std::fwrite(png.data(), 1, png.size(), f) != png.size())
	{
		std::fprintf(stderr, "cannot write %s\n", path);
		if (f)
			std::fclose(f);
		return 1;
	}
	std::fclose(f);
	return 0;
}
