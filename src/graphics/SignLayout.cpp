// The label box of a sign. It measures the text with the font, so it is built with graphics; the
// renderer draws the box there and the game screen hit-tests clicks against it.
#include "simulation/Sign.h"

#include "common/Numeric.h"
#include "graphics/Graphics.h"

int sign::pos(std::string shownText, int &x0, int &y0, int &w, int &h)
{
	// A sign from a save may sit anywhere an int reaches; the box then stops at the int limits.
	w = SaturatingAdd(Graphics::textwidth(shownText.c_str()), 5);
	h = 15;
	if (ju == Right)
		x0 = SaturatingAdd(x, -w);
	else if (ju == Left)
		x0 = x;
	else
		x0 = SaturatingAdd(x, -(w / 2));
	// Labels near the top edge hang below their anchor.
	y0 = y < 19 ? SaturatingAdd(y, 4) : y - 18;
	return w;
}
