// A menu section: its label, its tools in the order added, and which of them it frees.
#include <gtest/gtest.h>

#include "game/Menu.h"
#include "game/Tool.h"

namespace
{
// Shows who frees a menu's tools: each CountedTool adds one to a counter in the test when it is
// destroyed, so the tests can tell a tool that a Menu deleted from one that it merely listed.
class CountedTool : public Tool
{
public:
	int *deleted;
	CountedTool(int *deleted, const char *identifier) : Tool(0, "", "", 0, 0, 0, identifier), deleted(deleted) {}
	~CountedTool() override { ++*deleted; }
};
}

TEST(MenuTest, KeepsItsLabelAndToolsInOrder)
{
	int deleted = 0;
	Menu menu((char)0xD0, "Zovuzis", true);
	CountedTool *first = new CountedTool(&deleted, "A");
	CountedTool *second = new CountedTool(&deleted, "B");
	menu.AddTool(first);
	menu.AddTool(second);
	// Plain char may be signed, and 0xD0 would then compare as a negative number.
	EXPECT_EQ((unsigned char)menu.GetIcon(), 0xD0);
	EXPECT_EQ(menu.GetDescription(), "Zovuzis");
	EXPECT_TRUE(menu.GetVisible());
	EXPECT_EQ(menu.GetToolList(), (std::vector<Tool *>{first, second}));
}

TEST(MenuTest, FreesItsToolsUnlessEmptiedFirst)
{
	int deleted = 0;
	CountedTool *shared = new CountedTool(&deleted, "shared");
	{
		Menu owner((char)0xC1, "Walls", true);
		owner.AddTool(new CountedTool(&deleted, "own"));
		owner.AddTool(nullptr);  // a gap frees nothing
		{
			Menu favourites((char)0xE7, "Favorites", false);
			favourites.AddTool(shared);
			// Emptying the list first lets favourites go out of scope without freeing the shared
			// tool, so the count is still 0 below.
			favourites.ClearTools();
			EXPECT_TRUE(favourites.GetToolList().empty());
			EXPECT_FALSE(favourites.GetVisible());
		}
		EXPECT_EQ(deleted, 0);
		// Now owner holds both tools and frees them at the end of its scope, which makes two.
		owner.AddTool(shared);
	}
	EXPECT_EQ(deleted, 2);
}
