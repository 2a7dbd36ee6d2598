// The menu section record of the game screen; see Menu.h.
#include "game/Menu.h"

#include "game/Tool.h"

Menu::Menu(char icon, std::string description, bool visible) :
	icon(icon), description(std::move(description)), visible(visible)
{
}

Menu::~Menu()
{
	for (Tool *tool : tools)
		delete tool;
}
