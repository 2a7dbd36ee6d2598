// The renderer's state: construction, the three kinds of modes and their compiled words, the
// display presets, the order of one frame, and the small services on vid.
#include "graphics/Renderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/Numeric.h"
#include "graphics/Gradients.h"
#include "graphics/Graphics.h"
#include "graphics/Raster.h"
#include "graphics/RendererInternal.h"
#include "simulation/MenuIcons.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/NONE.h"

namespace
{
// The menu icons are painted here, so graphics installs its painters before it takes its own
// copy of the wall table; every world built afterwards names them too.
wall_info *InstallIconsAndLoadWalls(int &count)
{
	menuIconPainters.wall = &Renderer::WallIcon;
	menuIconPainters.eraser = &Element_NONE::iconGen;
	return LoadWalls(count);
}
}

// The zero is a constant initialiser, so it is in place before the dynamic initialiser below runs
// and stores the real count through the reference.
int Renderer_wtypesCount = 0;
wall_info *Renderer_wtypes = InstallIconsAndLoadWalls(Renderer_wtypesCount);

using renderer_detail::Stride;

namespace
{

// The heat palette: 1024 RGB entries from violet blue through blue, cyan, green, yellow,
// orange and red to pink. Anchors every 32 entries and at the last one; the entries between
// are the straight line through their neighbours, rounded to nearest.
constexpr unsigned char heatAnchors[34][3] = {
	{43, 0, 255}, {0, 135, 255}, {0, 222, 251}, {0, 255, 212}, {0, 255, 140}, {0, 255, 78},
	{0, 255, 25}, {28, 255, 6}, {70, 255, 1}, {106, 255, 0}, {142, 255, 0}, {176, 255, 0},
	{204, 251, 0}, {227, 242, 0}, {245, 227, 0}, {255, 207, 0}, {255, 182, 0}, {255, 152, 0},
	{255, 123, 0}, {255, 94, 0}, {255, 65, 0}, {255, 37, 0}, {255, 11, 0}, {255, 0, 4},
	{255, 0, 23}, {255, 0, 48}, {255, 0, 76}, {255, 0, 102}, {255, 0, 126}, {255, 0, 152},
	{255, 0, 177}, {255, 0, 198}, {255, 0, 212}, {255, 0, 212},
};

// Evaluated at compile time. For entry 40 the segment is 1, running from 32 to 64, with offset 8;
// green goes from 135 to 222, so scaled is 135 * 32 + 87 * 8 = 5016, and (5016 + 16) / 32 gives
// 157.
constexpr std::array<unsigned char, 3072> BuildHeatPalette()
{
	std::array<unsigned char, 3072> palette{};
	for (int entry = 0; entry < 1024; entry++)
	{
		int segment = entry / 32;
		int from = segment * 32;
		// The last segment is one step shorter, 31 instead of 32, so that entry 1023 lands exactly
		// on its closing anchor.
		int to = segment == 31 ? 1023 : from + 32;
		int span = to - from;
		int offset = entry - from;
		for (int c = 0; c < 3; c++)
		{
			int a = heatAnchors[segment][c];
			int b = heatAnchors[segment + 1][c];
			// Kept in units of 1 / span to stay in integers. The value lies between two
			// non-negative anchors, so it is never negative and adding half the span before the
			// division rounds to nearest.
			int scaled = a * span + (b - a) * offset;
			palette[entry * 3 + c] = (unsigned char)((scaled + span / 2) / span);
		}
	}
	return palette;
}

constexpr std::array<unsigned char, 3072> heatPalette = BuildHeatPalette();
static_assert(heatPalette[1023 * 3 + 2] == 212 && heatPalette[2] == 255, "palette ends");

// Every entry equal to value goes; the rest keep their order.
void RemoveAll(std::vector<unsigned> &list, unsigned value)
{
	list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}

// Each palette entry covers 9 kelvin. A temperature of 300 that passes the clamp unchanged gives
// 300 / 9 = 33 after truncation, so the result points at byte 99, the red byte of entry 33. The
// pointer refers to static storage and must not be freed.
const unsigned char *Renderer::HeatColour(float temperature)
{
	float v = restrict_flt(temperature, MinTemperature, MaxTemperature);
	if (v != v)
		v = 0.0f;  // NaN passes the clamp; it has no place on the scale
	// Truncation comes before the multiplication by three; the other way round the offset could
	// fall on a green or blue byte.
	int k = 3 * (int)(v / 9.0f);
	// 3069 is 3 * 1023, the start of the last entry, so reading three bytes from the result stays
	// within the 3072.
	int index = (int)restrict_flt((float)k, 0.0f, 3069.0f);
	return heatPalette.data() + index;
}

// The surface's frame is borrowed, and without a surface vid stays null. The owning pointers start
// out null so that FreeOwned can run from a constructor that got only part of the way.
Renderer::Renderer(Graphics *g, Simulation *s) :
	sim(s),
	graphics(g),
	graphicsCache(nullptr),
	renderMode(0),
	colourMode(0),
	displayMode(0),
	renderModePresets(nullptr),
	flameGradient(nullptr),
	plasmaGradient(nullptr),
	gravityZonesEnabled(false),
	gravityFieldEnabled(false),
	decorationsEnabled(1),
	blackDecorations(false),
	debugMode(false),
	sampleColour(-1),
	findingElement(0),
	mousePos(0, 0),
	zoomWindowPosition(0, 0),
	zoomScopePosition(0, 0),
	zoomScopeSize(32),
	zoomEnabled(false),
	zoomFactor(8),
	vid(g ? g->frame : nullptr),
	persistentVid(nullptr),
	warpVid(nullptr),
	gridSize(0),
	hookScratch(),
	particleLooks(nullptr)
{
	particleLooks = new ParticleLook[ElementSlots]();
	// Must be zeroed: the first Persistent frame copies this image to the surface before any frame
	// has stored one. It also has to exist before the modes are compiled, because compiling them
	// may call ClearAccumulation.
	persistentVid = new pixel[Stride * FieldHeight]();
	warpVid = new pixel[Stride * raster::FrameHeight]();

	colourMode = 0;
	std::memset(fireR, 0, sizeof(fireR));
	std::memset(fireG, 0, sizeof(fireG));
	std::memset(fireB, 0, sizeof(fireB));

	// The three masks compile to 0x407F381. No step here loses fire bits, so none of them clears
	// the accumulation.
	AddRenderMode(RenderMode::Point);
	AddRenderMode(RenderMode::Fire);
	AddRenderMode(RenderMode::Spark);

	using namespace RenderMode;
	// The initialisers must number PresetCount: with fewer, the remaining presets would be
	// silently empty, and with more, the code would not compile.
	renderModePresets = new RenderPreset[PresetCount]{
		{"Alternative Velocity Display", {Effects, Point}, {DisplayMode::AltAir}, 0},
		{"Velocity Display", {Effects, Point}, {DisplayMode::Velocity}, 0},
		{"Pressure Display", {Effects, Point}, {DisplayMode::Pressure}, 0},
		{"Persistent Display", {Effects, Point}, {DisplayMode::Persistent}, 0},
		{"Fire Display", {Fire, Spark, Effects, Point}, {}, 0},
		{"Blob Display", {Fire, Spark, Effects, Blob}, {}, 0},
		{"Heat Display", {Point}, {DisplayMode::AirHeat}, ColourMode::Heat},
		{"Fancy Display", {Fire, Spark, Glow, Blur, Effects, Point}, {DisplayMode::Warp}, 0},
		{"Nothing Display", {Point}, {}, 0},
		{"Heat Gradient Display", {Point}, {}, ColourMode::HeatGradient},
		{"Life Gradient Display", {Point}, {}, ColourMode::Life},
	};

	// Zeroed memory leaves isReady at 0 in each entry, which marks it as not filled yet.
	graphicsCache = static_cast<GraphicsCacheItem *>(std::calloc(ElementSlots, sizeof(GraphicsCacheItem)));
	if (!graphicsCache)
	{
		// The destructor does not run for an object whose constructor throws, so what was
		// allocated so far is released by hand.
		FreeOwned();
		throw std::bad_alloc();
	}

	// FreeOwned passes both gradients to std::free, so these makers must return memory from the C
	// allocator, not from new.
	flameGradient = Gradients::MakeFlameGradient();
	plasmaGradient = Gradients::MakePlasmaGradient();
	if (!flameGradient || !plasmaGradient)
	{
		FreeOwned();
		throw std::bad_alloc();
	}

	prepare_alpha(CellSize, 1.0f);
}

Renderer::~Renderer()
{
	FreeOwned();
}

// Each block goes back to the allocator it came from, new[] or the C heap. Setting the pointers to
// null makes a second call do nothing. sim, graphics and vid are borrowed and stay untouched.
void Renderer::FreeOwned()
{
	delete[] particleLooks;
	delete[] renderModePresets;
	delete[] persistentVid;
	delete[] warpVid;
	std::free(graphicsCache);
	std::free(flameGradient);
	std::free(plasmaGradient);
	particleLooks = nullptr;
	renderModePresets = nullptr;
	persistentVid = warpVid = nullptr;
	graphicsCache = nullptr;
	flameGradient = plasmaGradient = nullptr;
}

void Renderer::RenderBegin()
{
	unsigned display = displayMode;
	// Runs before vid is redirected, so with Warp also on the trail goes straight to the surface
	// and the lensed picture is later added over it.
	if (display & DisplayMode::Persistent)
		std::memcpy(vid, persistentVid, Stride * FieldHeight * sizeof(pixel));

	pixel *frame = vid;
	bool warp = display & DisplayMode::Warp;
	if (warp)
	{
		vid = warpVid;
		// Lensing adds this buffer to the surface, so anything left from the previous frame would
		// show up again.
		std::memset(warpVid, 0, Stride * raster::FrameHeight * sizeof(pixel));
	}

	draw_air();
	draw_grav();
	DrawWalls();
	render_parts();

	// Taken after the particles but before fire, signs and the other late layers, so those leave
	// no trail. Under Warp, vid is the off-screen frame here, so the stored trail is the picture
	// before bending.
	if (displayMode & DisplayMode::Persistent)
	{
		// Each channel steps down by one per frame, so a trail fades out within 255 frames.
		const pixel *src = vid;
		// Shared by both loops: the scalar one finishes what the vector one left, or does all the
		// work where SSE2 is not available.
		int k = 0;
#ifdef __SSE2__
		// Four pixels at a time: a saturating byte subtract is the same step.
		const __m128i ones = _mm_set1_epi32(0x010101), channels = _mm_set1_epi32(0xFFFFFF);
		for (; k + 4 <= Stride * FieldHeight; k += 4)
		{
			const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + k));
			_mm_storeu_si128(reinterpret_cast<__m128i *>(persistentVid + k), _mm_subs_epu8(_mm_and_si128(p, channels), ones));
		}
#endif
		for (; k < Stride * FieldHeight; k++)
		{
			pixel p = src[k];
			// Only non-zero channels take a step, so nothing borrows from the channel above:
			// 0x0A0001 has step 0x010001 and becomes 0x090000.
			pixel step = ((p & 0xFF0000) ? 0x010000u : 0u) | ((p & 0x00FF00) ? 0x000100u : 0u) | ((p & 0x0000FF) ? 0x000001u : 0u);
			persistentVid[k] = (p & 0xFFFFFF) - step;
		}
	}

	render_fire();
	draw_other();
	draw_grav_zones();
	DrawSigns();

	if (displayMode & DisplayMode::Warp)
	{
		// vid must point at the surface again before lensing, which writes to vid and reads the
		// off-screen frame as its source.
		vid = frame;
		render_gravlensing(warpVid);
	}
	else
		vid = frame;
}

void Renderer::RenderEnd()
{
	RenderZoom();
}

void Renderer::FinaliseParts()
{
	if (displayMode & DisplayMode::Warp)
		render_gravlensing(warpVid);
}

void Renderer::SetColourMode(unsigned mode)
{
	colourMode = mode;
}

unsigned Renderer::GetColourMode()
{
	return colourMode;
}

void Renderer::AddRenderMode(unsigned mode)
{
	if (std::find(renderModes.begin(), renderModes.end(), mode) != renderModes.end())
		return;
	renderModes.push_back(mode);
	CompileRenderMode();
}

// The word is rebuilt from the list because masks overlap. Taking Spark (0x4F380) out of Point and
// Spark leaves 0x400F381: only bit 0x40000 goes, since Point still holds the others.
void Renderer::RemoveRenderMode(unsigned mode)
{
	RemoveAll(renderModes, mode);
	CompileRenderMode();
}

void Renderer::SetRenderMode(std::vector<unsigned> modes)
{
	renderModes = std::move(modes);
	CompileRenderMode();
}

std::vector<unsigned> Renderer::GetRenderMode()
{
	return renderModes;
}

// The accumulation is cleared only when the last fire bit disappears. Removing Fire while Spark
// stays listed keeps 0x40000 set, so the planes survive. Clearing wipes the trail image too.
void Renderer::CompileRenderMode()
{
	unsigned old = renderMode;
	renderMode = 0;
	for (unsigned mode : renderModes)
		renderMode |= mode;
	// Fire that is switched off must not reappear from stale planes when it comes back.
	if ((old & 0xFF0000) && !(renderMode & 0xFF0000))
		ClearAccumulation();
}

// With Pressure and Warp listed, adding Velocity erases Pressure, keeps Warp and leaves Warp,
// Velocity. The equality test comes first, so a mode that is already listed is not dropped by its
// own addition.
void Renderer::AddDisplayMode(unsigned mode)
{
	// Only one air mode at a time: any addition drops the air modes listed before it.
	bool dropped = false;
	for (size_t k = 0; k < displayModes.size();)
	{
		if (displayModes[k] == mode)
		{
			// Already listed; air modes dropped on the way must still leave the compiled word.
			if (dropped)
				CompileDisplayMode();
			return;
		}
		if (displayModes[k] & DisplayMode::AirModes)
		{
			// k stays where it is, because the next element has moved into this position.
			displayModes.erase(displayModes.begin() + k);
			dropped = true;
		}
		else
			k++;
	}
	displayModes.push_back(mode);
	CompileDisplayMode();
}

void Renderer::RemoveDisplayMode(unsigned mode)
{
	RemoveAll(displayModes, mode);
	CompileDisplayMode();
}

void Renderer::SetDisplayMode(std::vector<unsigned> modes)
{
	displayModes = std::move(modes);
	CompileDisplayMode();
}

std::vector<unsigned> Renderer::GetDisplayMode()
{
	return displayModes;
}

// Dropping Persistent clears the trail, so switching it on again does not start from an old
// picture. The fire planes are zeroed along with it.
void Renderer::CompileDisplayMode()
{
	unsigned old = displayMode;
	displayMode = 0;
	for (unsigned mode : displayModes)
		displayMode |= mode;
	if ((old & DisplayMode::Persistent) && !(displayMode & DisplayMode::Persistent))
		ClearAccumulation();
}

void Renderer::ClearAccumulation()
{
	std::memset(fireR, 0, sizeof(fireR));
	std::memset(fireG, 0, sizeof(fireG));
	std::memset(fireB, 0, sizeof(fireB));
	std::memset(persistentVid, 0, Stride * FieldHeight * sizeof(pixel));
}

// Copied row by row because the frame's rows are Stride words apart while the buffer's are packed
// at FieldWidth.
VideoBuffer Renderer::DumpFrame()
{
	VideoBuffer frame(FieldWidth, FieldHeight);
	for (int y = 0; y < FieldHeight; y++)
		std::memcpy(frame.pixels + y * FieldWidth, vid + y * Stride, FieldWidth * sizeof(pixel));
	return frame;
}

void Renderer::SetSample(int x, int y)
{
	sampleColour = (int)GetPixel(x, y);
}

// Reads whichever buffer vid points at. The 0 returned outside the frame cannot be told apart from
// a black pixel.
unsigned int Renderer::GetPixel(int x, int y)
{
	if (!raster::InFrame(x, y))
		return 0;
	return vid[y * Stride + x];
}

void Renderer::clearScreen(float alpha)
{
	(void)alpha;
	if (graphics)
		graphics->Clear();
}

// Sides weigh more than corners: over black, a channel of 255 becomes 111 beside the centre and 63
// diagonally. blendpixel clips each pixel, so a centre on the frame's edge is allowed. Halos of
// neighbouring calls overlap and build up.
void Renderer::drawblob(int x, int y, unsigned char r, unsigned char g, unsigned char b)
{
	raster::blendpixel(vid, x + 1, y, r, g, b, 112);
	raster::blendpixel(vid, x - 1, y, r, g, b, 112);
	raster::blendpixel(vid, x, y + 1, r, g, b, 112);
	raster::blendpixel(vid, x, y - 1, r, g, b, 112);

	raster::blendpixel(vid, x + 1, y - 1, r, g, b, 64);
	raster::blendpixel(vid, x - 1, y - 1, r, g, b, 64);
	raster::blendpixel(vid, x + 1, y + 1, r, g, b, 64);
	raster::blendpixel(vid, x - 1, y + 1, r, g, b, 64);
}

void Renderer::DrawBlob(int x, int y, unsigned char r, unsigned char g, unsigned char b)
{
	drawblob(x, y, r, g, b);
}
