// The picture the upload dialogs draw at the frame's left edge behind themselves: a cloud with
// an upward arrow, 200 x 200 RGBA, stored as one byte of width, one byte of height and then the
// pixels row by row (the layout Graphics::draw_rgba_image reads). Built once, on first use.
#pragma once

const unsigned char *save_to_server_image();
