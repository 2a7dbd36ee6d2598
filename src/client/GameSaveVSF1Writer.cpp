// The VSF1 writer. It works from scratch arrays sized once by the area and by the number of
// particles, so encoding never grows a buffer; grouping particles by pixel through first/next
// links keeps the walk linear in pixels plus particles.
#include "client/GameSave.h"

#include <algorithm>
#include <bzlib.h>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "client/GameSaveVSF1Fields.h"
#include "common/Format.h"
#include "common/Numeric.h"
#include "simulation/ElementIdFields.h"
#include "simulation/ElementIds.h"

namespace
{
// Stored in the fifth header byte by buildVSF. It is separate from minimumVersion in the document,
// which depends on the particles written.
constexpr int WriterVersion = 92;

// buildVSF hands this to its BsonErrorScope, so a BSON failure leaves as a BuildException, the
// type serialiseVSF catches for its second attempt without authors.
[[noreturn]] void WriterBsonError(const char *message)
{
	throw BuildException(std::string("BSON error when parsing save: ") + message);
}

using vsf1::TruncateInto;

// Packs an air value into 16 bits, low byte first, in steps of 1/128 with 256 added to keep it
// positive. 0 becomes 32768 (bytes 0, 128), -255 becomes 128 and 255 becomes 65408, so the limits
// leave the result inside 16 bits.
void PutAir(unsigned char *at, float value)
{
	// NaN compares false with both limits, so it is replaced before the range is applied.
	if (std::isnan(value))
		value = 0;
	value = restrict_flt(value, -255, 255);
	int u = TruncateInto((value + 256.0f) * 128.0f, 0, 65535);
	at[0] = (unsigned char)u;
	at[1] = (unsigned char)(u >> 8);
}

// One byte in steps of 1/64 around the middle: 0 gives 127, 1.0 gives 191, and speeds from about 2
// in either direction end at 255 or 0.
unsigned char FanByte(float velocity)
{
	return (unsigned char)TruncateInto(velocity * 64.0f + 127.5f, 0, 255);
}

struct Version
{
	int major, minor;

	// Only ever moves the version up, comparing major before minor: 91.5 raised to 92.0 becomes
	// 92.0, and a later request for 91.4 changes nothing. Callers can therefore raise in any
	// order.
	void Raise(int newMajor, int newMinor)
	{
		if (major < newMajor || (major == newMajor && minor < newMinor))
		{
			major = newMajor;
			minor = newMinor;
		}
	}
};

// Writes the record of one particle at out and returns its length.
int WriteRecord(const Particle &p, unsigned char *out)
{
	unsigned descriptor = 0;
	// Bytes 1 and 2 are kept free for the descriptor, which is complete only after the last field
	// has been put. Each Put call reports how many bytes it added, so the order of these calls is
	// the order of the fields in the record and belongs to the format.
	int length = 3;
	out[0] = (unsigned char)(p.type & 0xFF);
	length += vsf1::PutTypeHigh(p.type, out + length, descriptor);
	length += vsf1::PutTemperature(p.temp, out + length, descriptor);
	length += vsf1::PutLife(p.life, out + length, descriptor);
	length += vsf1::PutTmp(p.tmp, out + length, descriptor);
	length += vsf1::PutCtype(p.ctype, out + length, descriptor);
	length += vsf1::PutDecoration(p.dcolour, out + length, descriptor);
	length += vsf1::PutVelocity(p.vx, out + length, descriptor, vsf1::HasVelocityX);
	length += vsf1::PutVelocity(p.vy, out + length, descriptor, vsf1::HasVelocityY);
	length += vsf1::PutTmp2(p.tmp2, out + length, descriptor);
	// These three keep other data in pavg that is rebuilt on load.
	if ((p.pavg[0] != 0 || p.pavg[1] != 0) && p.type != PT_GLAS && p.type != PT_QRTZ && p.type != PT_TUNG)
		length += vsf1::PutPavg(p.pavg, out + length, descriptor);
	out[1] = (unsigned char)descriptor;
	out[2] = (unsigned char)(descriptor >> 8);
	return length;
}

// Raises the minimum version to what this particle needs. The tests are independent, since Raise
// keeps the highest: one NWHL with a tmp gives 91.5, and a PIPE anywhere in the save takes it to
// 93.0. The newer flag is only ever set here, so one call cannot undo another.
void RaiseForParticle(Version &version, bool &newer, const Particle &p)
{
	int type = p.type;
	if (type > 255 || type == PT_PIPE || type == PT_PPIP ||
	    (CtypeHoldsElement(type) && p.ctype >= 256) ||
	    (TmpHoldsElement(type) && p.tmp >= 256) ||
	    (Tmp2HoldsElement(type) && p.tmp2 >= 256))
	{
		version.Raise(93, 0);
		newer = true;
	}
	if ((type == PT_INVIS || type == PT_FRAY) && p.tmp != 0)
		version.Raise(92, 0);
	// A range test, so it depends on the ids from PT_HEAC to PT_LSNS staying consecutive.
	if (type >= PT_HEAC && type <= PT_LSNS)
		version.Raise(92, 0);
	if (type == PT_NWHL && p.tmp != 0)
		version.Raise(91, 5);
	if (type == PT_RPEL && p.ctype != 0)
		version.Raise(91, 4);
}

// Closes the builder's buffer on every way out.
struct Builder
{
	bson b;
	// Zeroed so that the destructor finds a defined state whatever bson_init has or has not done.
	Builder() { memset(&b, 0, sizeof(b)); }
	~Builder() { bson_destroy(&b); }
};
}

// Returns a new[] buffer that the caller owns. size is set only at the very end of a successful
// buildVSF, so it keeps its old value when this throws.
char *GameSave::serialiseVSF(unsigned int &size)
{
	if (!expanded)
	{
		// Write what the kept bytes hold, with the options and author record as they are now.
		if (!hasFileData)
			throw BuildException("Save error, no data to write");
		// Expanding a copy leaves this save in its collapsed form.
		GameSave copy(*this);
		try
		{
			copy.Expand();
		}
		catch (const ParseException &e)
		{
			throw BuildException(e.message);
		}
		// Expand reads these settings from the kept bytes, so the current ones are put back
		// afterwards.
		copy.waterEEnabled = waterEEnabled;
		copy.legacyEnable = legacyEnable;
		copy.gravityEnable = gravityEnable;
		copy.aheat_enable = aheat_enable;
		copy.paused = paused;
		copy.gravityMode = gravityMode;
		copy.airMode = airMode;
		copy.edgeMode = edgeMode;
		copy.authors = authors;
		// Takes the other path this time, as the copy is now expanded. The flag it may set is
		// passed back below, because the copy is about to be destroyed.
		char *result = copy.serialiseVSF(size);
		if (copy.fromNewerVersion)
			fromNewerVersion = true;
		return result;
	}
	try
	{
		try
		{
			// Any BuildException leads to the second attempt, not just one from the authors. If
			// the cause lies elsewhere, the second build throws it again and the caller sees that
			// one.
			return buildVSF(size, true);
		}
		catch (const BuildException &)
		{
			// The author record is the only part that a player does not see; losing it is
			// better than losing the field.
			if (!authors.isObject() || authors.empty())
				throw;
			return buildVSF(size, false);
		}
	}
	catch (const std::bad_alloc &)
	{
		throw BuildException("Save error, out of memory");
	}
}

// Builds the whole file in one go: block maps, particles grouped by pixel, soap links, the BSON
// document, then the bzip2 stream behind a 12-byte header. It writes fromNewerVersion and
// otherwise leaves the save as it was, so it can be run twice.
char *GameSave::buildVSF(unsigned int &dataSize, bool withAuthors)
{
	const int w = blockWidth, h = blockHeight;
	const int W = w * CellSize, H = h * CellSize;
	const size_t cells = (size_t)w * h;

	// Block maps: walls in row order, the rest in column order.
	std::vector<unsigned char> wallData(cells), fanData, pressData(cells * 2), vxData(cells * 2), vyData(cells * 2),
		ambientData(cells * 2, 0);
	fanData.reserve(cells * 2);
	bool hasWallData = false;
	for (int x = 0; x < w; x++)
	{
		for (int y = 0; y < h; y++)
		{
			unsigned char wall = wallMap[y][x];
			wallData[(size_t)y * w + x] = wall;
			if (wall)
				hasWallData = true;
			// Two bytes per block, column by column: with h = 4, block x = 2, y = 1 starts at 2 *
			// (2 * 4 + 1) = 18. In the wall map with w = 3 the same block is at 1 * 3 + 2 = 5.
			size_t at = 2 * ((size_t)x * h + y);
			PutAir(&pressData[at], pressure[y][x]);
			PutAir(&vxData[at], velocityX[y][x]);
			PutAir(&vyData[at], velocityY[y][x]);
			// Adding a half before truncating rounds to the nearest whole degree: 295.7 is stored
			// as 296.
			int heat = TruncateInto(ambientHeat[y][x] + 0.5f, 0, 65535);
			ambientData[at] = (unsigned char)heat;
			ambientData[at + 1] = (unsigned char)(heat >> 8);
			// Only blocks with wall 5 add a pair, and no position is stored with it. The pairs can
			// be matched to their walls only by walking the blocks in this same column order.
			if (wall == 5)
			{
				fanData.push_back(FanByte(fanVelocityX[y][x]));
				fanData.push_back(FanByte(fanVelocityY[y][x]));
			}
		}
	}

	// Particles grouped by pixel, in rising index order at each pixel. A particle whose
	// rounded position lies outside the area has no pixel and is left out.
	const int count = std::clamp(particlesCount, 0, ParticleCapacity);
	const size_t pixels = (size_t)W * H;
	// One linked list per pixel: firstAt starts it, next continues it by particle index, and -1
	// ends it. lastAt allows appending at the tail, which keeps the indices rising.
	std::vector<int> firstAt(pixels, -1), lastAt(pixels, -1), countAt(pixels, 0), next(count, -1);
	int written = 0;
	for (int i = 0; i < count; i++)
	{
		const Particle &p = particles[i];
		if (!p.type)
			continue;
		float fx = p.x + 0.5f, fy = p.y + 0.5f;
		// Written as a negated test so that a NaN position, which fails every comparison, is left
		// out too.
		if (!(fx >= 0 && fx < W && fy >= 0 && fy < H))
			continue;
		// Row order here, unlike the air maps: with W = 12, a particle at (3.6, 2.2) rounds to (4,
		// 2) and gets pixel 2 * 12 + 4 = 28.
		size_t pixel = (size_t)(int)fy * W + (int)fx;
		if (countAt[pixel])
			next[lastAt[pixel]] = i;
		else
			firstAt[pixel] = i;
		lastAt[pixel] = i;
		countAt[pixel]++;
		written++;
	}

	// Three bytes per pixel, high byte first, empty pixels included: 300 particles are stored as
	// 0, 1, 44. The records carry no position index, so these counts tell which pixel each one
	// belongs to.
	std::vector<unsigned char> partsPosData(pixels * 3);
	for (size_t pixel = 0; pixel < pixels; pixel++)
	{
		int n = countAt[pixel];
		partsPosData[pixel * 3] = (unsigned char)(n >> 16);
		partsPosData[pixel * 3 + 1] = (unsigned char)(n >> 8);
		partsPosData[pixel * 3 + 2] = (unsigned char)n;
	}

	// Room for the longest record for every particle counted above, because WriteRecord does not
	// check for space.
	std::unique_ptr<unsigned char[]> partsData(new unsigned char[(size_t)std::max(written, 1) * vsf1::MaxRecordSize]);
	size_t partsDataLength = 0;
	// Maps a particle's index to its place among the written records, counted from 1. 0 stays for
	// slots that are empty or were left out, and so can mean "no link" below.
	std::vector<unsigned> saveNumber(count, 0);
	Version minimum = {90, 2};
	bool newer = false;
	unsigned running = 0;
	int soapCount = 0;
	// Must visit pixels in the order of partsPosData, and the particles of a pixel in list order,
	// or the counts would no longer fit the records.
	for (size_t pixel = 0; pixel < pixels; pixel++)
	{
		for (int i = firstAt[pixel]; i >= 0 && countAt[pixel]; i = next[i])
		{
			const Particle &p = particles[i];
			saveNumber[i] = ++running;
			partsDataLength += WriteRecord(p, partsData.get() + partsDataLength);
			RaiseForParticle(minimum, newer, p);
			if (p.type == PT_SOAP)
				soapCount++;
		}
	}
	if (newer)
		fromNewerVersion = true;

	// A second walk, because a soap particle may link to one written after it, whose number is
	// known only when all records are done. Each soap gets three bytes, in record order, even
	// without a link.
	std::vector<unsigned char> soapLinkData;
	if (soapCount)
	{
		soapLinkData.reserve((size_t)soapCount * 3);
		for (size_t pixel = 0; pixel < pixels; pixel++)
		{
			for (int i = firstAt[pixel]; i >= 0 && countAt[pixel]; i = next[i])
			{
				const Particle &p = particles[i];
				if (p.type != PT_SOAP)
					continue;
				unsigned link = 0;
				// tmp is a particle index only when bit 2 of ctype is set, and it is checked
				// before use as one. If it names a particle that was left out, the number found is
				// 0. A link to record 258 is stored as 0, 1, 2.
				if ((p.ctype & 2) && p.tmp >= 0 && p.tmp < count)
					link = saveNumber[p.tmp];
				soapLinkData.push_back((unsigned char)(link >> 16));
				soapLinkData.push_back((unsigned char)(link >> 8));
				soapLinkData.push_back((unsigned char)link);
			}
		}
	}

	// Declared before the builder and so destroyed after it: the scope still exists while
	// bson_destroy runs.
	BsonErrorScope errorScope(WriterBsonError);
	Builder builder;
	bson *b = &builder.b;
	bson_init(b);
	bson_append_start_object(b, "origin");
	bson_append_int(b, "majorVersion", 92);
	bson_append_int(b, "minorVersion", 5);
	bson_append_int(b, "buildNum", 336);
	bson_append_int(b, "snapshotId", 0);
	bson_append_int(b, "modId", 0);
	bson_append_string(b, "releaseType", "R");
	bson_append_string(b, "platform", "LIN32");
	bson_append_string(b, "builtType", "NO");
	bson_append_finish_object(b);

	bson_append_start_object(b, "minimumVersion");
	bson_append_int(b, "major", minimum.major);
	bson_append_int(b, "minor", minimum.minor);
	bson_append_finish_object(b);

	bson_append_bool(b, "waterEEnabled", waterEEnabled);
	bson_append_bool(b, "legacyEnable", legacyEnable);
	bson_append_bool(b, "gravityEnable", gravityEnable);
	bson_append_bool(b, "aheat_enable", aheat_enable);
	bson_append_bool(b, "paused", paused);
	bson_append_int(b, "gravityMode", gravityMode);
	bson_append_int(b, "airMode", airMode);
	bson_append_int(b, "edgeMode", edgeMode);
	bson_append_int(b, "pmapbits", pmapbits);

	// Each record has at least three bytes, so a length of 0 means that no particle was written;
	// the palette and the counts are then left out as well.
	if (partsDataLength)
	{
		bson_append_binary(b, "parts", BSON_BIN_USER, (const char *)partsData.get(), (int)partsDataLength);
		if (!palette.empty())
		{
			bson_append_start_array(b, "palette");
			for (const auto &entry : palette)
				bson_append_int(b, bson_make_valid_utf8(entry.first).c_str(), entry.second);
			bson_append_finish_array(b);
		}
		if (!partsPosData.empty())
			bson_append_binary(b, "partsPos", BSON_BIN_USER, (const char *)partsPosData.data(), (int)partsPosData.size());
	}
	if (hasWallData)
		bson_append_binary(b, "wallMap", BSON_BIN_USER, (const char *)wallData.data(), (int)wallData.size());
	if (!fanData.empty())
		bson_append_binary(b, "fanMap", BSON_BIN_USER, (const char *)fanData.data(), (int)fanData.size());
	if (cells)
	{
		bson_append_binary(b, "pressMap", BSON_BIN_USER, (const char *)pressData.data(), (int)pressData.size());
		bson_append_binary(b, "vxMap", BSON_BIN_USER, (const char *)vxData.data(), (int)vxData.size());
		bson_append_binary(b, "vyMap", BSON_BIN_USER, (const char *)vyData.data(), (int)vyData.size());
		// The map is filled in every case but stored only when ambient heat is on.
		if (aheat_enable)
			bson_append_binary(b, "ambientMap", BSON_BIN_USER, (const char *)ambientData.data(), (int)ambientData.size());
	}
	if (!soapLinkData.empty())
		bson_append_binary(b, "soapLinks", BSON_BIN_USER, (const char *)soapLinkData.data(), (int)soapLinkData.size());

	// Decides both whether the array is opened and which signs go in, so an empty "signs" array is
	// never written. The far edges W and H themselves are allowed.
	auto qualifies = [W, H](const sign &s) {
		return !s.text.empty() && s.x >= 0 && s.x <= W && s.y >= 0 && s.y <= H;
	};
	if (std::any_of(signs.begin(), signs.end(), qualifies))
	{
		bson_append_start_array(b, "signs");
		for (const sign &s : signs)
		{
			if (!qualifies(s))
				continue;
			bson_append_start_object(b, "sign");
			// The reader keeps only the start of the cleaned text, so only the bytes that give it
			// are written: a huge text costs no more than a short one. One stray byte in a sign
			// must not cost the player the save.
			size_t kept = format::CleanStringSourceLength(s.text, MaxSignTextLength, true, true, true, false);
			bson_append_string(b, "text", bson_make_valid_utf8(s.text.substr(0, kept)).c_str());
			bson_append_int(b, "justification", (int)s.ju);
			bson_append_int(b, "x", s.x);
			bson_append_int(b, "y", s.y);
			bson_append_finish_object(b);
		}
		bson_append_finish_array(b);
	}

	if (withAuthors && authors.isObject() && !authors.empty())
	{
		bson_append_start_object(b, "authors");
		// Turned into a BuildException so that serialiseVSF can try again without the authors.
		try
		{
			ConvertJsonToBson(b, authors, 0);
		}
		catch (const Json::Exception &e)
		{
			throw BuildException(std::string("Error building bson data: ") + e.what());
		}
		bson_append_finish_object(b);
	}

	if (bson_finish(b) == BSON_ERROR)
		throw BuildException("Error building bson data");

	unsigned documentSize = (unsigned)bson_size(b);
	// Twice the document, but never below what bzip2 may need for an incompressible one.
	size_t capacity = std::max<size_t>((size_t)documentSize * 2, (size_t)documentSize + documentSize / 100 + 601);
	std::unique_ptr<char[]> output(new char[12 + capacity]);
	unsigned char *header = reinterpret_cast<unsigned char *>(output.get());
	header[0] = 'V';
	header[1] = 'S';
	header[2] = 'F';
	header[3] = '1';
	// The block width and height get one byte each, so neither may exceed 255. The size that
	// follows is that of the uncompressed document, low byte first: 70000 becomes 112, 17, 1, 0.
	header[4] = WriterVersion;
	header[5] = CellSize;
	header[6] = (unsigned char)w;
	header[7] = (unsigned char)h;
	header[8] = (unsigned char)documentSize;
	header[9] = (unsigned char)(documentSize >> 8);
	header[10] = (unsigned char)(documentSize >> 16);
	header[11] = (unsigned char)(documentSize >> 24);

	// Holds the room available on entry and the length used on return.
	unsigned compressedSize = (unsigned)capacity;
	int ret = BZ2_bzBuffToBuffCompress(output.get() + 12, &compressedSize, const_cast<char *>(bson_data(b)), documentSize, 9, 0, 0);
	if (ret != BZ_OK)
		throw BuildException("Save error, could not compress (ret " + std::to_string(ret) + ")");

	// Copied into a buffer of the exact size, so the oversized one is freed here. The size
	// reported includes the 12 header bytes.
	char *result = new char[12 + compressedSize];
	memcpy(result, output.get(), 12 + (size_t)compressedSize);
	dataSize = 12 + compressedSize;
	return result;
}
