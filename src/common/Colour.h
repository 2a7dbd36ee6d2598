// HSV <-> RGB conversion for the colour picker, the TRON colour table and the renderer.
// Stateless; safe on any thread.
#pragma once

// h in degrees, s and v in 0..255; writes r, g and b in 0..255. For h of 360 or more
// no sector applies: r, g and b keep the values they held on entry and only the
// grey offset is added (the TRON colour table is built on this).
// s and v outside 0..255 are limited to that range first.
void HSV_to_RGB(int h, int s, int v, int* r, int* g, int* b);

// r, g and b in 0..255 (values outside are limited to that range); writes h in
// degrees 0..359, s and v in 0..255. A grey gives hue 0 and saturation 0.
void RGB_to_HSV(int r, int g, int b, int* h, int* s, int* v);
