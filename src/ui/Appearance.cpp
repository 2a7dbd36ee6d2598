// ui::Appearance: the default look of every component and the texture it owns.
#include "ui/Appearance.h"

#include "graphics/VideoBuffer.h"

namespace ui
{

// Sets the default look and keeps the texture under single ownership. Both ways of copying go
// through the assignment operator, which hands the texture to SetTexture for a deep copy. Each
// object can therefore delete its own texture when it is destroyed.
Appearance::Appearance()
	: texture(nullptr), VerticalAlign(AlignMiddle), HorizontalAlign(AlignCentre),
	  BackgroundHover(20, 20, 20), BackgroundInactive(0, 0, 0), BackgroundActive(255, 255, 255),
	  BackgroundDisabled(10, 10, 10), TextHover(255, 255, 255), TextInactive(255, 255, 255),
	  TextActive(0, 0, 0), TextDisabled(100, 100, 100), BorderHover(255, 255, 255),
	  BorderInactive(200, 200, 200), BorderActive(235, 235, 235), BorderExtra(),
	  BorderDisabled(100, 100, 100), Inset(1, 4, 1, 4), Border(1), icon(NoIcon)
{
}

// The texture must be null before the assignment, because SetTexture deletes whatever the pointer
// holds.
Appearance::Appearance(const Appearance &other) : texture(nullptr)
{
	*this = other;
}

// Copies field by field, so a field added to the class must be added here too, or copies will miss
// it.
Appearance &Appearance::operator=(const Appearance &other)
{
	if (this == &other)
		return *this;
	SetTexture(other.texture);
	VerticalAlign = other.VerticalAlign;
	HorizontalAlign = other.HorizontalAlign;
	BackgroundHover = other.BackgroundHover;
	BackgroundInactive = other.BackgroundInactive;
	BackgroundActive = other.BackgroundActive;
	BackgroundDisabled = other.BackgroundDisabled;
	TextHover = other.TextHover;
	TextInactive = other.TextInactive;
	TextActive = other.TextActive;
	TextDisabled = other.TextDisabled;
	BorderHover = other.BorderHover;
	BorderInactive = other.BorderInactive;
	BorderActive = other.BorderActive;
	BorderExtra = other.BorderExtra;
	BorderDisabled = other.BorderDisabled;
	Inset = other.Inset;
	Border = other.Border;
	icon = other.icon;
	return *this;
}

Appearance::~Appearance()
{
	delete texture;
}

void Appearance::SetTexture(VideoBuffer *newTexture)
{
	// Copying before deleting keeps this correct when the caller passes the texture already held,
	// and keeps the old one if the allocation throws.
	VideoBuffer *copy = newTexture ? new VideoBuffer(*newTexture) : nullptr;
	delete texture;
	texture = copy;
}

}
