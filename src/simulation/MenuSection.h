// The 16 element menu sections the game screen builds its menus from.
#pragma once

struct menu_info
{
	const char *icon;  // one glyph of the interface font
	const char *name;
	int itemcount;     // always 0, unused
	int visible;
};

constexpr int MenuSectionCount = 16;

// Element::MenuSection values.
enum MenuSectionIndex
{
	SC_WALL = 0,
	SC_ELEC = 1,
	SC_POWERED = 2,
	SC_SENSOR = 3,
	SC_FORCE = 4,
	SC_EXPLOSIVE = 5,
	SC_GAS = 6,
	SC_LIQUID = 7,
	SC_ZOVUZI = 8,
	SC_SOLIDS = 9,
	SC_NUCLEAR = 10,
	SC_SPECIAL = 11,
	SC_LIFE = 12,
	SC_TOOL = 13,
	SC_FAVORITES = 14,
	SC_DECO = 15,
	SC_CRACKER = 16,        // listed nowhere
	SC_CRACKER_HIDDEN = 17, // listed nowhere
};

// Returns a malloc'd copy of the table; the caller frees it.
menu_info *LoadMenus(int &count);
