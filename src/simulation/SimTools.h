// The eight simulation tools, in their fixed table order (GetTools): heat, cool, air, vacuum,
// positive and negative gravity wells, mix and cyclone. Each acts at one pixel; the world applies
// them by index under a brush, along a line or over a box (Simulation::Tool and its kin).
#pragma once

#include "simulation/SimTool.h"

class Tool_Heat : public SimTool
{
public:
	Tool_Heat();
	int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength) override;
};

class Tool_Cool : public SimTool
{
public:
	Tool_Cool();
	int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength) override;
};

class Tool_Air : public SimTool
{
public:
	Tool_Air();
	int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength) override;
};

class Tool_Vac : public SimTool
{
public:
	Tool_Vac();
	int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength) override;
};

class Tool_PGrv : public SimTool
{
public:
	Tool_PGrv();
	int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength) override;
};

class Tool_NGrv : public SimTool
{
public:
	Tool_NGrv();
	int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength) override;
};

class Tool_Mix : public SimTool
{
public:
	Tool_Mix();
	int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength) override;
};

class Tool_Cycl : public SimTool
{
public:
	Tool_Cycl();
	int Perform(Simulation *sim, Particle *part, int x, int y, int centreX, int centreY, float strength) override;
};
