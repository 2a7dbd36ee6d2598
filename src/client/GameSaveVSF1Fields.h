// The VSF1 particle record, shared by the reader and the writer so that the two cannot drift:
// the descriptor bits that say which fields follow the type byte, and how each field is stored.
// A record is the low type byte, the 16-bit little-endian descriptor, then the fields present,
// in the order of the functions below. Each Put writes a field (setting its descriptor bits)
// and returns its length, 0 when the field is not stored; each Size gives the length the
// descriptor promises and each Get reads the field back.
#pragma once

#include <climits>
#include <cmath>

namespace vsf1
{
// Bits of the record descriptor.
enum Descriptor : unsigned
{
	TemperatureWide = 0x1,  // two bytes of kelvin, not one byte of offset
	HasLife = 0x2,
	LifeWide = 0x4,         // life takes two bytes
	HasTmp = 0x8,
	TmpWide = 0x10,         // tmp takes two bytes...
	HasCtype = 0x20,
	HasDecoration = 0x40,
	HasVelocityX = 0x80,
	HasVelocityY = 0x100,
	CtypeWide = 0x200,      // ctype takes four bytes
	HasTmp2 = 0x400,
	Tmp2Wide = 0x800,       // tmp2 takes two bytes
	TmpFull = 0x1000,       // ...or, with TmpWide, four
	HasPavg = 0x2000,
	TypeWide = 0x4000,      // a second type byte follows the descriptor
};

// The longest record: type, descriptor and every field at its widest.
constexpr int MaxRecordSize = 28;

// Truncates toward zero into [low, high]; NaN counts as 0. Values from a world can be anything,
// and a float-to-int conversion out of range is undefined.
inline int TruncateInto(double value, int low, int high)
{
	if (std::isnan(value))
		value = 0;
	if (value <= low)
		return low;
	if (value >= high)
		return high;
	return (int)value;
}

// Type: the byte before the descriptor holds the low byte, a byte after it the high one.
inline int PutTypeHigh(int type, unsigned char *out, unsigned &descriptor)
{
	if (!(type & 0xFF00))
		return 0;
	descriptor |= TypeWide;
	out[0] = (unsigned char)((type >> 8) & 0xFF);
	return 1;
}
inline unsigned TypeHighSize(unsigned descriptor)
{
	return (descriptor & TypeWide) ? 1 : 0;
}

// Temperature: one byte of offset from 294.15 K, rounded, when within 127 K of it; otherwise
// two little-endian bytes of kelvin, rounded and held within 0..65535.
constexpr float TemperatureBase = 294.15f;
inline int PutTemperature(float temp, unsigned char *out, unsigned &descriptor)
{
	if (std::fabs(temp - TemperatureBase) < 127)
	{
		int delta = (int)std::floor(temp - TemperatureBase + 0.5f);
		out[0] = (unsigned char)(signed char)delta;
		return 1;
	}
	descriptor |= TemperatureWide;
	int kelvin = TruncateInto(temp + 0.5f, 0, 65535);
	out[0] = (unsigned char)kelvin;
	out[1] = (unsigned char)(kelvin >> 8);
	return 2;
}
inline unsigned TemperatureSize(unsigned descriptor)
{
	return (descriptor & TemperatureWide) ? 2 : 1;
}
inline float GetTemperature(const unsigned char *in, unsigned descriptor)
{
	if (descriptor & TemperatureWide)
		return (float)(in[0] | (in[1] << 8));
	return (float)(signed char)in[0] + TemperatureBase;
}

// Life, when not 0: held within 0..65535, one byte or two little-endian.
inline int PutLife(int life, unsigned char *out, unsigned &descriptor)
{
	if (life == 0)
		return 0;
	descriptor |= HasLife;
	life = life < 0 ? 0 : (life > 65535 ? 65535 : life);
	out[0] = (unsigned char)life;
	if (life <= 255)
		return 1;
	descriptor |= LifeWide;
	out[1] = (unsigned char)(life >> 8);
	return 2;
}
inline unsigned LifeSize(unsigned descriptor)
{
	return (descriptor & LifeWide) ? 2 : 1;
}
inline int GetLife(const unsigned char *in, unsigned descriptor)
{
	int life = in[0];
	if (descriptor & LifeWide)
		life |= in[1] << 8;
	return life;
}

// Tmp, when not 0: bits 0..7; then, above 255, bits 8..15; then, above 65535, bits 24..31 and
// 16..23 in that order.
inline int PutTmp(int value, unsigned char *out, unsigned &descriptor)
{
	if (value == 0)
		return 0;
	descriptor |= HasTmp;
	unsigned tmp = (unsigned)value;
	out[0] = (unsigned char)tmp;
	if (tmp <= 255)
		return 1;
	descriptor |= TmpWide;
	out[1] = (unsigned char)(tmp >> 8);
	if (tmp <= 65535)
		return 2;
	descriptor |= TmpFull;
	out[2] = (unsigned char)(tmp >> 24);
	out[3] = (unsigned char)(tmp >> 16);
	return 4;
}
inline unsigned TmpSize(unsigned descriptor)
{
	if (!(descriptor & TmpWide))
		return 1;
	return (descriptor & TmpFull) ? 4 : 2;
}
inline int GetTmp(const unsigned char *in, unsigned descriptor)
{
	unsigned tmp = in[0];
	if (descriptor & TmpWide)
	{
		tmp |= (unsigned)in[1] << 8;
		if (descriptor & TmpFull)
		{
			tmp |= (unsigned)in[2] << 24;
			tmp |= (unsigned)in[3] << 16;
		}
	}
	return (int)tmp;
}

// Ctype, when not 0: bits 0..7; above 255, then bits 24..31, 16..23 and 8..15.
inline int PutCtype(int value, unsigned char *out, unsigned &descriptor)
{
	if (value == 0)
		return 0;
	descriptor |= HasCtype;
	unsigned ctype = (unsigned)value;
	out[0] = (unsigned char)ctype;
	if (ctype <= 255)
		return 1;
	descriptor |= CtypeWide;
	out[1] = (unsigned char)(ctype >> 24);
	out[2] = (unsigned char)(ctype >> 16);
	out[3] = (unsigned char)(ctype >> 8);
	return 4;
}
inline unsigned CtypeSize(unsigned descriptor)
{
	return (descriptor & CtypeWide) ? 4 : 1;
}
inline int GetCtype(const unsigned char *in, unsigned descriptor)
{
	unsigned ctype = in[0];
	if (descriptor & CtypeWide)
	{
		ctype |= (unsigned)in[1] << 24;
		ctype |= (unsigned)in[2] << 16;
		ctype |= (unsigned)in[3] << 8;
	}
	return (int)ctype;
}

// Decoration colour, when its alpha is not 0: four bytes, alpha first (big-endian ARGB).
constexpr unsigned DecorationSize = 4;
inline int PutDecoration(unsigned dcolour, unsigned char *out, unsigned &descriptor)
{
	if (!(dcolour >> 24))
		return 0;
	descriptor |= HasDecoration;
	out[0] = (unsigned char)(dcolour >> 24);
	out[1] = (unsigned char)(dcolour >> 16);
	out[2] = (unsigned char)(dcolour >> 8);
	out[3] = (unsigned char)dcolour;
	return 4;
}
inline unsigned GetDecoration(const unsigned char *in)
{
	return ((unsigned)in[0] << 24) | ((unsigned)in[1] << 16) | ((unsigned)in[2] << 8) | in[3];
}

// A velocity component, when above 0.001 in size: one byte, 16 steps per pixel per frame
// around 127, held within 0..255. The same coding serves vx (HasVelocityX) and vy.
constexpr unsigned VelocitySize = 1;
inline int PutVelocity(float v, unsigned char *out, unsigned &descriptor, Descriptor present)
{
	if (!(std::fabs(v) > 0.001f))
		return 0;
	descriptor |= present;
	out[0] = (unsigned char)TruncateInto(v * 16.0f + 127.5f, 0, 255);
	return 1;
}
inline float GetVelocity(const unsigned char *in)
{
	return (in[0] - 127.0f) / 16.0f;
}

// Tmp2, when not 0: the low byte; when bits 8..15 are set, those too.
inline int PutTmp2(int tmp2, unsigned char *out, unsigned &descriptor)
{
	if (tmp2 == 0)
		return 0;
	descriptor |= HasTmp2;
	out[0] = (unsigned char)tmp2;
	if (!(tmp2 & 0xFF00))
		return 1;
	descriptor |= Tmp2Wide;
	out[1] = (unsigned char)(tmp2 >> 8);
	return 2;
}
inline unsigned Tmp2Size(unsigned descriptor)
{
	return (descriptor & Tmp2Wide) ? 2 : 1;
}
inline int GetTmp2(const unsigned char *in, unsigned descriptor)
{
	int tmp2 = in[0];
	if (descriptor & Tmp2Wide)
		tmp2 |= in[1] << 8;
	return tmp2;
}

// The two pavg values: the low 16 bits of each, truncated toward zero, little-endian; read
// back as 0..65535. The caller decides which elements store them.
constexpr unsigned PavgSize = 4;
inline int PutPavg(const float pavg[2], unsigned char *out, unsigned &descriptor)
{
	descriptor |= HasPavg;
	int first = TruncateInto(pavg[0], INT_MIN, INT_MAX);
	int second = TruncateInto(pavg[1], INT_MIN, INT_MAX);
	out[0] = (unsigned char)first;
	out[1] = (unsigned char)(first >> 8);
	out[2] = (unsigned char)second;
	out[3] = (unsigned char)(second >> 8);
	return 4;
}
inline void GetPavg(const unsigned char *in, float pavg[2])
{
	pavg[0] = (float)(in[0] | (in[1] << 8));
	pavg[1] = (float)(in[2] | (in[3] << 8));
}
}
