// The wall-type table: colours, drawing styles, names and tool identifiers of the 18 wall types.
#include "simulation/WallType.h"

#include <cstdlib>
#include <cstring>

#include "simulation/MenuIcons.h"

MenuIconPainters menuIconPainters;

namespace
{
// Colour, glow colour, drawing style, icon generator, name, identifier, description.
// The icon generator is filled in by LoadWalls from the installed painter. The table is constant
// data (initialised before any code runs), so the renderer's own copy can be taken at start-up.
const wall_info wallTypes[WallTypeCount] = {
	{0x808080, 0x000000, 0, nullptr, "ERASE", "DEFAULT_WL_ERASE", "Erases walls."},
	{0xC0C0C0, 0x101010, 0, nullptr, "CONDUCTIVE WALL", "DEFAULT_WL_CNDTW", "Blocks everything. Conductive."},
	{0x808080, 0x808080, 0, nullptr, "EWALL", "DEFAULT_WL_EWALL", "E-Wall. Becomes transparent when electricity is connected."},
	{0xFF8080, 0xFF2008, 1, nullptr, "DETECTOR", "DEFAULT_WL_DTECT", "Detector. Generates electricity when a particle is inside."},
	{0x808080, 0x000000, 0, nullptr, "STREAMLINE", "DEFAULT_WL_STRM", "Streamline. Set start point of a streamline."},
	{0x8080FF, 0x000000, 1, nullptr, "FAN", "DEFAULT_WL_FAN", "Fan. Accelerates air. Use the line tool to set direction and strength."},
	{0xC0C0C0, 0x101010, 2, nullptr, "LIQUID WALL", "DEFAULT_WL_LIQD", "Allows liquids, blocks all other particles. Conductive."},
	{0x808080, 0x000000, 1, nullptr, "ABSORB WALL", "DEFAULT_WL_ABSRB", "Absorbs particles but lets air currents through."},
	{0x808080, 0x000000, 3, nullptr, "WALL", "DEFAULT_WL_WALL", "Basic wall, blocks everything."},
	{0x3C3C3C, 0x000000, 1, nullptr, "AIRONLY WALL", "DEFAULT_WL_AIR", "Allows air, but blocks all particles."},
	{0x575757, 0x000000, 1, nullptr, "ZOVUZI WALL", "DEFAULT_WL_ZOVZI", "Allows zovuzis, blocks all other particles."},
	{0xFFFF22, 0x101010, 2, nullptr, "CONDUCTOR", "DEFAULT_WL_CNDTR", "Conductor. Allows all particles to pass through and conducts electricity."},
	{0x242424, 0x101010, 0, nullptr, "EHOLE", "DEFAULT_WL_EHOLE", "E-Hole. absorbs particles, releases them when powered."},
	{0x579777, 0x000000, 1, nullptr, "GAS WALL", "DEFAULT_WL_GAS", "Allows gases, blocks all other particles."},
	{0xFFEE00, 0xAA9900, 4, nullptr, "GRAVITY WALL", "DEFAULT_WL_GRVTY", "Gravity wall. Newtonian Gravity has no effect inside a box drawn with this."},
	{0xFFAA00, 0xAA5500, 4, nullptr, "ENERGY WALL", "DEFAULT_WL_ENRGY", "Allows energy particles, blocks all other particles."},
	{0xDCDCDC, 0x000000, 1, nullptr, "AIRBLOCK WALL", "DEFAULT_WL_NOAIR", "Allows all particles, but blocks air."},
	{0x808080, 0x000000, 0, nullptr, "ERASEALL", "DEFAULT_WL_ERASEA", "Erases walls, particles, and signs."},
};
}

wall_info *LoadWalls(int &count)
{
	count = WallTypeCount;
	wall_info *copy = static_cast<wall_info *>(malloc(sizeof(wallTypes)));
	if (!copy)
		return nullptr;
	memcpy(copy, wallTypes, sizeof(wallTypes));
	for (int k = 0; k < WallTypeCount; k++)
		copy[k].textureGen = menuIconPainters.wall;
	return copy;
}
