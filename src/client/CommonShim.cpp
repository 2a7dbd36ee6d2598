#include "client/CommonShim.h"

#include "simulation/Sign.h"

namespace savetext
{
std::string CleanString(std::string text, bool printableOnly, bool stripColour, bool newlinesToSpaces, bool digitsOnly)
{
	size_t i = 0;
	while (i < text.size())
	{
		signed char c = (signed char)text[i];
		if (c == 8 || c == 15)
		{
			size_t span = c == 8 ? 2 : 4;
			if (stripColour)
				text.erase(i, span);
			else
				i += span;
			continue;
		}
		if (c == 14)
		{
			if (stripColour)
				text.erase(i, 1);
			else
				i++;
			continue;
		}
		if (c == 10 || c == 13)
		{
			if (newlinesToSpaces)
				text[i] = ' ';
			i++;
			continue;
		}
		if ((digitsOnly && (c < '0' || c > '9')) || (printableOnly && (c < 32 || c == 127)))
			text.erase(i, 1);
		else
			i++;
	}
	return text;
}
}

// The simulation's sign source has not landed yet; this weak constructor stands in for it and
// gives way to the real one as soon as that is linked.
__attribute__((weak)) sign::sign(std::string text_, int x_, int y_, Justification ju_) :
	x(x_), y(y_), ju(ju_), text(text_)
{
}
