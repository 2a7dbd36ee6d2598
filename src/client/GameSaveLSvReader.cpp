// The legacy LSv ("LSv" and the older "fuC") reader: a 12-byte header and a bzip2 body of plain
// byte sections, read once into one buffer. Old element ids and properties are rewritten to
// their current meaning as the particles are read.
#include "client/GameSave.h"

#include <bzlib.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "client/GameSaveWalls.h"
#include "common/Format.h"
#include "common/Numeric.h"
#include "simulation/DefaultTemperatures.h"
#include "simulation/ElementIds.h"
#include "simulation/FireworkColours.h"
#include "simulation/GOLRules.h"

namespace
{
constexpr int MaxLegacyVersion = 92;
// 200 MiB. It limits the buffer that the header can request before a single body byte has been
// decompressed.
constexpr int MaxLegacyBodySize = 209715200;

struct LegacyLifeTables
{
	int golTypes[GOLTypeCount] = {};
	int golStates[GOLTypeCount] = {};  // number of states of each life type's rule

	LegacyLifeTables()
	{
		int count = 0;
		int *types = LoadGOLTypes(count);
		// The count is checked against both the loaded list and the fixed array; entries that are
		// not filled stay 0.
		for (int k = 0; types && k < count && k < GOLTypeCount; k++)
			golTypes[k] = types[k];
		free(types);
		int *rules = LoadGOLRules(count);
		// Row 0 of the rules is skipped: life type k takes its state count from column 9 of row k
		// + 1.
		for (int k = 0; rules && k < GOLTypeCount && k + 1 < count; k++)
			golStates[k] = rules[(k + 1) * GOLRuleColumns + 9];
		free(rules);
	}

	// Position of the type among the legacy life ids, or -1.
	int Find(int type) const
	{
		for (int k = 0; k < GOLTypeCount; k++)
			if (golTypes[k] == type)
				return k;
		return -1;
	}
};

// From which version the ctype byte of an element is stored; -1 for never.
int CtypeSinceVersion(int typeByte)
{
	// The answer decides whether a byte is consumed: lava has none in version 33 and one in
	// version 34. A wrong entry would shift everything read after it.
	switch (typeByte)
	{
	case PT_CLNE: return 0;
	case PT_SPRK: return 21;
	case PT_LAVA: return 34;
	case PT_PCLN: return 43;
	case PT_PIPE: return 43;
	case PT_BCLN: return 44;
	case PT_LIFE: return 51;
	case PT_PBCN: return 52;
	case PT_WIRE: return 55;
	case PT_STOR: return 59;
	case PT_CONV: return 60;
	default: return -1;
	}
}

int ConvertLegacyWall(int wall, int version)
{
	// Bytes 1 to 8 are stored in reverse order, so 1 becomes 8 and 4 becomes 5. This comes before
	// the version split because both branches expect the reversed number.
	if (wall >= 1 && wall <= 8)
		wall = 9 - wall;
	if (version >= 44)
		return ConvertWallByte(wall);
	return wall > 17 ? 0 : wall;
}

// Upgrades one particle once its stored fields are read. typeByte stays as the file had it while
// p.type may be changed by an earlier step, so the order of the steps and the choice between the
// two matter.
void ConvertLegacyParticle(Particle &p, int typeByte, int version, const LegacyLifeTables &life)
{
	if (version <= 89 && p.type == PT_PHOT)
		p.flags |= FLAG_MOVABLE;
	if (version <= 78 && p.type == PT_SPNG && (p.vx != 0 || p.vy != 0))
		p.flags |= FLAG_MOVABLE;
	if (version <= 47 && (typeByte == 147 || (typeByte == PT_BRAY && p.life == 0)))
	{
		p.type = PT_DMND;
		p.dcolour = 0xFF000000;
	}
	if (version <= 50)
	{
		// An old id of its own for each life type becomes PT_LIFE with the type's position in
		// ctype: the third id in the table gives ctype 2.
		int k = life.Find(typeByte);
		if (k >= 0)
		{
			p.type = PT_LIFE;
			p.ctype = k;
		}
	}
	if (version <= 51 && (typeByte == PT_CLNE || typeByte == PT_PCLN || typeByte == PT_BCLN))
	{
		// The same change for a cloned element; ctype now names PT_LIFE, so the position goes into
		// tmp.
		int k = life.Find(p.ctype);
		if (k >= 0)
		{
			p.ctype = PT_LIFE;
			p.tmp = k;
		}
	}
	if (p.type == PT_LCRY)
	{
		// Up to version 66 the state follows from life: 12 gives life 10, tmp 3 and tmp2 10, while
		// 5 stays 5 with tmp 1.
		if (version <= 66)
		{
			if (p.life >= 10)
			{
				p.life = 10;
				p.tmp = 3;
				p.tmp2 = 10;
			}
			else if (p.life <= 0)
			{
				p.life = 0;
				p.tmp = 0;
				p.tmp2 = 0;
			}
			else
			{
				p.tmp = 1;
			}
		}
		else
		{
			p.tmp2 = p.life;
		}
	}
	if (version <= 80)
	{
		if (p.type == PT_DUST && p.life >= 1)
		{
			p.type = PT_EMBR;
			// Packs three fields into one colour before tmp is overwritten: ctype 1, tmp 2 and
			// tmp2 3 give 0x030201.
			p.ctype = (int)((unsigned)p.ctype | ((unsigned)p.tmp << 8) | ((unsigned)p.tmp2 << 16));
			p.tmp = 1;
		}
		else if (p.type == PT_FIRW && p.tmp >= 2)
		{
			// Turns tmp into a row of three colour bytes: 10 gives row 6 and offset 18. Row 200
			// would give 600, so the offset is held at 597 and the last index read is 599.
			float row = restrict_flt((float)(p.tmp - 4), 0, 200);
			int offset = (int)restrict_flt(row * 3, 0, 597);
			p.type = PT_EMBR;
			p.tmp = 1;
			p.ctype = (firw_data[offset] << 16) | (firw_data[offset + 1] << 8) | firw_data[offset + 2];
		}
		else if (p.type == PT_BOMB && p.tmp != 0)
		{
			p.type = PT_EMBR;
			p.ctype = 0;
			if (p.tmp == 1)
				p.tmp = 0;
		}
	}
	if (version <= 87 && (p.type == PT_STKM || p.type == PT_STKM2 || p.type == PT_FIGH) && p.ctype == 236)
		p.ctype = 256;
	if (version <= 88)
	{
		if (p.type == PT_QRTZ || p.type == PT_PQRT)
		{
			// tmp2 must take the old tmp before the next line replaces it.
			p.tmp2 = p.tmp;
			p.tmp = p.ctype;
			p.ctype = 0;
		}
		if (p.type == PT_FILT)
		{
			if (p.tmp < 0 || p.tmp > 3)
				p.tmp = 6;
			p.ctype = 0;
		}
	}
	if (version <= 90)
	{
		if (p.type == PT_CONV && p.tmp != 0)
		{
			// The second value moves above the low byte of ctype: ctype 5 with tmp 3 becomes
			// 0x305.
			p.ctype = (int)((unsigned)p.ctype | ((unsigned)p.tmp << 8));
			p.tmp = 0;
		}
		if (p.type == PT_VINE)
			p.tmp = 1;
	}
	if (p.type == PT_PIPE || p.type == PT_PPIP)
	{
		// Runs for every version. ctype 1 sets bit 17, higher values go in from bit 18 less one,
		// and the low byte of tmp becomes the new ctype: ctype 1 with tmp 5 gives tmp 0x20005 and
		// ctype 5.
		unsigned tmp = (unsigned)p.tmp;
		if (p.ctype == 1)
			tmp |= 0x20000;
		tmp |= ((unsigned)p.ctype - 1) << 18;
		p.tmp = (int)tmp;
		p.ctype = (int)(tmp & 0xFF);
	}
}
}

// A section or sign that reaches past the body: the message names the line of the check and
// the section, never a source path.
#define LSV_NEED(available, what)                                                                   \
	do                                                                                               \
	{                                                                                                \
		if (!(available))                                                                            \
			throw ParseException(ParseException::Corrupt,                                            \
			                     "Not enough data at line " + std::to_string(__LINE__) + " in \"" what "\""); \
	} while (0)

// Decodes the header, unpacks the body and walks it with the single cursor p. Sections carry no
// lengths: their sizes follow from the version, the wall bytes and the particle types, so
// consuming one byte too many or too few misplaces all that follows.
void GameSave::readLSv(char *data, int dataLength)
{
	if (!data || dataLength < 16)
		throw ParseException(ParseException::Corrupt, "No data");
	const unsigned char *header = reinterpret_cast<const unsigned char *>(data);
	bool newFormat = header[0] == 'L' && header[1] == 'S' && header[2] == 'v';
	int version = header[4];
	if (version > MaxLegacyVersion)
		throw ParseException(ParseException::WrongVersion, "Save from newer version");

	int flags = header[3];
	bool hasTemperatures = true;
	if (version <= 33)
	{
		legacyEnable = true;
	}
	else if (version <= 43)
	{
		// In versions 34 to 43 a flag byte above 1 means that no temperatures are stored; element
		// defaults are used further down.
		if (flags > 1)
			hasTemperatures = false;
		else
			legacyEnable = flags;
	}
	else
	{
		// With flags 0x86, version 49 or later gives legacyEnable 0, paused 1, gravityMode 1,
		// airMode 0 and gravityEnable 1.
		legacyEnable = flags & 1;
		paused = (flags >> 1) & 1;
		if (version >= 46)
		{
			gravityMode = (flags >> 2) & 3;
			airMode = (flags >> 4) & 7;
		}
		if (version >= 49)
			gravityEnable = (flags >> 7) & 1;
	}

	// Refusing oversized areas here means setSize never clamps, so the loops over bw and bh match
	// the allocated maps.
	if (header[5] != CellSize || header[6] > CellColumns || header[7] > CellRows)
		throw ParseException(ParseException::InvalidDimensions, "Save too large");
	int bw = header[6], bh = header[7];

	// Little-endian: bytes 00 10 00 00 give 4096. A set top bit makes the int negative, which the
	// range check below refuses.
	int bodySize = (int)((unsigned)header[8] | ((unsigned)header[9] << 8) | ((unsigned)header[10] << 16) | ((unsigned)header[11] << 24));
	if (bodySize < 1 || bodySize > MaxLegacyBodySize)
		throw ParseException(ParseException::InvalidDimensions, "Save data too large");
	std::unique_ptr<unsigned char[]> body(new (std::nothrow) unsigned char[bodySize]);
	if (!body)
		throw ParseException(ParseException::InternalError, "Unable to allocate memory");
	setSize(bw, bh);

	// Holds the buffer's capacity going in and the bytes written coming out. A body shorter than
	// declared is accepted, so the later checks use this length and not bodySize.
	unsigned produced = (unsigned)bodySize;
	int ret = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char *>(body.get()), &produced, data + 12, (unsigned)(dataLength - 12), 0, 0);
	if (ret != BZ_OK)
		throw ParseException(ParseException::Corrupt, "Cannot decompress: " + std::to_string(ret));
	const size_t length = produced;
	const unsigned char *d = body.get();
	// Covers the whole wall section, so the wall loop and isFanCell read it unchecked.
	if (length < (size_t)bw * bh)
		throw ParseException(ParseException::Corrupt, "Save data corrupt (missing data)");

	if (version <= 45)
	{
		gravityMode = 0;
		airMode = 0;
	}
	ApplyOptionRanges();

	const int W = bw * CellSize, H = bh * CellSize;
	// Particles are created in pixel order, and every later section walks them in that order.
	std::vector<int> order;
	order.reserve(4096);
	size_t p = 0;

	for (int y = 0; y < bh; y++)
		for (int x = 0; x < bw; x++)
		{
			int wall = d[p++];
			if (wall)
				wallMap[y][x] = (unsigned char)ConvertLegacyWall(wall, version);
		}

	// Looks at the raw byte because wallMap already holds converted numbers, in which 4 no longer
	// means the same wall.
	auto isFanCell = [&](int x, int y) {
		int raw = d[(size_t)y * bw + x];
		return raw == 4 || (version >= 44 && raw == 127);
	};
	for (int y = 0; y < bh; y++)
		for (int x = 0; x < bw; x++)
			if (isFanCell(x, y))
			{
				LSV_NEED(p < length, "fan x velocities");
				// 127 is standstill; 0 gives about -1.98 and 255 gives 2. All x values come before
				// the first y value, hence two passes.
				fanVelocityX[y][x] = (d[p++] - 127.0f) / 64.0f;
			}
	for (int y = 0; y < bh; y++)
		for (int x = 0; x < bw; x++)
			if (isFanCell(x, y))
			{
				LSV_NEED(p < length, "fan y velocities");
				fanVelocityY[y][x] = (d[p++] - 127.0f) / 64.0f;
			}

	LSV_NEED(p + (size_t)W * H <= length, "particle types");
	for (int y = 0; y < H; y++)
		for (int x = 0; x < W; x++)
		{
			int type = d[p++];
			if (!type)
				continue;
			int i = particlesCount;
			Particle &part = particles[i];
			// Zeroing gives fields that this version does not store a defined value, and the
			// decoration bytes are later ORed into a zero dcolour.
			memset(&part, 0, sizeof(part));
			part.type = type;
			// Defaults for fields the file may lack. From version 44 the tmp section overwrites
			// the 50 set here.
			switch (type)
			{
			case PT_PHOT: part.ctype = 0x3FFFFFFF; break;
			case PT_COAL:
			case PT_FUSE: part.tmp = 50; break;
			case PT_SOAP: part.ctype = 0; break;
			case PT_BIZR:
			case PT_BIZRG:
			case PT_BIZRS: part.ctype = 0x47FFFF; break;
			}
			part.x = (float)x;
			part.y = (float)y;
			order.push_back(i);
			particlesCount = i + 1;
		}

	for (int i : order)
	{
		LSV_NEED(p + 2 <= length, "velocities");
		particles[i].vx = (d[p++] - 127.0f) / 16.0f;
		particles[i].vy = (d[p++] - 127.0f) / 16.0f;
	}

	for (int i : order)
	{
		if (version >= 44)
		{
			LSV_NEED(p + 2 <= length, "life");
			// High byte first: 1 and 44 give 300. Before version 44 a single byte counts in fours,
			// so 25 gives 100.
			particles[i].life = (d[p] << 8) | d[p + 1];
			p += 2;
		}
		else
		{
			LSV_NEED(p < length, "life");
			particles[i].life = d[p++] * 4;
		}
	}

	const LegacyLifeTables life;
	if (version >= 44)
	{
		for (int i : order)
		{
			LSV_NEED(p + 2 <= length, "tmp");
			Particle &part = particles[i];
			int tmp = (d[p] << 8) | d[p + 1];
			p += 2;
			if (version <= 52)
			{
				// Types are still the stored ones here, since conversion comes later, so the old
				// life ids can be found.
				int k = life.Find(part.type);
				if (tmp == 0 && k >= 0 && life.golStates[k] == 2)
					tmp = 1;
				// Versions 51 and 52 keep this element's tmp2 in the tmp section; from 53 on it
				// has a section of its own.
				if (version >= 51 && part.type == PT_PBCN)
				{
					part.tmp2 = tmp;
					tmp = 0;
				}
			}
			part.tmp = tmp;
		}
	}

	if (version >= 53)
	{
		for (int i : order)
		{
			int type = particles[i].type;
			if (type == PT_PBCN || (version >= 77 && type == PT_TRON))
			{
				LSV_NEED(p < length, "tmp2");
				particles[i].tmp2 = d[p++];
			}
		}
	}

	if (version >= 49)
	{
		// Colours are stored in planes: the top byte of every particle, then the next byte of
		// every particle. FF, 10, 20 and 30 for one particle give 0xFF102030.
		for (int shift = 24; shift >= 0; shift -= 8)
			for (int i : order)
			{
				LSV_NEED(p < length, "decoration");
				particles[i].dcolour |= (unsigned)d[p++] << shift;
			}
	}

	if (version >= 34 && hasTemperatures)
	{
		for (int i : order)
		{
			Particle &part = particles[i];
			// Three encodings: a byte times 14 before version 42 (21 gives 294), then two bytes
			// high first for "LSv", or a byte times 39 for "fuC" (8 gives 312).
			if (version < 42)
			{
				LSV_NEED(p < length, "temperature");
				part.temp = d[p++] * 14.0f;
			}
			else if (newFormat)
			{
				LSV_NEED(p + 2 <= length, "temperature");
				part.temp = (float)((d[p] << 8) | d[p + 1]);
				p += 2;
				if (part.type == PT_PUMP)
					part.temp += 0.15f;
			}
			else
			{
				LSV_NEED(p < length, "temperature");
				part.temp = d[p++] * 39.0f;
			}
		}
	}
	else
	{
		for (int i : order)
			particles[i].temp = DefaultTemperature(particles[i].type);
	}

	for (int i : order)
	{
		Particle &part = particles[i];
		// Saved before conversion can change the type, since the stored type decides whether a
		// ctype byte follows. Conversion runs even for particles without one.
		int typeByte = part.type;
		int since = CtypeSinceVersion(typeByte);
		if (since >= 0 && version >= since)
		{
			LSV_NEED(p < length, "ctype");
			part.ctype = d[p++];
		}
		ConvertLegacyParticle(part, typeByte, version, life);
	}

	// The count byte must be present even when there are no signs.
	if (p >= length)
		throw ParseException(ParseException::Corrupt, "Ran past data buffer");
	int signCount = d[p++];
	std::vector<sign> readSigns;
	for (int k = 0; k < signCount; k++)
	{
		LSV_NEED(p + 6 <= length, "sign");
		// Sign positions are low byte first, unlike life and tmp: 44 and 1 give 300.
		int x = d[p] | (d[p + 1] << 8);
		int y = d[p + 2] | (d[p + 3] << 8);
		int justification = d[p + 4];
		int textLength = d[p + 5];
		p += 6;
		// A length byte of 255 stands for 254 text bytes.
		if (textLength == 255)
			textLength = 254;
		LSV_NEED(p + textLength <= length, "sign text");
		const char *textStart = reinterpret_cast<const char *>(d + p);
		const void *zero = memchr(textStart, 0, (size_t)textLength);
		std::string text(textStart, zero ? static_cast<const char *>(zero) - textStart : textLength);
		// Moves past the full stored length even when a zero byte ended the text early; otherwise
		// the next sign would start in the wrong place.
		p += textLength;
		// A sign outside the area would be placed outside the field.
		if (x > W || y > H)
			continue;
		if (justification > sign::None)
			justification = sign::Middle;
		text = format::CleanString(text, true, true, true, false).substr(0, MaxSignTextLength);
		readSigns.push_back(sign(text, x, y, (sign::Justification)justification));
	}
	for (sign &s : readSigns)
	{
		// The limit counts signs already held. Surplus ones were still parsed above, so a
		// truncated list fails before any sign is added.
		if (signs.size() >= (size_t)MaxSigns)
			break;
		signs.push_back(s);
	}
}
