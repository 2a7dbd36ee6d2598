// Draws a Simulation into a Graphics surface.
//
// Placeholder until the renderer is built: only the fields the element graphics rules and the
// simulation read exist so far (the world drawn, the colour ramps, the decoration switches).
#pragma once

#include <cstdlib>

#include "graphics/Gradients.h"
#include "graphics/RenderModes.h"

class Simulation;
class Graphics;

class Renderer
{
public:
	Simulation *sim;
	Graphics *graphics;
	unsigned char *flameGradient = nullptr;   // 200 RGB triples
	unsigned char *plasmaGradient = nullptr;  // 200 RGB triples
	int decorationsEnabled = 1;
	bool blackDecorations = false;

	Renderer(Graphics *g, Simulation *s) :
		sim(s),
		graphics(g),
		flameGradient(Gradients::MakeFlameGradient()),
		plasmaGradient(Gradients::MakePlasmaGradient())
	{
	}
	~Renderer()
	{
		free(flameGradient);
		free(plasmaGradient);
	}
	Renderer(const Renderer &) = delete;
	Renderer &operator=(const Renderer &) = delete;
};
