/*
 * Checks the binary save writer from the outside: a GameSave is filled by hand, serialised, and
 * then either inspected as raw bytes and document elements or loaded again and compared. The byte
 * checks pin the stored layout, while the round trips show what precision and which particles,
 * signs or links survive. Particle arrays and their count are set separately, so a test raises
 * particlesCount itself before writing. Writing also updates the save object, which matters where
 * a test reads a flag from it afterwards.
 */
#include "client/GameSave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SaveTestUtil.h"
#include "common/Format.h"
#include "simulation/ElementIds.h"

using namespace savetest;

namespace
{
// Fields not passed in are zeroed by the empty initialiser. The default temperature matters to the
// record tests: it is the base of the one-byte form, so it is stored as offset 0.
Particle MakeParticle(int type, float x, float y, float temp = 294.15f)
{
	Particle p = {};
	p.type = type;
	p.x = x;
	p.y = y;
	p.temp = temp;
	return p;
}

// Takes a non-const reference because Serialise can change the save, as the fromNewerVersion check
// below relies on.
std::vector<char> Write(GameSave &save)
{
	std::vector<char> bytes = save.Serialise();
	// An EXPECT is used since the ASSERT macros return without a value and so do not compile in a
	// function that returns one.
	EXPECT_FALSE(bytes.empty());
	return bytes;
}

// The "parts" bytes of a save holding exactly the given particles.
Bytes PartsOf(std::vector<Particle> particles, int w = 2, int h = 2)
{
	GameSave save(w, h);
	for (size_t i = 0; i < particles.size(); i++)
		save.particles[i] = particles[i];
	// Without this the filled slots would not count as part of the save.
	save.particlesCount = (int)particles.size();
	return DocumentView(Write(save)).Binary("parts");
}

// Reads the nested major and minor numbers. Either one stays at -1 if its key is absent, so a
// missing element fails the comparison instead of passing as version 0.
std::pair<int, int> MinimumVersion(const std::vector<char> &file)
{
	int major = -1, minor = -1;
	DocumentView view(file);
	view.Find("minimumVersion", [&](bson_iterator *it) {
		bson_iterator sub;
		bson_iterator_subiterator(it, &sub);
		// The iterator starts before the first element, so it must be advanced once before a key
		// is read; zero marks the end of the nested object.
		while (bson_iterator_next(&sub))
		{
			if (!strcmp(bson_iterator_key(&sub), "major"))
				major = bson_iterator_int(&sub);
			if (!strcmp(bson_iterator_key(&sub), "minor"))
				minor = bson_iterator_int(&sub);
		}
	});
	return {major, minor};
}
}

TEST(GameSaveVSF1WriterTest, EmptyOneCellSaveHoldsTheFixedElementsOnly)
{
	GameSave save(1, 1);
	std::vector<char> file = Write(save);
	// Stops the test here if the header is short, because the indexed reads below would run past
	// the end.
	ASSERT_GE(file.size(), 12u);
	EXPECT_EQ(std::string(file.data(), 4), "VSF1");
	EXPECT_EQ((unsigned char)file[4], 92);
	EXPECT_EQ(file[5], 4);
	EXPECT_EQ(file[6], 1);
	EXPECT_EQ(file[7], 1);
	DocumentView view(file);
	// The vector comparison covers order as well as presence, so an extra optional element or a
	// reordered one fails.
	EXPECT_EQ(view.keys, (std::vector<std::string>{"origin", "minimumVersion", "waterEEnabled", "legacyEnable", "gravityEnable",
	                                                "aheat_enable", "paused", "gravityMode", "airMode", "edgeMode", "pmapbits",
	                                                "pressMap", "vxMap", "vyMap"}));
	EXPECT_EQ(view.Binary("pressMap").size(), 2u);
	EXPECT_EQ(view.Binary("vxMap").size(), 2u);
	EXPECT_EQ(view.Binary("vyMap").size(), 2u);
	EXPECT_EQ(MinimumVersion(file), std::make_pair(90, 2));
	// The length is stored low byte first. The casts keep a byte of 128 or more from being
	// sign-extended and flooding the upper bits when char is signed.
	unsigned announced = (unsigned char)file[8] | ((unsigned char)file[9] << 8);
	EXPECT_EQ(announced, view.body.size() - 1);
}

TEST(GameSaveVSF1WriterTest, OriginNamesThisVersion)
{
	GameSave save(1, 1);
	DocumentView view(Write(save));
	std::map<std::string, std::string> origin;
	// The nested values mix strings and integers, so both are turned into text to fit one map. The
	// map sorts its keys, which leaves element order unchecked here.
	view.Find("origin", [&](bson_iterator *it) {
		bson_iterator sub;
		bson_iterator_subiterator(it, &sub);
		while (bson_iterator_next(&sub))
			origin[bson_iterator_key(&sub)] = bson_iterator_type(&sub) == BSON_STRING ? bson_iterator_string(&sub)
			                                                                        : std::to_string(bson_iterator_int(&sub));
	});
	EXPECT_EQ(origin, (std::map<std::string, std::string>{{"majorVersion", "92"}, {"minorVersion", "5"}, {"buildNum", "336"},
	                                                       {"snapshotId", "0"}, {"modId", "0"}, {"releaseType", "R"},
	                                                       {"platform", "LIN32"}, {"builtType", "NO"}}));
}

TEST(GameSaveVSF1WriterTest, ParticleIsCountedAtItsRoundedPixel)
{
	GameSave save(2, 1);
	save.particles[0] = MakeParticle(PT_DUST, 3.6f, 0.2f);
	save.particlesCount = 1;
	std::vector<char> file = Write(save);
	Bytes positions = DocumentView(file).Binary("partsPos");
	// One three-byte count per pixel, with cells four pixels wide and high: 2 by 1 cells give 8 by
	// 4 pixels.
	ASSERT_EQ(positions.size(), 8u * 4 * 3);
	// Counts are stored high byte first, so a small count sits in the third byte. x = 3.6 rounds
	// to 4 and y = 0.2 to 0, which is pixel index 4.
	EXPECT_EQ(positions[4 * 3 + 2], 1);
	GameSave back = Load(file);
	ASSERT_EQ(back.particlesCount, 1);
	EXPECT_EQ(back.particles[0].x, 4.0f);
	EXPECT_EQ(back.particles[0].y, 0.0f);
}

TEST(GameSaveVSF1WriterTest, FieldEncodingsMatchTheRecordLayout)
{
	struct Case
	{
		const char *what;
		Particle particle;
		// Expected bytes in order: low byte of the type, two flag bytes with the low one first,
		// the high type byte if flagged, the temperature, then the optional fields.
		Bytes record;
	};
	// Applies one change to a plain dust particle whose record is {1, 0, 0, 0}, so any other byte
	// in an expected record comes from that change.
	auto with = [](auto change) {
		Particle p = MakeParticle(PT_DUST, 0, 0);
		change(p);
		return p;
	};
	// Temperature fits one signed byte when its rounded distance from 294.15 does: 167.5 gives
	// -126.65, stored as -127 or 0x81, while 422 gives 127.85, rounds to 128 and needs the
	// two-byte form 0x01A6. Velocity is v * 16 + 127.5, cut to a byte, so 1.0 becomes 143 and -100
	// clamps to 0. The upper bytes of tmp and ctype follow the lower ones with the highest first.
	// Type 300 is 256 + 44, giving low byte 0x2C and high byte 1.
	const Case cases[] = {
		{"room temperature is one byte", MakeParticle(PT_DUST, 0, 0, 294.15f), {1, 0, 0, 0}},
		{"422 K is two bytes", MakeParticle(PT_DUST, 0, 0, 422.0f), {1, 1, 0, 0xA6, 0x01}},
		{"0 K is two bytes", MakeParticle(PT_DUST, 0, 0, 0.0f), {1, 1, 0, 0, 0}},
		{"167.5 K is the byte -127", MakeParticle(PT_DUST, 0, 0, 167.5f), {1, 0, 0, 0x81}},
		{"tmp 0x12345678", with([](Particle &p) { p.tmp = 0x12345678; }), {1, 0x18, 0x10, 0, 0x78, 0x56, 0x12, 0x34}},
		{"ctype 0x12345678", with([](Particle &p) { p.ctype = 0x12345678; }), {1, 0x20, 0x02, 0, 0x78, 0x12, 0x34, 0x56}},
		{"life 300", with([](Particle &p) { p.life = 300; }), {1, 0x06, 0, 0, 0x2C, 0x01}},
		{"negative life is stored as 0", with([](Particle &p) { p.life = -5; }), {1, 0x02, 0, 0, 0}},
		{"dcolour without alpha is left out", with([](Particle &p) { p.dcolour = 0x00FF0000; }), {1, 0, 0, 0}},
		{"dcolour with alpha", with([](Particle &p) { p.dcolour = 0x80112233; }), {1, 0x40, 0, 0, 0x80, 0x11, 0x22, 0x33}},
		{"velocities", with([](Particle &p) { p.vx = 1.0f; p.vy = -100.0f; }), {1, 0x80, 0x01, 0, 143, 0}},
		{"tiny velocity is left out", with([](Particle &p) { p.vx = 0.0005f; }), {1, 0, 0, 0}},
		{"tmp2 keeps two bytes", with([](Particle &p) { p.tmp2 = 0x12345; }), {1, 0, 0x0C, 0, 0x45, 0x23}},
		{"pavg -5", with([](Particle &p) { p.pavg[0] = -5; p.pavg[1] = 2.7f; }), {1, 0, 0x20, 0, 0xFB, 0xFF, 2, 0}},
		{"glass keeps no pavg", [] { Particle p = MakeParticle(PT_GLAS, 0, 0); p.pavg[0] = 3; return p; }(), {PT_GLAS, 0, 0, 0}},
		{"type above 255 carries its high byte", MakeParticle(300, 0, 0), {300 & 0xFF, 0, 0x40, 1, 0}},
	};
	for (const Case &c : cases)
		EXPECT_EQ(PartsOf({c.particle}), c.record) << c.what;
}

TEST(GameSaveVSF1WriterTest, EncodedFieldsReadBackAsQuantised)
{
	GameSave save(2, 2);
	Particle p = MakeParticle(PT_DUST, 1, 1, 167.5f);
	p.tmp = 0x12345678;
	p.ctype = 0x12345678;
	p.dcolour = 0x00FF0000;
	p.pavg[0] = -5;
	p.vx = 100;
	save.particles[0] = p;
	save.particlesCount = 1;
	GameSave back = Load(Write(save));
	ASSERT_EQ(back.particlesCount, 1);
	const Particle &q = back.particles[0];
	// 167.5 was stored as the whole offset -127, and 294.15 - 127 is 167.15.
	EXPECT_FLOAT_EQ(q.temp, 167.15f);
	EXPECT_EQ(q.tmp, 0x12345678);
	EXPECT_EQ(q.ctype, 0x12345678);
	EXPECT_EQ(q.dcolour, 0u);
	// pavg is stored in 16 unsigned bits, so -5 wraps to 65536 - 5.
	EXPECT_EQ(q.pavg[0], 65531.0f);
	// 100 clamps to byte 255, and decoding subtracts 127 before dividing by 16, which makes 8 the
	// largest speed that can be read back.
	EXPECT_EQ(q.vx, 128.0f / 16.0f);
}

TEST(GameSaveVSF1WriterTest, MapsAreQuantisedAndClamped)
{
	GameSave save(2, 1);
	save.pressure[0][0] = 300;
	save.pressure[0][1] = -300;
	save.velocityX[0][1] = 1.5f;
	save.wallMap[0][0] = 5;
	save.fanVelocityX[0][0] = 3.0f;
	save.fanVelocityY[0][0] = -3.0f;
	save.aheat_enable = true;
	save.ambientHeat[0][1] = 400.6f;
	std::vector<char> file = Write(save);
	DocumentView view(file);
	// Pressure is clamped to 255 either way and stored as (p + 256) * 128, low byte first: 511 *
	// 128 is 0xFF80 and 1 * 128 is 0x0080.
	EXPECT_EQ(view.Binary("pressMap"), (Bytes{0x80, 0xFF, 0x80, 0x00}));
	EXPECT_EQ(view.Binary("fanMap"), (Bytes{255, 0}));
	EXPECT_EQ(view.Binary("wallMap"), (Bytes{5, 0}));
	GameSave back = Load(file);
	EXPECT_EQ(back.pressure[0][0], 255.0f);
	EXPECT_EQ(back.pressure[0][1], -255.0f);
	EXPECT_EQ(back.velocityX[0][1], 1.5f);
	// Fan speeds use a step of 1/64 around 127, so the clamped bytes 255 and 0 decode to 128 / 64
	// and -127 / 64. The range is therefore not symmetric.
	EXPECT_EQ(back.fanVelocityX[0][0], 2.0f);
	EXPECT_EQ(back.fanVelocityY[0][0], -1.984375f);
	// Ambient heat is kept in whole degrees, rounded to nearest.
	EXPECT_EQ(back.ambientHeat[0][1], 401.0f);
	EXPECT_TRUE(back.hasPressure);
	EXPECT_TRUE(back.hasAmbientHeat);
}

TEST(GameSaveVSF1WriterTest, AmbientHeatIsWrittenOnlyWhenEnabled)
{
	GameSave save(1, 1);
	// A non-zero value is set first to show that the flag, not the content of the map, decides
	// whether the element appears.
	save.ambientHeat[0][0] = 500;
	EXPECT_FALSE(DocumentView(Write(save)).Has("ambientMap"));
	save.aheat_enable = true;
	EXPECT_TRUE(DocumentView(Write(save)).Has("ambientMap"));
}

TEST(GameSaveVSF1WriterTest, SaveWithoutParticlesWritesNoParticleElements)
{
	GameSave save(2, 2);
	// The palette is filled on purpose: it too is dropped when no particle is written.
	save.palette = {{"DEFAULT_PT_DUST", 1}};
	save.particles[0] = MakeParticle(0, 1, 1);  // a hole
	// The count includes the hole, so the writer has to look at the type and cannot rely on
	// particlesCount being zero.
	save.particlesCount = 1;
	DocumentView view(Write(save));
	EXPECT_FALSE(view.Has("parts"));
	EXPECT_FALSE(view.Has("palette"));
	EXPECT_FALSE(view.Has("partsPos"));
}

TEST(GameSaveVSF1WriterTest, ParticlesOnOnePixelAreWrittenInIndexOrder)
{
	GameSave save(1, 1);
	save.particles[0] = MakeParticle(PT_WATR, 2, 2);
	save.particles[1] = MakeParticle(0, 2, 2);
	save.particles[2] = MakeParticle(PT_DUST, 2, 2);
	save.particles[3] = MakeParticle(PT_STNE, 0, 0);
	// Counts slots rather than live particles; the hole at index 1 still takes one.
	save.particlesCount = 4;
	std::vector<char> file = Write(save);
	DocumentView view(file);
	Bytes positions = view.Binary("partsPos");
	EXPECT_EQ(positions[2], 1);
	// Pixel (2, 2) in a four-wide area is index 10. Its count is 2 because the hole between the
	// two particles is skipped.
	EXPECT_EQ(positions[(2 * 4 + 2) * 3 + 2], 2);
	GameSave back = Load(file);
	ASSERT_EQ(back.particlesCount, 3);
	// Records are ordered by pixel, row by row, so the particle at (0, 0) comes first although it
	// has the highest index. Index order only decides between particles sharing a pixel.
	EXPECT_EQ(back.particles[0].type, PT_STNE);
	EXPECT_EQ(back.particles[1].type, PT_WATR);
	EXPECT_EQ(back.particles[2].type, PT_DUST);
}

TEST(GameSaveVSF1WriterTest, ParticleOutsideTheAreaIsLeftOut)
{
	GameSave save(1, 1);
	save.particles[0] = MakeParticle(PT_DUST, 1, 1);
	save.particles[1] = MakeParticle(PT_DUST, 3.6f, 1);  // rounds to pixel 4, outside
	// Rounds to -1; plain truncation would give 0 and wrongly keep it.
	save.particles[2] = MakeParticle(PT_DUST, -0.7f, 1);
	// NaN has no pixel, and it has to be rejected before it is used as an index.
	save.particles[3] = MakeParticle(PT_DUST, std::numeric_limits<float>::quiet_NaN(), 1);
	save.particlesCount = 4;
	GameSave back = Load(Write(save));
	EXPECT_EQ(back.particlesCount, 1);
}

// The stated minimum starts at 90.2 and rises to the highest version that any particle asks for. A
// repeller with ctype set asks for 91.4, and adding a white hole with tmp set lifts the pair to
// 91.5. For some types a field holds another element's id, so an id above 255 counts there as well
// as in the type itself.
TEST(GameSaveVSF1WriterTest, MinimumVersionFollowsTheParticles)
{
	struct Case
	{
		const char *what;
		std::vector<Particle> particles;
		int major, minor;
		bool newer;
	};
	auto p = [](int type, int ctype = 0, int tmp = 0, int tmp2 = 0) {
		Particle q = MakeParticle(type, 1, 1);
		q.ctype = ctype;
		q.tmp = tmp;
		q.tmp2 = tmp2;
		return q;
	};
	const Case cases[] = {
		{"plain", {p(PT_DUST)}, 90, 2, false},
		{"pipe", {p(PT_PIPE)}, 93, 0, true},
		{"powered pipe", {p(PT_PPIP)}, 93, 0, true},
		{"id above 255", {p(300)}, 93, 0, true},
		{"clone of an id above 255", {p(PT_CLNE, 300)}, 93, 0, true},
		{"storage holding an id above 255", {p(PT_STOR, 0, 256)}, 93, 0, true},
		{"virus with tmp2 above 255", {p(PT_VIRS, 0, 0, 256)}, 93, 0, true},
		{"invisible with tmp", {p(PT_INVIS, 0, 1)}, 92, 0, false},
		{"heat conductor", {p(PT_HEAC)}, 92, 0, false},
		{"repeller and white hole", {p(PT_RPEL, 1), p(PT_NWHL, 0, 1)}, 91, 5, false},
		{"repeller alone", {p(PT_RPEL, 1)}, 91, 4, false},
	};
	for (const Case &c : cases)
	{
		GameSave save(1, 1);
		for (size_t i = 0; i < c.particles.size(); i++)
			save.particles[i] = c.particles[i];
		save.particlesCount = (int)c.particles.size();
		std::vector<char> file = Write(save);
		EXPECT_EQ(MinimumVersion(file), std::make_pair(c.major, c.minor)) << c.what;
		// Must come after Write, since serialising is what sets the flag.
		EXPECT_EQ(save.fromNewerVersion, c.newer) << c.what;
	}
}

TEST(GameSaveVSF1WriterTest, SavesThatNeedTheNewerLayoutReadBack)
{
	GameSave save(1, 1);
	Particle pipe = MakeParticle(PT_PIPE, 1, 1);
	pipe.ctype = PT_WATR;
	pipe.tmp = 0x12345;
	save.particles[0] = pipe;
	save.particlesCount = 1;
	// The save asks for 93.0, above the 92 in its own header, and must still load with its
	// particle intact and only be flagged as newer.
	GameSave back = Load(Write(save));
	ASSERT_EQ(back.particlesCount, 1);
	EXPECT_EQ(back.particles[0].ctype, PT_WATR);
	EXPECT_EQ(back.particles[0].tmp, 0x12345);
	EXPECT_TRUE(back.fromNewerVersion);
}

TEST(GameSaveVSF1WriterTest, SignsQualifyByTextAndPosition)
{
	GameSave save(2, 1);
	// The area is 8 by 4 pixels and the limits are inclusive for signs, unlike particles: x = 8
	// and y = 4 are kept, x = 9 or y = 5 are not.
	save.signs.push_back(sign("edge", 8, 4, sign::Right));
	save.signs.push_back(sign("past", 9, 0, sign::Left));
	save.signs.push_back(sign("", 1, 1, sign::Left));
	save.signs.push_back(sign("below", 0, 5, sign::Left));
	GameSave back = Load(Write(save));
	ASSERT_EQ(back.signs.size(), 1u);
	EXPECT_EQ(back.signs[0].text, "edge");
	EXPECT_EQ(back.signs[0].x, 8);
	EXPECT_EQ(back.signs[0].ju, sign::Right);

	// With no sign left that qualifies, the whole element is omitted instead of being written
	// empty.
	GameSave none(1, 1);
	none.signs.push_back(sign("", 1, 1, sign::Left));
	EXPECT_FALSE(DocumentView(Write(none)).Has("signs"));
}

TEST(GameSaveVSF1WriterTest, SignWithABadByteIsStillWritten)
{
	GameSave save(1, 1);
	// The literal is split because a hex escape takes as many hex digits as follow, and b is one.
	save.signs.push_back(sign("a\x80" "b", 1, 1, sign::Left));
	save.particles[0] = MakeParticle(PT_DUST, 1, 1);
	save.particlesCount = 1;
	GameSave back = Load(Write(save));
	EXPECT_EQ(back.particlesCount, 1);
	ASSERT_EQ(back.signs.size(), 1u);
	EXPECT_EQ(back.signs[0].text, "ab");
}

// The reader keeps the first 45 bytes of the cleaned text; the writer stores only the bytes that
// give them, so a huge sign costs nothing, and what is read back is what a full copy would give.
TEST(GameSaveVSF1WriterTest, SignTextIsWrittenOnlyAsFarAsTheReaderKeepsIt)
{
	// Each round adds a four-byte colour code, a letter and a newline, so the raw text grows
	// faster than the cleaned text and a cut at 45 raw bytes would lose visible letters.
	std::string coloured;
	for (int k = 0; k < 30; k++)
		coloured += std::string("\x0F\x01\x02\x03") + (char)('a' + k % 26) + "\n";
	// The last text ends in an incomplete colour code directly after the 45 bytes that are kept.
	const std::string texts[] = {std::string(16 << 20, 'x'), coloured, "short", std::string(45, 'y') + "\x0F\x01"};
	for (const std::string &text : texts)
	{
		SCOPED_TRACE(text.size());
		GameSave save(2, 2);
		save.signs.push_back(sign(text, 1, 1, sign::Left));
		std::vector<char> file = Write(save);
		unsigned announced = (unsigned char)file[8] | ((unsigned char)file[9] << 8) | ((unsigned char)file[10] << 16);
		EXPECT_LT(announced, 1024u);
		GameSave back = Load(file);
		ASSERT_EQ(back.signs.size(), 1u);
		EXPECT_EQ(back.signs[0].text, format::CleanString(text, true, true, true, false).substr(0, 45));
	}
}

TEST(GameSaveVSF1WriterTest, AuthorRecordWithBadBytesIsWrittenCleaned)
{
	GameSave save(1, 1);
	save.authors["username"] = "us\xC0r";
	save.authors["\xFFkey"] = 3;
	GameSave back = Load(Write(save));
	// An invalid byte becomes the three-byte UTF-8 replacement character, in values and in keys
	// alike; sign text drops such a byte instead.
	EXPECT_EQ(back.authors["username"].asString(), "us\xEF\xBF\xBDr");
	EXPECT_EQ(back.authors["\xEF\xBF\xBDkey"].asInt(), 3);
}

TEST(GameSaveVSF1WriterTest, SoapLinksNameSaveNumbers)
{
	GameSave save(1, 1);
	Particle a = MakeParticle(PT_SOAP, 1, 1), b = MakeParticle(PT_SOAP, 2, 1), c = MakeParticle(PT_SOAP, 3, 1);
	// In ctype, bit 2 marks a link held in tmp and bit 4 a link held in tmp2, both given as
	// particle indices.
	a.ctype = 2;
	a.tmp = 1;   // to b
	b.ctype = 6;
	b.tmp = 7;   // to a particle that is not in the save
	b.tmp2 = 0;
	c.ctype = 2;
	c.tmp = 300000;
	save.particles[0] = a;
	save.particles[1] = b;
	save.particles[2] = c;
	save.particlesCount = 3;
	std::vector<char> file = Write(save);
	// Three bytes per soap particle, high byte first, holding the target's position in the save
	// plus one so that 0 can mean no link. a points to b, the second particle, hence 2; the
	// targets of b and c are not in the save and give 0.
	EXPECT_EQ(DocumentView(file).Binary("soapLinks"), (Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0}));
	GameSave back = Load(file);
	ASSERT_EQ(back.particlesCount, 3);
	EXPECT_EQ(back.particles[0].ctype, 2);
	EXPECT_EQ(back.particles[0].tmp, 1);
	// Bit 2 is gone with the unresolved forward link, while bit 4 is rebuilt from a's link to b,
	// with tmp2 naming a.
	EXPECT_EQ(back.particles[1].ctype, 4);
	EXPECT_EQ(back.particles[1].tmp2, 0);
	EXPECT_EQ(back.particles[2].ctype, 0);
}

// Converting a float that is NaN or outside the integer's range is undefined in C++, so values
// have to be limited before they are cast. Here NaN ends up as 0 for temperature and pressure, and
// oversized values end at the top of their stored range.
TEST(GameSaveVSF1WriterTest, ValuesOutsideEveryRangeStillWrite)
{
	const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
	GameSave save(1, 1);
	Particle p = MakeParticle(PT_DUST, 1, 1, nan);
	p.vx = inf;
	p.vy = -inf;
	p.pavg[0] = nan;
	p.pavg[1] = 1e20f;
	p.life = 1 << 30;
	save.particles[0] = p;
	save.particles[1] = MakeParticle(PT_DUST, 2, 2, 1e9f);
	save.particlesCount = 2;
	save.pressure[0][0] = nan;
	save.velocityX[0][0] = inf;
	save.ambientHeat[0][0] = -inf;
	save.aheat_enable = true;
	save.wallMap[0][0] = 5;
	save.fanVelocityX[0][0] = nan;
	GameSave back = Load(Write(save));
	ASSERT_EQ(back.particlesCount, 2);
	EXPECT_EQ(back.particles[0].temp, 0.0f);
	// Life has two bytes, so 1 << 30 saturates at 65535 instead of being cut to its low bits,
	// which are zero.
	EXPECT_EQ(back.particles[0].life, 65535);
	EXPECT_EQ(back.particles[1].temp, 65535.0f);
	EXPECT_EQ(back.pressure[0][0], 0.0f);
	EXPECT_EQ(back.velocityX[0][0], 255.0f);
}
