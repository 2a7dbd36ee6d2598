// Wall ids as older writers stored them, read by both save readers.
#pragma once

// Maps each old wall id to the current one; anything still above the wall table is no wall.
inline int ConvertWallByte(int wall)
{
	switch (wall)
	{
	case 122: wall = 1; break;
	case 123: wall = 2; break;
	case 124: wall = 3; break;
	case 125: wall = 4; break;
	case 127:
	case 255: wall = 5; break;
	case 128: wall = 6; break;
	case 129: wall = 7; break;
	case 130: wall = 0; break;
	case 131: wall = 8; break;
	case 132: wall = 9; break;
	case 133: wall = 10; break;
	case 134: wall = 11; break;
	case 135: wall = 12; break;
	case 140: wall = 13; break;
	case 142: wall = 14; break;
	case 145: wall = 15; break;
	}
	return wall > 17 ? 0 : wall;
}
