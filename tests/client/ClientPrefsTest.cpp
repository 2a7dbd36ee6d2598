// The preferences store: typed getters over dotted keys on a table of stored values, the
// setters that create objects on the way, and what they refuse.
#include <gtest/gtest.h>

#include <sstream>

#include "client/Client.h"
#include "client/SaveDirFixture.h"

namespace
{
// A client whose preferences document is the given JSON text.
struct PrefsClient
{
	// The document is put on disk before the Client is constructed, since no later step here asks
	// the client to load it. An empty text writes no file at all, which is how a test gets a
	// client with no stored preferences.
	explicit PrefsClient(const std::string& json)
	{
		if (!json.empty())
			dir.Write("vellisand.pref", json);
		client.reset(new Client());
	}
	// Declared before the client so that it outlives it: members are destroyed in reverse order.
	TempSaveDir dir;
	std::unique_ptr<Client> client;
};

// Saves the preferences and parses the file again, so a test compares what reached the disk and
// not the table in memory. The "User" member is dropped to keep the expected documents down to
// what the test stored. removeMember accepts only an object or null, so this helper can't serve a
// document whose root is an array.
Json::Value Written(PrefsClient& prefs)
{
	EXPECT_TRUE(prefs.client->WritePrefs());
	Json::Value document;
	std::istringstream(prefs.dir.Read("vellisand.pref")) >> document;
	document.removeMember("User");
	return document;
}

// One row of the table below. The rows are filled by position, so the order of the fields matters.
struct ScalarCase
{
	// An empty text means that no preferences file exists.
	const char* document;
	const char* key;
	// What each getter gives with the defaults "dflt", 2.5, -7, 9 and true.
	const char* text;
	double number;
	int integer;
	unsigned int uinteger;
	bool boolean;
};

class PrefsScalar : public testing::TestWithParam<ScalarCase>
{
};

// Every row runs on a fresh client. The integer defaults -7 and 9 differ, so a row shows which
// getter fell back: a stored -1 reads as -1 for the integer and as 9 for the unsigned one. As the
// boolean default is true, only a false in that column shows a converted value.
TEST_P(PrefsScalar, GettersConvertOrFallBackToTheDefault)
{
	const ScalarCase& c = GetParam();
	PrefsClient prefs(c.document);
	Client& client = *prefs.client;
	EXPECT_EQ(client.GetPrefString(c.key, "dflt"), c.text);
	EXPECT_EQ(client.GetPrefNumber(c.key, 2.5), c.number);
	EXPECT_EQ(client.GetPrefInteger(c.key, -7), c.integer);
	EXPECT_EQ(client.GetPrefUInteger(c.key, 9), c.uinteger);
	EXPECT_EQ(client.GetPrefBool(c.key, true), c.boolean);
}

// The numeric rows pin the range rules: 1.75 is cut to 1 for both integer getters, and 4294967295
// fits an unsigned int but not an int, so only GetPrefInteger gives its default there.
INSTANTIATE_TEST_SUITE_P(
    Types, PrefsScalar,
    testing::Values(
        // missing anywhere on the path: every default
        ScalarCase{ "", "Decoration.Red", "dflt", 2.5, -7, 9, true },
        ScalarCase{ R"({"Decoration":{}})", "Decoration.Red", "dflt", 2.5, -7, 9, true },
        ScalarCase{ R"({"Decoration":{"Red":17}})", "Decoration.Red", "17", 17.0, 17, 17, true },
        ScalarCase{ R"({"Scale":0})", "Scale", "0", 0.0, 0, 0, false },
        ScalarCase{ R"({"Scale":-1})", "Scale", "-1", -1.0, -1, 9, true },
        ScalarCase{ R"({"Scale":1.75})", "Scale", "1.75", 1.75, 1, 1, true },
        ScalarCase{ R"({"Scale":4294967295})", "Scale", "4294967295", 4294967295.0, -7, 4294967295u, true },
        ScalarCase{ R"({"FastQuit":false})", "FastQuit", "false", 0.0, 0, 0, false },
        ScalarCase{ R"({"FastQuit":true})", "FastQuit", "true", 1.0, 1, 1, true },
        // a text converts to nothing but a text
        ScalarCase{ R"({"Prop":{"Type":"3"}})", "Prop.Type", "3", 2.5, -7, 9, true },
        // null present: its conversions, not the default
        ScalarCase{ R"({"Renderer":{"Decorations":null}})", "Renderer.Decorations", "", 0.0, 0, 0, false },
        // a path through a number, an array or a text: the default
        ScalarCase{ R"({"Renderer":5})", "Renderer.Decorations", "dflt", 2.5, -7, 9, true },
        ScalarCase{ R"({"Renderer":[1]})", "Renderer.Decorations", "dflt", 2.5, -7, 9, true },
        // arrays and objects convert to nothing
        ScalarCase{ R"({"Favorites":["a"]})", "Favorites", "dflt", 2.5, -7, 9, true },
        ScalarCase{ R"({"Renderer":{"A":1}})", "Renderer", "dflt", 2.5, -7, 9, true },
        // the empty name is a member like any other
        ScalarCase{ R"({"":{"x":3}})", ".x", "3", 3.0, 3, 3, true }));

TEST(ClientPrefsTest, ArrayGettersConvertEveryElementOrGiveNothing)
{
	PrefsClient prefs(R"({"Mixed":[1,"x"],"Numbers":[1,2,3],"Flags":[true,false],"Obj":{"a":1},"Text":"abc","Null":null})");
	Client& client = *prefs.client;
	// One element that doesn't convert empties the whole result: "x" is no integer, so the leading
	// 1 is lost too. As texts both elements convert, and 1 becomes "1".
	EXPECT_EQ(client.GetPrefIntegerArray("Mixed"), std::vector<int>{});
	EXPECT_EQ(client.GetPrefStringArray("Mixed"), (std::vector<std::string>{ "1", "x" }));
	EXPECT_EQ(client.GetPrefUIntegerArray("Numbers"), (std::vector<unsigned int>{ 1, 2, 3 }));
	EXPECT_EQ(client.GetPrefNumberArray("Numbers"), (std::vector<double>{ 1, 2, 3 }));
	EXPECT_EQ(client.GetPrefBoolArray("Flags"), (std::vector<bool>{ true, false }));
	// Values that aren't arrays are not wrapped into an array of one; they give an empty vector,
	// just as a missing path does.
	EXPECT_EQ(client.GetPrefIntegerArray("Obj"), std::vector<int>{});
	EXPECT_EQ(client.GetPrefStringArray("Text"), std::vector<std::string>{});
	EXPECT_EQ(client.GetPrefStringArray("Null"), std::vector<std::string>{});
	EXPECT_EQ(client.GetPrefStringArray("Missing.Path"), std::vector<std::string>{});
}

TEST(ClientPrefsTest, SetterCreatesTheObjectsOnThePath)
{
	PrefsClient prefs("");
	prefs.client->SetPref("Decoration.Red", 17);
	prefs.client->SetPref("Scale", 2);
	prefs.client->SetPref("A.B.C", "deep");
	// The default 200 differs from the stored 17, so a setter that stored nothing would show here.
	EXPECT_EQ(prefs.client->GetPrefInteger("Decoration.Red", 200), 17);
	Json::Value expected;
	std::istringstream(R"({"Decoration":{"Red":17},"Scale":2,"A":{"B":{"C":"deep"}}})") >> expected;
	EXPECT_EQ(Written(prefs), expected);
}

// Three of the four paths run into a value that can't hold members: the number 5, an array, and
// the number at Keep.X. These calls must change nothing, while Keep.Z shows that a sibling in the
// same object can still be added.
TEST(ClientPrefsTest, SetterThroughANonObjectKeepsTheOldValue)
{
	PrefsClient prefs(R"({"Renderer":5,"List":[1],"Keep":{"X":1}})");
	prefs.client->SetPref("Renderer.Decorations", false);
	prefs.client->SetPref("List.Item", 1);
	prefs.client->SetPref("Keep.X.Y", 2);
	prefs.client->SetPref("Keep.Z", 3);
	Json::Value expected;
	std::istringstream(R"({"Renderer":5,"List":[1],"Keep":{"X":1,"Z":3}})") >> expected;
	EXPECT_EQ(Written(prefs), expected);
}

TEST(ClientPrefsTest, ArraySetterStoresValuesInOrderAndNullForNone)
{
	PrefsClient prefs("");
	prefs.client->SetPref("Renderer.RenderModes", std::vector<Json::Value>{ 3u, 1u, 2u });
	EXPECT_EQ(prefs.client->GetPrefUIntegerArray("Renderer.RenderModes"), (std::vector<unsigned int>{ 3, 1, 2 }));
	prefs.client->SetPref("Favorites", std::vector<Json::Value>{ "DEFAULT_PT_SAND" });
	// The second call replaces the one-element list, so the null checked below comes from the
	// empty vector and not from a key that was never set.
	prefs.client->SetPref("Favorites", std::vector<Json::Value>{});
	EXPECT_EQ(prefs.client->GetPrefStringArray("Favorites"), std::vector<std::string>{});
	Json::Value written = Written(prefs);
	// Membership is tested first because operator[] on a non-const Value inserts a null for a
	// missing name, which would make the next check pass as well.
	EXPECT_TRUE(written.isMember("Favorites"));
	EXPECT_TRUE(written["Favorites"].isNull());
}

// The root is an array, so there is no object to hold a user. The file is read directly, not
// through Written, whose removeMember needs an object, and must still be the plain array after the
// user is set.
TEST(ClientPrefsTest, NonObjectDocumentIsWrittenWithoutTheSession)
{
	PrefsClient prefs("[1,2]");
	prefs.client->SetAuthUser(User(4, "dan"));
	Json::Value document;
	std::istringstream(prefs.dir.Read("vellisand.pref")) >> document;
	Json::Value expected;
	std::istringstream("[1,2]") >> expected;
	EXPECT_EQ(document, expected);
}
}
