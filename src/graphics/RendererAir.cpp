// The cell-grid layers: air (below everything), the Newtonian gravity field as strokes, walls
// with their patterns, streamlines and glow, the gravity-zone tint over the particles, gravity
// lensing of the whole picture, and the wall menu's icons.
#include "graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/Numeric.h"
#include "graphics/Raster.h"
#include "graphics/RendererInternal.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

using namespace renderer_detail;

namespace
{

// One tenth per channel, the same dimming draw_air applies while an element is being highlighted.
// Channels below 10 become 0.
inline pixel Dim(pixel c)
{
	return PixRGB(PixR(c) / 10, PixG(c) / 10, PixB(c) / 10);
}

inline bool BothEven(int x, int y)
{
	return !(x & 1) && !(y & 1);
}

// Not the opposite of BothEven: a pixel such as (0, 1) satisfies neither.
inline bool BothOdd(int x, int y)
{
	return (x & 1) && (y & 1);
}

// Four pixels of one cell row: each channel of the source added to the target's, up to 255.
// The top byte of the result is 0, as PixRGB makes it.
inline void AddSaturated(pixel *target, const pixel *source)
{
#ifdef __SSE2__
	// One register holds exactly four pixels, so this branch relies on CellSize being 4. The
	// unaligned loads are needed because cell rows start at arbitrary multiples of the pixel size,
	// not at 16-byte boundaries.
	const __m128i sum = _mm_adds_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(target)),
		_mm_loadu_si128(reinterpret_cast<const __m128i *>(source)));
	_mm_storeu_si128(reinterpret_cast<__m128i *>(target), _mm_and_si128(sum, _mm_set1_epi32(0xFFFFFF)));
#else
	for (int k = 0; k < CellSize; k++)
		target[k] = PixRGB(std::min(255, PixR(target[k]) + PixR(source[k])), std::min(255, PixG(target[k]) + PixG(source[k])),
			std::min(255, PixB(target[k]) + PixB(source[k])));
#endif
}

constexpr pixel Grey = 0x808080;
constexpr pixel EHoleGrey = 0x242424;
constexpr unsigned char StreamlineGlyph = 0x8D;

}

// Writes opaque cells over whatever vid holds, including a trail image copied in just before,
// which is why it has to be the first pass. If the compiled word carries several air modes, as a
// list given to SetDisplayMode can make it, the order of the tests decides: Pressure, Velocity,
// AirHeat, then AltAir.
void Renderer::draw_air()
{
	if (!sim)
		return;
	const unsigned display = displayMode;
	if (!(display & DisplayMode::AirModes))
		return;
	// Ambient heat display over switched-off ambient heat would show stale values: no air at all.
	if (!sim->aheatEnable && (display & DisplayMode::AirHeat))
		return;

	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			const float p = sim->pressure[cy][cx];
			const float vx = sim->velocityX[cy][cx], vy = sim->velocityY[cy][cx];
			int r, g, b;
			if (display & DisplayMode::Pressure)
			{
				// The sign picks the channel: positive pressure is red only, anything else blue
				// only.
				if (p > 0.0f)
				{
					r = clamp_flt(p, 0.0f, 8.0f);
					g = b = 0;
				}
				else
				{
					r = g = 0;
					b = clamp_flt(-p, 0.0f, 8.0f);
				}
			}
			else if (display & DisplayMode::Velocity)
			{
				r = clamp_flt(std::fabs(vx), 0.0f, 8.0f);
				g = clamp_flt(p, 0.0f, 8.0f);
				b = clamp_flt(std::fabs(vy), 0.0f, 8.0f);
			}
			else if (display & DisplayMode::AirHeat)
			{
				const unsigned char *heat = HeatColour(sim->ambientHeat[cy][cx]);
				// The palette is toned down to 70 percent, so a full channel of 255 becomes 178.
				r = (int)(heat[0] * 0.7f);
				g = (int)(heat[1] * 0.7f);
				b = (int)(heat[2] * 0.7f);
			}
			else
			{
				const float ax = std::fabs(vx), ay = std::fabs(vy);
				r = clamp_flt(ax, 0.0f, 24.0f) + clamp_flt(ay, 0.0f, 20.0f);
				g = clamp_flt(ax, 0.0f, 20.0f) + clamp_flt(ay, 0.0f, 24.0f);
				b = clamp_flt(ax, 0.0f, 24.0f) + clamp_flt(ay, 0.0f, 20.0f);
				if (p > 0.0f)
					r += clamp_flt(p, 0.0f, 16.0f);
				else
					b += clamp_flt(-p, 0.0f, 16.0f);
				// Up to three terms have been summed into one channel, so each is capped before it
				// is packed into its byte.
				r = std::min(r, 255);
				g = std::min(g, 255);
				b = std::min(b, 255);
			}
			if (findingElement)
			{
				r /= 10;
				g /= 10;
				b /= 10;
			}
			const pixel colour = PixRGB(r, g, b);
			// Written without clipping: the cell grid covers exactly the field, which lies inside
			// the frame.
			pixel *cell = vid + CellSize * cy * Stride + CellSize * cx;
			for (int y = 0; y < CellSize; y++)
				for (int x = 0; x < CellSize; x++)
					cell[y * Stride + x] = colour;
		}
}

void Renderer::draw_grav()
{
	if (!sim || !gravityFieldEnabled)
		return;
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			const float gx = sim->gravX[cy][cx], gy = sim->gravY[cy][cx];
			// Negated rather than written with <=, so that a cell whose two components are both
			// NaN is skipped as well.
			if (!(std::fabs(gx) > 0.001 || std::fabs(gy) > 0.001))
				continue;
			// The opacity follows the sum of both components, so a stronger field gives a brighter
			// stroke as well as a longer one.
			const int a = AddAlpha((std::fabs(gx) + std::fabs(gy)) * 20);
			// Four points from the cell's corner against the direction of the field.
			for (int k = 1; k <= 4; k++)
			{
				// The points are half the field vector apart. With gx = 2 and gy = 0 they lie 1,
				// 2, 3 and 4 pixels to the left of the cell's corner; a weaker field puts several
				// on the same pixel, where they add up.
				int x = Trunc((float)(CellSize * cx) - (float)k * gx / 2 + 0.5f);
				int y = Trunc((float)(CellSize * cy) - (float)k * gy / 2 + 0.5f);
				raster::addpixel(vid, x, y, 255, 255, 255, a);
			}
		}
}

// Traces the air flow from the middle of the cell by repeated small steps, adding a faint pixel at
// each, for at most 1024 steps. Each step is an eighth of the local velocity: at speed 4 that is
// half a pixel, so successive steps hit the same pixel and brighten it. The result tells DrawWalls
// whether to go on to the cell's glow.
bool Renderer::DrawStreamline(int cx, int cy)
{
	const int x0 = CellSize * cx, y0 = CellSize * cy;
	// The glyph code is above 127, hence the cast; the zero ends the one-character string.
	const char glyph[2] = {(char)StreamlineGlyph, 0};
	float fx = (float)(x0 + 2), fy = (float)(y0 + 2);
	float u = sim->velocityX[cy][cx] * 0.125f, v = sim->velocityY[cy][cx] * 0.125f;
	if (u == 0.0f && v == 0.0f)
	{
		drawtext(x0, y0 - 2, glyph, 255, 255, 255, 128);
		addpixel(Trunc(fx + 0.5f), Trunc(fy + 0.5f), 255, 255, 255, 255);
		return false;
	}

	const int startX = Trunc(fx + 0.5f), startY = Trunc(fy + 0.5f);
	bool moved = false;
	for (int step = 0; step < 1024; step++)
	{
		const int px = Trunc(fx + 0.5f), py = Trunc(fy + 0.5f);
		// A latch: once the trace has left its first pixel it stays set, even if the flow leads
		// back there. Until then the starting cell's velocity is kept and no bounds test is
		// needed, since the start lies in the field.
		if (px != startX || py != startY)
			moved = true;
		if (!moved)
			addpixel(px, py, 255, 255, 255, 64);
		else
		{
			// Must come before the divisions below, whose results index the velocity arrays and
			// the wall map.
			if (px > FieldWidth - 1 || py > FieldHeight - 1 || px < 0 || py < 0)
				break;
			addpixel(px, py, 255, 255, 255, 64);
			const int ncx = px / CellSize, ncy = py / CellSize;
			// The velocity is taken from the cell under the pixel without interpolation, so the
			// line bends only where it enters another cell.
			u = sim->velocityX[ncy][ncx] * 0.125f;
			v = sim->velocityY[ncy][ncx] * 0.125f;
			// Another streamline's start ends this one.
			if (sim->wallMap[ncy][ncx] == WL_STREAM && ncx != cx && ncy != cy)
				break;
		}
		fx += u;
		fy += v;
	}
	drawtext(x0, y0 - 2, glyph, 255, 255, 255, 128);
	return true;
}

// Each cell is drawn in three stages: colours from the wall table, a pattern chosen by draw style
// or, for style 0, by wall id, and then the fire planes for powered glowing walls. Pixels a
// pattern leaves out keep the air or trail beneath. It has to run before render_fire, which shows
// the planes filled here.
void Renderer::DrawWalls()
{
	if (!sim)
		return;
	const bool blobs = renderMode & PixelMode::Blob;
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			// Zero means no wall; the upper bound keeps a stray id from indexing past the wall
			// table.
			const int wall = sim->wallMap[cy][cx];
			if (wall < 1 || wall >= WallTypeCount)
				continue;
			const wall_info &type = sim->wtypes[wall];
			pixel pc = type.colour & 0xFFFFFF, gc = type.glowColour & 0xFFFFFF;
			if (findingElement)
			{
				pc = Dim(pc);
				gc = Dim(gc);
			}
			const bool powered = sim->wallPowerMap[cy][cx] != 0;
			const int x0 = CellSize * cx, y0 = CellSize * cy;
			pixel *const cell = vid + y0 * Stride + x0;
			// put writes directly and expects offsets within the cell. blob goes through the
			// clipping primitive because its halo reaches one pixel beyond the cell.
			auto put = [&](int x, int y, pixel c) { cell[y * Stride + x] = c; };
			auto blob = [&](int x, int y, pixel c) {
				if (blobs)
					drawblob(x0 + x, y0 + y, PixR(c), PixG(c), PixB(c));
			};

			switch (type.drawstyle)
			{
			case 1:
			case 2:
			{
				// Four dots: a staggered pattern for style 1, a square one for style 2.
				const int dots[2][4][2] = {{{0, 0}, {2, 0}, {1, 2}, {3, 2}}, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}};
				for (auto &dot : dots[type.drawstyle - 1])
				{
					put(dot[0], dot[1], pc);
					blob(dot[0], dot[1], pc);
				}
				break;
			}
			case 3:
				for (int y = 0; y < CellSize; y++)
					for (int x = 0; x < CellSize; x++)
					{
						put(x, y, pc);
						blob(x, y, pc);
					}
				break;
			// A diagonal in the wall colour with a glow-coloured one to its right. Row 0 reads
			// colour, glow, dark, dark and row 3 reads glow, dark, dark, colour; the extra test
			// for (0, 3) carries the glow line on from the neighbouring cell.
			case 4:
				for (int y = 0; y < CellSize; y++)
					for (int x = 0; x < CellSize; x++)
					{
						if (x == y)
						{
							put(x, y, pc);
							blob(x, y, pc);
						}
						else if (x == y + 1 || (x == 0 && y == 3))
							put(x, y, gc);
						else
							put(x, y, 0x202020);
					}
				break;
			// Style 0 has no common pattern. Ids not listed here draw no pixels of their own but
			// can still light the fire planes.
			case 0:
				switch (wall)
				{
				// The even-even pixels, 4 of the 16, carry the wall colour; the other 12 are grey.
				case WL_WALLELEC:
					for (int y = 0; y < CellSize; y++)
						for (int x = 0; x < CellSize; x++)
						{
							if (BothEven(x, y))
							{
								put(x, y, pc);
								blob(x, y, pc);
							}
							else
							{
								put(x, y, Grey);
								blob(x, y, Grey);
							}
						}
					break;
				// Unpowered, 12 of the 16 pixels are drawn and the odd-odd ones stay open. The
				// comparison needs powered to be a real bool, which is why the map value is tested
				// against 0 above.
				case WL_EWALL:
					// Powered, the wall opens: only its odd-odd pixels stay.
					for (int y = 0; y < CellSize; y++)
						for (int x = 0; x < CellSize; x++)
							if (BothOdd(x, y) == powered)
							{
								put(x, y, pc);
								blob(x, y, Grey);
							}
					break;
				case WL_EHOLE:
					if (powered)
					{
						for (int y = 0; y < CellSize; y++)
							for (int x = 0; x < CellSize; x++)
								put(x, y, BothEven(x, y) ? 0 : EHoleGrey);
						if (blobs)
						{
							for (int y = 0; y < CellSize; y++)
								for (int x = 0; x < CellSize; x++)
									blob(x, y, EHoleGrey);
							// The halos have just blended grey into the holes, so the black pixels
							// are written a second time.
							for (int y = 0; y < CellSize; y += 2)
								for (int x = 0; x < CellSize; x += 2)
									put(x, y, 0);
						}
					}
					else
					{
						// Unpowered, only the four even-even pixels are drawn and the rest of the
						// cell shows what lies beneath.
						for (int y = 0; y < CellSize; y += 2)
							for (int x = 0; x < CellSize; x += 2)
							{
								put(x, y, EHoleGrey);
							}
						for (int y = 0; y < CellSize; y += 2)
							for (int x = 0; x < CellSize; x += 2)
								blob(x, y, EHoleGrey);
					}
					break;
				case WL_STREAM:
					if (!DrawStreamline(cx, cy))
						continue;  // still air: the glyph alone
					break;
				default:
					break;
				}
				break;
			default:
				break;
			}

			// A powered glowing wall lights its cell's fire at full strength, finder or not.
			if (powered && type.glowColour)
			{
				// The planes are overwritten, not added to. The product with 255 is shifted by 8,
				// so a full channel of 255 is stored as 254 and 128 as 127.
				fireR[cy][cx] = (unsigned char)((((type.glowColour >> 16) & 0xFF) * 255) >> 8);
				fireG[cy][cx] = (unsigned char)((((type.glowColour >> 8) & 0xFF) * 255) >> 8);
				fireB[cy][cx] = (unsigned char)(((type.glowColour & 0xFF) * 255) >> 8);
			}
		}
}

// Blended at alpha 120, so the particles drawn earlier remain visible. Over black, the diagonal
// becomes (119, 93, 0) and the other pixels (15, 15, 15). Nothing is drawn when the world has no
// mask.
void Renderer::draw_grav_zones()
{
	if (!sim || !gravityZonesEnabled || !sim->gravMask)
		return;
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			if (!sim->gravMask[cy][cx])
				continue;
			for (int y = 0; y < CellSize; y++)
				for (int x = 0; x < CellSize; x++)
				{
					if (x == y)
						raster::blendpixel(vid, CellSize * cx + x, CellSize * cy + y, 255, 200, 0, 120);
					else
						raster::blendpixel(vid, CellSize * cx + x, CellSize * cy + y, 32, 32, 32, 120);
				}
		}
}

// Works backwards: each target pixel looks up where its light comes from, so bending leaves no
// gaps. The samples are added to what vid already holds. The source must be a different buffer
// from vid, or pixels already written would be sampled again further on.
void Renderer::render_gravlensing(const pixel *source)
{
	if (!vid || !sim || !source)
		return;
	for (int y = 0; y < FieldHeight; y++)
	{
		const float *const rowX = sim->gravX[y / CellSize], *const rowY = sim->gravY[y / CellSize];
		pixel *const line = vid + y * Stride;
		const pixel *const sourceLine = source + y * Stride;
		for (int cx = 0; cx < CellColumns; cx++)
		{
			// One field vector serves the whole cell; nothing is interpolated between cells.
			const float gx = rowX[cx], gy = rowY[cx];
			const int x0 = CellSize * cx;
			if (gx == 0.0f && gy == 0.0f)
			{
				// No field: every channel samples the pixel itself, so the cell's four pixels
				// each add their own source pixel, channel by channel up to 255.
				AddSaturated(line + x0, sourceLine + x0);
				continue;
			}
			for (int x = x0; x < x0 + CellSize; x++)
			{
				// The channels sample at slightly different distances: colour fringes.
				const int bx = Trunc((float)x - gx + 0.5f), by = Trunc((float)y - gy + 0.5f);
				// Blue is displaced by the full field, green by 0.875 and red by 0.75 of it. With
				// gx = 8 and gy = 0, the pixel at x = 100 takes blue from 92, green from 93 and
				// red from 94.
				const int rx = Trunc((float)x - 0.75f * gx + 0.5f), ry = Trunc((float)y - 0.75f * gy + 0.5f);
				const int gxs = Trunc((float)x - 0.875f * gx + 0.5f), gys = Trunc((float)y - 0.875f * gy + 0.5f);
				// If even one sample falls outside the field the whole pixel is left as it was,
				// which avoids both a read outside the field and a pixel with only some of its
				// channels.
				if (!raster::InField(bx, by) || !raster::InField(rx, ry) || !raster::InField(gxs, gys))
					continue;
				pixel &target = line[x];
				const int r = std::min(255, PixR(target) + PixR(source[ry * Stride + rx]));
				const int g = std::min(255, PixG(target) + PixG(source[gys * Stride + gxs]));
				const int b = std::min(255, PixB(target) + PixB(source[by * Stride + bx]));
				target = PixRGB(r, g, b);
			}
		}
	}
}

VideoBuffer *Renderer::WallIcon(int wallID, int width, int height)
{
	if (!Renderer_wtypes || wallID < 0 || wallID >= Renderer_wtypesCount)
		return nullptr;
	// Negative sizes become 0, so the loops below do not run and the buffer is never asked for a
	// negative size.
	const int w = std::max(width, 0), h = std::max(height, 0);
	const wall_info &type = Renderer_wtypes[wallID];
	const pixel pc = type.colour & 0xFFFFFF, gc = type.glowColour & 0xFFFFFF;
	VideoBuffer *icon = new VideoBuffer(w, h);
	auto put = [&](int x, int y, pixel c) { icon->SetPixel(x, y, PixR(c), PixG(c), PixB(c), 255); };
	// A negative start marks a stroke running left as it goes down. For w = 26, k runs from 0 to
	// 6; start 9 covers columns 9 to 15 and start -16 covers 16 down to 10, so the two cross.
	auto crosses = [&](std::initializer_list<int> starts) {
		// Diagonal strokes two pixels thick from row 3 down; start s + k for rising ones.
		for (int k = 0; 4 + k < (w - 4) / 2; k++)
			for (int s : starts)
				put(s < 0 ? -s - k : s + k, 3 + k, 0xFF0000);
	};

	// Two layers: the draw style's pattern comes first, then the switch on the wall id paints over
	// it for the walls that have a picture of their own.
	switch (type.drawstyle)
	{
	case 1:
		// Only even rows are used, and every other one of them is shifted: rows 0, 2 and 4 start
		// at columns 0, 1 and 0.
		for (int y = 0; y < h; y += 2)
			for (int x = (y >> 1) & 1; x < w; x += 2)
				put(x, y, pc);
		break;
	case 2:
		for (int y = 0; y < h; y += 2)
			for (int x = 0; x < w; x += 2)
				put(x, y, pc);
		break;
	case 3:
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++)
				put(x, y, pc);
		break;
	case 4:
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++)
			{
				// Masking with 3 repeats the four-pixel cell pattern of DrawWalls across the icon.
				if ((x & 3) == (y & 3))
					put(x, y, pc);
				else if ((x & 3) == (y & 3) + 1 || ((y & 3) == 3 && (x & 3) == 0))
					put(x, y, gc);
				else
					put(x, y, 0x202020);
			}
		break;
	default:
		break;
	}

	switch (wallID)
	{
	case WL_ERASE:
		// The left half is dotted and the right half solid; the red cross goes on last so that
		// neither covers it.
		for (int y = 0; y < h; y += 2)
			for (int x = ((y >> 1) & 1) + 1; x < w / 2; x += 2)
				put(x, y, pc);
		for (int y = 0; y < h; y++)
			for (int x = w / 2; x < w; x++)
				put(x, y, pc);
		if (w - 4 > 7)
			crosses({9, 10, -16, -17});
		break;
	case WL_WALLELEC:
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++)
				put(x, y, BothEven(x, y) ? pc : Grey);
		break;
	case WL_EWALL:
	case WL_EHOLE:
		// Half open, half closed, split along a diagonal; the e-hole is the mirror image.
		for (int y = 0; y < h; y++)
		{
			const int split = y + w / 4;
			for (int x = 0; x < w; x++)
			{
				// The comparison swaps the sides for the e-hole. For w = 26 the split is at column
				// 6 in row 0 and moves right by one per row; the closed side leaves out the
				// odd-odd pixels and the open side draws only those, as in DrawWalls.
				bool closedSide = (x < split) == (wallID == WL_EWALL);
				if (closedSide ? !BothOdd(x, y) : BothOdd(x, y))
					put(x, y, pc);
			}
		}
		break;
	case WL_STREAM:
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++)
				put(x, y, (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 0xA0A0A0 : 0);
		icon->SetCharacter(4, 2, StreamlineGlyph, 255, 255, 255, 255);
		// The wave starts a third of the way across, and truncation keeps it within rows 4 to 10.
		// It is drawn after the black background, which would otherwise erase it.
		for (int x = w / 3; x < w; x++)
			put(x, (int)(cosf((float)(x * 0.3)) * 3.9) + 7, 0xFFFFFF);
		break;
	case WL_ERASEALL:
		for (int y = 0; y < h; y++)
		{
			// Reset for each row, so all rows are alike and the colours form vertical stripes.
			int r = 100, g = 150, b = 50;
			int rd = 15, gd = -15, bd = -15;
			for (int x = 0; x < w; x++)
			{
				int *counters[3][2] = {{&r, &rd}, {&g, &gd}, {&b, &bd}};
				for (auto &counter : counters)
				{
					*counter[0] += *counter[1];
					// Each counter turns round only after passing a limit. Red climbs from 100 in
					// steps of 15, reaches 205 at x = 6 and is back at 190 at x = 7.
					if (*counter[0] > 200)
						*counter[1] = -15;
					if (*counter[0] < 15)
						*counter[1] = 15;
				}
				// The caps are lower than the counters' peaks, so the brightest stretches are
				// flat: red is held at 150 from x = 3, where its counter is 160.
				put(x, y, PixRGB(std::min(std::max(r, 0), 150), std::min(std::max(g, 0), 200), std::min(std::max(b, 0), 200)));
			}
		}
		if (w - 4 > 7)
			crosses({3, 4, -10, -11, 14, 15, -21, -22});
		break;
	default:
		break;
	}
	return icon;
}
