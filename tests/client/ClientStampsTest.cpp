// Client's stamp store: ids, the index file, paging, moving, deleting and rescanning.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <set>

#include "client/Client.h"
#include "client/SaveDirFixture.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"

namespace
{
// Runs the stamp store on a temporary folder. The helpers read and write the stamp files directly,
// so a test can compare the client's list in memory with the disk, or prepare a folder before a
// client loads it.
class ClientStampsTest : public ::testing::Test
{
protected:
	std::string StampFolder() const { return folder.path + "/Vellisand/stamps"; }
	// Read in binary because the index ends in a zero byte. A missing file gives an empty string.
	std::string Index() const
	{
		std::ifstream file(StampFolder() + "/stamps.def", std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	}
	void WriteIndex(const std::string& bytes)
	{
		// The results are ignored, since the folders may already exist. The parent has to be made
		// first, as mkdir creates one level only.
		mkdir((folder.path + "/Vellisand").c_str(), 0755);
		mkdir(StampFolder().c_str(), 0755);
		std::ofstream(StampFolder() + "/stamps.def", std::ios::binary) << bytes;
	}
	void Touch(const std::string& name)
	{
		mkdir((folder.path + "/Vellisand").c_str(), 0755);
		mkdir(StampFolder().c_str(), 0755);
		std::ofstream(StampFolder() + "/" + name) << "x";
	}
	std::vector<std::string> All() { return client->GetStamps(0, client->GetStampsCount()); }
	// Stands for a new start of the program: what the new client lists must come from the disk.
	// The new Client is constructed before reset destroys the old one.
	void Restart()
	{
		client.reset(new Client());
		client->Initialise("");
	}

	TempSaveDir folder;
	std::unique_ptr<Client> client{ new Client() };
	GameSave save{ 4, 4 };
};
}

TEST_F(ClientStampsTest, NewStampsComeFirstAndTheIndexFollows)
{
	std::string first = client->AddStamp(&save);
	std::string second = client->AddStamp(&save);
	ASSERT_TRUE(Client::IsStampId(first)) << first;
	EXPECT_EQ(All(), std::vector<std::string>({ second, first }));
	// The index is the ids back to back, newest first, with one zero byte at the end: two stamps
	// make 21 bytes.
	EXPECT_EQ(Index(), second + first + std::string(1, '\0'));
	// Ids of one second differ only in the counter (or the second moved on meanwhile).
	EXPECT_NE(first, second);
	// Ids also sort by age as plain text, since a later one compares greater.
	EXPECT_LT(first, second);

	std::unique_ptr<SaveFile> loaded(client->GetStamp(first));
	ASSERT_NE(loaded->GetGameSave(), nullptr);
	EXPECT_EQ(loaded->GetName(), first);
	EXPECT_EQ(loaded->GetError(), "");
	// The author record names the stamp file, never the folder it lives in.
	EXPECT_EQ(save.authors["type"].asString(), "stamp");
	// Both stamps were made from the same GameSave, so its record names the later one.
	EXPECT_EQ(save.authors["name"].asString(), second + ".stm");

	Restart();
	EXPECT_EQ(All(), std::vector<std::string>({ second, first }));
}

TEST_F(ClientStampsTest, ManyStampsInOneSecondKeepTenCharacterIds)
{
	std::set<std::string> ids;
	// 300 is more than the 256 values that two hex digits can hold, so a counter of that width
	// would repeat an id or make it longer.
	for (int i = 0; i < 300; i++)
	{
		std::string id = client->AddStamp(&save);
		// The length is essential: the index has no separators, so one longer id would shift each
		// record after it.
		ASSERT_EQ(id.size(), 10u) << i;
		ids.insert(id);
	}
	EXPECT_EQ(ids.size(), 300u);
	EXPECT_EQ(Index().size(), 300u * 10 + 1);
}

TEST_F(ClientStampsTest, AStampThatCannotBeWrittenIsNotListed)
{
	std::string kept = client->AddStamp(&save);
	// Kept for the end of the test, where it shows that the failed stamp left the index on disk as
	// it was.
	std::string index = Index();
	// With a plain file where the stamp folder should be, nothing can be written there.
	std::string aside = StampFolder() + ".aside";
	ASSERT_EQ(rename(StampFolder().c_str(), aside.c_str()), 0);
	std::ofstream(StampFolder()) << "in the way";
	EXPECT_EQ(client->AddStamp(&save), "");
	EXPECT_EQ(All(), std::vector<std::string>({ kept }));
	// The plain file has to go before the real folder can take its name back. Only then is the
	// index at its usual path and readable again.
	remove(StampFolder().c_str());
	ASSERT_EQ(rename(aside.c_str(), StampFolder().c_str()), 0);
	EXPECT_EQ(Index(), index);
}

TEST_F(ClientStampsTest, TheIndexLoadsOnlyStampIds)
{
	struct Case
	{
		std::string bytes;
		std::vector<std::string> ids;
	};
	// Records are cut every ten characters, so a bad one is dropped without disturbing its
	// neighbours. The second row shows that the final zero byte isn't required.
	const Case cases[] = {
		{ std::string("0000000100") + "0000000002" + "0000000003" + std::string(1, '\0'),
		  { "0000000100", "0000000002", "0000000003" } },
		{ "000000010000000000020000000003", { "0000000100", "0000000002", "0000000003" } },
		{ "", {} },
		// A record that is not an id (upper case, a path) is dropped.
		{ std::string("0000000ABC") + "../../etc0" + "0000000004" + std::string(1, '\0'), { "0000000004" } },
	};
	for (auto& c : cases)
	{
		WriteIndex(c.bytes);
		// The index was changed behind the client's back, so a new client has to load it.
		Restart();
		EXPECT_EQ(All(), c.ids) << c.bytes;
	}
}

TEST_F(ClientStampsTest, PagesAreClippedToTheList)
{
	// Builds 25 different valid ids without writing stamp files: i = 0 gives "00000000a0", i = 16
	// gives "00000000b0" and i = 24 gives "00000000b8".
	for (int i = 0; i < 25; i++)
		client->MoveStampToFront(std::string("00000000") + char('a' + i / 16 % 6) + "0123456789abcdef"[i % 16]);
	ASSERT_EQ(client->GetStampsCount(), 25);
	std::vector<std::string> all = All();
	// Only five stamps are left from offset 20, so the page is shorter than the 20 asked for. An
	// offset at or past the end gives an empty page.
	EXPECT_EQ(client->GetStamps(20, 20), std::vector<std::string>(all.begin() + 20, all.end()));
	EXPECT_TRUE(client->GetStamps(25, 20).empty());
	EXPECT_TRUE(client->GetStamps(30, 20).empty());
	EXPECT_EQ(client->GetStamps(0, 20).size(), 20u);
}

TEST_F(ClientStampsTest, MovingAndDeletingChangeTheOrder)
{
	std::string a = client->AddStamp(&save);
	std::string b = client->AddStamp(&save);
	client->MoveStampToFront(a);
	EXPECT_EQ(All(), std::vector<std::string>({ a, b }));
	EXPECT_EQ(Index().substr(0, 10), a);
	// An id that isn't listed yet is inserted at the front, and no stamp file is needed for it.
	client->MoveStampToFront("00000000ff");
	EXPECT_EQ(All(), std::vector<std::string>({ "00000000ff", a, b }));
	// Anything that is not a stamp id is refused.
	client->MoveStampToFront("../escape0");
	EXPECT_EQ(client->GetStampsCount(), 3);

	client->DeleteStamp(a);
	EXPECT_EQ(All(), std::vector<std::string>({ "00000000ff", b }));
	struct stat info;
	// stat fails when the file is gone, so DeleteStamp removes the file as well as the list entry.
	EXPECT_NE(stat((StampFolder() + "/" + a + ".stm").c_str(), &info), 0);
	// The index catches up when the deleting caller settles it.
	EXPECT_EQ(Index().substr(10, 10), a);
	client->updateStamps();
	EXPECT_EQ(Index(), "00000000ff" + b + std::string(1, '\0'));
	// Deleting an id that isn't listed leaves the list unchanged.
	client->DeleteStamp("0123456789");
	EXPECT_EQ(client->GetStampsCount(), 2);
}

TEST_F(ClientStampsTest, RescanListsWellNamedFilesOnly)
{
	// Only one name fits: ten lower-case hex digits and ".stm". The others have nine or eleven
	// digits, upper case or another ending.
	for (const char* name : { "notes.txt", "abcdef012.stm", "0123456789a.stm", "0123456789.stm", "ABCDEF0123.stm" })
		Touch(name);
	client->RescanStamps();
	EXPECT_EQ(All(), std::vector<std::string>({ "0123456789" }));
	EXPECT_EQ(Index(), std::string("0123456789") + std::string(1, '\0'));
}

// GetStamp returns an object in all three cases, so a caller must look inside it. A damaged file
// gives no save but an error, a missing one gives neither, and a path in place of an id gives an
// error even though a file exists there.
TEST_F(ClientStampsTest, LoadingReportsBadFilesAndRefusesPaths)
{
	Touch("00000000aa.stm");
	std::unique_ptr<SaveFile> broken(client->GetStamp("00000000aa"));
	EXPECT_EQ(broken->GetGameSave(), nullptr);
	EXPECT_NE(broken->GetError(), "");
	std::unique_ptr<SaveFile> missing(client->GetStamp("00000000bb"));
	EXPECT_EQ(missing->GetGameSave(), nullptr);
	EXPECT_EQ(missing->GetError(), "");
	std::unique_ptr<SaveFile> path(client->GetStamp(StampFolder() + "/00000000aa.stm"));
	EXPECT_EQ(path->GetGameSave(), nullptr);
	EXPECT_NE(path->GetError(), "");
}
