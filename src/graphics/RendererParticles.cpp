// The particle pass: the grid overlay, then every live particle, drawn by the pixel mode its
// element's graphics hook gives (cached per element where the hook allows), recoloured by the
// colour mode, decorations and the element finder, and feeding the fire planes.
//
// The loop is the hottest code of a frame (up to 235008 particles, 60 times a second): it reads
// the particle array and the maps directly, calls a hook only until its answer is cached, and
// works an element's final look out once per pass, so that an undecorated particle of a cached
// element costs a table read and a pixel write, done in the loop itself; under the colour modes
// that read the particle, such an element's particles only work out their colour. Everything
// else is drawn out of line (DrawParticle), halos inside the frame without per-pixel tests.
#include "graphics/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/Numeric.h"
#include "graphics/Raster.h"
#include "graphics/RendererInternal.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

using namespace renderer_detail;

namespace
{

// Hook answers are bounded once, where they enter, so that the integer arithmetic of the later
// steps cannot overflow; every value this far out still ends up as 0 or 255 after the clamp.
constexpr int HookLimit = 1 << 23;

inline int Bound(int v)
{
	return v < -HookLimit ? -HookLimit : (v > HookLimit ? HookLimit : v);
}

// Glow, blur and fire bits: colour modes that replace the colour turn these into a plain blur.
constexpr int GlowOrFire = 0xFF0008;
constexpr int KeepWithoutGlowOrFire = (int)0xFF00FFF3;

inline int RewriteForColourMode(int pixelMode)
{
	if (pixelMode & GlowOrFire)
		return (pixelMode & KeepWithoutGlowOrFire) | PixelMode::Blur;
	if ((pixelMode & PixelMode::Add) && (pixelMode & PixelMode::Blend))
		return (pixelMode & ~(PixelMode::Add | PixelMode::Blend)) | PixelMode::Flat;
	if (!pixelMode)
		return PixelMode::Flat;
	return pixelMode;
}

// Out of line, so that the pass's own colour variables never have their address taken and
// stay in registers; the hook writes straight into the answer, which is bounded here, before
// anything caches or uses it.
__attribute__((noinline)) bool AskHook(Renderer *ren, ElementGraphicsFunc hook, Particle &part, int nx, int ny, GraphicsCacheItem &answer)
{
	bool cacheable = hook(ren, &part, nx, ny, &answer.pixelMode, &answer.colA, &answer.colR, &answer.colG, &answer.colB,
		&answer.fireA, &answer.fireR, &answer.fireG, &answer.fireB) != 0;
	// Shifted up by the limit, every value in range is below 2 * HookLimit, and so is their OR.
	auto up = [](int v) { return (unsigned)v + (unsigned)HookLimit; };
	const unsigned shifted = up(answer.colA) | up(answer.colR) | up(answer.colG) | up(answer.colB) | up(answer.fireA) |
		up(answer.fireR) | up(answer.fireG) | up(answer.fireB);
	if (shifted >= 2u * HookLimit)
	{
		for (int *v : {&answer.colA, &answer.colR, &answer.colG, &answer.colB, &answer.fireA, &answer.fireR, &answer.fireG, &answer.fireB})
			*v = Bound(*v);
	}
	answer.isReady = 1;
	return cacheable;
}

inline bool IsFigureElement(int t)
{
	return t == PT_STKM || t == PT_STKM2 || t == PT_FIGH;
}

// The blend rule of Raster.h for a colour and an alpha below 255 known to lie in 0..255 (a
// particle's final colours are clamped), with the colour packed as red << 16 | blue and
// green << 8: red and blue are worked out side by side in one word, where neither sum of
// products (each at most 255 * 255) reaches the other's bits.
inline void BlendInRange(pixel &p, unsigned redBlue, unsigned green, unsigned alpha)
{
	const unsigned keep = 255 - alpha;
	const unsigned rb = redBlue * alpha + (p & 0xFF00FF) * keep;
	const unsigned gg = green * alpha + (p & 0xFF00) * keep;
	p = ((rb >> 8) & 0xFF00FF) | ((gg >> 8) & 0xFF00);
}

// The blur's blends in drawing order: columns dx from -3 to 3, in each rows dy from -3 to 3;
// a pixel at distance s = |dx| + |dy| takes 30 if s < 2, then 20 if 1 <= s <= 3, then 10 more if
// s == 2.
struct BlurStep
{
	signed char dx, dy;
	unsigned char alpha;
};

constexpr int BlurStepCount = 37;

constexpr std::array<BlurStep, BlurStepCount> BuildBlurSteps()
{
	std::array<BlurStep, BlurStepCount> steps{};
	int n = 0;
	for (int dx = -3; dx <= 3; dx++)
		for (int dy = -3; dy <= 3; dy++)
		{
			const int s = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
			if (s < 2)
				steps[n++] = BlurStep{(signed char)dx, (signed char)dy, 30};
			if (s >= 1 && s <= 3)
			{
				steps[n++] = BlurStep{(signed char)dx, (signed char)dy, 20};
				if (s == 2)
					steps[n++] = BlurStep{(signed char)dx, (signed char)dy, 10};
			}
		}
	return steps;
}

constexpr std::array<BlurStep, BlurStepCount> BlurSteps = BuildBlurSteps();
static_assert(BlurSteps[BlurStepCount - 1].dx == 3 && BlurSteps[BlurStepCount - 1].dy == 0, "every blur step counted");

// Every drawing mode beyond the plain pixel ones, for one particle (colours already final).
struct Fancy
{
	pixel *vid;
	int nx, ny, r, g, b, a;

	void Blend(int x, int y, int alpha) const { raster::blendpixel(vid, x, y, r, g, b, alpha); }
	void Add(int x, int y, int alpha) const { raster::addpixel(vid, x, y, r, g, b, alpha); }

	// Whether every pixel within reach of the centre lies in the frame, so that a pattern
	// can skip its per-pixel tests.
	bool Inside(int reach) const
	{
		return nx >= reach && ny >= reach && nx + reach < raster::FrameWidth && ny + reach < raster::FrameHeight;
	}

	void Blob() const
	{
		if (Inside(1))
		{
			const unsigned redBlue = (unsigned)r << 16 | (unsigned)b, green = (unsigned)g << 8;
			pixel *centre = vid + ny * Stride + nx;
			centre[0] = PixRGB(r, g, b);
			BlendInRange(centre[1], redBlue, green, 223);
			BlendInRange(centre[-1], redBlue, green, 223);
			BlendInRange(centre[Stride], redBlue, green, 223);
			BlendInRange(centre[-Stride], redBlue, green, 223);
			BlendInRange(centre[1 - Stride], redBlue, green, 112);
			BlendInRange(centre[-1 - Stride], redBlue, green, 112);
			BlendInRange(centre[1 + Stride], redBlue, green, 112);
			BlendInRange(centre[-1 + Stride], redBlue, green, 112);
			return;
		}
		if (raster::InFrame(nx, ny))
			vid[ny * Stride + nx] = PixRGB(r, g, b);
		Blend(nx + 1, ny, 223);
		Blend(nx - 1, ny, 223);
		Blend(nx, ny + 1, 223);
		Blend(nx, ny - 1, 223);
		Blend(nx + 1, ny - 1, 112);
		Blend(nx - 1, ny - 1, 112);
		Blend(nx + 1, ny + 1, 112);
		Blend(nx - 1, ny + 1, 112);
	}

	void Glow() const
	{
		Add(nx, ny, 192 * a / 255);
		int near = 96 * a / 255;
		Add(nx + 1, ny, near);
		Add(nx - 1, ny, near);
		Add(nx, ny + 1, near);
		Add(nx, ny - 1, near);
		int a5 = a / 51;
		for (int k = 1; k <= 5; k++)
		{
			Add(nx, ny - k, a5);
			Add(nx, ny + k, a5);
			Add(nx - k, ny, a5);
			Add(nx + k, ny, a5);
			for (int m = 1; m <= 5 && k + m <= 7; m++)
			{
				Add(nx + k, ny - m, a5);
				Add(nx - k, ny + m, a5);
				Add(nx + k, ny + m, a5);
				Add(nx - k, ny - m, a5);
			}
		}
	}

	// Unrolled, so that every step's offset and alpha are constants.
	template <size_t... K>
	static void BlurInside(pixel *centre, unsigned redBlue, unsigned green, std::index_sequence<K...>)
	{
		(BlendInRange(centre[BlurSteps[K].dy * Stride + BlurSteps[K].dx], redBlue, green, BlurSteps[K].alpha), ...);
	}

	void Blur() const
	{
		if (Inside(3))
		{
			const unsigned redBlue = (unsigned)r << 16 | (unsigned)b, green = (unsigned)g << 8;
			BlurInside(vid + ny * Stride + nx, redBlue, green, std::make_index_sequence<BlurStepCount>());
			return;
		}
		for (const BlurStep &step : BlurSteps)
			Blend(nx + step.dx, ny + step.dy, step.alpha);
	}

	void Cross(int k, float g) const
	{
		int alpha = AddAlpha(g);
		Add(nx + k, ny, alpha);
		Add(nx - k, ny, alpha);
		Add(nx, ny + k, alpha);
		Add(nx, ny - k, alpha);
	}

	void Spark(RandomGenerator &rng, int life) const
	{
		float g = (float)(rng() % 20) + 4.0f * (float)life;
		for (int k = 0; g > 0.5f; k++)
		{
			Cross(k, g);
			g = g / 1.5f;
		}
	}

	void Flare(RandomGenerator &rng, float vx, float vy, float divisor) const
	{
		float g = std::fabs(vx) * 17 + (float)(rng() % 20) + std::fabs(vy) * 17;
		if (!(g >= 0.0f))
			g = 0.0f;  // a NaN velocity gives no flare
		int centre = (int)std::min(4.0f * g, 255.0f);
		int side = (int)std::min(2.0f * g, 255.0f);
		Blend(nx, ny, centre);
		Blend(nx + 1, ny, side);
		Blend(nx - 1, ny, side);
		Blend(nx, ny + 1, side);
		Blend(nx, ny - 1, side);
		g = std::min(g, 255.0f);
		int corner = (int)g;
		Blend(nx + 1, ny - 1, corner);
		Blend(nx - 1, ny + 1, corner);
		Blend(nx + 1, ny + 1, corner);
		Blend(nx - 1, ny - 1, corner);
		for (int k = 1; g > 0.5f; k++)
		{
			Cross(k, g);
			g = g / divisor;
		}
	}

	void Orbits(Simulation *sim, const Particle &part, int excluded) const
	{
		int radius[4], angle[4];
		sim->orbitalparts_get(part.life, part.ctype, radius, angle);
		for (int k = 0; k < 4; k++)
		{
			float f = (float)((angle[k] * M_PI / 180) * 1.41);
			float distance = radius[k] * 0.0625f;
			int py = ny + Trunc(distance * sinf(f));
			int px = nx + Trunc(distance * cosf(f));
			if (py >= 1 && py <= FieldHeight - 1 && px >= 1 && px <= FieldWidth - 1 && TYP(sim->pmap[py][px]) != excluded)
				Add(px, py, 255 - radius[k]);
		}
	}
};

}

namespace
{

// What stays the same for a whole pass.
struct PassSettings
{
	int mode;          // the compiled render mode
	unsigned colours;  // the colour mode
	int finding;       // element highlighted, 0 for none
};

// The grey of the life colour mode.
inline int LifeGrey(int life)
{
	int s = life < 5 ? life : (int)sqrtf((float)life);
	return (int)(sinf((float)(s * 0.4)) * 100 + 128);
}

// What the heat gradient adds to each channel.
inline float GradientOffset(float temp)
{
	return sinf((float)(0.05 * Trunc(temp - 40.0f))) * 16;
}

// The finder: its element in red, everything else dimmed.
inline void Find(int finding, int t, int &r, int &g, int &b)
{
	if (finding == t)
	{
		r = 255;
		g = b = 0;
	}
	else
	{
		r /= 10;
		g /= 10;
		b /= 10;
	}
}

// Steps after the hook: hot glow, the render-mode fallbacks and mask, the colour mode, the
// decoration, the finder, the heat gradient and the clamp. beforeGradient, when given,
// receives the shade as it stands before the heat gradient and the clamp.
inline ParticleShade Shade(const PassSettings &pass, const GraphicsCacheItem &answer, const Element &element, int t,
	const Particle &part, int decoA, int decoR, int decoG, int decoB, bool hotGlow = true,
	ParticleShade *beforeGradient = nullptr)
{
	int pixelMode = answer.pixelMode, colA = answer.colA;
	int colR = answer.colR, colG = answer.colG, colB = answer.colB;
	int fireA = answer.fireA, fireR = answer.fireR, fireG = answer.fireG, fireB = answer.fireB;
	const int mode = pass.mode;
	const unsigned colours = pass.colours;

	if (hotGlow && (element.Properties & HeatGlow))
	{
		const float high = element.HighTemperature, temp = part.temp;
		if (temp > high - 800.0f)
		{
			float q = (float)(3.1415 / (double)(high + 800.0f));
			float f = q * (float)Trunc(std::min(temp, high) - (high - 800.0f));
			colR = Trunc(sinf(f) * 226.0f + (float)colR);
			colG = Trunc(std::sin(f * 4.55 + 3.14) * 34 + colG);
			colB = Trunc(std::sin(f * 2.22 + 3.14) * 64 + colB);
		}
	}

	// Modes the render mode does not draw fall back to cheaper ones before the mask.
	if ((pixelMode & PixelMode::FireAdd) && !(mode & PixelMode::FireAdd))
		pixelMode |= PixelMode::Glow;
	if ((pixelMode & PixelMode::FireBlend) && !(mode & PixelMode::FireBlend))
		pixelMode |= PixelMode::Blur;
	if ((pixelMode & PixelMode::Blur) && !(mode & PixelMode::Blur))
		pixelMode |= PixelMode::Flat;
	if ((pixelMode & PixelMode::Glow) && !(mode & PixelMode::Glow))
		pixelMode |= PixelMode::Blend;
	if (mode & PixelMode::Blob)
		pixelMode |= PixelMode::Blob;
	pixelMode &= mode;

	if (colours & ColourMode::Heat)
	{
		const unsigned char *heat = Renderer::HeatColour(part.temp);
		colR = fireR = heat[0];
		colG = fireG = heat[1];
		colB = fireB = heat[2];
		colA = fireA = 255;
		pixelMode = RewriteForColourMode(pixelMode);
	}
	else if (colours & ColourMode::Life)
	{
		colR = colG = colB = LifeGrey(part.life);
		colA = 255;
		pixelMode = RewriteForColourMode(pixelMode);
	}
	else if (colours & ColourMode::Basic)
	{
		colR = PixR(element.Colour);
		colG = PixG(element.Colour);
		colB = PixB(element.Colour);
		pixelMode = PixelMode::Flat;
	}

	if (decoA)
	{
		int w1 = decoA + 1, w2 = 255 - decoA;
		if (!(pixelMode & PixelMode::NoDecoration))
		{
			colR = (w1 * decoR + w2 * colR) >> 8;
			colG = (w1 * decoG + w2 * colG) >> 8;
			colB = (w1 * decoB + w2 * colB) >> 8;
		}
		if (pixelMode & PixelMode::DecorateFire)
		{
			fireR = (w1 * decoR + w2 * fireR) >> 8;
			fireG = (w1 * decoG + w2 * fireG) >> 8;
			fireB = (w1 * decoB + w2 * fireB) >> 8;
		}
	}

	if (pass.finding)
	{
		if (pass.finding == t)
		{
			colR = fireR = 255;
			colG = fireG = colB = fireB = 0;
		}
		else
		{
			colR /= 10;
			colG /= 10;
			colB /= 10;
			fireR /= 5;
			fireG /= 5;
			fireB /= 5;
		}
	}

	if (beforeGradient)
		*beforeGradient = ParticleShade{pixelMode, colA, colR, colG, colB, fireA, fireR, fireG, fireB};

	if (colours & ColourMode::HeatGradient)
	{
		float d = GradientOffset(part.temp);
		colR = (int)(d + (float)colR);
		colG = (int)(d + (float)colG);
		colB = (int)(d + (float)colB);
		if (pixelMode & GlowOrFire)
			pixelMode = (pixelMode & KeepWithoutGlowOrFire) | PixelMode::Blur;
	}

	// Negative values have high bits set too, so one test finds whether anything needs the clamp.
	if ((unsigned)(colA | colR | colG | colB | fireA | fireR | fireG | fireB) <= 255u)
		return ParticleShade{pixelMode, colA, colR, colG, colB, fireA, fireR, fireG, fireB};
	return ParticleShade{pixelMode, Clamp255(colA), Clamp255(colR), Clamp255(colG), Clamp255(colB),
		Clamp255(fireA), Clamp255(fireR), Clamp255(fireG), Clamp255(fireB)};
}

}

GraphicsCacheItem Renderer::HookAnswer(int t, Particle &part, int nx, int ny)
{
	const Element &element = sim->elements[t];
	const GraphicsCacheItem &cache = graphicsCache[t];
	if (cache.isReady)
		return cache;
	GraphicsCacheItem answer{0, PixelMode::Flat, 255, PixR(element.Colour), PixG(element.Colour), PixB(element.Colour), 0, 0, 0, 0};
	// Basic colours need no hook, and what a hook answers must not be cached on their account.
	if (colourMode & ColourMode::Basic)
		return answer;
	bool cacheable = !element.Graphics || AskHook(this, element.Graphics, part, nx, ny, answer);
	answer.isReady = 1;
	if (cacheable)
		graphicsCache[t] = answer;
	return answer;
}

namespace
{

// The particle's fire colour goes into the planes of its cell, weaker at each step.
inline void DepositFire(const ParticleShade &shade, unsigned char (*planesR)[CellColumns], unsigned char (*planesG)[CellColumns],
	unsigned char (*planesB)[CellColumns], int nx, int ny)
{
	const int pixelMode = shade.pixelMode;
	int fireA = shade.fireA, fireR = shade.fireR, fireG = shade.fireG, fireB = shade.fireB;
	const int cy = ny / CellSize, cx = nx / CellSize;
	unsigned char &planeR = planesR[cy][cx], &planeG = planesG[cy][cx], &planeB = planesB[cy][cx];
	if (pixelMode & PixelMode::FireBlend)
	{
		fireA /= 2;
		planeR = (unsigned char)((fireR * fireA + (255 - fireA) * planeR) >> 8);
		planeG = (unsigned char)((fireG * fireA + (255 - fireA) * planeG) >> 8);
		planeB = (unsigned char)((fireB * fireA + (255 - fireA) * planeB) >> 8);
		if (!fireA)
			return;
	}
	if (pixelMode & PixelMode::FireAdd)
	{
		fireA /= 8;
		fireR = std::min(255, planeR + ((fireR * fireA) >> 8));
		fireG = std::min(255, planeG + ((fireG * fireA) >> 8));
		fireB = std::min(255, planeB + ((fireB * fireA) >> 8));
		planeR = (unsigned char)fireR;
		planeG = (unsigned char)fireG;
		planeB = (unsigned char)fireB;
		if (!fireA)
			return;
	}
	if (pixelMode & PixelMode::FireSpark)
	{
		fireA /= 4;
		planeR = (unsigned char)((fireR * fireA + (255 - fireA) * planeR) >> 8);
		planeG = (unsigned char)((fireG * fireA + (255 - fireA) * planeG) >> 8);
		planeB = (unsigned char)((fireB * fireA + (255 - fireA) * planeB) >> 8);
	}
}

}

// What stays the same for a whole particle pass, shared by its fast loop and the full drawing.
struct ParticlePass
{
	PassSettings settings;
	pixel *frame;
	bool decorate;        // paint shows
	bool onlyBlack;       // only near-black opaque paint shows, as black
	bool lookPerElement;  // no colour mode reads the particle
	// The colour mode when it is exactly one of those that read the particle; an element whose
	// look is otherwise fixed then only needs its colour worked out per particle.
	unsigned particleColour;
};

namespace
{

// The pixel of a particle whose element's look is one flat pixel coloured by the particle
// itself (ParticleLook::FlatByParticle); the same steps as Shade takes for it.
inline pixel FlatColour(const ParticlePass &pass, const ParticleLook &look, const Particle &part, int t)
{
	int r, g, b;
	switch (pass.particleColour)
	{
	case ColourMode::Heat:
	{
		const unsigned char *heat = Renderer::HeatColour(part.temp);
		r = heat[0];
		g = heat[1];
		b = heat[2];
		break;
	}
	case ColourMode::Life:
		r = g = b = LifeGrey(part.life);
		break;
	default:
	{
		// The heat gradient over the element's colour, finder included, then the clamp.
		const float d = GradientOffset(part.temp);
		return PixRGB(Clamp255((int)(d + (float)look.plain.colR)), Clamp255((int)(d + (float)look.plain.colG)),
			Clamp255((int)(d + (float)look.plain.colB)));
	}
	}
	if (pass.settings.finding)
		Find(pass.settings.finding, t, r, g, b);
	return PixRGB(r, g, b);
}

}

void Renderer::render_parts()
{
	if (!sim)
		return;
	pixel *const frame = vid;

	if (gridSize > 0)
	{
		int spacing = CellSize * std::min(gridSize, FieldWidth);
		for (int y = 0; y < FieldHeight; y++)
		{
			bool wholeRow = y % spacing == 0;
			pixel *row = frame + y * Stride;
			for (int x = 0; x < FieldWidth; x++)
				if (wholeRow || x % spacing == 0)
				{
					pixel p = row[x];
					row[x] = PixRGB((PixR(p) * 175 + 8000) >> 8, (PixG(p) * 175 + 8000) >> 8, (PixB(p) * 175 + 8000) >> 8);
				}
		}
	}

	// Every element's look is worked out afresh by its first particle of the pass.
	ParticleLook *const looks = particleLooks;
	for (int t = 0; t < ElementSlots; t++)
		looks[t].state = ParticleLook::Unknown;

	// Colour modes that read the particle itself rule out one look per element.
	constexpr unsigned PerParticleColours = ColourMode::Heat | ColourMode::Life | ColourMode::HeatGradient;
	const unsigned particleColour =
		(colourMode == ColourMode::Heat || colourMode == ColourMode::Life || colourMode == ColourMode::HeatGradient) ? colourMode : 0;
	const ParticlePass pass{{(int)renderMode, colourMode, findingElement}, frame,
		decorationsEnabled && (colourMode & ~ColourMode::HeatGradient) == 0, blackDecorations,
		!(colourMode & PerParticleColours), particleColour};
	// The paint's alpha bits when paint shows, so that one test tells a painted particle.
	const unsigned paintAlpha = pass.decorate ? 0xFF000000u : 0u;
	const int last = std::min(sim->lastActiveIndex, ParticleCapacity - 1);
	Particle *const parts = sim->parts;
	const Element *const elements = sim->elements;
	const int(*const photons)[FieldWidth] = sim->photons;

	// The loop itself only places the particle and writes the plain pixels of shared flat
	// looks; everything else is drawn out of line, which keeps this loop's state in registers.
	for (int i = 0; i <= last; i++)
	{
		Particle &part = parts[i];
		const int t = part.type;
		if (t < 1 || t >= ElementSlots)
			continue;
		// Rounded to the nearest pixel, truncating toward zero; the comparisons also reject NaN.
		const float fx = part.x + 0.5f, fy = part.y + 0.5f;
		if (!(fx > -1.0f && fx < (float)FieldWidth && fy > -1.0f && fy < (float)FieldHeight))
			continue;
		const int nx = (int)fx, ny = (int)fy;
		// Under a photon only energy particles and stick figures show.
		if ((photons[ny][nx] & PmapMask) && !(elements[t].Properties & Energy) && !IsFigureElement(t))
			continue;
		const ParticleLook &look = looks[t];
		if (look.state == ParticleLook::SharedFlat && !(part.dcolour & paintAlpha) && !(part.temp > look.glowAbove))
		{
			// The common case: the element's plain pixel, worked out by its first particle.
			frame[ny * Stride + nx] = look.flat;
			continue;
		}
		DrawParticle(pass, i, part, t, nx, ny);
	}
}

void Renderer::DrawParticle(const ParticlePass &pass, int i, Particle &part, int t, int nx, int ny)
{
	constexpr int Fancies = PixelMode::Blob | PixelMode::Glow | PixelMode::Blur | PixelMode::Spark | PixelMode::Flare |
		PixelMode::LargeFlare | PixelMode::Orbital | PixelMode::OrbitalAlt | PixelMode::PortalLinks;
	constexpr int FireModes = PixelMode::FireBlend | PixelMode::FireAdd | PixelMode::FireSpark;
	pixel *const frame = pass.frame;
	const Element &element = sim->elements[t];
	ParticleLook &look = particleLooks[t];
	const unsigned dcolour = part.dcolour;
	const bool painted = pass.decorate && (dcolour >> 24);
	if (look.state == ParticleLook::FlatByParticle && !painted && !(part.temp > look.glowAbove))
	{
		frame[ny * Stride + nx] = FlatColour(pass, look, part, t);
		return;
	}
	if (look.state == ParticleLook::SharedFire && !painted && !(part.temp > look.glowAbove))
	{
		// A cloud: the element's look only lights the fire planes.
		DepositFire(look.plain, fireR, fireG, fireB, nx, ny);
		return;
	}
	const bool shared = (look.state == ParticleLook::Shared || look.state == ParticleLook::SharedFire || look.state == ParticleLook::SharedFlat) && !(part.temp > look.glowAbove);
	const ParticleShade *shade;
	ParticleShade computed;
	if (shared && !painted)
		shade = &look.plain;
	else
	{
		int decoA = 0, decoR = 0, decoG = 0, decoB = 0;
		if (painted)
		{
			decoA = (int)(dcolour >> 24);
			decoR = PixR(dcolour);
			decoG = PixG(dcolour);
			decoB = PixB(dcolour);
			if (pass.onlyBlack)
			{
				// Without decorations a thumbnail keeps only near-black opaque paint, as black.
				if (decoA >= 250 && decoR <= 5 && decoG <= 5 && decoB <= 5)
				{
					decoA = 255;
					decoR = decoG = decoB = 0;
				}
				else
					decoA = 0;
			}
		}
		if (shared)
			computed = Shade(pass.settings, look.answer, element, t, part, decoA, decoR, decoG, decoB);
		else
		{
			const GraphicsCacheItem answer = HookAnswer(t, part, nx, ny);
			computed = Shade(pass.settings, answer, element, t, part, decoA, decoR, decoG, decoB);
			if (look.state == ParticleLook::Unknown)
			{
				// The first particle of an element this pass decides whether the rest can
				// share its look: a cached (or basic) answer and no colour that reads the
				// particle, other than the hot glow above its threshold.
				look.state = ParticleLook::PerParticle;
				if (pass.lookPerElement && (graphicsCache[t].isReady || (pass.settings.colours & ColourMode::Basic)))
				{
					const bool glows = element.Properties & HeatGlow;
					look.glowAbove = glows ? element.HighTemperature - 800.0f : INFINITY;
					look.answer = answer;
					look.plain = (decoA || glows) ? Shade(pass.settings, answer, element, t, part, 0, 0, 0, 0, false) : computed;
					// Nothing but the plain pixel to draw: soap links, figures and fire
					// each need the particle.
					const int drawn = look.plain.pixelMode & (Fancies | PixelMode::Flat | PixelMode::Blend |
						PixelMode::Add | PixelMode::Figure | PixelMode::SoapLinks | (look.plain.fireA ? FireModes : 0));
					look.state = drawn == PixelMode::Flat ? ParticleLook::SharedFlat :
						((drawn & ~FireModes) == 0 && drawn ? ParticleLook::SharedFire : ParticleLook::Shared);
					look.flat = PixRGB(look.plain.colR, look.plain.colG, look.plain.colB);
				}
				else if (pass.particleColour && (graphicsCache[t].isReady || (pass.settings.colours & ColourMode::Basic)))
				{
					// Only the colour reads the particle: when the rest is one flat pixel (and,
					// under the heat gradient, the colour before it needs no clamp), the rest of
					// the pass works out just the colour. The hot glow shows only under the
					// gradient; hotter particles are worked out one by one.
					const bool gradient = pass.particleColour == ColourMode::HeatGradient;
					const bool glows = gradient && (element.Properties & HeatGlow);
					ParticleShade before;
					const ParticleShade first = Shade(pass.settings, answer, element, t, part, 0, 0, 0, 0, false, &before);
					const int drawn = first.pixelMode & (Fancies | PixelMode::Flat | PixelMode::Blend | PixelMode::Add |
						PixelMode::Figure | PixelMode::SoapLinks | (first.fireA ? FireModes : 0));
					const bool inRange = (unsigned)(before.colR | before.colG | before.colB) <= 255u;
					if (drawn == PixelMode::Flat && (!gradient || inRange))
					{
						look.state = ParticleLook::FlatByParticle;
						look.glowAbove = glows ? element.HighTemperature - 800.0f : INFINITY;
						look.plain = before;
					}
				}
			}
		}
		shade = &computed;
	}

	const int pixelMode = shade->pixelMode;
	const int colR = shade->colR, colG = shade->colG, colB = shade->colB, colA = shade->colA;

	if (t == PT_SOAP && (pixelMode & PixelMode::SoapLinks) && (part.ctype & 3) == 3 && part.tmp >= 0 && part.tmp < ParticleCapacity)
	{
		const Particle &other = sim->parts[part.tmp];
		draw_line(nx, ny, Coordinate(other.x + 0.5f), Coordinate(other.y + 0.5f), colR, colG, colB, colA);
	}

	if (pixelMode & PixelMode::Figure)
	{
		// A fighter is drawn from its record, so its slot must name a live one.
		bool drawable = t == PT_STKM || t == PT_STKM2 ||
			(t == PT_FIGH && part.tmp >= 0 && part.tmp < MaxFighters && sim->fighters[part.tmp].spawned);
		if (!drawable)
			return;
		DrawFigure(part, t, nx, ny, colR, colG, colB);
	}

	pixel &at = frame[ny * Stride + nx];
	if (pixelMode & PixelMode::Flat)
		at = PixRGB(colR, colG, colB);
	if (pixelMode & PixelMode::Blend)
		raster::BlendInto(at, colR, colG, colB, colA);
	if (pixelMode & PixelMode::Add)
		raster::AddInto(at, colR, colG, colB, colA);
	if (pixelMode & Fancies)
	{
		Fancy fancy{frame, nx, ny, colR, colG, colB, colA};
		if (pixelMode & PixelMode::Blob)
			fancy.Blob();
		if (pixelMode & PixelMode::Glow)
			fancy.Glow();
		if (pixelMode & PixelMode::Blur)
			fancy.Blur();
		if (pixelMode & PixelMode::Spark)
			fancy.Spark(sim->rng, part.life);
		if (pixelMode & PixelMode::Flare)
			fancy.Flare(sim->rng, part.vx, part.vy, 1.2f);
		if (pixelMode & PixelMode::LargeFlare)
			fancy.Flare(sim->rng, part.vx, part.vy, 1.01f);
		if (pixelMode & PixelMode::Orbital)
			fancy.Orbits(sim, part, PT_PRTI);
		if (pixelMode & PixelMode::OrbitalAlt)
			fancy.Orbits(sim, part, PT_PRTO);
		if (pixelMode & PixelMode::PortalLinks)
			DrawPortalLinks(i, t, nx, ny, part.temp);
	}

	if (shade->fireA && (pixelMode & FireModes))
		DepositFire(*shade, fireR, fireG, fireB, nx, ny);
}

void Renderer::DrawPortalLinks(int i, int t, int nx, int ny, float temp)
{
	if ((displayMode & DisplayMode::Persistent) || !debugMode || mousePos != ui::Point(nx, ny))
		return;
	if (ID(sim->pmap[ny][nx]) != i)
		return;
	int partner = t == PT_PRTI ? PT_PRTO : (t == PT_PRTO ? PT_PRTI : t);
	int channel = Trunc((temp - 73.15f) / 100 + 1);
	const int last = std::min(sim->lastActiveIndex, ParticleCapacity - 1);
	for (int j = 0; j <= last; j++)
	{
		const Particle &other = sim->parts[j];
		if (other.type == partner && Trunc((other.temp - 73.15f) / 100 + 1) == channel)
			xor_line(nx, ny, Coordinate(other.x + 0.5f), Coordinate(other.y + 0.5f));
	}
}

void Renderer::DrawFigure(const Particle &part, int t, int nx, int ny, int colR, int colG, int colB)
{
	const playerst &figure = t == PT_STKM ? sim->player : (t == PT_STKM2 ? sim->player2 : sim->fighters[part.tmp]);

	if (mousePos.X > nx - 3 && mousePos.X < nx + 3 && mousePos.Y > ny - 3 && mousePos.Y < ny + 3)
	{
		char life[16];
		snprintf(life, sizeof(life), "%3d", part.life);
		drawtext(mousePos.X - 8 - 2 * (part.life < 100) - 2 * (part.life < 10), mousePos.Y - 12, life, 255, 255, 255, 255);
	}

	int r, g, b, legR, legG, legB;
	if (findingElement == t)
	{
		r = legR = 255;
		g = b = legG = legB = 0;
	}
	else if (colourMode == ColourMode::Heat)
	{
		r = legR = colR;
		g = legG = colG;
		b = legB = colB;
	}
	else
	{
		int carried = figure.element;
		if (carried >= 1 && carried < ElementSlots && carried != 256)
		{
			pixel colour = sim->elements[carried].Colour;
			r = PixR(colour);
			g = PixG(colour);
			b = PixB(colour);
		}
		else
		{
			r = 128;
			g = 128;
			b = 255;
		}
		if (t == PT_STKM2)
		{
			legR = legG = 100;
			legB = 255;
		}
		else
			legR = legG = legB = 255;
	}
	if (findingElement && findingElement != t)
	{
		r /= 10;
		g /= 10;
		b /= 10;
		legR /= 10;
		legG /= 10;
		legB /= 10;
	}

	if (t == PT_FIGH)
	{
		draw_line(nx, ny + 2, nx + 2, ny, r, g, b, 255);
		draw_line(nx + 2, ny, nx, ny - 2, r, g, b, 255);
		draw_line(nx, ny - 2, nx - 2, ny, r, g, b, 255);
		draw_line(nx - 2, ny, nx, ny + 2, r, g, b, 255);
	}
	else
	{
		draw_line(nx - 2, ny + 2, nx + 2, ny + 2, r, g, b, 255);
		draw_line(nx - 2, ny - 2, nx + 2, ny - 2, r, g, b, 255);
		draw_line(nx - 2, ny - 2, nx - 2, ny + 2, r, g, b, 255);
		draw_line(nx + 2, ny - 2, nx + 2, ny + 2, r, g, b, 255);
	}

	int legs[16];
	for (int k = 0; k < 16; k++)
		legs[k] = Coordinate(figure.legs[k]);
	draw_line(nx, ny + 3, legs[0], legs[1], legR, legG, legB, 255);
	draw_line(legs[0], legs[1], legs[4], legs[5], legR, legG, legB, 255);
	draw_line(nx, ny + 3, legs[8], legs[9], legR, legG, legB, 255);
	draw_line(legs[8], legs[9], legs[12], legs[13], legR, legG, legB, 255);

	if (figure.jetMode)
	{
		// A foot shows green while its jet fires.
		for (int foot = 0; foot < 2; foot++)
		{
			int fx = legs[4 + 8 * foot], fy = legs[5 + 8 * foot];
			bool firing = (figure.command & 0x4) || (figure.command & (foot == 0 ? 0x1 : 0x2));
			if (raster::InFrame(fx, fy))
				vid[fy * Stride + fx] = firing ? 0x00FF00 : 0xFF0000;
			blendpixel(fx + 1, fy, 255, 0, 255, 223);
			blendpixel(fx - 1, fy, 255, 0, 255, 223);
			blendpixel(fx, fy + 1, 255, 0, 255, 223);
			blendpixel(fx, fy - 1, 255, 0, 255, 223);
			blendpixel(fx + 1, fy - 1, 255, 0, 255, 112);
			blendpixel(fx - 1, fy - 1, 255, 0, 255, 112);
			blendpixel(fx + 1, fy + 1, 255, 0, 255, 112);
			blendpixel(fx - 1, fy + 1, 255, 0, 255, 112);
		}
	}
}
