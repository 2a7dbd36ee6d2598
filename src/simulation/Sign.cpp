// Signs: the text shown for a sign (live read-outs of the world under it, the label of a link
// sign) and link parsing. The label box is laid out with graphics (graphics/SignLayout.cpp).
#include "simulation/Sign.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "simulation/Simulation.h"

namespace
{
// Longer texts are shown cut to this many characters.
constexpr size_t MaxShownLength = 255;

bool IsLinkKind(char c)
{
	return c == 'b' || c == 'c' || c == 's' || c == 't';
}

std::string Format(const char *format, double value)
{
	char buffer[64];
	snprintf(buffer, sizeof(buffer), format, value);
	return buffer;
}
}

std::string sign::getText(Simulation *sim)
{
	std::string shown = text.substr(0, MaxShownLength);
	bool inside = InField(x, y);
	if (shown == "{p}")
	{
		float p = inside ? sim->pressure[y / CellSize][x / CellSize] : 0.0f;
		return Format("Pressure: %3.2f", p);
	}
	if (shown == "{aheat}")
	{
		float heat = inside ? sim->ambientHeat[y / CellSize][x / CellSize] : 0.0f;
		return Format("%3.2f", heat - 273.15);
	}
	if (shown == "{t}")
	{
		// Only matter is read; an energy particle over the sign is not.
		if (inside && sim->pmap[y][x])
			return Format("Temp: %4.2f", sim->parts[ID(sim->pmap[y][x])].temp - 273.15);
		return "Temp: 0.00";
	}
	if (shown.size() >= 2 && shown[0] == '{' && IsLinkKind(shown[1]))
	{
		int split = splitsign(shown.c_str());
		if (split)
			return shown.substr(split + 1, shown.size() - split - 2);
	}
	return shown;
}

int sign::splitsign(const char *text, char *kind)
{
	size_t length = strlen(text);
	if (length < 3 || text[0] != '{' || !IsLinkKind(text[1]))
		return 0;
	size_t split = 0;
	switch (text[1])
	{
	case 'b':
		if (text[2] == '|')
			split = 2;
		break;
	case 's':
		// The search text holds at least one character, so the bar is looked for from the fifth.
		if (text[2] == ':' && length > 4)
		{
			const char *bar = strchr(text + 4, '|');
			if (bar)
				split = bar - text;
		}
		break;
	case 'c':
	case 't':
		if (text[2] == ':' && isdigit((unsigned char)text[3]))
		{
			size_t i = 4;
			while (isdigit((unsigned char)text[i]))
				i++;
			if (text[i] == '|')
				split = i;
		}
		break;
	}
	if (!split || text[length - 1] != '}')
		return 0;
	if (kind)
		*kind = text[1];
	return (int)split;
}
