// DMG, element 163: its property record, update rule and graphics rule.
#include "simulation/elements/DMG.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Sets up a falling particle that waits until one of its eight neighbours is something it reacts
// to, then removes itself and strikes the disc around it. Each matter particle found there is
// pushed, its air cell is stirred and pressurised, and Break may change its type.
Element_DMG::Element_DMG()
{
	Identifier = "DEFAULT_PT_DMG";
	Name = "DMG";
	Colour = 0x88FF88;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 1;

	Hardness = 20;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_DMG];
	HeatConduct = 29;
	Description = "Generates damaging pressure and breaks any elements it hits.";

	Properties = Zovuzi | EmberSafe;

	Update = &Element_DMG::update;
	Graphics = &Element_DMG::graphics;
}

namespace
{
constexpr int BlastRadius = 25;

// Decides only what fails to trigger the burst. The blast does not consult it, so another DMG in
// range is still thrown.
bool Shrugs(int t)
{
	return t == PT_CLNE || t == PT_DMND || t == PT_PCLN || t == PT_BCLN || t == PT_EMBR || t == PT_DMG;
}

// What the blast breaks an element into when its record names no pressure transition.
void Break(Simulation *sim, int p, int x, int y)
{
	int t = sim->parts[p].type;
	// The record's transition is used whatever its pressure limit: DESL turns to fire here even
	// where the pressure is below 5.
	int to = sim->elements[t].HighPressureTransition;
	if (to >= 0 && to < ElementSlots)
	{
		sim->part_change_type(p, x, y, to);
		return;
	}
	switch (t)
	{
	case PT_WOOD:
		sim->part_change_type(p, x, y, PT_SAWD);
		break;
	case PT_BMTL:
		sim->part_change_type(p, x, y, PT_BRMT);
		break;
	case PT_GLAS:
		sim->part_change_type(p, x, y, PT_BGLA);
		break;
	case PT_COAL:
		sim->part_change_type(p, x, y, PT_BCOL);
		break;
	case PT_QRTZ:
		sim->part_change_type(p, x, y, PT_PQRT);
		break;
	case PT_TUNG:
		sim->part_change_type(p, x, y, PT_BRMT);
		// The ctype tells this broken metal apart from the BRMT that BMTL leaves.
		sim->parts[p].ctype = PT_TUNG;
		break;
	default:
		break;
	}
}
}

int Element_DMG::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	bool touched = false;
	for (int rx = -1; rx <= 1 && !touched; rx++)
		for (int ry = -1; ry <= 1 && !touched; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			touched = r && !Shrugs(TYP(r));
		}
	if (!touched)
		return 0;

	sim->kill_part(i);
	for (int dy = -BlastRadius; dy <= BlastRadius; dy++)
		for (int dx = -BlastRadius; dx <= BlastRadius; dx++)
		{
			if (!dx && !dy)
				continue;
			int nx = x + dx, ny = y + dy;
			// The radius is far wider than the border kept free of particles, so these pixels can
			// lie outside the field.
			if (nx < 0 || nx >= FieldWidth || ny < 0 || ny >= FieldHeight)
				continue;
			// The root is cut to a whole number, so distances just under 26 still count: (25, 7)
			// is 25.96 and passes, (25, 8) is 26.2 and does not.
			if ((int)sqrt((double)(dx * dx + dy * dy)) > BlastRadius)
				continue;
			int r = pmap[ny][nx];
			if (!r)
				continue;
			double angle = atan2((double)dy, (double)dx);
			// The push has length 7 at any distance; a particle at (3, 4) gains (4.2, 5.6).
			float fx = (float)(7 * cos(angle)), fy = (float)(7 * sin(angle));
			parts[ID(r)].vx += fx;
			parts[ID(r)].vy += fy;
			int cx = nx / CellSize, cy = ny / CellSize;
			sim->velocityX[cy][cx] += fx;
			sim->velocityY[cy][cx] += fy;
			// Added once per particle, so a crowded cell gains more pressure than a sparse one.
			sim->pressure[cy][cx] += 1;
			Break(sim, ID(r), nx, ny);
		}
	return 1;
}

int Element_DMG::graphics(Renderer *, Particle *, int, int, int *pixel_mode, int *, int *, int *, int *, int *, int *, int *, int *)
{
	*pixel_mode |= PixelMode::Flare;
	return 1;
}
