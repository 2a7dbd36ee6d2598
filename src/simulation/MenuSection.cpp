/*
 * Keeps the constant list of menu sections and gives each caller its own writable copy, made with
 * malloc and so to be released with free.
 */
#include "simulation/MenuSection.h"

#include <cstdlib>
#include <cstring>

static const menu_info menuSections[MenuSectionCount] = {
	{"\xC1", "Walls", 0, 1},
	{"\xC2", "Electronics", 0, 1},
	{"\xD6", "Powered Materials", 0, 1},
	{"\x99", "Sensors", 0, 1},
	{"\xE2", "Force", 0, 1},
	{"\xC3", "Explosives", 0, 1},
	{"\xC5", "Gases", 0, 1},
	{"\xC4", "Liquids", 0, 1},
	{"\xD0", "Zovuzis", 0, 1},
	{"\xD1", "Solids", 0, 1},
	{"\xC6", "Radioactive", 0, 1},
	{"\xCC", "Special", 0, 1},
	{"\xD2", "Game Of Life", 0, 1},
	{"\xD7", "Tools", 0, 1},
	{"\xE7", "Favorites", 0, 1},
	{"\xE4", "Decoration tools", 0, 1},
};

menu_info *LoadMenus(int &count)
{
	// The count is reported even if the allocation fails, so a null result must be checked before
	// looping.
	count = MenuSectionCount;
	menu_info *copy = static_cast<menu_info *>(malloc(sizeof(menuSections)));
	if (copy)
		memcpy(copy, menuSections, sizeof(menuSections));
	return copy;
}
