// The VSF1 reader: a 12-byte header, then a bzip2 stream of one BSON document. Every length
// from the file is checked against the bytes actually present before it is used.
#include "client/GameSave.h"

#include <algorithm>
#include <bzlib.h>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "client/GameSaveVSF1Fields.h"
#include "client/GameSaveWalls.h"
#include "common/Format.h"
#include "common/Log.h"
#include "simulation/ElementIds.h"
#include "simulation/FireworkColours.h"

namespace
{
// A header version above this only sets fromNewerVersion; what refuses a save is its
// "minimumVersion" entry, compared against both numbers.
constexpr unsigned ReaderMajorVersion = 92;
constexpr int ReaderMinorVersion = 5;
// One byte under 200 MiB, so the buffer with its terminator is 200 MiB at most and the produced
// length fits the int that the BSON call takes.
constexpr unsigned MaxBodySize = 209715199;

// Given to BsonErrorScope in readVSF, so that a BSON error leaves by exception and the
// decompressed body is released on unwinding.
[[noreturn]] void ReaderBsonError(const char *message)
{
	throw ParseException(ParseException::Corrupt, std::string("BSON error when parsing save: ") + message);
}

[[noreturn]] void Corrupt(const std::string &message)
{
	throw ParseException(ParseException::Corrupt, message);
}
}

// Wall ids of older writers, mapped once each; anything still above the wall table is no wall.
int ConvertWallByte(int wall)
{
	// One pass through the switch, so a result is not mapped again: 123 gives 2 and stays 2. Ids
	// up to 17 pass unchanged, and an old id without a case, such as 126, ends as 0.
	switch (wall)
	{
	case 122: wall = 1; break;
	case 123: wall = 2; break;
	case 124: wall = 3; break;
	case 125: wall = 4; break;
	case 127:
	case 255: wall = 5; break;
	case 128: wall = 6; break;
	case 129: wall = 7; break;
	case 130: wall = 0; break;
	case 131: wall = 8; break;
	case 132: wall = 9; break;
	case 133: wall = 10; break;
	case 134: wall = 11; break;
	case 135: wall = 12; break;
	case 140: wall = 13; break;
	case 142: wall = 14; break;
	case 145: wall = 15; break;
	}
	return wall > 17 ? 0 : wall;
}

namespace
{
// Little-endian 16-bit value in steps of 1/128, shifted down by 256: bytes 0, 128 give 32768 / 128
// - 256 = 0. The range is -256 to just under 256.
float DecodeAir(const unsigned char *pair)
{
	return (pair[0] + 256 * pair[1]) / 128.0f - 256;
}

// Rewrites a particle of an older version so that it behaves as the current element set
// expects. `pipesCurrent` marks saves whose pipes already use the current layout.
void ConvertParticle(Particle &p, unsigned version, bool pipesCurrent)
{
	// The switch sees the type as it was read, so a particle turned into PT_EMBR here is not
	// converted a second time. Within a case, old values are used before they are overwritten.
	switch (p.type)
	{
	case PT_DUST:
		if (version <= 80 && p.life >= 1)
		{
			p.type = PT_EMBR;
			// Packs three fields into one value before tmp is replaced: ctype 0x10, tmp 0x20 and
			// tmp2 0x30 give 0x302010.
			p.ctype = (int)((unsigned)p.ctype | ((unsigned)p.tmp << 8) | ((unsigned)p.tmp2 << 16));
			p.tmp = 1;
		}
		break;
	case PT_PHOT:
		if (version <= 89)
			p.flags |= FLAG_MOVABLE;
		break;
	case PT_STKM:
	case PT_STKM2:
	case PT_FIGH:
		// The old id of the special "air" element that stick figures can carry.
		if (version <= 87 && p.ctype == 236)
			p.ctype = 256;
		break;
	case PT_FIRW:
		if (version <= 80 && p.tmp >= 2)
		{
			// Tmp 2, 3 and 4 all give row 0, tmp 5 gives row 1, and large values stop at the last
			// row. This has to be read before tmp becomes 1.
			int row = std::min(std::max(p.tmp - 4, 0), FireworkColourCount - 1);
			p.type = PT_EMBR;
			p.tmp = 1;
			p.ctype = FireworkColour(row);
		}
		break;
	case PT_DLAY:
		if (version <= 90)
			p.temp = p.temp - 1.0f;
		break;
	case PT_CONV:
		if (version <= 90 && p.tmp != 0)
		{
			// Moves tmp into the bits above the low byte of ctype: ctype 5 with tmp 1 becomes 261.
			// PT_CRAY does the same with tmp2.
			p.ctype = (int)((unsigned)p.ctype | ((unsigned)p.tmp << 8));
			p.tmp = 0;
		}
		break;
	case PT_PIPE:
	case PT_PPIP:
		if (version <= 92 && !pipesCurrent)
		{
			// Both old values are copied first because each new field is built from tmp. Ctype 3
			// with tmp 0x105 gives tmp 0x80105 (2 shifted up by 18, or'ed with the old tmp) and
			// ctype 0x05.
			unsigned c = (unsigned)p.ctype;
			unsigned t = (unsigned)p.tmp;
			unsigned converted = t | ((c - 1) << 18);
			if (c == 1)
				converted |= 0x20000;
			p.tmp = (int)converted;
			p.ctype = (int)(t & 0xFF);
		}
		break;
	case PT_VINE:
		if (version <= 90)
			p.tmp = 1;
		break;
	case PT_FILT:
		if (version <= 88)
		{
			// The unsigned comparison also sends negative values to 6; only 0..3 are kept.
			if ((unsigned)p.tmp >= 4)
				p.tmp = 6;
			p.ctype = 0;
		}
		break;
	case PT_BOMB:
		if (version <= 80 && p.tmp != 0)
		{
			// Any nonzero tmp changes the type; tmp 1 then becomes 0 while other values are kept.
			p.type = PT_EMBR;
			p.ctype = 0;
			if (p.tmp == 1)
				p.tmp = 0;
		}
		break;
	case PT_QRTZ:
	case PT_PQRT:
		if (version <= 88)
		{
			// The values shift along one field, so the order matters: copying ctype into tmp first
			// would lose the old tmp.
			p.tmp2 = p.tmp;
			p.tmp = p.ctype;
			p.ctype = 0;
		}
		break;
	case PT_SOAP:
		// The links are rebuilt from "soapLinks".
		p.ctype &= ~6;
		break;
	case PT_CRAY:
		if (version <= 90 && p.tmp2 != 0)
		{
			p.ctype = (int)((unsigned)p.ctype | ((unsigned)p.tmp2 << 8));
			p.tmp2 = 0;
		}
		break;
	case PT_PSTN:
		if (version <= 86)
		{
			// The life change applies only up to version 86; versions 87 to 90 get the temperature
			// alone.
			if (p.ctype != 0)
				p.life = 1;
			p.temp = 283.15f;
		}
		else if (version <= 90)
		{
			p.temp = 283.15f;
		}
		break;
	}
}

// A view of one binary field, which it does not own. Null data means the field was absent, empty
// or of the wrong type, so the decoding steps test data and not length.
struct Section
{
	unsigned char *data = nullptr;
	unsigned int length = 0;
};
}

void GameSave::CheckBsonFieldUser(bson_iterator iterator, const char *key, unsigned char **data, unsigned int *length)
{
	// A key that does not match is ignored silently, which lets readVSF offer each element to
	// every check in turn. An empty field sets the length but leaves data alone, and is logged
	// like a wrong type.
	if (strcmp(bson_iterator_key(&iterator), key))
		return;
	int type = bson_iterator_type(&iterator);
	unsigned char subtype = (unsigned char)bson_iterator_bin_type(&iterator);
	int binLength = bson_iterator_bin_len(&iterator);
	if (type == BSON_BINDATA && subtype == (unsigned char)BSON_BIN_USER && binLength >= 0)
	{
		*length = (unsigned int)binLength;
		if (binLength > 0)
		{
			*data = (unsigned char *)bson_iterator_bin_data(&iterator);
			return;
		}
	}
	LogErrorf("Invalid datatype for %s: %d[%d] %d[%d] %d[%d]", key, type, type == BSON_BINDATA, subtype,
	        subtype == (unsigned char)BSON_BIN_USER, binLength, binLength > 0);
}

void GameSave::CheckBsonFieldBool(bson_iterator iterator, const char *key, bool *value)
{
	// On a wrong type the value stays as the caller had it, so the setting keeps what it held
	// before the read.
	if (strcmp(bson_iterator_key(&iterator), key))
		return;
	if (bson_iterator_type(&iterator) == BSON_BOOL)
		*value = bson_iterator_bool(&iterator);
	else
		LogErrorf("Wrong type for %s", key);
}

void GameSave::CheckBsonFieldInt(bson_iterator iterator, const char *key, int *value)
{
	if (strcmp(bson_iterator_key(&iterator), key))
		return;
	if (bson_iterator_type(&iterator) == BSON_INT)
		*value = bson_iterator_int(&iterator);
	else
		LogErrorf("Wrong type for %s", key);
}

void GameSave::readVSF(char *data, int dataLength)
{
	// Covers the 12 header bytes read below and keeps dataLength - 12 from going negative.
	if (!data || dataLength < 16)
		Corrupt("No data");
	const unsigned char *header = reinterpret_cast<const unsigned char *>(data);
	unsigned version = header[4];
	if (version > ReaderMajorVersion)
		fromNewerVersion = true;
	if (header[5] > CellSize)
		throw ParseException(ParseException::InvalidDimensions, "Incorrect CELL size");
	int w = header[6];
	int h = header[7];
	if (w > CellColumns || h > CellRows)
		throw ParseException(ParseException::InvalidDimensions, "Save too large");
	setSize(w, h);
	int W = w * CellSize;
	int H = h * CellSize;

	// Little-endian. The top byte is made unsigned before the shift, as 128 or more shifted by 24
	// would not fit an int.
	unsigned bodySize = header[8] | (header[9] << 8) | (header[10] << 16) | ((unsigned)header[11] << 24);
	if (bodySize > MaxBodySize)
		throw ParseException(ParseException::InvalidDimensions, "Save data too large, refusing");
	// The nothrow form turns a failed allocation into null, reported as a ParseException. The
	// extra byte holds the terminator written after decompression.
	std::unique_ptr<char[]> body(new (std::nothrow) char[bodySize + 1]);
	if (!body)
		throw ParseException(ParseException::InternalError, "Unable to allocate memory");
	// Goes in as the buffer's capacity and comes back as the real length. A stream that unpacks to
	// more than the header declared makes the call fail.
	unsigned produced = bodySize;
	int ret = BZ2_bzBuffToBuffDecompress(body.get(), &produced, data + 12, (unsigned)(dataLength - 12), 0, 0);
	if (ret != BZ_OK)
		Corrupt("Unable to decompress (ret " + std::to_string(ret) + ")");
	// A key or string that is not terminated inside the body still ends here.
	body[produced] = 0;
	// The smallest BSON document is a four-byte length and a closing zero.
	if (produced < 5)
		Corrupt("BSON error when parsing save: document too short");

	// Fields are only collected in the loop and decoded after it, because keys may come in any
	// order while walls need the fan data and particles need both the position map and
	// pipesCurrent.
	Section parts, partsPos, walls, press, vx, vy, ambient, fans, soapLinks;
	std::vector<sign> readSigns;
	bool pipesCurrent = false;

	BsonErrorScope errorScope(ReaderBsonError);
	bson document;
	bson_init_data_size(&document, body.get(), (int)produced);
	bson_iterator iter;
	bson_iterator_init(&iter, &document);
	while (bson_iterator_next(&iter))
	{
		CheckBsonFieldUser(iter, "parts", &parts.data, &parts.length);
		CheckBsonFieldUser(iter, "partsPos", &partsPos.data, &partsPos.length);
		CheckBsonFieldUser(iter, "wallMap", &walls.data, &walls.length);
		CheckBsonFieldUser(iter, "pressMap", &press.data, &press.length);
		CheckBsonFieldUser(iter, "vxMap", &vx.data, &vx.length);
		CheckBsonFieldUser(iter, "vyMap", &vy.data, &vy.length);
		CheckBsonFieldUser(iter, "ambientMap", &ambient.data, &ambient.length);
		CheckBsonFieldUser(iter, "fanMap", &fans.data, &fans.length);
		CheckBsonFieldUser(iter, "soapLinks", &soapLinks.data, &soapLinks.length);
		CheckBsonFieldBool(iter, "legacyEnable", &legacyEnable);
		CheckBsonFieldBool(iter, "gravityEnable", &gravityEnable);
		CheckBsonFieldBool(iter, "aheat_enable", &aheat_enable);
		CheckBsonFieldBool(iter, "waterEEnabled", &waterEEnabled);
		CheckBsonFieldBool(iter, "paused", &paused);
		CheckBsonFieldInt(iter, "gravityMode", &gravityMode);
		CheckBsonFieldInt(iter, "airMode", &airMode);
		CheckBsonFieldInt(iter, "edgeMode", &edgeMode);
		CheckBsonFieldInt(iter, "pmapbits", &pmapbits);

		const char *key = bson_iterator_key(&iter);
		bson_type type = bson_iterator_type(&iter);
		if (!strcmp(key, "signs"))
		{
			if (type != BSON_ARRAY)
			{
				LogErrorf("Wrong type for %s", key);
				continue;
			}
			bson_iterator signsIter;
			bson_iterator_subiterator(&iter, &signsIter);
			while (bson_iterator_next(&signsIter))
			{
				// The entries of this array are all keyed "sign" instead of by index; other keys
				// are skipped without a log.
				const char *signKey = bson_iterator_key(&signsIter);
				if (strcmp(signKey, "sign"))
					continue;
				if (bson_iterator_type(&signsIter) != BSON_OBJECT)
				{
					LogErrorf("Wrong type for %s", signKey);
					continue;
				}
				// Members missing from the file keep these defaults, so a sign without coordinates
				// sits at 0, 0.
				std::string text;
				int x = 0, y = 0, justification = 0;
				bson_iterator signIter;
				bson_iterator_subiterator(&signsIter, &signIter);
				while (bson_iterator_next(&signIter))
				{
					const char *member = bson_iterator_key(&signIter);
					bson_type memberType = bson_iterator_type(&signIter);
					if (!strcmp(member, "text") && memberType == BSON_STRING)
						text = format::CleanString(bson_iterator_string(&signIter), true, true, true, false).substr(0, MaxSignTextLength);
					else if (!strcmp(member, "justification") && memberType == BSON_INT)
						justification = bson_iterator_int(&signIter);
					else if (!strcmp(member, "x") && memberType == BSON_INT)
						x = bson_iterator_int(&signIter);
					else if (!strcmp(member, "y") && memberType == BSON_INT)
						y = bson_iterator_int(&signIter);
					else
						LogErrorf("Unknown sign property %s", member);
				}
				// A sign outside the area would be placed outside the field.
				if (x < 0 || x > W || y < 0 || y > H)
					continue;
				// Checked before the cast below, so that the enum only receives a value between
				// Left and None.
				if (justification < sign::Left || justification > sign::None)
					justification = sign::Middle;
				if (readSigns.size() + signs.size() < (size_t)MaxSigns)
					readSigns.push_back(sign(text, x, y, (sign::Justification)justification));
			}
		}
		else if (!strcmp(key, "palette"))
		{
			// Cleared before the type check, so a palette of the wrong type leaves the list empty.
			palette.clear();
			if (type != BSON_ARRAY)
				continue;
			bson_iterator paletteIter;
			bson_iterator_subiterator(&iter, &paletteIter);
			while (bson_iterator_next(&paletteIter))
				if (bson_iterator_type(&paletteIter) == BSON_INT)
					palette.push_back({bson_iterator_key(&paletteIter), bson_iterator_int(&paletteIter)});
		}
		else if (!strcmp(key, "minimumVersion"))
		{
			if (type != BSON_OBJECT)
			{
				LogErrorf("Wrong type for %s", key);
				continue;
			}
			// A missing major counts as too new and is refused. A missing minor matters only with
			// major 92: 92.5 is accepted and 92.6 refused, but 90 passes without a minor.
			int major = INT_MAX, minor = INT_MAX;
			bson_iterator versionIter;
			bson_iterator_subiterator(&iter, &versionIter);
			while (bson_iterator_next(&versionIter))
			{
				if (bson_iterator_type(&versionIter) != BSON_INT)
					continue;
				const char *member = bson_iterator_key(&versionIter);
				if (!strcmp(member, "major"))
					major = bson_iterator_int(&versionIter);
				else if (!strcmp(member, "minor"))
					minor = bson_iterator_int(&versionIter);
				else
					LogErrorf("Wrong type for %s", key);
			}
			// 93.0 marks the features that this writer itself produces (pipes in the current
			// layout, ids above 255, packed ids from 256 up), so those saves are read here too.
			if (major == 93 && minor == 0)
			{
				pipesCurrent = true;
				fromNewerVersion = true;
			}
			else if (major > (int)ReaderMajorVersion || (major == (int)ReaderMajorVersion && minor > ReaderMinorVersion))
			{
				throw ParseException(ParseException::WrongVersion, "Save from a newer version: Requires version " +
				                     std::to_string(major) + "." + std::to_string(minor));
			}
		}
		else if (!strcmp(key, "authors"))
		{
			if (type != BSON_OBJECT)
			{
				LogErrorf("Wrong type for %s", key);
				continue;
			}
			authors = Json::Value();
			try
			{
				ConvertBsonToJson(&iter, &authors, 0);
			}
			catch (const Json::Exception &e)
			{
				Corrupt(std::string("BSON error when parsing save: ") + e.what());
			}
		}
	}
	// Runs after the loop, when all options in the document have been read.
	ApplyOptionRanges();

	size_t cells = (size_t)w * h;
	if (walls.data)
	{
		if (walls.length < cells)
			Corrupt("Not enough wall data");
		// Walls are stored row by row, but the fan pairs follow column order, so x must stay the
		// outer loop: a fan at x 0, y 5 takes its pair before one at x 3, y 1.
		unsigned fanPosition = 0;
		for (int x = 0; x < w; x++)
		{
			for (int y = 0; y < h; y++)
			{
				int wall = walls.data[y * w + x];
				if (!wall)
					continue;
				wall = ConvertWallByte(wall);
				wallMap[y][x] = (unsigned char)wall;
				// Tests the converted id, so old walls 127 and 255 also consume a pair. When the
				// pairs run out the wall stays and only its velocity is left unset.
				if (wall == 5 && fans.data)
				{
					if (fanPosition + 2 > fans.length)
					{
						LogError("Not enough fan data");
						continue;
					}
					// 127 is standstill and 64 steps make one unit: 191 gives 1, 0 gives about
					// -1.98 and 255 gives 2.
					fanVelocityX[y][x] = (fans.data[fanPosition++] - 127.0f) / 64.0f;
					fanVelocityY[y][x] = (fans.data[fanPosition++] - 127.0f) / 64.0f;
				}
			}
		}
	}

	struct AirMap
	{
		const Section &section;
		float **map;
		const char *message;
	};
	const AirMap airMaps[] = {
		{press, pressure, "Not enough pressure data"},
		{vx, velocityX, "Not enough vx data"},
		{vy, velocityY, "Not enough vy data"},
	};
	for (const AirMap &airMap : airMaps)
	{
		if (!airMap.section.data)
			continue;
		if (airMap.section.length < cells * 2)
			Corrupt(airMap.message);
		const unsigned char *pair = airMap.section.data;
		// Air values are stored column by column, so swapping these loops would scramble the map.
		for (int x = 0; x < w; x++)
			for (int y = 0; y < h; y++, pair += 2)
				airMap.map[y][x] = DecodeAir(pair);
	}
	if (press.data)
		hasPressure = true;

	if (ambient.data)
	{
		if (ambient.length < cells * 2)
			Corrupt("Not enough ambient heat data");
		const unsigned char *pair = ambient.data;
		// Whole units from 0 to 65535, without the scale and offset of DecodeAir.
		for (int x = 0; x < w; x++)
			for (int y = 0; y < h; y++, pair += 2)
				ambientHeat[y][x] = (float)(pair[0] + 256 * pair[1]);
		hasAmbientHeat = true;
	}

	if (parts.data && partsPos.data)
	{
		if (partsPos.length < (size_t)W * H * 3)
			Corrupt("Not enough particle position data");
		// Two streams run in step: the position map says, row by row, how many particles each
		// pixel has, and their records lie back to back in the particle data.
		const unsigned char *in = parts.data;
		const unsigned length = parts.length;
		unsigned i = 0;
		const unsigned char *position = partsPos.data;
		int newIndex = 0;
		for (int y = 0; y < H; y++)
		{
			for (int x = 0; x < W; x++, position += 3)
			{
				// Big-endian 24-bit count: bytes 0, 1, 2 mean 258 particles at this pixel, and
				// zero means none.
				unsigned count = ((unsigned)position[0] << 16) | (position[1] << 8) | position[2];
				for (unsigned k = 0; k < count; k++)
				{
					// The descriptor must be inside the buffer before it can tell how long the
					// rest of the fixed part is.
					if (i + 3 > length)
						Corrupt("Ran past particle data buffer");
					unsigned descriptor = in[i + 1] | (in[i + 2] << 8);
					unsigned fixed = 3 + vsf1::TypeHighSize(descriptor) + vsf1::TemperatureSize(descriptor);
					if (i + fixed > length)
						Corrupt("Ran past particle data buffer");
					if (newIndex >= ParticleCapacity)
						Corrupt("Too many particles");

					Particle &p = particles[newIndex];
					// Fields whose descriptor bit is clear are not touched below and rely on this
					// zero.
					memset(&p, 0, sizeof(p));
					p.type = in[i];
					i += 3;
					if (descriptor & vsf1::TypeWide)
						p.type |= in[i++] << 8;
					p.x = (float)x;
					p.y = (float)y;
					p.temp = vsf1::GetTemperature(in + i, descriptor);
					i += vsf1::TemperatureSize(descriptor);

					// Throws when the field would run past the end; otherwise returns the length,
					// so that i advances by exactly what was checked. It sees the current i by
					// reference.
					auto need = [&](unsigned bytes, const char *field) {
						if (i + bytes > length)
							Corrupt(std::string("Ran past particle data buffer while loading ") + field);
						return bytes;
					};
					if (descriptor & vsf1::HasLife)
					{
						unsigned size = need(vsf1::LifeSize(descriptor), "life");
						p.life = vsf1::GetLife(in + i, descriptor);
						i += size;
					}
					if (descriptor & vsf1::HasTmp)
					{
						unsigned size = need(vsf1::TmpSize(descriptor), "tmp");
						p.tmp = vsf1::GetTmp(in + i, descriptor);
						i += size;
					}
					if (descriptor & vsf1::HasCtype)
					{
						unsigned size = need(vsf1::CtypeSize(descriptor), "ctype");
						p.ctype = vsf1::GetCtype(in + i, descriptor);
						i += size;
					}
					if (descriptor & vsf1::HasDecoration)
					{
						unsigned size = need(vsf1::DecorationSize, "deco");
						p.dcolour = vsf1::GetDecoration(in + i);
						i += size;
					}
					if (descriptor & vsf1::HasVelocityX)
					{
						unsigned size = need(vsf1::VelocitySize, "vx");
						p.vx = vsf1::GetVelocity(in + i);
						i += size;
					}
					if (descriptor & vsf1::HasVelocityY)
					{
						unsigned size = need(vsf1::VelocitySize, "vy");
						p.vy = vsf1::GetVelocity(in + i);
						i += size;
					}
					if (descriptor & vsf1::HasTmp2)
					{
						unsigned size = need(vsf1::Tmp2Size(descriptor), "tmp2");
						p.tmp2 = vsf1::GetTmp2(in + i, descriptor);
						i += size;
					}
					if (descriptor & vsf1::HasPavg)
					{
						unsigned size = need(vsf1::PavgSize, "pavg");
						vsf1::GetPavg(in + i, p.pavg);
						i += size;
					}
					// Needs the complete record, since it moves values between ctype, tmp and
					// tmp2.
					ConvertParticle(p, version, pipesCurrent);
					// Updated per record, so if a later one throws, the count covers just the
					// particles fully read.
					particlesCount = ++newIndex;
				}
			}
		}
		// No record can pass the end, so a difference here means bytes left over after the last
		// counted particle.
		if (i != length)
			Corrupt("Didn't reach end of particle data buffer");
	}

	if (soapLinks.data && particlesCount > 0)
	{
		unsigned j = 0;
		// Runs after all particles are in place because a link may point to a later one. Each soap
		// particle takes the next three bytes, and short data ends the linking without failing the
		// load.
		for (int index = 0; index < particlesCount; index++)
		{
			if (particles[index].type != PT_SOAP)
				continue;
			if (j + 3 > soapLinks.length)
				break;
			const unsigned char *link = soapLinks.data + j;
			unsigned n = ((unsigned)link[0] << 16) | (link[1] << 8) | link[2];
			j += 3;
			// Links are one-based with 0 for none: 5 means particle 4. Numbers past the last
			// particle are ignored.
			if (n != 0 && n - 1 < (unsigned)particlesCount)
			{
				int linked = (int)(n - 1);
				// Ties both ends: bit 2 with tmp points forward to the linked particle, bit 4 with
				// tmp2 points back. ConvertParticle cleared these bits earlier.
				particles[index].ctype |= 2;
				particles[index].tmp = linked;
				particles[linked].ctype |= 4;
				particles[linked].tmp2 = index;
			}
		}
	}

	// Signs are added last, so a read that throws earlier adds none.
	for (sign &s : readSigns)
	{
		if (signs.size() >= (size_t)MaxSigns)
			break;
		signs.push_back(s);
	}
}
