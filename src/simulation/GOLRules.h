// Game-of-Life rule tables: 24 life types, their rules and their legacy element ids.
#pragma once

struct gol_info
{
	const char *name;
	unsigned colour;  // 0xRRGGBB
	int goltype;      // 0..23, the record's position
	const char *description;
};

constexpr int GOLTypeCount = 24;
constexpr int GOLRuleRows = 25;     // row t + 1 belongs to life type t
constexpr int GOLRuleColumns = 10;  // codes for 0..8 neighbours, then the number of states

// Each returns a newly allocated (malloc) copy of its table; the caller frees it.
gol_info *LoadGOLMenu(int &count);
int *LoadGOLRules(int &count);
int *LoadGOLTypes(int &count);
