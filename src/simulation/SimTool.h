// Simulation tools: heat, cool, air, vacuum, gravity wells, mix and cyclone, applied with the brush.
#pragma once

#include <vector>

class Simulation;
struct Particle;

class SimTool
{
public:
	const char *Identifier = "DEFAULT_TOOL_INVALID";
	const char *Name = "";
	int Colour = 0xFFFFFF;
	const char *Description = "NULL Tool, does NOTHING";

	virtual ~SimTool() {}
	// part is the particle at (x, y) (pmap first, then photons) or null.
	virtual int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength)
	{
		(void)sim; (void)part; (void)x; (void)y; (void)centreX; (void)centreY; (void)strength;
		return 0;
	}
};

// Eight newly created tools in their fixed order; the caller owns them.
std::vector<SimTool *> GetTools();
