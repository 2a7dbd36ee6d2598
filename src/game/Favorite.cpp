// The favourite tools list and its preference.
#include "game/Favorite.h"

#include <algorithm>

#include <json/json.h>

#include "client/Client.h"
#include "common/Singleton.h"

// Keeps the identifiers in the order they were added and searches them one by one, with adding
// relying on the lookup to avoid duplicates. Changes stay in memory until they are saved.
bool Favorite::IsFavorite(const std::string &identifier) const
{
	return std::find(favoritesList.begin(), favoritesList.end(), identifier) != favoritesList.end();
}

void Favorite::AddFavorite(const std::string &identifier)
{
	if (!IsFavorite(identifier))
		favoritesList.push_back(identifier);
}

void Favorite::RemoveFavorite(const std::string &identifier)
{
	// std::remove just moves the kept entries forward; erase then cuts off the leftover tail. An
	// unknown identifier changes nothing.
	favoritesList.erase(std::remove(favoritesList.begin(), favoritesList.end(), identifier), favoritesList.end());
}

void Favorite::SaveFavoritesToPrefs()
{
	// Each string is wrapped as a JSON value, since the preference is stored as an array of those.
	std::vector<Json::Value> values(favoritesList.begin(), favoritesList.end());
	Singleton<Client>::Ref().SetPref("Favorites", values);
}

void Favorite::LoadFavoritesFromPrefs()
{
	// This replaces the whole list, so additions not yet saved are lost.
	favoritesList = Singleton<Client>::Ref().GetPrefStringArray("Favorites");
}
