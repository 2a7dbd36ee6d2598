// Plant: drinks the water around it by growing into it, breathes smoke and carbon dioxide out
// as oxygen, turns to fire next to lava, and, once grown from a vine, sends new vines along
// wood. It keeps in tmp2 the highest temperature it has reached, which browns it.
#pragma once

#include "simulation/Element.h"

class Element_PLNT : public Element
{
public:
	Element_PLNT();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
