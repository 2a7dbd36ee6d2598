// A text label placed on the field: plain text, a live read-out or a link.
#pragma once

#include <string>
#include <utility>

class Simulation;

class sign
{
public:
	enum Justification
	{
		Left = 0,
		Middle = 1,
		Right = 2,
		None = 3,  // placed as centred, drawn without a pointer
	};

	int x, y;
	Justification ju;
	std::string text;

	sign(std::string text, int x, int y, Justification ju) : x(x), y(y), ju(ju), text(std::move(text)) {}

	// The text as displayed: read-outs filled in, link signs reduced to their label.
	std::string getText(Simulation *sim);
	// For a link sign, the offset of its "|" and its kind letter; 0 for any other text.
	static int splitsign(const char *text, char *kind = nullptr);
	// The label box for a display text; returns the text width. Measures with the font, so it
	// is defined with graphics (graphics/SignLayout.cpp).
	int pos(std::string text, int &x0, int &y0, int &w, int &h);
};

constexpr int MaxSigns = 16;
// A sign text read from a save keeps at most this many bytes (after cleaning).
constexpr size_t MaxSignTextLength = 45;
