/*
 * Draws an interface icon by stacking single-colour font glyphs around an anchor point. A switch
 * selects the icon, and its case paints the layers from back to front, so their order decides what
 * ends up on top. Most layers go through one helper that picks the normal or the light-background
 * colour, and the result of the last draw call is handed back.
 */
#include "graphics/Graphics.h"

namespace
{

// Stays a plain aggregate so that a case can pass a bare {r, g, b} list as a layer's colour.
struct Colour
{
	int r, g, b;
};

constexpr Colour White{255, 255, 255};
constexpr Colour Black{0, 0, 0};

}

// Each icon is its glyph layers in order at a fixed offset from the anchor;
// the inverted form (for light backgrounds) swaps some layers' colours.
int Graphics::draw_icon(int x, int y, Icon icon, unsigned char alpha, bool inverted)
{
	int a = alpha;
	// Both colours are given at each call and inverted picks one, so a case needs no branch of its
	// own. The result counts only for an icon's last layer; earlier layers drop it.
	auto layer = [&](int dx, int dy, int glyph, Colour normal, Colour light) {
		Colour c = inverted ? light : normal;
		return drawchar(x + dx, y + dy, glyph, c.r, c.g, c.b, a);
	};
	auto mono = [&](int dx, int dy, int glyph) { return layer(dx, dy, glyph, White, Black); };
	// Passes the same colour twice, so inverted has no effect on this layer.
	auto fixed = [&](int dx, int dy, int glyph, Colour c) { return layer(dx, dy, glyph, c, c); };

	switch (icon)
	{
	case IconOpen: return mono(0, -1, 0x81);
	case IconReload: return mono(0, -1, 0x91);
	case IconSave: return mono(0, -1, 0x82);
	case IconVoteUp:
	{
		// The glyph sits 11 pixels left of the anchor and the word 2 pixels right of it, so this
		// icon needs room on both sides.
		Colour c = inverted ? Colour{0, 100, 0} : Colour{0, 187, 18};
		drawchar(x - 11, y, 0xCB, c.r, c.g, c.b, a);
		return drawtext(x + 2, y, "Vote", c.r, c.g, c.b, a);
	}
	case IconVoteDown: return layer(0, -1, 0xCA, {187, 40, 0}, {100, 10, 0});
	case IconTag: return mono(0, -1, 0x83);
	case IconNew: return mono(0, -1, 0x92);
	case IconLogin: return mono(0, 0, 0x84);
	case IconRenderSettings:
		// Additive on dark backgrounds, so the discs mix to white where all
		// three overlap; blended on light ones.
		if (inverted)
		{
			// Order matters when blending: at full alpha the blue drawn last covers red and green
			// where the discs overlap.
			drawchar(x, y, 0xD8, 255, 0, 0, a);
			drawchar(x, y, 0xD9, 0, 255, 0, a);
			return drawchar(x, y, 0xDA, 0, 0, 255, a);
		}
		addchar(x, y, 0xD8, 255, 0, 0, a);
		addchar(x, y, 0xD9, 0, 255, 0, a);
		return addchar(x, y, 0xDA, 0, 0, 255, a);
	case IconSimulationSettings: return mono(0, 0, 0xCF);
	case IconPause: return mono(0, -1, 0x90);
	case IconVoteSort:
		// Inverting darkens just the dominant channel of the two coloured layers: red 144 becomes
		// 44 here, green 144 becomes 44 in the next.
		layer(0, -1, 0xA9, {144, 48, 32}, {44, 48, 32});
		layer(0, -1, 0xA8, {32, 144, 32}, {32, 44, 32});
		return layer(0, -1, 0xA7, White, {128, 128, 128});
	case IconDateSort: return layer(0, -1, 0xA6, White, {32, 32, 32});
	case IconMyOwn:
		fixed(0, -1, 0x94, {192, 160, 64});
		return layer(0, -1, 0x93, White, {32, 32, 32});
	case IconFavourite: return layer(0, -1, 0xCC, {192, 160, 64}, {100, 80, 32});
	case IconSearch:
		fixed(0, -1, 0x8E, {30, 30, 180});
		return fixed(0, -1, 0x8F, White);
	case IconDelete:
		// The same backing glyph serves IconAdd in green; the symbol drawn over it tells the two
		// apart.
		fixed(0, -1, 0x86, {159, 47, 31});
		return mono(0, -1, 0x85);
	case IconAdd:
		fixed(0, -1, 0x86, {32, 144, 32});
		return mono(0, -1, 0x89);
	case IconReport: return layer(0, -1, 0xE3, {255, 255, 0}, {140, 140, 0});
	case IconUsername:
		fixed(0, -1, 0x8B, {32, 64, 128});
		return mono(0, -1, 0x8A);
	case IconPassword:
		fixed(0, -1, 0x8C, {160, 144, 32});
		return mono(0, -1, 0x84);
	case IconClose: return layer(0, -1, 0xAA, {230, 230, 230}, {20, 20, 20});
	case IconEffect: return fixed(1, -1, 0xE1, {255, 255, 160});
	case IconFire:
		fixed(1, 0, 0x9B, {255, 0, 0});
		return fixed(1, 0, 0x9C, {255, 255, 64});
	case IconGlow: return fixed(1, -1, 0xDF, {200, 255, 255});
	case IconBlur: return layer(1, -1, 0xC4, {100, 150, 255}, {50, 70, 180});
	case IconBlob: return layer(1, -1, 0xBF, {55, 255, 55}, {55, 180, 55});
	case IconBasic: return layer(1, 0, 0xDB, {255, 255, 200}, {50, 50, 0});
	case IconAltAir:
		layer(1, 0, 0xD4, {255, 55, 55}, {180, 55, 55});
		return layer(1, 0, 0xD5, {55, 255, 55}, {55, 180, 55});
	case IconPressure: return layer(1, 0, 0x99, {255, 212, 32}, {180, 160, 16});
	case IconVelocity: return fixed(1, -1, 0x98, {128, 160, 255});
	// White in both forms, unlike the mono icons, which turn black when inverted.
	case IconWarp: return fixed(1, -1, 0xDE, White);
	case IconPersistent: return layer(1, 0, 0x9A, {212, 212, 212}, {20, 20, 20});
	case IconHeat:
		// The red layer keeps its colour when inverted, while the one over it switches from white
		// to black.
		fixed(3, -1, 0xBE, {255, 0, 0});
		return mono(3, -1, 0xBD);
	case IconLife: return mono(0, 0, 0xE0);
	case IconGradient: return layer(1, 0, 0xD3, {205, 50, 205}, {255, 50, 255});
	default: return mono(0, -1, 0x74); // no such icon: the letter t
	}
}
