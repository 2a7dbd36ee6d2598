/*
 * Feeds hand-built legacy saves to the GameSave reader and checks the loaded particles, walls,
 * fans, signs and settings, or the refusal. LegacySave lays the sections out one after another,
 * MakeLSv wraps that body in a file with a header, and LoadOne shortens this for a single
 * particle. The particle sections carry no lengths or tags of their own: which bytes exist follows
 * from the version, the flags and the particle types. A test therefore has to set an optional
 * field exactly where the reader expects its byte, or everything behind it shifts.
 */
#include "client/GameSave.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "SaveTestUtil.h"
#include "simulation/DefaultTemperatures.h"
#include "simulation/ElementIds.h"
#include "simulation/FireworkColours.h"
#include "simulation/GOLRules.h"

using namespace savetest;

namespace
{
// One particle of a hand-built legacy save, with the raw values of each section.
struct LegacyParticle
{
	int x, y, type;
	// A raw velocity of 127 means rest and 16 steps make one unit, so 143 is 1.0 and 111 is -1.0.
	int vx = 127, vy = 127;
	int life = 0;       // one byte before version 44, else two
	int tmp = 0;        // from version 44
	// The default means that the byte is absent, which differs from 0, a byte that is written. The
	// same holds for ctype.
	int tmp2 = -1;      // the tmp2 byte, written when not -1
	unsigned deco = 0;  // from version 49
	int temp = 0;       // the raw temperature value
	int ctype = -1;     // the ctype byte, written when not -1
};

// A legacy save built section by section, the way an old writer laid it out.
struct LegacySave
{
	int version = 92;
	int flags = 0;
	int w = 1, h = 1;
	bool newMagic = true;
	// Governs only what Body writes. The reader learns of a missing section from the flags, so
	// both must be changed together.
	bool temperatures = true;
	std::vector<int> walls;  // w * h raw bytes, empty for none
	Bytes fanX, fanY;
	// The type map is indexed by position while the other sections follow this list, so a list out
	// of row order would give particles each other's values.
	std::vector<LegacyParticle> particles;  // in pixel order
	std::vector<Bytes> signs;
	bool signCount = true;

	Bytes Body() const
	{
		// A cell is 4 by 4 pixels, so the default save of one cell has room for coordinates 0 to
		// 3.
		int W = w * 4, H = h * 4;
		LegacyBody body;
		for (int k = 0; k < w * h; k++)
			body.Byte(walls.empty() ? 0 : walls[k]);
		// The fan bytes are copied as given: first all horizontal speeds, then all vertical ones,
		// one each for every wall cell the reader takes for a fan.
		body.Add(fanX).Add(fanY);
		// One byte per pixel, where 0 means empty. The nonzero entries tell the reader how many
		// particles the later sections describe.
		Bytes types((size_t)W * H, 0);
		for (const LegacyParticle &p : particles)
			types[(size_t)p.y * W + p.x] = (unsigned char)p.type;
		body.Add(types);
		for (const LegacyParticle &p : particles)
			body.Byte(p.vx).Byte(p.vy);
		// Two-byte values go high byte first, unlike the sign coordinates, which go low byte
		// first.
		for (const LegacyParticle &p : particles)
		{
			if (version >= 44)
				body.Byte(p.life >> 8).Byte(p.life);
			else
				body.Byte(p.life);
		}
		if (version >= 44)
			for (const LegacyParticle &p : particles)
				body.Byte(p.tmp >> 8).Byte(p.tmp);
		for (const LegacyParticle &p : particles)
			if (p.tmp2 >= 0)
				body.Byte(p.tmp2);
		// The colour is split into four planes: the top byte of every particle comes first, then
		// the next byte of every particle. For a lone particle 0x80112233 becomes 80 11 22 33.
		if (version >= 49)
			for (int shift = 24; shift >= 0; shift -= 8)
				for (const LegacyParticle &p : particles)
					body.Byte(p.deco >> shift);
		// Versions below 34 have no temperatures. Two bytes are used only from version 42 and with
		// the new magic, so a value above 255 needs both.
		if (version >= 34 && temperatures)
			for (const LegacyParticle &p : particles)
			{
				if (version >= 42 && newMagic)
					body.Byte(p.temp >> 8).Byte(p.temp);
				else
					body.Byte(p.temp);
			}
		for (const LegacyParticle &p : particles)
			if (p.ctype >= 0)
				body.Byte(p.ctype);
		if (signCount)
			body.Byte((int)signs.size());
		for (const Bytes &s : signs)
			body.Add(s);
		return body.bytes;
	}

	std::vector<char> File() const { return MakeLSv(Body(), version, flags, w, h, newMagic); }
};

// Layout of one sign: x and y in two bytes each, low byte first, then the justification, the text
// length and the text. The length has a single byte, so a text of 256 characters or more would
// wrap around.
Bytes Sign(int x, int y, int justification, const std::string &text)
{
	Bytes out = {(unsigned char)x, (unsigned char)(x >> 8), (unsigned char)y, (unsigned char)(y >> 8), (unsigned char)justification,
	             (unsigned char)text.size()};
	for (char c : text)
		out.push_back((unsigned char)c);
	return out;
}

// The particle must lie within the 4 by 4 pixels of the default save, and its optional fields must
// suit the version passed.
GameSave LoadOne(int version, LegacyParticle particle, bool newMagic = true)
{
	LegacySave save;
	save.version = version;
	save.newMagic = newMagic;
	save.particles = {particle};
	return Load(save.File());
}

int GolStates(int k)
{
	int count = 0;
	int *rules = LoadGOLRules(count);
	// The row for position k is k + 1, and its column 9 holds the number of states. The value is
	// copied out because the table has to be released with free.
	int states = rules[(k + 1) * GOLRuleColumns + 9];
	free(rules);
	return states;
}
}

TEST(GameSaveLSvReaderTest, VersionsUpToThisOneLoad)
{
	LegacySave save;
	save.particles = {{1, 2, PT_DUST}};
	GameSave loaded = Load(save.File());
	ASSERT_EQ(loaded.particlesCount, 1);
	EXPECT_EQ(loaded.particles[0].type, PT_DUST);
	EXPECT_EQ(loaded.particles[0].x, 1.0f);
	EXPECT_EQ(loaded.particles[0].y, 2.0f);

	// The check above passes at 92, so 93 is the first version refused, and as a wrong version
	// rather than as damage.
	save.version = 93;
	Refusal refusal = RefusalOf(save.File());
	EXPECT_EQ(refusal.message, "Save from newer version");
	EXPECT_EQ(refusal.result, ParseException::WrongVersion);
}

TEST(GameSaveLSvReaderTest, HeaderRefusals)
{
	LegacySave save;
	Bytes body = save.Body();
	// The first 16 bytes stay intact so that the header still passes its checks and the failure
	// comes from decompression.
	std::vector<char> damaged = MakeLSv(body, 92, 0, 1, 1);
	for (size_t k = 16; k < damaged.size(); k++)
		damaged[k] = (char)0x5A;
	struct Case
	{
		const char *what;
		std::vector<char> file;
		const char *message;
		int result;
	};
	// The trailing MakeLSv arguments replace the cell size and the declared body size. The value
	// 209715201 is one byte over 200 MiB, and 0xFFFFFFFF is -1 as a signed 32-bit number. In the
	// last row 2 by 2 cells need four wall bytes and the body has one.
	const Case cases[] = {
		{"cell size 3", MakeLSv(body, 92, 0, 1, 1, true, 3), "Save too large", 3},
		{"width 154", MakeLSv(body, 92, 0, 154, 1), "Save too large", 3},
		{"height 97", MakeLSv(body, 92, 0, 1, 97), "Save too large", 3},
		{"body size 0", MakeLSv(body, 92, 0, 1, 1, true, 4, 0), "Save data too large", 3},
		{"negative body size", MakeLSv(body, 92, 0, 1, 1, true, 4, 0xFFFFFFFFLL), "Save data too large", 3},
		{"body size too large", MakeLSv(body, 92, 0, 1, 1, true, 4, 209715201), "Save data too large", 3},
		{"damaged stream", damaged, "Cannot decompress: -4", 1},
		{"shorter than the walls", MakeLSv(Bytes{0}, 92, 0, 2, 2), "Save data corrupt (missing data)", 1},
	};
	for (const Case &c : cases)
	{
		Refusal refusal = RefusalOf(c.file);
		EXPECT_EQ(refusal.message, c.message) << c.what;
		EXPECT_EQ(refusal.result, c.result) << c.what;
	}
}

TEST(GameSaveLSvReaderTest, FlagsByteByVersion)
{
	struct Case
	{
		int version, flags;
		bool legacy, paused, gravity;
		int gravityMode, airMode;
	};
	// Bit 1 is legacy, bit 2 paused, the next two bits the gravity mode, three more the air mode
	// and 0x80 gravity. Thus 0x80 | (3 << 4) | (2 << 2) | 1 gives gravity mode 2 and air mode 3.
	// Version 33 is legacy whatever the flags, and version 45 ignores the modes and the gravity
	// bit even when all are set.
	const Case cases[] = {
		{33, 0, true, false, false, 0, 0},
		{40, 0, false, false, false, 0, 0},
		{40, 1, true, false, false, 0, 0},
		{45, 0xFF, true, true, false, 0, 0},
		// Modes 3 and 7 lie outside what the simulation knows and become 0.
		{49, 0xFF, true, true, true, 0, 0},
		{49, 0x80 | (3 << 4) | (2 << 2) | 1, true, false, true, 2, 3},
		{46, (4 << 4) | (1 << 2) | 2, false, true, false, 1, 4},
	};
	for (const Case &c : cases)
	{
		LegacySave save;
		save.version = c.version;
		save.flags = c.flags;
		GameSave loaded = Load(save.File());
		SCOPED_TRACE(c.version);
		SCOPED_TRACE(c.flags);
		EXPECT_EQ(loaded.legacyEnable, c.legacy);
		EXPECT_EQ(loaded.paused, c.paused);
		EXPECT_EQ(loaded.gravityEnable, c.gravity);
		EXPECT_EQ(loaded.gravityMode, c.gravityMode);
		EXPECT_EQ(loaded.airMode, c.airMode);
	}
}

TEST(GameSaveLSvReaderTest, SaveWithoutTemperaturesTakesElementDefaults)
{
	LegacySave save;
	save.version = 40;
	// In version 40 this bit announces that the temperature section is absent, which matches the
	// line below.
	save.flags = 2;
	save.temperatures = false;
	LegacyParticle clone = {0, 0, PT_CLNE};
	clone.ctype = PT_WATR;
	save.particles = {{1, 0, PT_WATR}, clone, {3, 0, 200}};
	// Water at x 1 was listed before the clone at x 0. Swapping them restores pixel order, so the
	// clone's ctype byte reaches the right particle.
	std::swap(save.particles[0], save.particles[1]);
	GameSave loaded = Load(save.File());
	ASSERT_EQ(loaded.particlesCount, 3);
	// The element records take their temperatures from the same table (checked with them).
	EXPECT_EQ(loaded.particles[0].type, PT_CLNE);
	EXPECT_EQ(loaded.particles[0].ctype, PT_WATR);
	EXPECT_EQ(loaded.particles[0].temp, DefaultTemperatures[PT_CLNE]);
	// The number beside the table lookup catches a changed table entry, which a comparison with
	// the table alone would let through.
	EXPECT_EQ(loaded.particles[0].temp, 295.15f);
	EXPECT_EQ(loaded.particles[1].temp, DefaultTemperatures[PT_WATR]);
	EXPECT_EQ(loaded.particles[1].temp, 293.15f);
	// An id without an element record takes the default of NONE.
	EXPECT_EQ(loaded.particles[2].type, 200);
	EXPECT_EQ(loaded.particles[2].temp, DefaultTemperatures[PT_NONE]);
	EXPECT_FALSE(loaded.legacyEnable);
}

TEST(GameSaveLSvReaderTest, WallBytesAreConvertedByVersion)
{
	struct Case
	{
		int version, raw, wall;
	};
	// The version decides what a raw byte means: 122 is no wall at version 43 but wall 1 at 44.
	// Raw 1 becomes 8 at versions 30 and 44, raw 8 becomes 1 at 92, 17 passes unchanged, and the
	// unknown 130 and 200 become 0.
	const Case cases[] = {
		{30, 1, 8}, {44, 1, 8}, {92, 8, 1}, {43, 122, 0}, {44, 122, 1}, {44, 131, 8}, {44, 145, 15}, {44, 130, 0}, {92, 200, 0}, {92, 17, 17},
	};
	for (const Case &c : cases)
	{
		LegacySave save;
		save.version = c.version;
		save.walls = {c.raw};
		GameSave loaded = Load(save.File());
		EXPECT_EQ(loaded.wallMap[0][0], c.wall) << c.version << " " << c.raw;
	}
}

TEST(GameSaveLSvReaderTest, FanCellsByVersion)
{
	LegacySave old;
	old.version = 43;
	old.w = 2;
	// At version 43 only raw 4 is a fan, so the file holds a single speed pair, and 127 turns into
	// an empty cell.
	old.walls = {127, 4};
	old.fanX = {191};
	old.fanY = {63};
	GameSave loaded = Load(old.File());
	EXPECT_EQ(loaded.wallMap[0][0], 0);
	EXPECT_EQ(loaded.wallMap[0][1], 5);
	// Fan speeds rest at 127 and count 64 steps per unit: (191 - 127) / 64 is 1 and (63 - 127) /
	// 64 is -1.
	EXPECT_EQ(loaded.fanVelocityX[0][1], 1.0f);
	EXPECT_EQ(loaded.fanVelocityY[0][1], -1.0f);

	LegacySave newer = old;
	newer.version = 44;
	// At version 44 raw 127 is a fan as well, so two speeds per direction are needed. With one
	// each, the sections behind them would be read from the wrong place.
	newer.fanX = {191, 127};
	newer.fanY = {63, 191};
	GameSave fans = Load(newer.File());
	EXPECT_EQ(fans.wallMap[0][0], 5);
	EXPECT_EQ(fans.fanVelocityX[0][0], 1.0f);
	EXPECT_EQ(fans.fanVelocityY[0][0], -1.0f);
	EXPECT_EQ(fans.fanVelocityY[0][1], 1.0f);
}

TEST(GameSaveLSvReaderTest, TemperaturesByMagicAndVersion)
{
	LegacyParticle p = {0, 0, PT_DUST};
	p.temp = 10;
	// The same raw byte 10 stands for 390 without the new magic and for 140 at version 41, so the
	// scale depends on both.
	EXPECT_EQ(LoadOne(45, p, false).particles[0].temp, 390.0f);
	EXPECT_EQ(LoadOne(41, p).particles[0].temp, 140.0f);
	p.temp = 300;
	// 300 does not fit one byte, so this also covers the two-byte form, whose value is taken
	// unscaled.
	EXPECT_EQ(LoadOne(45, p).particles[0].temp, 300.0f);
	LegacyParticle pump = {0, 0, PT_PUMP};
	pump.temp = 300;
	// A pump gains 0.15 on top of the raw 300. That sum has no exact float form, hence the
	// tolerant comparison.
	EXPECT_FLOAT_EQ(LoadOne(45, pump).particles[0].temp, 300.15f);
}

TEST(GameSaveLSvReaderTest, SectionsFillEveryField)
{
	// This type is used because it has both a tmp2 and a ctype byte at version 92. The two-byte
	// values have different halves, so swapped bytes would show up.
	LegacyParticle p = {2, 1, PT_PBCN};
	p.vx = 143;
	p.vy = 111;
	p.life = 0x1234;
	p.tmp = 0x0506;
	p.tmp2 = 9;
	p.deco = 0x80112233;
	p.temp = 500;
	p.ctype = PT_WATR;
	GameSave loaded = LoadOne(92, p);
	ASSERT_EQ(loaded.particlesCount, 1);
	const Particle &q = loaded.particles[0];
	EXPECT_EQ(q.type, PT_PBCN);
	EXPECT_EQ(q.vx, 1.0f);
	EXPECT_EQ(q.vy, -1.0f);
	EXPECT_EQ(q.life, 0x1234);
	EXPECT_EQ(q.tmp, 0x0506);
	EXPECT_EQ(q.tmp2, 9);
	EXPECT_EQ(q.dcolour, 0x80112233u);
	EXPECT_EQ(q.temp, 500.0f);
	EXPECT_EQ(q.ctype, PT_WATR);
}

TEST(GameSaveLSvReaderTest, TypeDefaults)
{
	// No ctype byte is supplied for the photon, so the value has to come from the reader.
	EXPECT_EQ(LoadOne(92, {0, 0, PT_PHOT}).particles[0].ctype, 0x3FFFFFFF);
	// Version 43 has no tmp section at all, and the reader fills in 50 for these two types.
	EXPECT_EQ(LoadOne(43, {0, 0, PT_COAL}).particles[0].tmp, 50);
	EXPECT_EQ(LoadOne(43, {0, 0, PT_FUSE}).particles[0].tmp, 50);
	EXPECT_EQ(LoadOne(92, {0, 0, PT_BIZRG}).particles[0].ctype, 0x47FFFF);
}

TEST(GameSaveLSvReaderTest, VersionConversions)
{
	auto with = [](int type, auto change) {
		LegacyParticle p = {0, 0, type};
		change(p);
		return p;
	};
	auto plain = [](LegacyParticle &) {};
	struct Case
	{
		// Each row gives a particle as stored, then the fields expected after loading. Many come
		// in pairs on both sides of a version limit, such as the photon of 89 and of 90, so moving
		// a limit by one fails a row.
		const char *what;
		int version;
		// The stored bytes must match the version: the beacon sets tmp2 and ctype at 53 and
		// neither at 51, where its tmp of 6 moves to tmp2 instead.
		LegacyParticle particle;
		int type, ctype, tmp, tmp2, life;
		unsigned flags, dcolour;
	};
	// Some expected values can be worked out. The old life type 79 becomes LIFE with ctype 79 - 78
	// = 1, and a clone of 80 gets tmp 2 in the same way. A converter with tmp 3 and ctype 2 packs
	// them as (3 << 8) | 2 = 0x302. A liquid crystal of life 12 is held at 10, also in tmp2, and
	// gets tmp 3, while life 5 only gets tmp 1.
	const Case cases[] = {
		{"photon of 89 is marked", 89, with(PT_PHOT, plain), PT_PHOT, 0x3FFFFFFF, 0, 0, 0, FLAG_MOVABLE, 0},
		{"photon of 90", 90, with(PT_PHOT, plain), PT_PHOT, 0x3FFFFFFF, 0, 0, 0, 0, 0},
		{"moving sponge of 78", 78, with(PT_SPNG, [](LegacyParticle &p) { p.vx = 130; }), PT_SPNG, 0, 0, 0, 0, FLAG_MOVABLE, 0},
		{"resting sponge of 78", 78, with(PT_SPNG, plain), PT_SPNG, 0, 0, 0, 0, 0, 0},
		{"moving sponge of 79", 79, with(PT_SPNG, [](LegacyParticle &p) { p.vy = 130; }), PT_SPNG, 0, 0, 0, 0, 0, 0},
		{"old id 147 of 47", 47, with(147, plain), PT_DMND, 0, 0, 0, 0, 0, 0xFF000000},
		{"id 147 of 48", 48, with(147, plain), 147, 0, 0, 0, 0, 0, 0},
		{"spent ray of 47", 47, with(PT_BRAY, plain), PT_DMND, 0, 0, 0, 0, 0, 0xFF000000},
		{"live ray of 43", 43, with(PT_BRAY, [](LegacyParticle &p) { p.life = 2; }), PT_BRAY, 0, 0, 0, 8, 0, 0},
		{"old life type of 50", 50, with(79, plain), PT_LIFE, 1, 1, 0, 0, 0, 0},
		{"life type of 51", 51, with(79, [](LegacyParticle &p) { p.tmp = 3; }), 79, 0, 3, 0, 0, 0, 0},
		{"clone of an old life type, 51", 51, with(PT_CLNE, [](LegacyParticle &p) { p.ctype = 80; }), PT_CLNE, PT_LIFE, 2, 0, 0, 0, 0},
		{"clone of a life type, 52", 52, with(PT_CLNE, [](LegacyParticle &p) { p.ctype = 80; }), PT_CLNE, 80, 0, 0, 0, 0, 0},
		{"full liquid crystal of 66", 66, with(PT_LCRY, [](LegacyParticle &p) { p.life = 12; }), PT_LCRY, 0, 3, 10, 10, 0, 0},
		{"empty liquid crystal of 66", 66, with(PT_LCRY, plain), PT_LCRY, 0, 0, 0, 0, 0, 0},
		{"charging liquid crystal of 66", 66, with(PT_LCRY, [](LegacyParticle &p) { p.life = 5; }), PT_LCRY, 0, 1, 0, 5, 0, 0},
		{"liquid crystal of 67", 67, with(PT_LCRY, [](LegacyParticle &p) { p.life = 5; }), PT_LCRY, 0, 0, 5, 5, 0, 0},
		{"burning dust of 80", 80, with(PT_DUST, [](LegacyParticle &p) { p.life = 3; p.tmp = 2; }), PT_EMBR, 0x200, 1, 0, 3, 0, 0},
		{"burning dust of 81", 81, with(PT_DUST, [](LegacyParticle &p) { p.life = 3; p.tmp = 2; }), PT_DUST, 0, 2, 0, 3, 0, 0},
		{"firework of 80", 80, with(PT_FIRW, [](LegacyParticle &p) { p.tmp = 4; }), PT_EMBR, 0xFF00FF, 1, 0, 0, 0, 0},
		{"far firework of 80", 80, with(PT_FIRW, [](LegacyParticle &p) { p.tmp = 300; }), PT_EMBR, 0xFF0000, 1, 0, 0, 0, 0},
		{"firework of 81", 81, with(PT_FIRW, [](LegacyParticle &p) { p.tmp = 4; }), PT_FIRW, 0, 4, 0, 0, 0, 0},
		{"bomb of 80", 80, with(PT_BOMB, [](LegacyParticle &p) { p.tmp = 5; }), PT_EMBR, 0, 5, 0, 0, 0, 0},
		{"spent bomb of 80", 80, with(PT_BOMB, [](LegacyParticle &p) { p.tmp = 1; }), PT_EMBR, 0, 0, 0, 0, 0, 0},
		{"quartz of 88", 88, with(PT_QRTZ, [](LegacyParticle &p) { p.tmp = 7; }), PT_QRTZ, 0, 0, 7, 0, 0, 0},
		{"quartz of 89", 89, with(PT_QRTZ, [](LegacyParticle &p) { p.tmp = 7; }), PT_QRTZ, 0, 7, 0, 0, 0, 0},
		{"filter of 88", 88, with(PT_FILT, [](LegacyParticle &p) { p.tmp = 5; }), PT_FILT, 0, 6, 0, 0, 0, 0},
		{"converter of 90", 90, with(PT_CONV, [](LegacyParticle &p) { p.tmp = 3; p.ctype = 2; }), PT_CONV, 0x302, 0, 0, 0, 0, 0},
		{"converter of 91", 91, with(PT_CONV, [](LegacyParticle &p) { p.tmp = 3; p.ctype = 2; }), PT_CONV, 2, 3, 0, 0, 0, 0},
		{"vine of 90", 90, with(PT_VINE, plain), PT_VINE, 0, 1, 0, 0, 0, 0},
		{"pipe", 92, with(PT_PIPE, [](LegacyParticle &p) { p.tmp = 0x12; p.ctype = 0; }), PT_PIPE, 0x12, (int)0xFFFC0012u, 0, 0, 0, 0},
		{"pipe with colour 1", 92, with(PT_PIPE, [](LegacyParticle &p) { p.tmp = 0x34; p.ctype = 1; }), PT_PIPE, 0x34, 0x20034, 0, 0, 0, 0},
		{"beacon of 51", 51, with(PT_PBCN, [](LegacyParticle &p) { p.tmp = 6; }), PT_PBCN, 0, 0, 6, 0, 0, 0},
		{"beacon of 53", 53, with(PT_PBCN, [](LegacyParticle &p) { p.tmp = 6; p.tmp2 = 4; p.ctype = 0; }), PT_PBCN, 0, 6, 4, 0, 0, 0},
		{"tron of 77", 77, with(PT_TRON, [](LegacyParticle &p) { p.tmp2 = 4; }), PT_TRON, 0, 0, 4, 0, 0, 0},
	};
	for (const Case &c : cases)
	{
		GameSave loaded = LoadOne(c.version, c.particle);
		ASSERT_EQ(loaded.particlesCount, 1) << c.what;
		const Particle &p = loaded.particles[0];
		// This helper takes life straight after the type, whereas the rows list it last of the
		// value fields, so the arguments are deliberately not in row order.
		ExpectConvertedFields(p, c.what, c.type, c.life, c.ctype, c.tmp, c.tmp2, c.flags);
		EXPECT_EQ(p.dcolour, c.dcolour) << c.what;
	}
}

TEST(GameSaveLSvReaderTest, LifeTypesOfTwoStatesStartWithTmpOne)
{
	// Position 0 (id 78) and position 19 (id 142) of the legacy life ids.
	for (auto [type, k] : {std::make_pair(78, 0), std::make_pair(142, 19)})
	{
		// The position is not simply the id minus 78: that would make position 19 id 97, not 142.
		LegacyParticle p = {0, 0, type};
		if (type == PT_LIFE)
			p.ctype = 0;  // LIFE carries a ctype byte from version 51
		GameSave loaded = LoadOne(51, p);
		// The expectation is computed from the rule table, so it follows when a rule's number of
		// states changes.
		EXPECT_EQ(loaded.particles[0].tmp, GolStates(k) == 2 ? 1 : 0) << type;
		// Version 53 stores tmp as it should be, so the 0 in the file stays even for a rule of two
		// states.
		GameSave later = LoadOne(53, p);
		EXPECT_EQ(later.particles[0].tmp, 0) << type;
	}
}

TEST(GameSaveLSvReaderTest, SignsAreReadCleanedAndLimited)
{
	LegacySave save;
	// Two cells make 8 pixels each way. A sign at coordinate 8, right on the edge, is kept, while
	// one at 9 is dropped.
	save.w = 2;
	save.h = 2;
	save.signs.push_back(Sign(1, 2, 2, std::string(60, 'z')));
	// Three clean-ups in one sign: the control character disappears, the line break becomes a
	// space, and the unknown justification 9 falls back to Middle.
	save.signs.push_back(Sign(3, 4, 9, "bad\x01" "justify\nhere"));
	save.signs.push_back(Sign(9, 0, 0, "outside"));
	// The text ends at the embedded zero, although the length byte covers all seven characters.
	save.signs.push_back(Sign(8, 8, 0, std::string("cut") + '\0' + "off"));
	for (int k = 0; k < 16; k++)
		save.signs.push_back(Sign(k % 8, 1, 1, "s" + std::to_string(k)));
	GameSave loaded = Load(save.File());
	// The file holds 20 signs. Three of the first four are kept, as the one outside takes no slot,
	// and then s0 to s12 fill the limit of 16.
	ASSERT_EQ(loaded.signs.size(), 16u);
	EXPECT_EQ(loaded.signs[0].text, std::string(45, 'z'));
	EXPECT_EQ(loaded.signs[0].ju, sign::Right);
	EXPECT_EQ(loaded.signs[1].text, "badjustify here");
	EXPECT_EQ(loaded.signs[1].ju, sign::Middle);
	EXPECT_EQ(loaded.signs[2].text, "cut");
	EXPECT_EQ(loaded.signs[2].x, 8);
	EXPECT_EQ(loaded.signs[3].text, "s0");
	EXPECT_EQ(loaded.signs[15].text, "s12");
}

TEST(GameSaveLSvReaderTest, LongestSignTextTakes254Bytes)
{
	LegacySave save;
	Bytes longSign = Sign(1, 1, 0, std::string(254, 'q'));
	// Index 5 is the length byte. It claims 255 although only 254 characters follow, so a reader
	// that took it literally would swallow the first byte of the next sign and misplace it.
	longSign[5] = 255;
	save.signs = {longSign, Sign(2, 2, 0, "next")};
	GameSave loaded = Load(save.File());
	ASSERT_EQ(loaded.signs.size(), 2u);
	EXPECT_EQ(loaded.signs[0].text, std::string(45, 'q'));
	// Reading the second sign correctly proves that all 254 bytes were consumed, even though only
	// 45 characters are kept.
	EXPECT_EQ(loaded.signs[1].text, "next");
	EXPECT_EQ(loaded.signs[1].x, 2);
}

TEST(GameSaveLSvReaderTest, SignCountMustBePresent)
{
	LegacySave save;
	save.particles = {{0, 0, PT_DUST}};
	GameSave none = Load(save.File());
	EXPECT_TRUE(none.signs.empty());
	// Having no signs is fine, but the byte that says so is required: the data now ends right
	// where the count should be.
	save.signCount = false;
	EXPECT_EQ(RefusalOf(save.File()).message, "Ran past data buffer");
}

TEST(GameSaveLSvReaderTest, ShortSectionsNameTheirCheckWithoutPaths)
{
	LegacySave save;
	save.particles = {{0, 0, PT_DUST}, {1, 0, PT_DUST}};
	// Every cut after the walls ends inside some section or sign and is refused.
	save.signs = {Sign(1, 1, 0, "text")};
	Bytes withSign = save.Body();
	// A length of 1 is just the single wall byte, so every cut falls behind it. The full length is
	// left out because that body is complete.
	for (size_t length = 1; length < withSign.size(); length++)
	{
		Bytes cut(withSign.begin(), withSign.begin() + length);
		Refusal refusal = RefusalOf(MakeLSv(cut, 92, 0, 1, 1));
		ASSERT_FALSE(refusal.message.empty()) << length;
		EXPECT_EQ(refusal.result, ParseException::Corrupt) << length;
		if (refusal.message != "Ran past data buffer")
		{
			// Searching backwards from position 0 can match only at the very start, so this tests
			// the prefix.
			EXPECT_EQ(refusal.message.rfind("Not enough data at line ", 0), 0u) << refusal.message;
			// A slash would mean that the message carries the path of a source file and not only
			// the line.
			EXPECT_EQ(refusal.message.find('/'), std::string::npos) << refusal.message;
		}
	}
}

TEST(GameSaveLSvReaderTest, RefusedLegacySaveLeavesNothingBehind)
{
	LegacySave save;
	save.particles = {{0, 0, PT_DUST}};
	GameSave collapsed(save.File());
	save.signCount = false;
	// Only the sign count is missing, so Expand fails at the very end, after the particles have
	// been read. That makes it the case with the most to undo.
	collapsed.fileData = save.File();
	EXPECT_THROW(collapsed.Expand(), ParseException);
	// After the failure the save is back in its collapsed state, with no particle count or array
	// left from the attempt.
	EXPECT_TRUE(collapsed.Collapsed());
	EXPECT_EQ(collapsed.particlesCount, 0);
	EXPECT_EQ(collapsed.particles, nullptr);
}
