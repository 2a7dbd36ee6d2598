// PSTN, element 168: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/PSTN.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_PSTN::Element_PSTN()
{
	Identifier = "DEFAULT_PT_PSTN";
	Name = "PSTN";
	Colour = 0xAA9999;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_PSTN];
	HeatConduct = 0;
	Description = "Piston, extends and pushes particles.";

	Update = &Element_PSTN::update;
	Graphics = &Element_PSTN::graphics;
}

namespace
{
constexpr int DefaultMaxSize = 31;
constexpr int DefaultArmLimit = 255;
constexpr int FrameReach = 14;             // frame particles on each side that move with the pushed one
constexpr int MaxWalk = FieldWidth - 1;    // pixels one scan may walk

// How far a base reaches: one pixel per ten degrees above 268.15 K, rounded down.
int Reach(float temp)
{
	double reach = floor((temp - 268.15) / 10);
	// NaN or an absurd temperature from a save must not reach the int conversion.
	if (!(reach > -1e6 && reach < 1e6))
		return 0;
	return (int)reach;
}

// The walk of CanMoveStack; `walked` receives the number of pixels entered.
int ScanStack(Simulation *sim, int stackX, int stackY, int dx, int dy, int maxSize, int amount, bool retract, int block, int &walked)
{
	walked = 0;
	long long limit = (long long)maxSize + amount;
	if (amount < 1 || limit < 1)
		return 0;
	int *tempParts = sim->pistonTempParts;
	int spaces = 0;
	for (int posX = stackX, posY = stackY; walked < limit && walked < MaxWalk; posX += dx, posY += dy)
	{
		if (!InField(posX, posY))
			break;
		int r = sim->pmap[posY][posX];
		if (sim->IsWallBlocking(posX, posY, 0) || (block && TYP(r) == block))
			break;
		if (!r)
		{
			tempParts[walked++] = -1;
			if (++spaces >= amount)
				break;
			continue;
		}
		// Pulling counts only a frame at the start; everything else is collected by the pull.
		if (walked - spaces >= maxSize || (retract && !(TYP(r) == PT_FRME && posX == stackX && posY == stackY)))
			break;
		tempParts[walked++] = ID(r);
	}
	return walked - spaces;
}

// Moves particle p from its pixel by (dx, dy) pixels, keeping the map current.
void Shift(Simulation *sim, int p, int dx, int dy)
{
	Particle &part = sim->parts[p];
	int srcX = (int)(part.x + 0.5f), srcY = (int)(part.y + 0.5f);
	int destX = srcX + dx, destY = srcY + dy;
	if (!InField(srcX, srcY) || !InField(destX, destY))
		return;
	sim->pmap[srcY][srcX] = 0;
	part.x = (float)destX;
	part.y = (float)destY;
	sim->pmap[destY][destX] = PMAP(p, part.type);
}

// Removes `amount` arm pixels behind (stackX, stackY).
void RemoveArm(Simulation *sim, int stackX, int stackY, int dx, int dy, int amount)
{
	for (int j = 1; j <= amount; j++)
	{
		int px = stackX - dx * j, py = stackY - dy * j;
		if (!InField(px, py))
			break;
		// An empty pixel has no particle to remove (its map entry would name slot 0).
		int r = sim->pmap[py][px];
		if (r)
			sim->kill_part(ID(r));
	}
}
}

int Element_PSTN::CanMoveStack(Simulation *sim, int stackX, int stackY, int directionX, int directionY, int maxSize, int amount, bool retract, int block)
{
	int walked;
	return ScanStack(sim, stackX, stackY, directionX, directionY, maxSize, amount, retract, block, walked);
}

int Element_PSTN::MoveStack(Simulation *sim, int stackX, int stackY, int directionX, int directionY, int maxSize, int amount, bool retract, int block, bool sticky, int callDepth)
{
	bool armRemoved = false;
	if (!callDepth && InField(stackX, stackY) && TYP(sim->pmap[stackY][stackX]) == PT_FRME)
	{
		// The frame line runs across the motion.
		int lineX = directionY ? 1 : 0, lineY = directionX ? 1 : 0;
		auto frameAt = [&](int c) {
			int px = stackX + c * lineX, py = stackY + c * lineY;
			return InField(px, py) && TYP(sim->pmap[py][px]) == PT_FRME;
		};
		int plus = 0, minus = 0;
		while (plus < FrameReach && frameAt(plus + 1))
			plus++;
		while (minus < FrameReach && frameAt(-(minus + 1)))
			minus++;

		// Every row of the frame must be able to move; pulling looks at the room behind each.
		int scanX = retract ? -directionX : directionX, scanY = retract ? -directionY : directionY;
		auto limit = [&](int c) {
			int moved = CanMoveStack(sim, stackX + c * lineX, stackY + c * lineY, scanX, scanY, maxSize, amount, retract, block);
			amount = std::min(amount, moved);
		};
		limit(0);
		for (int c = 1; c <= plus; c++)
			limit(c);
		for (int c = 1; c <= minus; c++)
			limit(-c);

		auto moveRow = [&](int c) {
			int px = stackX + c * lineX, py = stackY + c * lineY;
			bool rowSticky = !sim->parts[ID(sim->pmap[py][px])].tmp;
			MoveStack(sim, px, py, directionX, directionY, maxSize, amount, retract, block, rowSticky, 1);
		};
		for (int c = 1; c <= plus; c++)
			moveRow(c);
		for (int c = 1; c <= minus; c++)
			moveRow(-c);

		if (retract)
			RemoveArm(sim, stackX, stackY, directionX, directionY, amount);
		armRemoved = true;
		sticky = !sim->parts[ID(sim->pmap[stackY][stackX])].tmp;
	}

	int *tempParts = sim->pistonTempParts;
	if (retract)
	{
		if (!callDepth && !armRemoved)
			RemoveArm(sim, stackX, stackY, directionX, directionY, amount);
		int collected = 0;
		for (int posX = stackX, posY = stackY; collected < maxSize && collected < MaxWalk; posX += directionX, posY += directionY)
		{
			if (!InField(posX, posY))
				break;
			int r = sim->pmap[posY][posX];
			if (!r || TYP(r) == block || (!sticky && TYP(r) != PT_FRME))
				break;
			tempParts[collected++] = ID(r);
		}
		for (int j = 0; j < collected; j++)
			Shift(sim, tempParts[j], -directionX * amount, -directionY * amount);
		return amount;
	}

	int walked;
	ScanStack(sim, stackX, stackY, directionX, directionY, maxSize, amount, false, block, walked);
	// From the far end back, each particle moves into the room found beyond it.
	int shift = 0;
	for (int j = walked - 1; j >= 0; j--)
	{
		int p = tempParts[j];
		if (p < 0)
		{
			shift++;
			continue;
		}
		if (shift)
			Shift(sim, p, directionX * shift, directionY * shift);
	}
	return shift;
}

int Element_PSTN::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	// Arm particles are moved by their base.
	if (self.life)
		return 0;

	enum { Idle, Extend, Retract } state = Idle;
	static const int triggers[8][2] = {{-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {0, 1}, {0, 2}, {1, 0}, {2, 0}};
	for (const auto &d : triggers)
	{
		int nx = x + d[0], ny = y + d[1];
		if (!InField(nx, ny))
			continue;
		int r = pmap[ny][nx];
		if (TYP(r) == PT_SPRK && parts[ID(r)].life == 3)
			state = parts[ID(r)].ctype == PT_PSCN ? Extend : Retract;
	}
	if (state == Idle)
		return 0;

	int maxSize = self.tmp ? self.tmp : DefaultMaxSize;
	int armLimit = self.tmp2 ? self.tmp2 : DefaultArmLimit;
	static const int directions[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
	for (const auto &d : directions)
	{
		int dx = d[0], dy = d[1];
		if (!InField(x + dx, y + dy) || TYP(pmap[y + dy][x + dx]) != PT_PSTN)
			continue;

		// Bases add their reach until the arm begins; the arm ends at the first other pixel.
		int count = -1, armCount = 0;
		int endX = 0, endY = 0;
		bool foundEnd = false;
		for (int px = x, py = y; InField(px, py); px += dx, py += dy)
		{
			if (px == x && py == y)
			{
				count += Reach(self.temp);
				continue;
			}
			int r = pmap[py][px];
			if (TYP(r) == PT_PSTN && parts[ID(r)].life)
			{
				armCount++;
				continue;
			}
			if (TYP(r) == PT_PSTN && !armCount)
			{
				count += Reach(parts[ID(r)].temp);
				continue;
			}
			endX = px;
			endY = py;
			foundEnd = true;
			break;
		}
		if (!foundEnd)
			continue;

		if (state == Retract)
		{
			int amount = std::min(armCount, count);
			if (armCount > 0 && amount > 0)
			{
				MoveStack(sim, endX, endY, dx, dy, maxSize, amount, true, self.ctype, true, 0);
				return 0;
			}
			continue;
		}

		int amount = armLimit < armCount + count ? armLimit - armCount : count;
		if (amount <= 0)
			continue;
		int gained = MoveStack(sim, endX, endY, dx, dy, maxSize, amount, false, self.ctype, true, 0);
		if (gained <= 0)
			continue;
		for (int j = 0; j < gained; j++)
		{
			int np = sim->create_part(-3, endX + dx * j, endY + dy * j, PT_PSTN);
			if (np < 0)
				continue;
			parts[np].life = 1;
			if (self.dcolour)
			{
				// The arm wears the base's decoration, darker.
				unsigned c = self.dcolour;
				int r = std::max((int)((c >> 16) & 0xFF) - 60, 0);
				int g = std::max((int)((c >> 8) & 0xFF) - 60, 0);
				int b = std::max((int)(c & 0xFF) - 60, 0);
				parts[np].dcolour = (c & 0xFF000000u) | ((unsigned)r << 16) | ((unsigned)g << 8) | (unsigned)b;
			}
		}
		return 0;
	}
	return 0;
}

int Element_PSTN::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *colg, int *, int *, int *, int *, int *)
{
	if (cpart->life)
	{
		*colr -= 60;
		*colg -= 60;
	}
	return 0;
}
