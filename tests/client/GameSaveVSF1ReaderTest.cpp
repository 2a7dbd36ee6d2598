/*
 * Feeds the reader hand-built files to check what it accepts, converts, skips or refuses. Each
 * test fills a BSON document, which MakeVSF wraps with a header giving size and version; Load then
 * reads it, or RefusalOf returns the message and result of the refusal. Broken sizes and particle
 * data refuse the whole save, whereas elements of the wrong kind are skipped with a warning and
 * options out of range fall back to defaults. Particle records have no separators: "partsPos" says
 * how many belong to each pixel, and the flag bits of a record decide its length.
 */
#include "client/GameSave.h"

#include <gtest/gtest.h>

#include "SaveTestUtil.h"
#include "simulation/ElementIds.h"
#include "simulation/FireworkColours.h"

using namespace savetest;

namespace
{
// Positions for a w x h cell area with one particle count at the given pixels.
Bytes Positions(int w, int h, std::vector<std::pair<int, int>> pixelCounts)
{
	// Three bytes for each pixel, row by row, with 4 x 4 pixels to a cell. Pixels not named have a
	// count of 0.
	Bytes positions((size_t)w * 4 * h * 4 * 3, 0);
	for (auto [pixel, count] : pixelCounts)
	{
		// The count is stored with its highest byte first: 300 at pixel 2 puts 0, 1 and 44 into
		// bytes 6 to 8.
		positions[pixel * 3] = (unsigned char)(count >> 16);
		positions[pixel * 3 + 1] = (unsigned char)(count >> 8);
		positions[pixel * 3 + 2] = (unsigned char)count;
	}
	return positions;
}

// Puts the records end to end. One wrong length therefore shifts the reading of all later records,
// which the tests of cut data rely on.
Bytes Join(std::vector<Record> records)
{
	Bytes out;
	for (const Record &r : records)
		out.insert(out.end(), r.bytes.begin(), r.bytes.end());
	return out;
}

// A 1 x 1 cell save with the given records all at pixel 0.
std::vector<char> ParticlesSave(std::vector<Record> records, int version = 92, std::function<void(bson *)> extra = nullptr)
{
	Bytes parts = Join(records);
	return MakeVSF(Document([&](bson *b) {
		AppendBinary(b, "parts", parts);
		// The count at pixel 0 always matches the records given, so a refusal must come from the
		// records or from what extra adds.
		AppendBinary(b, "partsPos", Positions(1, 1, {{0, (int)records.size()}}));
		if (extra)
			extra(b);
	}), 1, 1, version);
}

std::vector<char> OneCellSave(std::function<void(bson *)> fill, int version = 92)
{
	return MakeVSF(Document(fill), 1, 1, version);
}

void MinimumVersion(bson *b, int major, int minor)
{
	bson_append_start_object(b, "minimumVersion");
	bson_append_int(b, "major", major);
	bson_append_int(b, "minor", minor);
	bson_append_finish_object(b);
}
}

TEST(GameSaveVSF1ReaderTest, HeaderRefusals)
{
	Bytes body = Document([](bson *b) { bson_append_int(b, "pmapbits", 9); });
	Bytes compressed = Compress(body);
	struct Case
	{
		const char *what;
		std::vector<char> file;
		const char *message;
		int result;
	};
	// Only bytes from 16 on are overwritten, so the header and the start of the compressed stream
	// stay good and the failure arises while decompressing.
	std::vector<char> badStream = MakeVSF(body, 1, 1);
	for (size_t k = 16; k < badStream.size(); k++)
		badStream[k] = (char)0xA5;
	std::vector<char> truncated = MakeVSF(body, 1, 1);
	truncated.resize(12 + 20);
	// Each case breaks one thing and keeps the rest valid, because the first check that fails
	// decides the message. The width and the height are each tested with 1 for the other side, so
	// neither refusal can hide behind the other.
	const Case cases[] = {
		{"cell size 5", MakeVSF(body, 1, 1, 92, 5), "Incorrect CELL size", 3},
		{"width 154", MakeVSF(body, 154, 1), "Save too large", 3},
		{"height 97", MakeVSF(body, 1, 97), "Save too large", 3},
		{"body too large", MakeVSF(body, 1, 1, 92, 4, 209715200), "Save data too large, refusing", 3},
		{"announced too small", MakeVSF(body, 1, 1, 92, 4, 3), "Unable to decompress (ret -8)", 1},
		{"damaged stream", badStream, "Unable to decompress (ret -4)", 1},
		{"truncated stream", truncated, "Unable to decompress (ret -7)", 1},
		{"body shorter than a document", MakeVSF(Bytes{5, 0, 0}, 1, 1), "BSON error when parsing save: document too short", 1},
	};
	for (const Case &c : cases)
	{
		Refusal refusal = RefusalOf(c.file);
		EXPECT_EQ(refusal.message, c.message) << c.what;
		EXPECT_EQ(refusal.result, c.result) << c.what;
	}
}

TEST(GameSaveVSF1ReaderTest, MinimumVersionDecidesWhatLoads)
{
	struct Case
	{
		const char *what;
		std::function<void(bson *)> version;
		const char *message;  // empty: loads
	};
	// The reader accepts up to 92.5, and 93.0 as the one exception above it. A missing part counts
	// as 2147483647, so it refuses the save wherever it decides: major 91 alone still loads, since
	// 91 is below 92 whatever the minor is, but major 92 alone does not. A value that is not an
	// object is passed over.
	const Case cases[] = {
		{"absent", [](bson *) {}, ""},
		{"this version", [](bson *b) { MinimumVersion(b, 92, 5); }, ""},
		{"major 91 only", [](bson *b) { bson_append_start_object(b, "minimumVersion"); bson_append_int(b, "major", 91); bson_append_finish_object(b); }, ""},
		{"major 92 only", [](bson *b) { bson_append_start_object(b, "minimumVersion"); bson_append_int(b, "major", 92); bson_append_finish_object(b); },
		 "Save from a newer version: Requires version 92.2147483647"},
		{"empty object", [](bson *b) { bson_append_start_object(b, "minimumVersion"); bson_append_finish_object(b); },
		 "Save from a newer version: Requires version 2147483647.2147483647"},
		{"92.6", [](bson *b) { MinimumVersion(b, 92, 6); }, "Save from a newer version: Requires version 92.6"},
		{"93.1", [](bson *b) { MinimumVersion(b, 93, 1); }, "Save from a newer version: Requires version 93.1"},
		{"94.0", [](bson *b) { MinimumVersion(b, 94, 0); }, "Save from a newer version: Requires version 94.0"},
		{"93.0, which this writer produces", [](bson *b) { MinimumVersion(b, 93, 0); }, ""},
		{"not an object", [](bson *b) { bson_append_int(b, "minimumVersion", 100); }, ""},
	};
	for (const Case &c : cases)
	{
		// Captured only to keep the warning about the wrong kind out of the test output; its text
		// is not checked.
		testing::internal::CaptureStderr();
		Refusal refusal = RefusalOf(OneCellSave(c.version));
		testing::internal::GetCapturedStderr();
		EXPECT_EQ(refusal.message, c.message) << c.what;
		if (*c.message)
		{
			EXPECT_EQ(refusal.result, ParseException::WrongVersion) << c.what;
		}
	}
}

TEST(GameSaveVSF1ReaderTest, NewerHeaderVersionOnlySetsTheFlag)
{
	// The version in the header does not refuse a save by itself. 93 is above the reader's own 92,
	// so the flag is set, while minimumVersion decides whether the save loads.
	GameSave save = Load(OneCellSave([](bson *b) { MinimumVersion(b, 92, 5); }, 93));
	EXPECT_TRUE(save.fromNewerVersion);
	GameSave current = Load(OneCellSave([](bson *b) { MinimumVersion(b, 92, 5); }, 92));
	EXPECT_FALSE(current.fromNewerVersion);
}

TEST(GameSaveVSF1ReaderTest, ShortMapsAreRefused)
{
	struct Case
	{
		const char *key;
		size_t bytes;
		const char *message;
	};
	// The area is 2 x 2 cells. Walls need one byte a cell, so 3 are too few; the pressure,
	// velocity and heat maps need two, so even 7 of 8 are refused. Positions need 64 * 3 = 192
	// bytes and get 191.
	const Case cases[] = {
		{"wallMap", 3, "Not enough wall data"},
		{"pressMap", 4, "Not enough pressure data"},
		{"vxMap", 7, "Not enough vx data"},
		{"vyMap", 1, "Not enough vy data"},
		{"ambientMap", 4, "Not enough ambient heat data"},
		{"partsPos", 2 * 2 * 16 * 3 - 1, "Not enough particle position data"},
	};
	for (const Case &c : cases)
	{
		std::vector<char> file = MakeVSF(Document([&](bson *b) {
			AppendBinary(b, c.key, Bytes(c.bytes, 1));
			// Positions count only if there is particle data, so without this element the last
			// case would test nothing.
			AppendBinary(b, "parts", Bytes{1, 0, 0, 0});
		}), 2, 2);
		Refusal refusal = RefusalOf(file);
		EXPECT_EQ(refusal.message, c.message) << c.key;
		EXPECT_EQ(refusal.result, ParseException::Corrupt) << c.key;
	}
}

TEST(GameSaveVSF1ReaderTest, WrongKindsOfElementsAreSkippedWithAWarning)
{
	std::vector<char> file = OneCellSave([](bson *b) {
		// A binary element of the generic subtype, which the reader does not take. The warning
		// lists type, subtype and length, each with 1 or 0 for whether it passed: 5, BSON binary,
		// is right, subtype 0 is not, and the length 4 is.
		bson_append_binary(b, "parts", BSON_BIN_BINARY, "\x01\0\0\0", 4);
		AppendBinary(b, "partsPos", Positions(1, 1, {{0, 1}}));
		// Each option gets the kind that another one would accept: a number for a switch, a switch
		// for a number. Nothing is converted, so paused stays false.
		bson_append_int(b, "paused", 1);
		bson_append_bool(b, "gravityMode", 1);
		bson_append_string(b, "signs", "no");
	});
	testing::internal::CaptureStderr();
	GameSave save = Load(file);
	std::string err = testing::internal::GetCapturedStderr();
	EXPECT_EQ(save.particlesCount, 0);
	EXPECT_FALSE(save.paused);
	EXPECT_NE(err.find("Invalid datatype for parts: 5[1] 0[0] 4[1]\n"), std::string::npos) << err;
	EXPECT_NE(err.find("Wrong type for paused\n"), std::string::npos);
	EXPECT_NE(err.find("Wrong type for gravityMode\n"), std::string::npos);
	EXPECT_NE(err.find("Wrong type for signs\n"), std::string::npos);
}

TEST(GameSaveVSF1ReaderTest, PositionsWithoutPartsGiveNoParticles)
{
	GameSave save = Load(OneCellSave([](bson *b) { AppendBinary(b, "partsPos", Positions(1, 1, {{0, 1}})); }));
	EXPECT_EQ(save.particlesCount, 0);
}

TEST(GameSaveVSF1ReaderTest, ParticleDataMustEndExactly)
{
	struct Case
	{
		const char *what;
		std::vector<Record> records;
		int count;  // records announced at pixel 0
		const char *message;
	};
	// After type and flags comes the temperature, the first listed byte, and then the fields the
	// flags announce. 0x2 is life, 0x8 tmp and 0x10 its second byte, 0x20 ctype and 0x200 its
	// longer form of four bytes. Thus 0x18 needs two bytes of tmp after the temperature and {0, 1}
	// offers one. Each list stops short inside the named field, apart from the first, which has a
	// byte left over, and the last, which lacks a whole record.
	const Case cases[] = {
		{"one byte too many", {Record(1, 0, {0, 9})}, 1, "Didn't reach end of particle data buffer"},
		{"life announced, missing", {Record(1, 0x2, {0})}, 1, "Ran past particle data buffer while loading life"},
		{"tmp cut short", {Record(1, 0x18, {0, 1})}, 1, "Ran past particle data buffer while loading tmp"},
		{"ctype cut short", {Record(1, 0x220, {0, 1, 2})}, 1, "Ran past particle data buffer while loading ctype"},
		{"deco cut short", {Record(1, 0x40, {0, 1, 2, 3})}, 1, "Ran past particle data buffer while loading deco"},
		{"vx missing", {Record(1, 0x80, {0})}, 1, "Ran past particle data buffer while loading vx"},
		{"vy missing", {Record(1, 0x100, {0})}, 1, "Ran past particle data buffer while loading vy"},
		{"tmp2 cut short", {Record(1, 0xC00, {0, 1})}, 1, "Ran past particle data buffer while loading tmp2"},
		{"pavg cut short", {Record(1, 0x2000, {0, 1, 2, 3})}, 1, "Ran past particle data buffer while loading pavg"},
		{"temperature cut short", {Record(1, 0x1, {0})}, 1, "Ran past particle data buffer"},
		{"more records announced than present", {Record(1, 0, {0})}, 2, "Ran past particle data buffer"},
	};
	for (const Case &c : cases)
	{
		Bytes parts = Join(c.records);
		std::vector<char> file = OneCellSave([&](bson *b) {
			AppendBinary(b, "parts", parts);
			AppendBinary(b, "partsPos", Positions(1, 1, {{0, c.count}}));
		});
		EXPECT_EQ(RefusalOf(file).message, c.message) << c.what;
	}
}

TEST(GameSaveVSF1ReaderTest, ExtensionBitsCountOnlyWithTheirField)
{
	// Bits 2, 4, 12, 9 and 11 without their presence bits announce nothing.
	GameSave save = Load(ParticlesSave({Record(PT_DUST, 0x4 | 0x10 | 0x1000 | 0x200 | 0x800 | 0x8000, {5})}));
	// The single data byte is the temperature, 294.15 + 5. If one of the bits took a byte of its
	// own, the reader would run past the end and refuse the save. Bit 15 is set too and takes no
	// data either.
	ASSERT_EQ(save.particlesCount, 1);
	EXPECT_FLOAT_EQ(save.particles[0].temp, 299.15f);
	EXPECT_EQ(save.particles[0].life, 0);
	EXPECT_EQ(save.particles[0].tmp, 0);
}

TEST(GameSaveVSF1ReaderTest, AreaWithoutRowsRefusesParticleData)
{
	// With no pixels there are no counts, so not one record is read and the four bytes of "parts"
	// are left over. That is refused rather than ignored.
	std::vector<char> file = MakeVSF(Document([](bson *b) {
		AppendBinary(b, "parts", Bytes{1, 0, 0, 0});
		AppendBinary(b, "partsPos", Bytes{0});
	}), 0, 0);
	EXPECT_EQ(RefusalOf(file).message, "Didn't reach end of particle data buffer");
}

TEST(GameSaveVSF1ReaderTest, TooManyParticlesAreRefused)
{
	// The shortest record has four bytes: type, two flag bytes of zero and the temperature. The
	// data is complete and matches the count, so only the number of particles can be the reason
	// for the refusal.
	Bytes parts((size_t)(ParticleCapacity + 1) * 4, 0);
	for (size_t k = 0; k < parts.size(); k += 4)
		parts[k] = PT_DUST;
	std::vector<char> file = OneCellSave([&](bson *b) {
		AppendBinary(b, "parts", parts);
		AppendBinary(b, "partsPos", Positions(1, 1, {{0, ParticleCapacity + 1}}));
	});
	EXPECT_EQ(RefusalOf(file).message, "Too many particles");
}

TEST(GameSaveVSF1ReaderTest, UnknownElementTypeIsABsonError)
{
	Bytes body = Document([](bson *b) { bson_append_int(b, "paused", 1); });
	// Inserted before the closing zero byte of the document: type 0x13, which is 19, the name "x"
	// with its terminator, and four bytes of value.
	body.insert(body.end() - 1, {0x13, 'x', 0, 0, 0, 0, 0});
	// A BSON document begins with its own length, lowest byte first. It grows from 17 to 24 here,
	// so changing the first byte is enough as long as the length stays below 256.
	body[0] = (unsigned char)body.size();
	Refusal refusal = RefusalOf(MakeVSF(body, 1, 1));
	EXPECT_EQ(refusal.message, "BSON error when parsing save: unknown type: 19");
	EXPECT_EQ(refusal.result, ParseException::Corrupt);
}

TEST(GameSaveVSF1ReaderTest, RefusedSaveLeavesNothingBehind)
{
	std::vector<char> good = ParticlesSave({Record(PT_DUST, 0, {0})});
	GameSave save(good);
	// Replacing the bytes directly gets past the constructor. The first record is good and the
	// second announces a life that is missing, so the reader fails with one particle already read;
	// even that one must be gone afterwards.
	save.fileData = ParticlesSave({Record(PT_DUST, 0, {0}), Record(PT_DUST, 0x2, {0})});
	testing::internal::CaptureStdout();
	EXPECT_THROW(save.Expand(), ParseException);
	testing::internal::GetCapturedStdout();
	EXPECT_TRUE(save.Collapsed());
	EXPECT_EQ(save.particlesCount, 0);
	EXPECT_EQ(save.particles, nullptr);
	// The size is cleared too, unlike after Collapse, which keeps it.
	EXPECT_EQ(save.blockWidth, 0);
}

TEST(GameSaveVSF1ReaderTest, SignsAreCleanedCutAndLimited)
{
	std::vector<char> file = OneCellSave([](bson *b) {
		bson_append_start_array(b, "signs");
		// One sign more than the 16 that are kept.
		for (int k = 0; k < 17; k++)
		{
			bson_append_start_object(b, "sign");
			// Sign 0 is longer than 45 characters. In sign 1 the code 0x08 disappears together
			// with the character after it, so "col" and "our" join as "colur"; 0x0F goes with the
			// three bytes that follow, and the line break turns into a space.
			std::string text = k == 0 ? std::string(60, 'a') : k == 1 ? "col\x08" "our\x0F\x01\x02\x03 and\nline" : "s" + std::to_string(k);
			bson_append_string(b, "text", text.c_str());
			bson_append_int(b, "justification", k == 2 ? 7 : 2);
			bson_append_int(b, "x", k % 5);
			bson_append_int(b, "y", 4);
			bson_append_int(b, "colour", 1);
			bson_append_finish_object(b);
		}
		// Two entries that are no signs: one has another name, the other has the right name but
		// holds a number, which gives the warning checked below.
		bson_append_int(b, "notASign", 3);
		bson_append_int(b, "sign", 3);
		bson_append_finish_array(b);
	});
	testing::internal::CaptureStderr();
	GameSave save = Load(file);
	std::string err = testing::internal::GetCapturedStderr();
	ASSERT_EQ(save.signs.size(), 16u);
	EXPECT_EQ(save.signs[0].text, std::string(45, 'a'));
	EXPECT_EQ(save.signs[1].text, "colur and line");
	EXPECT_EQ(save.signs[1].ju, sign::Right);
	EXPECT_EQ(save.signs[2].ju, sign::Middle);  // 7 is no justification
	EXPECT_EQ(save.signs[3].x, 3);
	EXPECT_NE(err.find("Unknown sign property colour\n"), std::string::npos);
	EXPECT_NE(err.find("Wrong type for sign\n"), std::string::npos);
}

TEST(GameSaveVSF1ReaderTest, SignsOutsideTheAreaAreDropped)
{
	std::vector<char> file = OneCellSave([](bson *b) {
		bson_append_start_array(b, "signs");
		// The area is 4 x 4 pixels and its far edge still counts, so (4, 4) stays and 5 is
		// outside. The largest int shows that the check does not overflow.
		const int positions[][2] = {{4, 4}, {5, 0}, {0, 5}, {-1, 0}, {0, -3}, {2147483647, 2}};
		for (auto &position : positions)
		{
			bson_append_start_object(b, "sign");
			bson_append_string(b, "text", "t");
			bson_append_int(b, "x", position[0]);
			bson_append_int(b, "y", position[1]);
			bson_append_finish_object(b);
		}
		bson_append_finish_array(b);
	});
	GameSave save = Load(file);
	ASSERT_EQ(save.signs.size(), 1u);
	EXPECT_EQ(save.signs[0].x, 4);
}

TEST(GameSaveVSF1ReaderTest, PaletteIsReplacedByTheLastOne)
{
	GameSave save = Load(OneCellSave([](bson *b) {
		bson_append_start_array(b, "palette");
		bson_append_int(b, "DEFAULT_PT_DUST", 1);
		bson_append_finish_array(b);
		// A second palette starts afresh instead of adding to the first. Within it the entry that
		// is not a number is left out, and the others keep their order.
		bson_append_start_array(b, "palette");
		bson_append_int(b, "DEFAULT_PT_WATR", 7);
		bson_append_string(b, "DEFAULT_PT_OIL", "x");
		bson_append_int(b, "DEFAULT_PT_SAND", 9);
		bson_append_finish_array(b);
	}));
	EXPECT_EQ(save.palette, (std::vector<std::pair<std::string, int>>{{"DEFAULT_PT_WATR", 7}, {"DEFAULT_PT_SAND", 9}}));

	GameSave emptied = Load(OneCellSave([](bson *b) {
		bson_append_start_array(b, "palette");
		bson_append_int(b, "DEFAULT_PT_DUST", 1);
		bson_append_finish_array(b);
		// A later palette of the wrong kind still discards the earlier one, so the result is empty
		// rather than the dust entry.
		bson_append_start_object(b, "palette");
		bson_append_int(b, "DEFAULT_PT_WATR", 2);
		bson_append_finish_object(b);
	}));
	EXPECT_TRUE(emptied.palette.empty());
}

TEST(GameSaveVSF1ReaderTest, OptionsOutsideTheirRangesAreReset)
{
	struct Case
	{
		const char *key;
		int value;
		// A pointer to a member lets one table cover options stored in different fields.
		int GameSave::*field;
		int expected;
	};
	// Values at or just past the limits. pmapbits may be 1 to 16 and falls back to 8, the default
	// of a blank save; the modes fall back to 0. A bad value never refuses the save.
	const Case cases[] = {
		{"pmapbits", 9, &GameSave::pmapbits, 9},
		{"pmapbits", 0, &GameSave::pmapbits, 8},
		{"pmapbits", 17, &GameSave::pmapbits, 8},
		{"gravityMode", 2, &GameSave::gravityMode, 2},
		{"gravityMode", 3, &GameSave::gravityMode, 0},
		{"airMode", 4, &GameSave::airMode, 4},
		{"airMode", -1, &GameSave::airMode, 0},
		{"edgeMode", 2, &GameSave::edgeMode, 2},
		{"edgeMode", 3, &GameSave::edgeMode, 0},
	};
	for (const Case &c : cases)
	{
		GameSave save = Load(OneCellSave([&](bson *b) { bson_append_int(b, c.key, c.value); }));
		EXPECT_EQ(save.*c.field, c.expected) << c.key << " " << c.value;
	}
}

TEST(GameSaveVSF1ReaderTest, OldWallIdsAreConverted)
{
	// Ids up to 17 are current and stay as they are. Higher ones are older numbers that are
	// translated, sometimes two to the same wall, as 127 and 255 both give 5; those without a
	// counterpart, such as 18 or 200, become 0.
	const std::pair<int, int> conversions[] = {{1, 1}, {17, 17}, {18, 0}, {122, 1}, {125, 4}, {127, 5}, {255, 5}, {128, 6},
	                                           {129, 7}, {130, 0}, {131, 8}, {135, 12}, {140, 13}, {142, 14}, {145, 15}, {200, 0}};
	for (auto [stored, expected] : conversions)
	{
		GameSave save = Load(OneCellSave([&](bson *b) { AppendBinary(b, "wallMap", Bytes{(unsigned char)stored}); }));
		EXPECT_EQ(save.wallMap[0][0], expected) << stored;
	}
}

TEST(GameSaveVSF1ReaderTest, FanVelocitiesGoToFanCellsInColumnOrder)
{
	// 2 x 2 cells; the fans at (1, 0) and (0, 1), column order visits (0, 1) first.
	std::vector<char> file = MakeVSF(Document([](bson *b) {
		// Walls are stored row by row. 127 is an old id that becomes 5, so the conversion has to
		// come before the fan velocities are handed out, or the second fan would get none.
		AppendBinary(b, "wallMap", Bytes{0, 5, 127, 0});
		// Two bytes per fan: 191 gives (191 - 127) / 64 = 1 and 127 gives 0. The third byte starts
		// a pair that is never completed, so that fan keeps 0 and the save loads with a warning.
		AppendBinary(b, "fanMap", Bytes{191, 127, 63});
	}), 2, 2);
	testing::internal::CaptureStderr();
	GameSave save = Load(file);
	std::string err = testing::internal::GetCapturedStderr();
	EXPECT_EQ(save.wallMap[0][1], 5);
	EXPECT_EQ(save.wallMap[1][0], 5);
	EXPECT_EQ(save.fanVelocityX[1][0], 1.0f);
	EXPECT_EQ(save.fanVelocityY[1][0], 0.0f);
	EXPECT_EQ(save.fanVelocityX[0][1], 0.0f);  // one byte left: not enough for this cell
	EXPECT_EQ(err, "Not enough fan data\n");
}

TEST(GameSaveVSF1ReaderTest, SoapLinksAreRebuilt)
{
	// Each soap record, and no other, takes three bytes of "soapLinks", highest first, holding the
	// number of the linked record plus one; 0 means no link. The first soap has 2 and so links to
	// record 1: it gets bit 2 in ctype and the index in tmp, its partner bit 4 and the index 0 in
	// tmp2. The old bits must be cleared before links are set, or clearing the second soap would
	// wipe the 4 it has just received.
	std::vector<char> file = ParticlesSave({Record(PT_SOAP, 0x20, {0, 6}), Record(PT_SOAP, 0x20, {0, 2}), Record(PT_DUST, 0, {0}), Record(PT_SOAP, 0, {0})}, 92,
	                                       [](bson *b) { AppendBinary(b, "soapLinks", Bytes{0, 0, 2, 0, 0, 0, 0, 0, 9}); });
	GameSave save = Load(file);
	ASSERT_EQ(save.particlesCount, 4);
	EXPECT_EQ(save.particles[0].ctype, 2);
	EXPECT_EQ(save.particles[0].tmp, 1);
	EXPECT_EQ(save.particles[1].ctype, 4);  // link value 0: its own bits cleared, linked from 0
	EXPECT_EQ(save.particles[1].tmp2, 0);
	EXPECT_EQ(save.particles[3].ctype, 0);  // link to record 9, which does not exist
	EXPECT_EQ(save.particles[3].tmp, 0);
}

TEST(GameSaveVSF1ReaderTest, VersionConversions)
{
	struct Case
	{
		const char *what;
		int version;
		Record record;
		int type, life, ctype, tmp, tmp2;
		float temp;
		unsigned flags;
	};
	// Many conversions appear in pairs, the last version that needs one and the first that does
	// not, such as dust in 80 and 81. The flags 0x40A announce life, tmp and tmp2, so {0, 5, 2, 3}
	// is temperature 0, life 5, tmp 2 and tmp2 3. In version 80 the ember packs the last two into
	// ctype as 3 << 16 | 2 << 8 = 0x30200. Where both are given, tmp comes before ctype: the old
	// converter with {0, 3, 2} ends with ctype 3 << 8 | 2 = 0x302.
	const Case cases[] = {
		{"old dust with life becomes ember", 80, Record(PT_DUST, 0x40A, {0, 5, 2, 3}), PT_EMBR, 5, 0x30200, 1, 3, 294.15f, 0},
		{"dust of 81 stays", 81, Record(PT_DUST, 0x40A, {0, 5, 2, 3}), PT_DUST, 5, 0, 2, 3, 294.15f, 0},
		{"photon of 89 is marked", 89, Record(PT_PHOT, 0, {0}), PT_PHOT, 0, 0, 0, 0, 294.15f, FLAG_MOVABLE},
		{"photon of 90", 90, Record(PT_PHOT, 0, {0}), PT_PHOT, 0, 0, 0, 0, 294.15f, 0},
		{"stick figure carrying old air", 87, Record(PT_STKM, 0x20, {0, 236}), PT_STKM, 0, 256, 0, 0, 294.15f, 0},
		{"stick figure of 88", 88, Record(PT_FIGH, 0x20, {0, 236}), PT_FIGH, 0, 236, 0, 0, 294.15f, 0},
		{"old firework", 80, Record(PT_FIRW, 0x8, {0, 4}), PT_EMBR, 0, 0xFF00FF, 1, 0, 294.15f, 0},
		{"old firework, far colour", 80, Record(PT_FIRW, 0x18, {0, 0x2C, 0x01}), PT_EMBR, 0, 0xFF0000, 1, 0, 294.15f, 0},
		{"unlit old firework", 80, Record(PT_FIRW, 0x8, {0, 1}), PT_FIRW, 0, 0, 1, 0, 294.15f, 0},
		{"old delay", 90, Record(PT_DLAY, 0, {0}), PT_DLAY, 0, 0, 0, 0, 293.15f, 0},
		{"delay of 91", 91, Record(PT_DLAY, 0, {0}), PT_DLAY, 0, 0, 0, 0, 294.15f, 0},
		{"old converter", 90, Record(PT_CONV, 0x28, {0, 3, 2}), PT_CONV, 0, 0x302, 0, 0, 294.15f, 0},
		{"old pipe", 92, Record(PT_PIPE, 0x28, {0, 0x12, 0}), PT_PIPE, 0, 0x12, (int)0xFFFC0012u, 0, 294.15f, 0},
		{"old pipe with colour 1", 92, Record(PT_PPIP, 0x28, {0, 0x34, 1}), PT_PPIP, 0, 0x34, 0x20034, 0, 294.15f, 0},
		{"old vine", 90, Record(PT_VINE, 0, {0}), PT_VINE, 0, 0, 1, 0, 294.15f, 0},
		{"old filter", 88, Record(PT_FILT, 0x28, {0, 5, 4}), PT_FILT, 0, 0, 6, 0, 294.15f, 0},
		{"old filter keeps a small mode", 88, Record(PT_FILT, 0x28, {0, 3, 5}), PT_FILT, 0, 0, 3, 0, 294.15f, 0},
		{"old bomb", 80, Record(PT_BOMB, 0x8, {0, 1}), PT_EMBR, 0, 0, 0, 0, 294.15f, 0},
		{"old bomb keeps tmp", 80, Record(PT_BOMB, 0x8, {0, 5}), PT_EMBR, 0, 0, 5, 0, 294.15f, 0},
		{"old quartz", 88, Record(PT_QRTZ, 0x28, {0, 7, 9}), PT_QRTZ, 0, 0, 9, 7, 294.15f, 0},
		{"soap bits are cleared", 92, Record(PT_SOAP, 0x20, {0, 0x17}), PT_SOAP, 0, 0x11, 0, 0, 294.15f, 0},
		{"old crystal ray", 90, Record(PT_CRAY, 0x420, {0, 1, 2}), PT_CRAY, 0, 0x201, 0, 0, 294.15f, 0},
		{"old piston", 86, Record(PT_PSTN, 0x20, {0, 1}), PT_PSTN, 1, 1, 0, 0, 283.15f, 0},
		{"piston of 90", 90, Record(PT_PSTN, 0x20, {0, 1}), PT_PSTN, 0, 1, 0, 0, 283.15f, 0},
		{"piston of 91", 91, Record(PT_PSTN, 0x20, {0, 1}), PT_PSTN, 0, 1, 0, 0, 294.15f, 0},
	};
	for (const Case &c : cases)
	{
		GameSave save = Load(ParticlesSave({c.record}, c.version));
		ASSERT_EQ(save.particlesCount, 1) << c.what;
		const Particle &p = save.particles[0];
		ExpectConvertedFields(p, c.what, c.type, c.life, c.ctype, c.tmp, c.tmp2, c.flags);
		// The temperature has its own check because it is computed in floating point; a stored
		// byte of 0 means 294.15 before any conversion.
		EXPECT_FLOAT_EQ(p.temp, c.temp) << c.what;
	}
}

TEST(GameSaveVSF1ReaderTest, AuthorLinksOfAnotherKindAreReplaced)
{
	GameSave save = Load(OneCellSave([](bson *b) {
		bson_append_start_object(b, "authors");
		// The string sits where the list of links belongs. When an array follows under another
		// key, the reader puts its numbers into "links", so the string must give way to a list
		// holding just the 4.
		bson_append_string(b, "links", "not a list");
		bson_append_start_array(b, "other");
		bson_append_int(b, "saveID", 4);
		bson_append_finish_array(b);
		bson_append_finish_object(b);
	}));
	ASSERT_TRUE(save.authors["links"].isArray());
	EXPECT_EQ(save.authors["links"].size(), 1u);
	EXPECT_EQ(save.authors["links"][0].asInt(), 4);
}
