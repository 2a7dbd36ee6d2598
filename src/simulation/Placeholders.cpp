// Placeholders for operations whose rules are built later. Each one is replaced, and this
// file shrinks, as the part of the world it stands for is written.
#include "simulation/SimTool.h"
#include "simulation/Simulation.h"

#include <cstring>

// Placeholder for the simulation tools: no tools yet, so every tool slot does nothing.
std::vector<SimTool *> GetTools()
{
	return {};
}
