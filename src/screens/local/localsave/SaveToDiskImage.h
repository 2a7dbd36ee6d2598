// The decorative picture the save-to-disk dialog draws in the screen's top-left corner: a
// 200 x 200 floppy disk in the RGBA layout Graphics::draw_rgba_image reads (one byte of width,
// one of height, then the pixels row by row, four bytes each).
#pragma once

// Made on first use and kept for the process; never null.
const unsigned char *SaveToDiskImage();
