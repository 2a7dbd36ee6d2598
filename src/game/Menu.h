// Menu: one section of the game screen's menu column (walls, electronics, ..., decoration tools)
// with the tools it shows. The game model builds the sixteen menus and owns them; the game view
// reads them to build the menu buttons and the tool strip.
#pragma once

#include <string>
#include <vector>

class Tool;

class Menu
{
	char icon;  // one icon glyph of the built-in font (0x80 to 0xFF)
	std::string description;
	std::vector<Tool *> tools;  // display order; owned, except in the favourites menu
	bool visible;

public:
	Menu(char icon, std::string description, bool visible);
	// Deletes every tool it lists. The favourites menu lists tools other menus own, so its owner
	// empties it with ClearTools first.
	virtual ~Menu();
	Menu(const Menu &) = delete;
	Menu &operator=(const Menu &) = delete;

	void AddTool(Tool *tool) { tools.push_back(tool); }
	// Forgets every tool without deleting any.
	void ClearTools() { tools.clear(); }
	std::vector<Tool *> GetToolList() const { return tools; }
	char GetIcon() const { return icon; }
	std::string GetDescription() const { return description; }
	bool GetVisible() const { return visible; }
};
