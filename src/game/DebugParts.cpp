// The particle array overlay: every slot as one pixel of the field, the last used slot crossed.
#include "game/DebugInfo.h"

#include <cstdio>
#include <string>

#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

// Maps slot j to column j % FieldWidth and row j / FieldWidth, so slot FieldWidth + 5 lights pixel
// (5, 1). The same mapping places the cross, which makes gaps before the last used slot easy to
// see.
void DebugParts::Draw()
{
	Graphics *g = Singleton<ui::Engine>::Ref().g;
	int last = sim->lastActiveIndex;
	char text[64];
	// The first number is the index of the last used slot, not a count of particles. The cast to
	// float keeps the division from truncating to zero.
	std::snprintf(text, sizeof(text), "%d/%d (%.2f%%)", last, ParticleCapacity, (float)last / ParticleCapacity * 100.0f);

	for (int j = 0; j < ParticleCapacity; j++)
		if (sim->parts[j].type)
			g->addpixel(j % FieldWidth, j / FieldWidth, 255, 255, 255, 180);

	int a = last % FieldWidth, b = last / FieldWidth;
	g->draw_line(0, b, FieldWidth, b, 0, 255, 120, 255);
	g->draw_line(a, 0, a, FieldHeight, 0, 255, 120, 255);
	g->addpixel(a, b, 255, 50, 50, 220);
	g->addpixel(a + 1, b, 255, 50, 50, 120);
	g->addpixel(a - 1, b, 255, 50, 50, 120);
	g->addpixel(a, b + 1, 255, 50, 50, 120);
	g->addpixel(a, b - 1, 255, 50, 50, 120);

	// The box is drawn after the pixels and lines so that it darkens them behind the text.
	g->fillrect(7, 358, Graphics::textwidth(text) + 5, 14, 0, 0, 0, 180);
	g->drawtext(10, 362, text, 255, 255, 255, 255);
}
