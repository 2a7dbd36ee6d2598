// Writes the seed inputs of the save and image fuzz harnesses:
//   make_fuzz_corpus DIR    (normally fuzz/corpus)
// VSF1 seeds come from the save writer (small saves covering each field, signs, palette,
// authors, soap links, ids that need the newer layout, and old header versions); legacy seeds
// are built section by section at each version where the reader changes what it reads.
#include <bzlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "client/GameSave.h"
#include "graphics/Graphics.h"
#include "simulation/ElementIds.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// Set by main before the first seed is written.
std::string outputDir;

// The mkdir results are ignored because the directories may already exist. Only the last level of
// a path is created, so the parent of outputDir must exist; if it doesn't, opening the file fails
// and the program ends. A seed of the same name is overwritten.
void WriteSeed(const std::string &harness, const std::string &name, const Bytes &bytes)
{
	std::string dir = outputDir + "/" + harness;
	mkdir(outputDir.c_str(), 0755);
	mkdir(dir.c_str(), 0755);
	std::string path = dir + "/" + name;
	FILE *f = fopen(path.c_str(), "wb");
	if (!f)
	{
		fprintf(stderr, "cannot write %s\n", path.c_str());
		exit(1);
	}
	fwrite(bytes.data(), 1, bytes.size(), f);
	fclose(f);
}

Bytes Decompress(const Bytes &file)
{
	// Bytes 8 to 11 of the header hold the unpacked size, low byte first: 0x10, 0x27, 0, 0 is
	// 10000. The last byte is cast before shifting so that it can't reach the sign bit of an int.
	unsigned size = file[8] | (file[9] << 8) | (file[10] << 16) | ((unsigned)file[11] << 24);
	Bytes body(size);
	unsigned produced = size;
	// produced goes in as the room in body and comes back as the bytes written. The packed data
	// starts after the 12 header bytes.
	BZ2_bzBuffToBuffDecompress(reinterpret_cast<char *>(body.data()), &produced,
	                           const_cast<char *>(reinterpret_cast<const char *>(file.data()) + 12), (unsigned)file.size() - 12, 0, 0);
	body.resize(produced);
	return body;
}

Bytes Compress(const Bytes &body)
{
	// Incompressible input grows a little under bzip2, so the buffer is larger than the body. The
	// result is a bare stream; callers put their own header in front.
	Bytes out(body.size() * 2 + 1024);
	unsigned size = (unsigned)out.size();
	BZ2_bzBuffToBuffCompress(reinterpret_cast<char *>(out.data()), &size, const_cast<char *>(reinterpret_cast<const char *>(body.data())),
	                         (unsigned)body.size(), 9, 0, 0);
	out.resize(size);
	return out;
}

// Seeds of the harness that places a save into a world: twelve control bytes (flags, frames,
// rand() seed, offset x and y, extreme-offset selector, render modes) and the save, once as the
// file and once as the body form. The control bytes vary with the seed so that together the
// seeds reach every flag.
void EmitWorld(const std::string &name, const Bytes &file, const Bytes &body)
{
	// Counts saves, not files, so both forms of a save share one number. A seed inserted earlier
	// in CurrentSeeds changes the control bytes of those after it.
	static unsigned n = 0;
	n++;
	for (int form = 0; form < 2; form++)
	{
		// Bit 0 alone says which form follows, since the mask clears it in the varying part. For n
		// = 1 the file form gets 2 and the body form 1 | 8 = 9.
		const unsigned char flags = (unsigned char)(form | ((n * 2 + form * 6) & 0x3E));
		// Products are cut to a byte: for n = 11, n * 24 is 264 and is stored as 8.
		Bytes seed = {flags, (unsigned char)(n % 4), (unsigned char)n, (unsigned char)(n * 24), 0, (unsigned char)(n * 16), 0, 0,
		              (unsigned char)(n * 37), (unsigned char)(n * 11), (unsigned char)(n * 5), (unsigned char)n};
		const Bytes &save = form ? body : file;
		seed.insert(seed.end(), save.begin(), save.end());
		WriteSeed("fuzz_save_world", name + (form ? "_body" : "_file"), seed);
	}
}

// One VSF1 save written by the writer, as seeds for the file, body and BSON harnesses and the
// two that place saves into a world and compare them field by field.
void EmitVSF(const std::string &name, GameSave &save, int headerVersion = 92)
{
	std::vector<char> written = save.Serialise();
	Bytes file(written.begin(), written.end());
	if (file.empty())
	{
		fprintf(stderr, "the writer refused seed %s\n", name.c_str());
		exit(1);
	}
	// Only the version byte changes; the body stays as the writer made it. That makes the reader
	// apply the conversions of another version to current data.
	file[4] = (unsigned char)headerVersion;
	WriteSeed("fuzz_vsf", name, file);
	Bytes body = Decompress(file);
	WriteSeed("fuzz_bson", name, body);
	// The body form keeps header bytes 4, 6 and 7 in front of the unpacked data, so a harness can
	// skip bzip2 and still know the version.
	Bytes withHeader = {file[4], file[6], file[7]};
	withHeader.insert(withHeader.end(), body.begin(), body.end());
	WriteSeed("fuzz_vsf_body", name, withHeader);
	WriteSeed("fuzz_save_fields", name, withHeader);
	EmitWorld(name, file, withHeader);
}

Particle Make(int type, float x, float y)
{
	// Zeroes every field first, so a seed carries only the values set here or by the caller.
	Particle p = {};
	p.type = type;
	p.x = x;
	p.y = y;
	p.temp = 294.15f;
	return p;
}

void Add(GameSave &save, const Particle &p)
{
	save.particles[save.particlesCount++] = p;
}

// Each block builds its own save, and the name passed to EmitVSF becomes the seed's file name in
// several harness directories, so names must differ.
void CurrentSeeds()
{
	{
		GameSave save(1, 1);
		EmitVSF("empty", save);
	}
	{
		// Each field in its short and long form.
		GameSave save(4, 2);
		// The values here are too big for one byte, such as life 300 and a four-byte tmp; those of
		// the next particle all fit in one.
		Particle p = Make(PT_DUST, 1, 1);
		p.temp = 1000;
		p.life = 300;
		p.tmp = 0x12345678;
		p.ctype = 0x2345;
		p.dcolour = 0xFF102030;
		p.vx = 1.5f;
		p.vy = -2;
		p.tmp2 = 0x1234;
		p.pavg[0] = 3;
		p.pavg[1] = -4;
		Add(save, p);
		p = Make(PT_WATR, 2, 1);
		p.life = 5;
		p.tmp = 7;
		p.ctype = 9;
		p.tmp2 = 3;
		Add(save, p);
		// Same cell as the particle before it, so the save has two particles stacked in one place.
		Add(save, Make(PT_WATR, 2, 1));
		// The last cell: 4 by 2 blocks of 4 cells are 16 by 8.
		Add(save, Make(PT_STNE, 15, 7));
		// The type does not fit in a byte and has no entry in the palette below.
		Add(save, Make(300, 8, 4));
		save.palette = {{"DEFAULT_PT_DUST", PT_DUST}, {"DEFAULT_PT_WATR", PT_WATR}, {"DEFAULT_PT_STNE", PT_STNE}};
		EmitVSF("fields", save);
	}
	{
		GameSave save(3, 3);
		save.wallMap[0][0] = 1;
		save.wallMap[1][1] = 5;
		save.fanVelocityX[1][1] = 1;
		save.fanVelocityY[1][1] = -0.5f;
		// The same wall value as at 1, 1, but without fan velocities set for it.
		save.wallMap[2][1] = 5;
		save.wallMap[2][2] = 17;
		for (int y = 0; y < 3; y++)
			for (int x = 0; x < 3; x++)
			{
				// The formulas give each map differing values of either sign: pressure is 19 at x
				// 2, y 1 and -2 at x 0, y 2.
				save.pressure[y][x] = x * 10.0f - y;
				save.velocityX[y][x] = y * 2.0f;
				save.velocityY[y][x] = -x * 1.0f;
				save.ambientHeat[y][x] = 290.0f + x + y;
			}
		save.aheat_enable = true;
		save.waterEEnabled = true;
		save.legacyEnable = true;
		save.gravityEnable = true;
		save.paused = true;
		save.gravityMode = 2;
		save.airMode = 4;
		save.edgeMode = 1;
		save.pmapbits = 9;
		EmitVSF("maps_and_options", save);
	}
	{
		GameSave save(2, 2);
		save.signs.push_back(sign("left", 0, 0, sign::Left));
		save.signs.push_back(sign("{p} middle", 4, 4, sign::Middle));
		// One past the last cell, as 2 by 2 blocks end at 7, 7.
		save.signs.push_back(sign("{c:123|link}", 8, 8, sign::Right));
		save.signs.push_back(sign("none", 3, 5, sign::None));
		EmitVSF("signs", save);
	}
	{
		GameSave save(1, 1);
		Add(save, Make(PT_DUST, 0, 0));
		Json::Value record(Json::objectValue);
		record["username"] = "someone";
		record["id"] = 5;
		record["published"] = true;
		record["date"] = (Json::UInt64)1400000000;
		// An earlier record nested in the links of the outer one, which also hold a plain number,
		// so the reader meets both kinds of entry in one array.
		Json::Value nested(Json::objectValue);
		nested["username"] = "earlier";
		nested["id"] = 3;
		nested["links"].append(1);
		record["links"].append(nested);
		record["links"].append(2);
		save.authors = record;
		save.palette = {{"DEFAULT_PT_DUST", PT_DUST}};
		EmitVSF("authors", save);
	}
	{
		GameSave save(2, 1);
		for (int k = 0; k < 3; k++)
		{
			Particle p = Make(PT_SOAP, (float)k, 1);
			// Bit 2 marks a link to the next particle, in tmp, and bit 4 one to the previous, in
			// tmp2. The three get 2, 6 and 4, forming a chain; the ends also hold the indexes -1
			// and 3, with their bits clear.
			p.ctype = (k < 2 ? 2 : 0) | (k > 0 ? 4 : 0);
			p.tmp = k + 1;
			p.tmp2 = k - 1;
			Add(save, p);
		}
		EmitVSF("soap_links", save);
	}
	{
		GameSave save(1, 1);
		Particle pipe = Make(PT_PIPE, 1, 1);
		pipe.ctype = PT_WATR;
		// Needs more than 16 bits, as the 300 below needs more than 8.
		pipe.tmp = 0x20000 | 5;
		Add(save, pipe);
		Particle clone = Make(PT_CLNE, 2, 2);
		clone.ctype = 300;
		Add(save, clone);
		EmitVSF("newer_layout", save);
	}
	{
		// Old header versions reach the particle conversions.
		GameSave save(2, 2);
		const int types[] = {PT_DUST, PT_PHOT, PT_STKM, PT_FIRW, PT_DLAY, PT_CONV, PT_VINE, PT_FILT,
		                     PT_BOMB, PT_QRTZ, PT_SOAP, PT_CRAY, PT_PSTN, PT_PIPE, PT_FIGH, PT_PQRT};
		int n = 0;
		for (int type : types)
		{
			// Eight to a row fills the width of the 2 by 2 block save; the 16 types take two rows.
			Particle p = Make(type, (float)(n % 8), (float)(n / 8));
			p.life = 3;
			p.tmp = n + 2;
			p.tmp2 = 1;
			p.ctype = type == PT_STKM || type == PT_FIGH ? 236 : 1;
			Add(save, p);
			n++;
		}
		// The same particles go out four times and only the header version differs, so differences
		// in what is read come from the conversions.
		EmitVSF("version_80", save, 80);
		EmitVSF("version_88", save, 88);
		EmitVSF("version_90", save, 90);
		EmitVSF("version_93", save, 93);
	}
}

// A legacy save laid out as the old writers did, for one version.
struct LegacyParticle
{
	int x, y, type, life, tmp, tmp2, ctype, temp;
	unsigned deco;
};

// The first version whose body has a ctype byte for this type; 1000 is above every version used
// here and means none. A wrong threshold would shift the signs that follow, since nothing in the
// body marks where a section starts.
int CtypeSince(int type)
{
	switch (type)
	{
	case PT_CLNE: return 0;
	case PT_SPRK: return 21;
	case PT_LAVA: return 34;
	case PT_PCLN:
	case PT_PIPE: return 43;
	case PT_BCLN: return 44;
	case PT_LIFE: return 51;
	case PT_PBCN: return 52;
	case PT_WIRE: return 55;
	case PT_STOR: return 59;
	case PT_CONV: return 60;
	default: return 1000;
	}
}

// Values are grouped by field, not by particle, and only the type map has positions. The particles
// must therefore be listed in cell order, row by row and one to a cell, for the later values to
// line up with the map.
Bytes LegacyBody(int version, bool newMagic, int w, int h, const std::vector<int> &walls, const std::vector<LegacyParticle> &particles,
                 bool temperatures)
{
	Bytes b;
	auto byte = [&](int v) { b.push_back((unsigned char)v); };
	for (int wall : walls)
		byte(wall);
	// All first components come before all second ones. For walls 1, 4, 122, 127 this adds 150 150
	// 100 100 from version 44, and 150 100 before it.
	for (int pass = 0; pass < 2; pass++)
		for (int wall : walls)
			if (wall == 4 || (version >= 44 && wall == 127))
				byte(pass ? 100 : 150);
	// One byte for each cell, with 0 for an empty one: 2 by 2 blocks give 64 bytes.
	Bytes types((size_t)w * 4 * h * 4, 0);
	for (const LegacyParticle &p : particles)
		types[(size_t)p.y * w * 4 + p.x] = (unsigned char)p.type;
	b.insert(b.end(), types.begin(), types.end());
	for (size_t k = 0; k < particles.size(); k++)
	{
		byte(120 + (int)k);
		byte(130);
	}
	for (const LegacyParticle &p : particles)
	{
		// Two bytes from version 44, high byte first, and only the low one before.
		if (version >= 44)
			byte(p.life >> 8);
		byte(p.life);
	}
	if (version >= 44)
		for (const LegacyParticle &p : particles)
		{
			byte(p.tmp >> 8);
			byte(p.tmp);
		}
	if (version >= 53)
		for (const LegacyParticle &p : particles)
			if (p.type == PT_PBCN || (version >= 77 && p.type == PT_TRON))
				byte(p.tmp2);
	if (version >= 49)
		for (int shift = 24; shift >= 0; shift -= 8)
			for (const LegacyParticle &p : particles)
				byte((int)(p.deco >> shift));
	if (version >= 34 && temperatures)
		for (const LegacyParticle &p : particles)
		{
			// A temperature of 300 becomes the bytes 1 and 44 here. With the old magic or before
			// version 42 only the 44 is written.
			if (version >= 42 && newMagic)
				byte(p.temp >> 8);
			byte(p.temp);
		}
	for (const LegacyParticle &p : particles)
		if (version >= CtypeSince(p.type))
			byte(p.ctype);
	byte(2);
	// The second literal is split because c is a hex digit and would otherwise be read as part of
	// the \x08 escape.
	const char *texts[2] = {"legacy sign", "\x08" "colour\nand line"};
	for (int k = 0; k < 2; k++)
	{
		// Each sign has two positions, low byte first unlike the particle values, then its
		// alignment, the text length in one byte and the text without a terminator.
		byte(3 + k);
		byte(0);
		byte(2 + k);
		byte(0);
		byte(k + 1);
		byte((int)strlen(texts[k]));
		for (const char *c = texts[k]; *c; c++)
			byte(*c);
	}
	return b;
}

void LegacySeeds()
{
	const int versions[] = {0, 21, 33, 34, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 59, 60,
	                        66, 67, 76, 77, 78, 79, 80, 81, 86, 87, 88, 89, 90, 91, 92};
	const int types[] = {PT_DUST, PT_PHOT, PT_SPNG, 147, PT_BRAY, 79, PT_CLNE, PT_LCRY, PT_FIRW, PT_BOMB, PT_QRTZ, PT_FILT,
	                     PT_CONV, PT_VINE, PT_PIPE, PT_PBCN, PT_TRON, PT_PUMP, PT_STKM, PT_COAL, PT_SOAP, PT_BIZR, PT_LIFE, 142};
	for (int version : versions)
	{
		for (bool newMagic : {true, false})
		{
			// The old magic is tried at two versions only; all the others use the new one.
			if (!newMagic && version != 45 && version != 92)
				continue;
			const int w = 2, h = 2;
			std::vector<int> walls = {1, 4, 122, 127};
			std::vector<LegacyParticle> particles;
			int n = 0;
			for (int type : types)
			{
				// Life is 0 for every third particle and the other values vary with n, so a
				// misplaced section shows up. The 24 types fill three rows of the 8 by 8 cells.
				LegacyParticle p = {n % 8, n / 8, type, n % 3 == 0 ? 0 : 12, n % 4, 4, type == PT_CLNE ? 80 : 1, 300 + n, 0xFF000000u | (unsigned)n};
				particles.push_back(p);
				n++;
			}
			int flags = version >= 44 ? 0xB5 : (version >= 34 ? 1 : 0);
			Bytes body = LegacyBody(version, newMagic, w, h, walls, particles, true);
			std::string name = std::string(newMagic ? "lsv_" : "fuc_") + std::to_string(version);
			// Only the low two bytes of the body size are filled in, so a body must stay below
			// 65536 bytes.
			Bytes header = {(unsigned char)(newMagic ? 'L' : 'f'), (unsigned char)(newMagic ? 'S' : 'u'), (unsigned char)(newMagic ? 'v' : 'C'),
			                (unsigned char)flags, (unsigned char)version, 4, (unsigned char)w, (unsigned char)h,
			                (unsigned char)body.size(), (unsigned char)(body.size() >> 8), 0, 0};
			Bytes compressed = Compress(body);
			Bytes file = header;
			file.insert(file.end(), compressed.begin(), compressed.end());
			// Seeds start the fuzzer from saves that load.
			try
			{
				// Built only to see whether the constructor throws; the object itself is not used.
				GameSave check(std::vector<unsigned char>(file.begin(), file.end()));
			}
			catch (const ParseException &e)
			{
				fprintf(stderr, "seed %s is refused: %s\n", name.c_str(), e.what());
				exit(1);
			}
			// One byte stands in for the three of the magic, which are skipped when the file is
			// copied.
			Bytes lsvSeed = {(unsigned char)(newMagic ? 0 : 1)};
			lsvSeed.insert(lsvSeed.end(), file.begin() + 3, file.end());
			WriteSeed("fuzz_lsv", name, lsvSeed);
			Bytes bodySeed = {(unsigned char)(newMagic ? 0 : 1), (unsigned char)flags, (unsigned char)version, (unsigned char)w, (unsigned char)h};
			bodySeed.insert(bodySeed.end(), body.begin(), body.end());
			WriteSeed("fuzz_lsv_body", name, bodySeed);
			// Keeps the set small: from the list above this picks 0, 33, 44, 66, 77 and everything
			// from 88 up.
			if (version % 11 == 0 || version >= 88)
			{
				// The same twelve control bytes as in EmitWorld, with bit 0 of the flags clear
				// because a whole file follows, not a body.
				Bytes worldSeed = {0x06, 2, (unsigned char)version, 40, 0, 40, 0, 0, 0x55, 0xAA, 0x0F, 0xF0};
				worldSeed.insert(worldSeed.end(), file.begin(), file.end());
				WriteSeed("fuzz_save_world", name, worldSeed);
			}
		}
	}
	// A version 40 save that declares it has no temperatures.
	std::vector<LegacyParticle> particles = {{0, 0, PT_CLNE, 1, 0, 0, PT_WATR, 0, 0}, {1, 0, 200, 1, 0, 0, 0, 0, 0}};
	// Version 40 would normally store temperatures, so the flag byte 2 in the seed has to match
	// the false passed here. The braces make a list of one wall with value 0.
	Bytes body = LegacyBody(40, true, 1, 1, {0}, particles, false);
	Bytes bodySeed = {0, 2, 40, 1, 1};
	bodySeed.insert(bodySeed.end(), body.begin(), body.end());
	WriteSeed("fuzz_lsv_body", "lsv_40_no_temperatures", bodySeed);
}
}

// Images as the static content server sends them: VLI files packed by the encoder, and bare
// bzip2 streams of interleaved RGB, each with control bytes (claimed width and height, target
// width and height, block factor).
void ImageSeeds()
{
	struct Image
	{
		const char *name;
		int w, h, targetW, targetH;
	};
	const Image images[] = {{"pixel", 1, 1, 3, 2}, {"pair", 2, 1, 1, 1}, {"wide", 16, 9, 7, 40}, {"thumbnail", 102, 64, 53, 34},
	                        {"column", 1, 48, 20, 20}};
	int n = 0;
	for (const Image &image : images)
	{
		std::vector<pixel> pixels((size_t)image.w * image.h);
		Bytes rgb;
		for (int y = 0; y < image.h; y++)
			for (int x = 0; x < image.w; x++)
			{
				// The divisions never quite reach 255: at width 16 the last column has red 239.
				// Both formats are filled from the same colours.
				unsigned char r = (unsigned char)(x * 255 / image.w), g = (unsigned char)(y * 255 / image.h), b = (unsigned char)((x ^ y) * 37);
				pixels[(size_t)y * image.w + x] = (pixel)(r << 16 | g << 8 | b);
				rgb.insert(rgb.end(), {r, g, b});
			}
		// Sizes are two bytes each, low byte first, followed by a counter that goes up with every
		// call, so the two seeds of an image differ in their last control byte.
		auto control = [&](int claimedW, int claimedH) {
			return Bytes{(unsigned char)claimedW, (unsigned char)(claimedW >> 8), (unsigned char)claimedH, (unsigned char)(claimedH >> 8),
			             (unsigned char)image.targetW, (unsigned char)(image.targetW >> 8), (unsigned char)image.targetH,
			             (unsigned char)(image.targetH >> 8), (unsigned char)(n++)};
		};
		int length = 0;
		char *packed = Graphics::vlif_pack(pixels.data(), image.w, image.h, &length);
		if (!packed)
		{
			fprintf(stderr, "the encoder refused image seed %s\n", image.name);
			exit(1);
		}
		// A claimed width of -1 is stored as 0xFF 0xFF.
		Bytes vli = control(-1, 0);
		vli.insert(vli.end(), packed, packed + length);
		free(packed);
		WriteSeed("fuzz_images", std::string("vli_") + image.name, vli);
		Bytes stream = Compress(rgb);
		// The stream holds nothing but colour bytes, so the true size goes into the control bytes.
		Bytes raw = control(image.w, image.h);
		raw.insert(raw.end(), stream.begin(), stream.end());
		WriteSeed("fuzz_images", std::string("rgb_") + image.name, raw);
	}
}

int main(int argc, char **argv)
{
	// Must come before the seed functions, which build their paths from it. Any failure in them
	// exits with 1 and leaves the seeds written so far.
	outputDir = argc > 1 ? argv[1] : "fuzz/corpus";
	CurrentSeeds();
	LegacySeeds();
	ImageSeeds();
	return 0;
}
