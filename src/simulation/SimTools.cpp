// The simulation tools and the world's operations that apply them: at one pixel, under a brush,
// along a line and over a box. The game screen's tool objects call these with the tool's index
// in Simulation::tools and the current strength.
#include "simulation/SimTools.h"

#include <algorithm>
#include <cmath>

#include "common/Numeric.h"
#include "simulation/Brush.h"
#include "simulation/BrushStamp.h"
#include "simulation/LineWalk.h"
#include "simulation/Simulation.h"

namespace
{
// Pumps hold their set temperature; they are tuned in small steps.
bool IsPump(const Particle *part)
{
	return part->type == PT_PUMP || part->type == PT_GPMP;
}

// Heats (sign 1) or cools (sign -1) a particle by one step of the tool.
int ChangeTemperature(Particle *part, float sign, float strength)
{
	if (!part)
		return 0;
	part->temp += sign * (IsPump(part) ? 0.1f : 2.0f) * strength;
	part->temp = restrict_flt(part->temp, MinTemperature, MaxTemperature);
	return 1;
}

int ChangePressure(Simulation *sim, int x, int y, float delta)
{
	float &p = sim->pressure[y / CellSize][x / CellSize];
	p += delta;
	p = restrict_flt(p, -MaxAir, MaxAir);
	return 1;
}
}

Tool_Heat::Tool_Heat()
{
	Identifier = "DEFAULT_TOOL_HEAT";
	Name = "HEAT";
	Colour = 0xFFDD00;
	Description = "Heats the targeted element.";
}

int Tool_Heat::Perform(Simulation *, Particle *part, int, int, int, int, float strength)
{
	return ChangeTemperature(part, 1.0f, strength);
}

Tool_Cool::Tool_Cool()
{
	Identifier = "DEFAULT_TOOL_COOL";
	Name = "COOL";
	Colour = 0x00DDFF;
	Description = "Cools the targeted element.";
}

int Tool_Cool::Perform(Simulation *, Particle *part, int, int, int, int, float strength)
{
	return ChangeTemperature(part, -1.0f, strength);
}

Tool_Air::Tool_Air()
{
	Identifier = "DEFAULT_TOOL_AIR";
	Name = "AIR";
	Colour = 0xFFFFFF;
	Description = "Air, creates airflow and pressure.";
}

int Tool_Air::Perform(Simulation *sim, Particle *, int x, int y, int, int, float strength)
{
	return ChangePressure(sim, x, y, 0.05f * strength);
}

Tool_Vac::Tool_Vac()
{
	Identifier = "DEFAULT_TOOL_VAC";
	Name = "VAC";
	Colour = 0x303030;
	Description = "Vacuum, reduces air pressure.";
}

int Tool_Vac::Perform(Simulation *sim, Particle *, int x, int y, int, int, float strength)
{
	return ChangePressure(sim, x, y, -0.05f * strength);
}

Tool_PGrv::Tool_PGrv()
{
	Identifier = "DEFAULT_TOOL_PGRV";
	Name = "PGRV";
	Colour = 0xCCCCFF;
	Description = "Creates a short-lasting gravity well.";
}

// The mass grid is cleared every frame, so the well lasts only while the tool is held.
int Tool_PGrv::Perform(Simulation *sim, Particle *, int x, int y, int, int, float strength)
{
	sim->gravMass[y / CellSize][x / CellSize] = 5.0f * strength;
	return 1;
}

Tool_NGrv::Tool_NGrv()
{
	Identifier = "DEFAULT_TOOL_NGRV";
	Name = "NGRV";
	Colour = 0xAACCFF;
	Description = "Creates a short-lasting negative gravity well.";
}

int Tool_NGrv::Perform(Simulation *sim, Particle *, int x, int y, int, int, float strength)
{
	sim->gravMass[y / CellSize][x / CellSize] = -5.0f * strength;
	return 1;
}

Tool_Mix::Tool_Mix()
{
	Identifier = "DEFAULT_TOOL_MIX";
	Name = "MIX";
	Colour = 0xFFD090;
	Description = "Mixes particles.";
}

int Tool_Mix::Perform(Simulation *sim, Particle *, int x, int y, int, int, float strength)
{
	// Energy particles are never mixed: only the matter map is looked at.
	int r = sim->pmap[y][x];
	if (!r)
		return 0;
	if (sim->rng() % 100 != 0)
		return 0;
	uint32_t properties = sim->elements[TYP(r)].Properties;
	if (!(properties & (Zovuzi | Liquid | Gas)))
		return 0;
	// Reach grows with the square root of the strength. A bogus strength (negative, NaN or
	// huge) must not reach the int conversion.
	float reach = std::fabs(std::sqrt(strength)) * 10.0f;
	if (!(reach >= 1.0f))
		return 0;
	int d = reach < 4096.0f ? (int)reach : 4096;
	int rx = sim->rng();
	int ry = sim->rng();
	int nx = x + rx % d - d / 2;
	int ny = y + ry % d - d / 2;
	if (!InField(nx, ny))
		return 0;
	int r2 = sim->pmap[ny][nx];
	if (!r2)
		return 0;
	const uint32_t states = Zovuzi | Liquid | Solid | Gas | Energy;
	if ((properties & states) != (sim->elements[TYP(r2)].Properties & states))
		return 0;
	sim->pmap[y][x] = r2;
	sim->pmap[ny][nx] = r;
	sim->parts[ID(r)].x = (float)nx;
	sim->parts[ID(r)].y = (float)ny;
	sim->parts[ID(r2)].x = (float)x;
	sim->parts[ID(r2)].y = (float)y;
	return 1;
}

Tool_Cycl::Tool_Cycl()
{
	Identifier = "DEFAULT_TOOL_CYCL";
	Name = "CYCL";
	Colour = 0x132F5B;
	Description = "Cyclone, produces swirling air currents";
}

// Pushes the air at right angles to the line towards the centre, once per cell.
int Tool_Cycl::Perform(Simulation *sim, Particle *, int x, int y, int centreX, int centreY, float strength)
{
	if (x % CellSize || y % CellSize)
		return 1;
	double angle = std::atan2((double)(centreY - y), (double)(centreX - x));
	float g = strength / 16.0f;
	float &vx = sim->velocityX[y / CellSize][x / CellSize];
	float &vy = sim->velocityY[y / CellSize][x / CellSize];
	vx -= std::cos(angle + 1.57) * g;
	vy -= std::sin(angle + 1.57) * g;
	vx = restrict_flt(vx, -MaxAir, MaxAir);
	vy = restrict_flt(vy, -MaxAir, MaxAir);
	return 1;
}

std::vector<SimTool *> GetTools()
{
	return {
		new Tool_Heat(),
		new Tool_Cool(),
		new Tool_Air(),
		new Tool_Vac(),
		new Tool_PGrv(),
		new Tool_NGrv(),
		new Tool_Mix(),
		new Tool_Cycl(),
	};
}

int Simulation::Tool(int x, int y, int toolIndex, int centreX, int centreY, float strength)
{
	if (toolIndex < 0 || toolIndex >= (int)tools.size() || !tools[toolIndex] || !InField(x, y))
		return 0;
	Particle *part = nullptr;
	int r = pmap[y][x];
	if (!r)
		r = photons[y][x];
	if (r)
		part = &parts[ID(r)];
	return tools[toolIndex]->Perform(this, part, x, y, centreX, centreY, strength);
}

int Simulation::ToolBrush(int x, int y, int toolIndex, Brush *brush, float strength)
{
	if (!brush)
		return 0;
	StampBrush(*brush, x, y, false, [&](int px, int py) { Tool(px, py, toolIndex, x, y, strength); });
	return 0;
}

void Simulation::ToolLine(int x1, int y1, int x2, int y2, int toolIndex, Brush *brush, float strength)
{
	if (!brush)
		return;
	bool onePixel = brush->radius.X == -brush->radius.Y;
	WalkLine(x1, y1, x2, y2, onePixel, [&](int x, int y) { ToolBrush(x, y, toolIndex, brush, strength); });
}

void Simulation::ToolBox(int x1, int y1, int x2, int y2, int toolIndex, float strength)
{
	int centreX = (x1 + x2) / 2, centreY = (y1 + y2) / 2;
	int xStart = std::max(std::min(x1, x2), 0), xEnd = std::min(std::max(x1, x2), FieldWidth - 1);
	int yStart = std::max(std::min(y1, y2), 0), yEnd = std::min(std::max(y1, y2), FieldHeight - 1);
	for (int y = yStart; y <= yEnd; y++)
		for (int x = xStart; x <= xEnd; x++)
			Tool(x, y, toolIndex, centreX, centreY, strength);
}
