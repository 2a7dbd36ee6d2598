// Text measuring and layout in the built-in font. These walks mirror what
// drawtext does with the colour codes, so a width measured here is the width
// drawn there.
#include "graphics/Font.h"
#include "graphics/Graphics.h"

#include <algorithm>
#include <cstring>

namespace
{

enum class Item
{
	End,   // the terminator, or a code cut short by it
	Code,  // a complete 0x08 pair or 0x0F quadruple
	Glyph, // any other byte
};

// Steps over one item of the text, never reading past the terminator.
Item NextItem(const char *&s, unsigned char &glyph)
{
	if (!*s)
		return Item::End;
	if (*s == 0x08)
	{
		if (!s[1])
			return Item::End;
		s += 2;
		return Item::Code;
	}
	if (*s == 0x0F)
	{
		if (!s[1] || !s[2] || !s[3])
			return Item::End;
		s += 4;
		return Item::Code;
	}
	glyph = (unsigned char)*s++;
	return Item::Glyph;
}

const char *OrEmpty(const char *text)
{
	return text ? text : "";
}

// Bytes before the first word separator (or the end).
int WordLength(const char *s)
{
	return (int)std::strcspn(s, " .,!?\n");
}

// Whether the word at s should start on a new line: it is not empty, less
// than a third of the width is left, and it does not fit into what is left.
bool WrapBefore(const char *s, int wordLen, int width, int lineX)
{
	return wordLen > 0 && width - lineX < width / 3 && Graphics::textwidthx(s, width - lineX) < wordLen;
}

}

int Graphics::CharWidth(unsigned char c)
{
	return font_data[font_ptrs[c]];
}

int Graphics::textwidth(const char *text)
{
	const char *s = OrEmpty(text);
	int width = 0;
	unsigned char c;
	for (Item item; (item = NextItem(s, c)) != Item::End;)
		if (item == Item::Glyph)
			width += CharWidth(c);
	return width - 1;
}

int Graphics::textnwidth(const char *text, int n)
{
	const char *s = OrEmpty(text);
	int width = 0, count = 0;
	unsigned char c;
	for (Item item; count < n && (item = NextItem(s, c)) != Item::End;)
		if (item == Item::Glyph)
		{
			width += CharWidth(c);
			count++;
		}
	return width - 1;
}

int Graphics::textwidthx(const char *text, int w)
{
	const char *s = OrEmpty(text);
	int width = 0, count = 0;
	unsigned char c;
	for (Item item; (item = NextItem(s, c)) != Item::End;)
	{
		if (item != Item::Glyph)
			continue;
		int cw = CharWidth(c);
		if (width + cw / 2 >= w)
			break;
		width += cw;
		count++;
	}
	return count;
}

void Graphics::textsize(const char *text, int &width, int &height)
{
	const char *s = OrEmpty(text);
	int line = 0, widest = 0;
	height = FontGlyphHeight;
	unsigned char c;
	for (Item item; (item = NextItem(s, c)) != Item::End;)
	{
		if (item != Item::Glyph)
			continue;
		if (c == '\n')
		{
			widest = std::max(widest, line);
			line = 0;
			height += FontLineHeight;
		}
		else
			line += CharWidth(c);
	}
	width = std::max(widest, line);
}

// An index that points inside a code is never used up exactly, so the walk
// then measures the whole text.
int Graphics::PositionAtCharIndex(const char *text, int index, int &x, int &y)
{
	const char *s = OrEmpty(text);
	x = 0;
	y = 0;
	int line = 1;
	int remaining = index;
	unsigned char c;
	while (remaining != 0)
	{
		const char *start = s;
		Item item = NextItem(s, c);
		if (item == Item::End)
			break;
		remaining -= (int)(s - start);
		if (item != Item::Glyph)
			continue;
		if (c == '\n')
		{
			x = 0;
			y += FontLineHeight;
			line++;
		}
		else
			x += CharWidth(c);
	}
	return line;
}

int Graphics::CharIndexAtPosition(const char *text, int x, int y)
{
	const char *s = OrEmpty(text);
	int lineTop = 0, lineX = 0, index = 0;
	unsigned char c;
	for (;;)
	{
		const char *start = s;
		Item item = NextItem(s, c);
		if (item == Item::End)
			return index;
		if (item == Item::Code)
		{
			index += (int)(s - start);
			continue;
		}
		if (c == '\n')
		{
			lineX = 0;
			lineTop += FontLineHeight;
			index++;
			continue;
		}
		int cw = CharWidth(c);
		if (lineTop > y)
			return index; // above this line: past the end of the previous one
		if (lineX + cw / 2 >= x && lineTop + FontGlyphHeight >= y)
			return index; // on this line, before the glyph's middle
		lineX += cw;
		index++;
	}
}

int Graphics::textwrapheight(const char *text, int width)
{
	const char *s = OrEmpty(text);
	if (!*s)
		return FontLineHeight;
	int height = FontLineHeight, lineX = 0;
	unsigned char c;
	while (*s)
	{
		int wordLen = WordLength(s);
		if (WrapBefore(s, wordLen, width, lineX))
		{
			height += FontLineHeight;
			lineX = 0;
		}
		for (int taken = 0; taken <= wordLen; taken++)
		{
			Item item = NextItem(s, c);
			if (item == Item::End)
				return height;
			if (item == Item::Code)
				continue;
			if (c == '\n')
			{
				height += FontLineHeight;
				lineX = 0;
				continue;
			}
			int cw = CharWidth(c);
			if (lineX + cw < width)
				lineX += cw;
			else
			{
				height += FontLineHeight;
				lineX = cw;
			}
		}
	}
	return height;
}

// Unlike the height, this walk counts every byte as a glyph, codes included.
void Graphics::textnpos(const char *text, int n, int width, int *x, int *y)
{
	const char *s = OrEmpty(text);
	int lineX = 0, lineY = 0;
	while (n > 0 && *s)
	{
		int wordLen = WordLength(s);
		if (WrapBefore(s, wordLen, width, lineX))
		{
			lineY += FontLineHeight;
			lineX = 0;
		}
		for (int taken = 0; taken <= wordLen && n > 0 && *s; taken++, n--, s++)
		{
			int cw = CharWidth((unsigned char)*s);
			if (lineX + cw < width)
				lineX += cw;
			else
			{
				lineX = 0;
				lineY += FontLineHeight;
			}
		}
	}
	if (x)
		*x = lineX - 1;
	if (y)
		*y = lineY;
}
