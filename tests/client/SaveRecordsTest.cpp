/*
 * Checks the value records that carry saves through the client: SaveInfo for saves on the server,
 * SaveFile for saves on disk, and the Thumbnail. The tests centre on ownership, as a record takes
 * over the pointer it is given and a copy gets its own save, thumbnail and pixels. They prove this
 * by changing or deleting one side and reading the other. The rest covers starting values, the
 * order of tags and the arithmetic of shrinking a thumbnail.
 */
#include <gtest/gtest.h>

#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/Thumbnail.h"
#include "simulation/ElementIds.h"

namespace
{
// Makes a save that can be recognised by its particle's type. The caller owns it until it is
// handed to a record.
GameSave *SaveWithOneParticle(int type)
{
	GameSave *save = new GameSave(1, 1);
	save->particles[0] = {};
	save->particles[0].type = type;
	save->particlesCount = 1;
	return save;
}
}

TEST(SaveRecordsTest, ShortSaveInfoStartsEmpty)
{
	SaveInfo info(12, 100, 200, 5, 2, "author", "title");
	EXPECT_EQ(info.GetID(), 12);
	EXPECT_EQ(info.dateCreated, 100);
	EXPECT_EQ(info.dateUpdated, 200);
	EXPECT_EQ(info.GetVotesUp(), 5);
	EXPECT_EQ(info.GetVotesDown(), 2);
	EXPECT_EQ(info.GetSaveUserName(), "author");
	EXPECT_EQ(info.GetName(), "title");
	EXPECT_EQ(info.GetVote(), 0);
	EXPECT_FALSE(info.favourite);
	EXPECT_EQ(info.commentCount, 0);
	EXPECT_EQ(info.viewCount, 0);
	EXPECT_EQ(info.GetVersion(), 0);
	EXPECT_EQ(info.GetDescription(), "");
	EXPECT_FALSE(info.GetPublished());
	EXPECT_TRUE(info.GetTags().empty());
	EXPECT_EQ(info.GetGameSave(), nullptr);
}

// Upper-case letters come before lower-case ones, so "Alpha" leads, and the repeated "beta" is
// kept twice. Both the constructor and SetTags sort.
TEST(SaveRecordsTest, TagsAreKeptInByteOrder)
{
	SaveInfo info(1, 0, 0, 0, 0, 1, "u", "n", "d", true, {"zeta", "Alpha", "beta", "beta"});
	EXPECT_EQ(info.GetTags(), (std::list<std::string>{"Alpha", "beta", "beta", "zeta"}));
	EXPECT_EQ(info.GetVote(), 1);
	EXPECT_TRUE(info.GetPublished());
	info.SetTags({"zeta", "Alpha", "beta"});
	EXPECT_EQ(info.GetTags(), (std::list<std::string>{"Alpha", "beta", "zeta"}));
}

TEST(SaveRecordsTest, SaveInfoCopyDropsTheFavouriteFlagAndCopiesTheSave)
{
	SaveInfo info(3, 10, 20, 1, 1, -1, "u", "n", "d", false, {"b", "a"});
	info.favourite = true;
	info.commentCount = 4;
	info.viewCount = 9;
	info.SetVersion(77);
	info.SetGameSave(SaveWithOneParticle(PT_DUST));
	SaveInfo copy(info);
	EXPECT_FALSE(copy.favourite);
	EXPECT_EQ(copy.GetID(), 3);
	EXPECT_EQ(copy.GetVote(), -1);
	EXPECT_EQ(copy.commentCount, 4);
	EXPECT_EQ(copy.viewCount, 9);
	EXPECT_EQ(copy.GetVersion(), 77);
	EXPECT_EQ(copy.GetTags(), (std::list<std::string>{"a", "b"}));
	ASSERT_NE(copy.GetGameSave(), nullptr);
	EXPECT_NE(copy.GetGameSave(), info.GetGameSave());
	// Changing the original after the copy was made shows that the particles were copied, not just
	// the pointer.
	info.GetGameSave()->particles[0].type = PT_WATR;
	EXPECT_EQ(copy.GetGameSave()->particles[0].type, PT_DUST);
}

TEST(SaveRecordsTest, SettingNoSaveDeletesTheOneHeld)
{
	SaveInfo info(1, 0, 0, 0, 0, "u", "n");
	// The record now owns this save, so passing null next is what frees it; the test never deletes
	// it.
	info.SetGameSave(SaveWithOneParticle(PT_DUST));
	info.SetGameSave(nullptr);
	EXPECT_EQ(info.GetGameSave(), nullptr);
	GameSave *save = SaveWithOneParticle(PT_DUST);
	info.SetGameSave(save);
	info.SetGameSave(save);  // the same pointer again is kept, not freed
	EXPECT_EQ(info.GetGameSave(), save);
}

TEST(SaveRecordsTest, SaveFileNamesAndCopies)
{
	SaveFile file("stamps/abc.stm");
	EXPECT_EQ(file.GetName(), "stamps/abc.stm");
	EXPECT_EQ(file.GetDisplayName(), "stamps/abc.stm");
	EXPECT_EQ(file.GetError(), "");
	EXPECT_EQ(file.GetGameSave(), nullptr);
	EXPECT_EQ(file.GetThumbnail(), nullptr);
	file.SetDisplayName("abc");
	file.SetLoadingError("broken");
	file.SetGameSave(SaveWithOneParticle(PT_DUST));
	unsigned int pixels[2] = {0x112233, 0x445566};
	// The file takes over the thumbnail, while the thumbnail copies the pixels out of the local
	// array.
	file.SetThumbnail(new Thumbnail(1, 2, pixels, {2, 1}));

	SaveFile *copy = new SaveFile(file);
	EXPECT_EQ(copy->GetDisplayName(), "abc");
	EXPECT_EQ(copy->GetError(), "broken");
	ASSERT_NE(copy->GetGameSave(), nullptr);
	EXPECT_NE(copy->GetGameSave(), file.GetGameSave());
	ASSERT_NE(copy->GetThumbnail(), nullptr);
	EXPECT_EQ(copy->GetThumbnail()->pixels, (std::vector<unsigned int>{0x112233, 0x445566}));

	// A copy of a copy must also own its data: once the middle record is deleted, a shared save
	// would leave the read below on freed memory.
	SaveFile *source = new SaveFile(*copy);
	delete copy;
	EXPECT_EQ(source->GetGameSave()->particles[0].type, PT_DUST);
	delete source;
}

TEST(SaveRecordsTest, ThumbnailCopiesItsPixels)
{
	unsigned int pixels[4] = {1, 2, 3, 4};
	Thumbnail thumb(5, 6, pixels, {2, 2});
	pixels[0] = 99;
	EXPECT_EQ(thumb.id, 5);
	EXPECT_EQ(thumb.date, 6);
	EXPECT_EQ(thumb.pixels, (std::vector<unsigned int>{1, 2, 3, 4}));
	Thumbnail copy(thumb);
	thumb.pixels[1] = 7;
	EXPECT_EQ(copy.pixels[1], 2u);
	// Without pixels the list stays empty, although the size says 10 by 10.
	Thumbnail empty(1, 1, nullptr, {10, 10});
	EXPECT_TRUE(empty.pixels.empty());
}

TEST(SaveRecordsTest, ThumbnailShrinksToFitKeepingProportions)
{
	struct Case
	{
		int width, height;
		ui::Point size;
	};
	// A 200 by 50 image shrinks by the tighter limit. For 100 by 100 the factor is 100/200, giving
	// 100 by 25; for a height of 10 alone it is 10/50, giving 40 by 10. A width of 10 gives a
	// height of 2.5, cut to 2, and 1 by 1 keeps at least one pixel each way. A side of -1 sets no
	// limit, while larger limits and a 0 leave the size alone.
	const Case cases[] = {
		{100, 100, {100, 25}},
		{-1, 10, {40, 10}},
		{300, 300, {200, 50}},
		{10, -1, {10, 2}},
		{-1, -1, {200, 50}},
		{0, 10, {200, 50}},
		{1, 1, {1, 1}},
	};
	// A single colour throughout, so the first pixel must keep its value however the image is
	// resampled.
	std::vector<unsigned int> pixels(200 * 50, 0x336699);
	for (const Case &c : cases)
	{
		Thumbnail thumb(1, 1, pixels.data(), {200, 50});
		thumb.Resize(c.width, c.height);
		EXPECT_EQ(thumb.size.X, c.size.X) << c.width << "x" << c.height;
		EXPECT_EQ(thumb.size.Y, c.size.Y) << c.width << "x" << c.height;
		EXPECT_EQ(thumb.pixels.size(), (size_t)thumb.size.X * thumb.size.Y);
		EXPECT_EQ(thumb.pixels[0], 0x336699u);
	}
	// With no pixels to scale, Resize leaves even the size untouched.
	Thumbnail blank(1, 1, nullptr, {200, 50});
	blank.Resize(10, 10);
	EXPECT_EQ(blank.size.X, 200);
	EXPECT_TRUE(blank.pixels.empty());
}
