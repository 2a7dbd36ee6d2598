// ui::Colour: one interface colour as four bytes, red, green, blue and alpha in this order.
// Appearances, labels and the dialogs' title colours use it; widgets hand its channels to the
// Graphics primitives, which take alpha as a separate argument.
#pragma once

namespace ui
{

struct Colour
{
	unsigned char Red, Green, Blue, Alpha;

	constexpr Colour() : Red(0), Green(0), Blue(0), Alpha(0) {}
	constexpr Colour(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha = 255)
		: Red(red), Green(green), Blue(blue), Alpha(alpha)
	{
	}

	// The colour as a 0x00RRGGBB pixel word; alpha is not part of it.
	constexpr unsigned int RGB() const { return ((unsigned)Red << 16) | ((unsigned)Green << 8) | (unsigned)Blue; }

	constexpr bool operator==(Colour other) const
	{
		return Red == other.Red && Green == other.Green && Blue == other.Blue && Alpha == other.Alpha;
	}
	constexpr bool operator!=(Colour other) const { return !(*this == other); }
};

}
