// ui::Appearance: the look of one component (alignment of its text, colours per state, inner
// spacing, border widths, an icon and an optional texture). Every component holds one by
// value and screens set its fields directly; widgets read it when they lay out and draw.
#pragma once
#include "graphics/Icons.h"
#include "ui/Colour.h"

class VideoBuffer;

namespace ui
{

// Four widths or distances, one per side.
struct Border
{
	int Top, Right, Bottom, Left;

	constexpr Border(int all = 0) : Top(all), Right(all), Bottom(all), Left(all) {}
	constexpr Border(int top, int right, int bottom, int left) : Top(top), Right(right), Bottom(bottom), Left(left) {}

	constexpr bool operator==(const Border &other) const
	{
		return Top == other.Top && Right == other.Right && Bottom == other.Bottom && Left == other.Left;
	}
	constexpr bool operator!=(const Border &other) const { return !(*this == other); }
};

class Appearance
{
public:
	enum VerticalAlignment
	{
		AlignTop = 0,
		AlignMiddle = 1,
		AlignBottom = 2,
	};
	enum HorizontalAlignment
	{
		AlignLeft = 0,
		AlignCentre = 1,
		AlignRight = 2,
	};

private:
	VideoBuffer *texture; // owned

public:
	int VerticalAlign;
	int HorizontalAlign;

	Colour BackgroundHover;
	Colour BackgroundInactive;
	Colour BackgroundActive;
	Colour BackgroundDisabled;

	Colour TextHover;
	Colour TextInactive;
	Colour TextActive;
	Colour TextDisabled;

	Colour BorderHover;
	Colour BorderInactive;
	Colour BorderActive;
	Colour BorderExtra; // the game screen's favourite mark; nothing here reads it
	Colour BorderDisabled;

	ui::Border Inset;  // space between the edge and the text
	ui::Border Border; // line widths, 0 = no line

	Icon icon;

	Appearance();
	// Copies carry their own copy of the texture, so two appearances never share one.
	Appearance(const Appearance &other);
	Appearance &operator=(const Appearance &other);
	~Appearance();

	VideoBuffer *GetTexture() const { return texture; }
	// Keeps a copy of the buffer (the caller keeps its own); null removes the texture.
	void SetTexture(VideoBuffer *newTexture);

	Icon GetIcon() const { return icon; }
	void SetIcon(Icon newIcon) { icon = newIcon; }
};

}
