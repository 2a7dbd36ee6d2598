// Mode bits shared by the renderer and the element graphics rules.
#pragma once

// Bits a graphics rule sets in its pixel mode.
namespace PixelMode
{
	constexpr int Flat = 0x1;
	constexpr int Blob = 0x2;
	constexpr int Blur = 0x4;
	constexpr int Glow = 0x8;
	constexpr int Spark = 0x10;
	constexpr int Flare = 0x20;
	constexpr int LargeFlare = 0x40;
	constexpr int Add = 0x80;
	constexpr int Blend = 0x100;
	constexpr int Figure = 0x200;
	constexpr int NoDecoration = 0x1000;
	constexpr int DecorateFire = 0x2000;
	constexpr int FireAdd = 0x10000;
	constexpr int FireBlend = 0x20000;
	constexpr int FireSpark = 0x40000;
	constexpr int Orbital = 0x1000000;
	constexpr int OrbitalAlt = 0x2000000;
	constexpr int SoapLinks = 0x4000000;
	constexpr int PortalLinks = 0x8000000;
}

// Render-mode masks: the pixel modes each allows, plus fire bits (0xFF0000) and effect bits (0xFF000000).
namespace RenderMode
{
	constexpr unsigned Effects = 0xFF00F270;
	constexpr unsigned Fire = 0x3F380;
	constexpr unsigned Glow = 0xF388;
	constexpr unsigned Blur = 0xF384;
	constexpr unsigned Blob = 0xF382;
	constexpr unsigned Point = 0x400F381;
	constexpr unsigned Spark = 0x4F380;
}

namespace DisplayMode
{
	constexpr unsigned AltAir = 1;
	constexpr unsigned Pressure = 2;
	constexpr unsigned Velocity = 4;
	constexpr unsigned AirHeat = 8;
	constexpr unsigned AirModes = 0xF;
	constexpr unsigned Warp = 16;
	constexpr unsigned Persistent = 32;
	constexpr unsigned Effect = 64;
}

namespace ColourMode
{
	constexpr unsigned Heat = 1;
	constexpr unsigned Life = 2;
	constexpr unsigned HeatGradient = 4;
	constexpr unsigned Basic = 8;
}
