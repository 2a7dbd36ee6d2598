/*
 * Holds the constant tables behind the life types and hands out writable heap copies, so a
 * caller's edits never reach the originals. The tables are tied together by position: life type t
 * is record t of the menu and of the legacy ids, but row t + 1 of the rules, because row 0 stands
 * for no type. Adding or reordering a type therefore means changing all three tables in step.
 */
#include "simulation/GOLRules.h"

#include <cstdlib>
#include <cstring>

// The digits after B and S reappear as codes in the rule table: HLIF, B36/S23, has 1 at count 2, 3
// at count 3 and 2 at count 6.
static const gol_info golMenuTable[GOLTypeCount] = {
	{"GOL", 0x0CAC00, 0, "Game Of Life: Begin 3/Stay 23"},
	{"HLIF", 0xFF0000, 1, "High Life: B36/S23"},
	{"ASIM", 0x0000FF, 2, "Assimilation: B345/S4567"},
	{"2x2", 0xFFFF00, 3, "2x2: B36/S125"},
	{"DANI", 0x00FFFF, 4, "Day and Night: B3678/S34678"},
	{"AMOE", 0xFF00FF, 5, "Amoeba: B357/S1358"},
	{"MOVE", 0xFFFFFF, 6, "'Move' particles. Does not move things.. it is a life type: B368/S245"},
	{"PGOL", 0xE05010, 7, "Pseudo Life: B357/S238"},
	{"DMOE", 0x500000, 8, "Diamoeba: B35678/S5678"},
	{"34", 0x500050, 9, "34: B34/S34"},
	{"LLIF", 0x505050, 10, "Long Life: B345/S5"},
	{"STAN", 0x5000FF, 11, "Stains: B3678/S235678"},
	{"SEED", 0xFBEC7D, 12, "Seeds: B2/S"},
	{"MAZE", 0xA8E4A0, 13, "Maze: B3/S12345"},
	{"COAG", 0x9ACD32, 14, "Coagulations: B378/S235678"},
	{"WALL", 0x0047AB, 15, "Walled cities: B45678/S2345"},
	{"GNAR", 0xE5B73B, 16, "Gnarl: B1/S1"},
	{"REPL", 0x259588, 17, "Replicator: B1357/S1357"},
	{"MYST", 0x0C3C00, 18, "Mystery: B3458/S05678"},
	{"LOTE", 0xFF0000, 19, "Living on the Edge: B37/S3458/4"},
	{"FRG2", 0x00FF00, 20, "Like Frogs rule: B3/S124/3"},
	{"STAR", 0x0000FF, 21, "Like Star Wars rule: B278/S3456/6"},
	{"FROG", 0x00AA00, 22, "Frogs: B34/S12/3"},
	{"BRAN", 0xCCCC00, 23, "Brian 6: B246/S6/3"},
};

// Codes per neighbour count 0..8 (0 nothing, 1 survive, 2 birth, 3 both), then the number of states.
static const int golRulesTable[GOLRuleRows][GOLRuleColumns] = {
	{0, 0, 0, 0, 0, 0, 0, 0, 0, 2},  // no type
	{0, 0, 1, 3, 0, 0, 0, 0, 0, 2},  // GOL
	{0, 0, 1, 3, 0, 0, 2, 0, 0, 2},  // HLIF
	{0, 0, 0, 2, 3, 3, 1, 1, 0, 2},  // ASIM
	{0, 1, 1, 2, 0, 1, 2, 0, 0, 2},  // 2x2
	{0, 0, 0, 3, 1, 0, 3, 3, 3, 2},  // DANI
	{0, 1, 0, 3, 0, 3, 0, 2, 1, 2},  // AMOE
	{0, 0, 1, 2, 1, 1, 2, 0, 2, 2},  // MOVE
	{0, 0, 1, 3, 0, 2, 0, 2, 1, 2},  // PGOL
	{0, 0, 0, 2, 0, 3, 3, 3, 3, 2},  // DMOE
	{0, 0, 0, 3, 3, 0, 0, 0, 0, 2},  // 34
	{0, 0, 0, 2, 2, 3, 0, 0, 0, 2},  // LLIF
	{0, 0, 1, 3, 0, 1, 3, 3, 3, 2},  // STAN
	{0, 0, 2, 0, 0, 0, 0, 0, 0, 2},  // SEED
	{0, 1, 1, 3, 1, 1, 0, 0, 0, 2},  // MAZE
	{0, 0, 1, 3, 0, 1, 1, 3, 3, 2},  // COAG
	{0, 0, 1, 1, 3, 3, 2, 2, 2, 2},  // WALL
	{0, 3, 0, 0, 0, 0, 0, 0, 0, 2},  // GNAR
	{0, 3, 0, 3, 0, 3, 0, 3, 0, 2},  // REPL
	{1, 0, 0, 2, 2, 3, 1, 1, 3, 2},  // MYST
	{0, 0, 0, 3, 1, 1, 0, 2, 1, 4},  // LOTE
	{0, 1, 1, 2, 1, 0, 0, 0, 0, 3},  // FRG2
	{0, 0, 2, 1, 1, 1, 1, 2, 2, 6},  // STAR
	{0, 1, 1, 2, 2, 0, 0, 0, 0, 3},  // FROG
	{0, 0, 2, 0, 2, 0, 3, 0, 0, 3},  // BRAN
};

// Element ids the life types had as separate elements in old saves (141 is not among them).
static const int golTypesTable[GOLTypeCount] = {
	78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 134, 135, 136, 137, 138, 139, 140, 142, 143, 144, 145, 146,
};

// T must be trivially copyable, since the bytes are copied raw; for the menu this duplicates the
// string pointers, not the text, so only the array itself is to be freed.
template<class T>
static T *MallocCopy(const T *table, size_t bytes)
{
	T *copy = static_cast<T *>(malloc(bytes));
	if (copy)
		memcpy(copy, table, bytes);
	return copy;
}

gol_info *LoadGOLMenu(int &count)
{
	// Set before the allocation, so count is 24 even when the result is null; callers must test
	// the pointer.
	count = GOLTypeCount;
	return MallocCopy(golMenuTable, sizeof(golMenuTable));
}

int *LoadGOLRules(int &count)
{
	count = GOLRuleRows;
	// The rows lie end to end in the flat copy, so the code for row r and n neighbours is at r *
	// GOLRuleColumns + n; row 2, count 6 is element 26.
	return MallocCopy(&golRulesTable[0][0], sizeof(golRulesTable));
}

int *LoadGOLTypes(int &count)
{
	count = GOLTypeCount;
	return MallocCopy(golTypesTable, sizeof(golTypesTable));
}
