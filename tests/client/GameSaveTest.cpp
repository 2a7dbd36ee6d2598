/*
 * Checks the life of a save object: built blank, from a pointer or from a vector of bytes, then
 * expanded, collapsed, copied, written and refused. A save built from a vector stays collapsed,
 * holding its bytes but no particles or maps, until Expand reads them; the other two forms are
 * expanded at once. Most tests start from the bytes of SmallSaveBytes and change either the
 * contents or the stored bytes. After a failed read the object must be collapsed and empty, never
 * half filled.
 */
#include "client/GameSave.h"

#include <gtest/gtest.h>

#include "SaveTestUtil.h"
#include "simulation/ElementIds.h"

using namespace savetest;

namespace
{
Particle MakeParticle(int type, float x, float y)
{
	Particle p = {};
	p.type = type;
	p.x = x;
	p.y = y;
	p.temp = 300.0f;
	return p;
}

// A small written save: 2 x 2 cells, three particles, one sign, one wall.
std::vector<char> SmallSaveBytes()
{
	GameSave save(2, 2);
	// The three particles lie at rising pixels, 9, 53 and 63 in an area 8 pixels wide. The reader
	// returns particles in pixel order, so tests can rely on the indices staying as they are here.
	save.particles[0] = MakeParticle(PT_DUST, 1, 1);
	save.particles[1] = MakeParticle(PT_WATR, 5, 6);
	save.particles[2] = MakeParticle(PT_STNE, 7, 7);
	save.particlesCount = 3;
	save.signs.push_back(sign("hello", 3, 4, sign::Left));
	save.wallMap[1][0] = 8;
	save.palette = {{"DEFAULT_PT_DUST", PT_DUST}, {"DEFAULT_PT_WATR", PT_WATR}, {"DEFAULT_PT_STNE", PT_STNE}};
	std::vector<char> bytes = save.Serialise();
	// EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
	// function that returns one.
	EXPECT_FALSE(bytes.empty());
	return bytes;
}
}

TEST(GameSaveTest, BlankSaveIsExpandedAndEmpty)
{
	GameSave save(3, 2);
	EXPECT_FALSE(save.Collapsed());
	EXPECT_EQ(save.blockWidth, 3);
	EXPECT_EQ(save.blockHeight, 2);
	EXPECT_EQ(save.particlesCount, 0);
	EXPECT_EQ(save.pmapbits, 8);
	EXPECT_TRUE(save.authors.isNull());
	EXPECT_FALSE(save.hasFileData);
	for (int y = 0; y < 2; y++)
		for (int x = 0; x < 3; x++)
		{
			EXPECT_EQ(save.wallMap[y][x], 0);
			EXPECT_EQ(save.pressure[y][x], 0.0f);
			EXPECT_EQ(save.ambientHeat[y][x], 0.0f);
		}
}

TEST(GameSaveTest, ShortBufferHasNoData)
{
	// The length is judged before the magic: 15 bytes are too few whatever they hold. The other
	// refusal tests use 32 or 40 bytes to get past this check.
	std::vector<char> bytes(15, 'V');
	Refusal refusal = RefusalOf(bytes);
	EXPECT_EQ(refusal.message, "No data");
	EXPECT_EQ(refusal.result, ParseException::Corrupt);
}

TEST(GameSaveTest, NewerFormatLetterIsRefused)
{
	std::vector<char> bytes = {'V', 'S', 'F', '2'};
	bytes.resize(32, 0);
	Refusal refusal = RefusalOf(bytes);
	EXPECT_EQ(refusal.message, "Save format from newer version");
	EXPECT_EQ(refusal.result, ParseException::WrongVersion);
}

TEST(GameSaveTest, UnknownMagicIsReportedOnStandardError)
{
	std::vector<char> bytes = {'A', 'B', 'C'};
	bytes.resize(32, 'x');
	// The capture has to surround the call, since the reader prints the magic while refusing. Only
	// the first three bytes are shown, whatever follows them.
	testing::internal::CaptureStderr();
	Refusal refusal = RefusalOf(bytes);
	std::string err = testing::internal::GetCapturedStderr();
	EXPECT_EQ(refusal.message, "Invalid save format");
	EXPECT_EQ(refusal.result, ParseException::Corrupt);
	EXPECT_EQ(err, "Got Magic number 'ABC'\n");
}

TEST(GameSaveTest, FailedParsePrintsTheMessageAndThrows)
{
	std::vector<char> bytes(15, 0);
	testing::internal::CaptureStdout();
	// The vector form leaves its contents unread, yet bytes this short are already refused in the
	// constructor, so no object comes into being.
	EXPECT_THROW(GameSave save(bytes), ParseException);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "No data\n");
}

TEST(GameSaveTest, VectorFormIsCollapsedUntilExpanded)
{
	GameSave save(SmallSaveBytes());
	EXPECT_TRUE(save.Collapsed());
	// While collapsed the pointers are null, so code that touches particles or maps has to call
	// Expand first.
	EXPECT_EQ(save.particles, nullptr);
	EXPECT_TRUE(save.signs.empty());
	save.Expand();
	EXPECT_FALSE(save.Collapsed());
	ASSERT_EQ(save.particlesCount, 3);
	EXPECT_EQ(save.particles[0].type, PT_DUST);
	ASSERT_EQ(save.signs.size(), 1u);
	save.particles[0].type = PT_GOLD;
	save.Expand();  // already expanded: nothing is read again
	EXPECT_EQ(save.particles[0].type, PT_GOLD);
}

TEST(GameSaveTest, UnsignedVectorFormReadsTheSame)
{
	std::vector<char> bytes = SmallSaveBytes();
	// The temporary only changes the element type; the byte values stay the same.
	GameSave save(std::vector<unsigned char>(bytes.begin(), bytes.end()));
	save.Expand();
	EXPECT_EQ(save.particlesCount, 3);
}

TEST(GameSaveTest, PointerFormIsExpandedAtOnce)
{
	std::vector<char> bytes = SmallSaveBytes();
	GameSave save(bytes.data(), (int)bytes.size());
	EXPECT_FALSE(save.Collapsed());
	EXPECT_EQ(save.particlesCount, 3);
	EXPECT_EQ(save.wallMap[1][0], 8);
}

TEST(GameSaveTest, CollapseOnABlankSaveKeepsItsParticles)
{
	GameSave save(1, 1);
	save.particles[0] = MakeParticle(PT_DUST, 1, 1);
	save.particlesCount = 1;
	// A blank save has no file data to expand from again, so collapsing it would lose its
	// contents. Collapse therefore leaves it as it is.
	save.Collapse();
	EXPECT_FALSE(save.Collapsed());
	EXPECT_EQ(save.particles[0].type, PT_DUST);
}

TEST(GameSaveTest, ExpandAfterCollapseReadsTheBytesAgain)
{
	GameSave save(SmallSaveBytes());
	save.Expand();
	// Changes made while expanded live only in the object. Collapse does not write them into the
	// stored bytes, so the next Expand brings back water and an unpaused save.
	save.particles[1].type = PT_GOLD;
	save.paused = true;
	save.Collapse();
	EXPECT_TRUE(save.Collapsed());
	// The size remains known while the save is collapsed.
	EXPECT_EQ(save.blockWidth, 2);
	save.Expand();
	EXPECT_EQ(save.particles[1].type, PT_WATR);
	EXPECT_FALSE(save.paused);
}

TEST(GameSaveTest, CopyOfCollapsedSaveIsCollapsedAndExpandsAlike)
{
	GameSave source(SmallSaveBytes());
	// The copy gets bytes it can expand by itself, independently of whether the source has been
	// expanded.
	GameSave copy(source);
	EXPECT_TRUE(copy.Collapsed());
	EXPECT_EQ(copy.particles, nullptr);
	source.Expand();
	copy.Expand();
	ASSERT_EQ(copy.particlesCount, source.particlesCount);
	for (int i = 0; i < copy.particlesCount; i++)
	{
		EXPECT_EQ(copy.particles[i].type, source.particles[i].type);
		EXPECT_EQ(copy.particles[i].x, source.particles[i].x);
	}
	EXPECT_EQ(copy.signs.size(), source.signs.size());
}

TEST(GameSaveTest, CopyIsIndependentAndStartsWithoutTheNewerFlag)
{
	GameSave source(2, 2);
	source.particles[0] = MakeParticle(PT_DUST, 1, 1);
	source.particlesCount = 1;
	source.wallMap[1][1] = 3;
	source.fromNewerVersion = true;
	source.authors["title"] = "x";
	GameSave copy(source);
	EXPECT_FALSE(copy.fromNewerVersion);
	// Every kind of storage is changed in the source after the copy: the particle array, a map and
	// the JSON value. A copy sharing any of them would show the new value.
	source.particles[0].type = PT_WATR;
	source.wallMap[1][1] = 4;
	source.authors["title"] = "y";
	EXPECT_EQ(copy.particles[0].type, PT_DUST);
	EXPECT_EQ(copy.wallMap[1][1], 3);
	EXPECT_EQ(copy.authors["title"].asString(), "x");
}

TEST(GameSaveTest, FailedExpandLeavesTheSaveCollapsedAndEmpty)
{
	// The bytes have to be good here, because the constructor already refuses a bad header. The
	// damage done afterwards is found only when Expand reads the body.
	GameSave save(SmallSaveBytes());
	// Keep the header, damage the compressed body.
	for (size_t k = 20; k < save.fileData.size(); k++)
		save.fileData[k] = (char)0x55;
	EXPECT_THROW(save.Expand(), ParseException);
	EXPECT_TRUE(save.Collapsed());
	EXPECT_EQ(save.particles, nullptr);
	EXPECT_EQ(save.wallMap, nullptr);
	EXPECT_EQ(save.particlesCount, 0);
	EXPECT_TRUE(save.signs.empty());
	EXPECT_TRUE(save.palette.empty());
	// The failed attempt must not mark the save as expanded, or this second call would return
	// quietly with nothing in it.
	EXPECT_THROW(save.Expand(), ParseException);
}

TEST(GameSaveTest, SerialiseOfAnUnreadableSaveIsEmptyAndPrintsWhy)
{
	GameSave save(SmallSaveBytes());
	save.fileData[0] = 'Q';
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	// Serialise reports a failed read through an empty result and a printed message, not through
	// an exception.
	std::vector<char> bytes = save.Serialise();
	std::string out = testing::internal::GetCapturedStdout();
	testing::internal::GetCapturedStderr();
	EXPECT_TRUE(bytes.empty());
	EXPECT_EQ(out, "Invalid save format\n");
	// An arbitrary value that shows the size argument is left untouched when the pointer form
	// returns null.
	unsigned int size = 1234;
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	EXPECT_EQ(save.Serialise(size), nullptr);
	testing::internal::GetCapturedStdout();
	testing::internal::GetCapturedStderr();
	EXPECT_EQ(size, 1234u);
}

TEST(GameSaveTest, SerialiseOfACollapsedSaveWritesItsContents)
{
	GameSave save(SmallSaveBytes());
	// An option set while the save is collapsed must reach the written bytes, together with the
	// particles that are still unread. Writing leaves the save collapsed.
	save.paused = true;
	std::vector<char> bytes = save.Serialise();
	EXPECT_TRUE(save.Collapsed());
	GameSave again(bytes.data(), (int)bytes.size());
	EXPECT_EQ(again.particlesCount, 3);
	EXPECT_TRUE(again.paused);
}

TEST(GameSaveTest, SizeIsLimitedToTheField)
{
	// Both ends of the limit in one call: too wide is cut to the field, negative becomes 0.
	GameSave save(200, -4);
	EXPECT_EQ(save.blockWidth, CellColumns);
	EXPECT_EQ(save.blockHeight, 0);
}

TEST(GameSaveTest, FailedReadOfAnExpandedSaveEmptiesIt)
{
	GameSave save(2, 2);
	save.particles[0] = MakeParticle(PT_DUST, 1, 1);
	save.particlesCount = 1;
	save.signs.push_back(sign("x", 1, 1, sign::Left));
	std::vector<char> bytes(40, 'Z');
	testing::internal::CaptureStderr();
	// The 40 bytes pass the length check and fail at the magic. Even so, the old particles and
	// signs are gone and the save, expanded before, ends up collapsed.
	EXPECT_THROW(save.read(bytes.data(), (int)bytes.size()), ParseException);
	testing::internal::GetCapturedStderr();
	EXPECT_TRUE(save.Collapsed());
	EXPECT_EQ(save.particles, nullptr);
	EXPECT_EQ(save.particlesCount, 0);
	EXPECT_TRUE(save.signs.empty());
}
