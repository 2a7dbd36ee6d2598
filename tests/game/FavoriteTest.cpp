// Favourite tools: the list without duplicates, removal, and the list kept in the preferences.
#include <gtest/gtest.h>

#include <json/json.h>

#include "client/Client.h"
#include "common/Singleton.h"
#include "game/Favorite.h"

namespace
{
using List = std::vector<std::string>;
}

TEST(Favorite, AddingTwiceKeepsOneEntryAndRemovingKeepsTheOrder)
{
	Favorite favorites;
	EXPECT_TRUE(favorites.AnyFavorites());  // true while the list is empty
	favorites.AddFavorite("DEFAULT_PT_WATR");
	favorites.AddFavorite("DEFAULT_PT_DUST");
	favorites.AddFavorite("DEFAULT_PT_WATR");
	favorites.AddFavorite("DEFAULT_PT_SAND");
	EXPECT_EQ(favorites.GetFavoritesList(), List({"DEFAULT_PT_WATR", "DEFAULT_PT_DUST", "DEFAULT_PT_SAND"}));
	EXPECT_FALSE(favorites.AnyFavorites());
	EXPECT_TRUE(favorites.IsFavorite("DEFAULT_PT_DUST"));
	EXPECT_FALSE(favorites.IsFavorite("default_pt_dust"));
	EXPECT_FALSE(favorites.IsFavorite("DEFAULT_PT_DUS"));

	favorites.RemoveFavorite("DEFAULT_PT_STNE");
	EXPECT_EQ(favorites.GetFavoritesList().size(), 3u);
	favorites.RemoveFavorite("DEFAULT_PT_WATR");
	EXPECT_EQ(favorites.GetFavoritesList(), List({"DEFAULT_PT_DUST", "DEFAULT_PT_SAND"}));
}

TEST(Favorite, ListIsKeptInThePreferences)
{
	Client &client = Singleton<Client>::Ref();
	Favorite favorites;
	favorites.AddFavorite("DEFAULT_PT_WATR");
	favorites.AddFavorite("DEFAULT_PT_DUST");
	favorites.SaveFavoritesToPrefs();
	EXPECT_EQ(client.GetPrefStringArray("Favorites"), List({"DEFAULT_PT_WATR", "DEFAULT_PT_DUST"}));

	Favorite loaded;
	loaded.LoadFavoritesFromPrefs();
	EXPECT_EQ(loaded.GetFavoritesList(), List({"DEFAULT_PT_WATR", "DEFAULT_PT_DUST"}));

	// A stored list is taken as it is, duplicates and unknown tools included.
	client.SetPref("Favorites", std::vector<Json::Value>{"DEFAULT_PT_NOPE", "DEFAULT_PT_NOPE"});
	loaded.LoadFavoritesFromPrefs();
	EXPECT_EQ(loaded.GetFavoritesList(), List({"DEFAULT_PT_NOPE", "DEFAULT_PT_NOPE"}));

	// An empty list stores an empty preference, and anything but an array loads as empty.
	Favorite().SaveFavoritesToPrefs();
	EXPECT_TRUE(client.GetPrefStringArray("Favorites").empty());
	client.SetPref("Favorites", Json::Value("DEFAULT_PT_WATR"));
	loaded.LoadFavoritesFromPrefs();
	EXPECT_TRUE(loaded.AnyFavorites());
}

TEST(Favorite, OneListForTheWholeProgram)
{
	Favorite &favorites = Singleton<Favorite>::Ref();
	EXPECT_EQ(&favorites, &Singleton<Favorite>::Ref());
}
