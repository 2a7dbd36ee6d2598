// Wall ids as older writers stored them, read by both save readers.
#pragma once

// Maps an old wall id to the current one; anything still above the wall table is no wall.
// Defined with the VSF1 reader.
int ConvertWallByte(int wall);
