// The player's favourite tools, by tool identifier, for the whole program: the Favorites menu
// lists them. The game model loads them from the preference "Favorites" when it is built and
// stores them back when it is destroyed; the tool buttons and the element search add and remove
// entries. Reached through Singleton<Favorite>::Ref().
#pragma once

#include <string>
#include <vector>

class Favorite
{
public:
	std::vector<std::string> GetFavoritesList() const { return favoritesList; }
	bool IsFavorite(const std::string &identifier) const;
	// True while there are no favourites: the Favorites menu's tool tip then says how to add one.
	bool AnyFavorites() const { return favoritesList.empty(); }
	// Appends the identifier unless it is already listed.
	void AddFavorite(const std::string &identifier);
	// Removes every entry equal to the identifier; the others keep their order.
	void RemoveFavorite(const std::string &identifier);

	// The list as the preference "Favorites", an array of strings (null when empty).
	void SaveFavoritesToPrefs();
	// The preference's strings as they are stored, or an empty list without a usable array.
	void LoadFavoritesFromPrefs();

private:
	std::vector<std::string> favoritesList;
};
