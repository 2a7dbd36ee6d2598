// NONE, element 0: empty space. Its menu entry is the eraser, whose icon graphics paints
// (graphics/EraserIcon.cpp).
#pragma once

#include "simulation/Element.h"

class Element_NONE : public Element
{
public:
	Element_NONE();

	// The eraser's menu icon: a red cross on black. The caller owns the image.
	static VideoBuffer *iconGen(int toolId, int width, int height);
};
