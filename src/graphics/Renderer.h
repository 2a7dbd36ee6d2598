// Draws a Simulation into a Graphics surface.
//
// Placeholder until the renderer is built: only the fields the element graphics rules and the
// simulation read exist so far (the world drawn, the colour ramps, the decoration switches and
// the frame).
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
	// The frame drawn into, 0x00RRGGBB, rows of 629 words; its top-left 612 x 384 words are the
	// field. The decoration fill reads the last frame here.
	unsigned int *vid = nullptr;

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
