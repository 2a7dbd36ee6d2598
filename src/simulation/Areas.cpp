// Placing a GameSave into the world (Load) and taking a rectangular area of the world into a new
// GameSave (Save). Opening and saving simulations, stamps, copy and paste, placing a save on the
// game screen and the host's save states all go through these two. Element ids travel through
// the save's palette of element identifiers, so a save stays readable when ids change.
#include "simulation/Simulation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <new>

#include "client/GameSave.h"
#include "common/Numeric.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/elements/STKM.h"

namespace
{
// Soap chain flags in a SOAP particle's ctype: tmp names the next particle, tmp2 the previous.
constexpr int SoapNext = 0x2;
constexpr int SoapPrevious = 0x4;

float Finite(float v)
{
	return std::isfinite(v) ? v : 0.0f;
}

// The pixel of a position, or false when it lies outside the field (NaN included).
bool PixelOf(float x, float y, int &px, int &py)
{
	float fx = x + 0.5f, fy = y + 0.5f;
	// Truncation toward zero puts anything above -1 into pixel 0.
	if (!(fx > -1.0f && fx < (float)FieldWidth && fy > -1.0f && fy < (float)FieldHeight))
		return false;
	px = (int)fx;
	py = (int)fy;
	return true;
}

// A packed field from a world whose map entries kept the element id in the low `bits` bits,
// re-packed with the id in the low 9 bits as this world does.
int Repack(int value, int bits, const int *remap)
{
	int id = value & ((1 << bits) - 1);
	int upper = value >> bits;
	if (remap && id < ElementSlots)
		id = remap[id];
	return (int)(((unsigned)upper << PmapBits) | (unsigned)(id & PmapMask));
}

// Rewrites a soap link from one numbering to another; a link to a particle that did not travel
// is dropped, so no chain points at an unrelated particle.
void RelinkSoap(Particle &part, const std::map<int, int> &mapping)
{
	if (part.ctype & SoapNext)
	{
		auto found = mapping.find(part.tmp);
		if (found != mapping.end())
			part.tmp = found->second;
		else
		{
			part.tmp = 0;
			part.ctype &= ~SoapNext;
		}
	}
	if (part.ctype & SoapPrevious)
	{
		auto found = mapping.find(part.tmp2);
		if (found != mapping.end())
			part.tmp2 = found->second;
		else
		{
			part.tmp2 = 0;
			part.ctype &= ~SoapPrevious;
		}
	}
}
}

int Simulation::Load(GameSave *save, bool includePressure)
{
	return Load(0, 0, save, includePressure);
}

int Simulation::Load(int x, int y, GameSave *save, bool includePressure)
{
	if (!save)
		return 1;
	// A parse failure passes to the caller before anything in the world has changed.
	save->Expand();

	// Saves are placed on whole cells so that walls and air line up with the particles.
	// Any int offset is accepted; one near the int limits places everything outside the field.
	int cx = SaturatingAdd(x, 2) / CellSize, cy = SaturatingAdd(y, 2) / CellSize;
	int offsetX = cx * CellSize, offsetY = cy * CellSize;

	int remap[ElementSlots];
	for (int t = 0; t < ElementSlots; t++)
		remap[t] = t;
	for (const auto &entry : save->palette)
	{
		int id = entry.second;
		if (id < 1 || id >= ElementSlots)
			continue;
		int match = 0;
		for (int t = 0; t < ElementSlots; t++)
			if (elements[t].Enabled && elements[t].Identifier && entry.first == elements[t].Identifier)
				match = t;
		if (match)
			remap[id] = match;
		else if (entry.first.compare(0, 11, "DEFAULT_PT_") != 0)
			remap[id] = 0;  // an element of some other program: dropped
	}

	int pmapbits = save->pmapbits >= 1 && save->pmapbits <= 16 ? save->pmapbits : 8;
	// Save index -> slot of every SOAP particle placed, for relinking the chains.
	std::map<int, int> soapSlots;
	int count = save->particles ? std::clamp(save->particlesCount, 0, ParticleCapacity) : 0;
	for (int n = 0; n < count; n++)
	{
		Particle part = save->particles[n];
		if (part.type < 0 || part.type >= ElementSlots)
			continue;
		int t = remap[part.type];
		if (t == PT_STKM && player.spawned)
			continue;
		if (t == PT_STKM2 && player2.spawned)
			continue;
		if ((t == PT_SPAWN || t == PT_SPAWN2) && elementCount[t])
			continue;
		if (!elements[t].Enabled)
			continue;

		part.x += offsetX;
		part.y += offsetY;
		int px, py;
		if (!PixelOf(part.x, part.y, px, py))
			continue;
		part.vx = Finite(part.vx);
		part.vy = Finite(part.vy);
		// The record travels as it was saved: a plasma kept above the usual ceiling in legacy
		// mode keeps its heat. Only a temperature that is no number at all takes the default.
		if (!std::isfinite(part.temp))
			part.temp = elements[t].Temperature;

		if (t == PT_CONV || t == PT_CRAY || t == PT_DRAY)
			part.ctype = Repack(part.ctype, pmapbits, remap);
		else if (TypeInCtype(t) && part.ctype >= 1 && part.ctype < ElementSlots)
			part.ctype = remap[part.ctype];
		if (TypeInTmp(t))
			part.tmp = Repack(part.tmp, pmapbits, nullptr);
		if (TypeInTmp2(t) && part.tmp2 >= 1 && part.tmp2 < ElementSlots)
			part.tmp2 = remap[part.tmp2];

		// A particle at the target pixel gives up its slot. Killing it first undoes what it
		// registered (figures, fighters, spawn points, soap chains) and puts the slot at the
		// head of the free list, where it is taken again below.
		int occupant = pmap[py][px];
		if (!occupant)
			occupant = photons[py][px];
		if (occupant)
			kill_part(ID(occupant));
		if (freeListHead < 0)
			break;
		int slot = freeListHead;
		freeListHead = parts[slot].life;
		if (slot > lastActiveIndex)
			lastActiveIndex = slot;

		part.type = t;
		parts[slot] = part;
		if (t)
			elementCount[t]++;

		switch (t)
		{
		case PT_SPAWN:
			player.spawnPoint = slot;
			break;
		case PT_SPAWN2:
			player2.spawnPoint = slot;
			break;
		case PT_STKM:
		case PT_STKM2:
		{
			playerst &figure = t == PT_STKM ? player : player2;
			Element_STKM::STKM_init_legs(this, &figure, slot);
			figure.spawned = 1;
			figure.element = PT_DUST;
			figure.jetMode = 0;
			break;
		}
		case PT_FIGH:
		{
			int f = 0;
			while (f < MaxFighters && fighters[f].spawned)
				f++;
			if (f < MaxFighters)
			{
				fighterCount++;
				parts[slot].tmp = f;
				Element_STKM::STKM_init_legs(this, &fighters[f], slot);
				fighters[f].spawned = 1;
				fighters[f].element = PT_DUST;
			}
			else
			{
				// All records in use: a fighter without a record, which nothing draws or frees.
				parts[slot].tmp = MaxFighters;
			}
			break;
		}
		case PT_SOAP:
			soapSlots.emplace(n, slot);
			break;
		default:
			break;
		}
	}

	lastActiveIndex = ParticleCapacity - 1;
	forceStackingCheck = true;
	// Pipes may arrive with pending bits; the next frame start commits them.
	ppip_changed = 1;
	RecalcFreeParticles(false);

	for (const auto &entry : soapSlots)
	{
		Particle &part = parts[entry.second];
		if (part.type == PT_SOAP)
			RelinkSoap(part, soapSlots);
	}

	for (const sign &s : save->signs)
	{
		if (signs.size() >= MaxSigns)
			break;
		if (!s.text.empty())
			signs.push_back(sign(s.text, SaturatingAdd(s.x, offsetX), SaturatingAdd(s.y, offsetY), s.ju));
	}

	for (int j = 0; j < save->blockHeight; j++)
	{
		int ty = cy + j;
		if (ty < 0 || ty >= CellRows)
			continue;
		for (int i = 0; i < save->blockWidth; i++)
		{
			int tx = cx + i;
			if (tx < 0 || tx >= CellColumns)
				continue;
			if (save->wallMap && save->wallMap[j][i])
			{
				int wall = save->wallMap[j][i];
				wallMap[ty][tx] = wall < WallTypeCount ? (uint8_t)wall : 0;
				if (save->fanVelocityX && save->fanVelocityY)
				{
					fanVelocityX[ty][tx] = Finite(save->fanVelocityX[j][i]);
					fanVelocityY[ty][tx] = Finite(save->fanVelocityY[j][i]);
				}
			}
			if (!includePressure)
				continue;
			if (save->hasPressure && save->pressure && save->velocityX && save->velocityY)
			{
				pressure[ty][tx] = Finite(save->pressure[j][i]);
				velocityX[ty][tx] = Finite(save->velocityX[j][i]);
				velocityY[ty][tx] = Finite(save->velocityY[j][i]);
			}
			if (save->hasAmbientHeat && save->ambientHeat)
				ambientHeat[ty][tx] = Finite(save->ambientHeat[j][i]);
		}
	}

	gravWallChanged = true;
	air->RecalculateBlockAirMaps();
	return 0;
}

GameSave *Simulation::Save(bool includePressure)
{
	return Save(0, 0, FieldWidth - 1, FieldHeight - 1, includePressure);
}

GameSave *Simulation::Save(int x1, int y1, int x2, int y2, bool includePressure)
{
	x1 = std::clamp(x1, 0, FieldWidth - 1);
	x2 = std::clamp(x2, 0, FieldWidth - 1);
	y1 = std::clamp(y1, 0, FieldHeight - 1);
	y2 = std::clamp(y2, 0, FieldHeight - 1);
	int xmin = std::min(x1, x2), xmax = std::max(x1, x2);
	int ymin = std::min(y1, y2), ymax = std::max(y1, y2);
	int bx = xmin / CellSize, by = ymin / CellSize;
	int blockWidth = (xmax + CellSize) / CellSize - bx;
	int blockHeight = (ymax + CellSize) / CellSize - by;
	int shiftX = bx * CellSize, shiftY = by * CellSize;

	std::unique_ptr<GameSave> save;
	try
	{
		save.reset(new GameSave(blockWidth, blockHeight));

		int taken[ElementSlots] = {};
		// Slot -> save index of every SOAP particle taken, for rewriting the chains.
		std::map<int, int> soapIndices;
		for (int i = 0; i < ParticleCapacity; i++)
		{
			const Particle &part = parts[i];
			int t = part.type;
			if (t <= 0 || t >= ElementSlots || !elements[t].Enabled)
				continue;
			int px, py;
			if (!PixelOf(part.x, part.y, px, py) || px < xmin || px > xmax || py < ymin || py > ymax)
				continue;
			if (save->particlesCount >= ParticleCapacity)
				continue;
			int index = save->particlesCount++;
			if (t == PT_SOAP)
				soapIndices.emplace(i, index);
			Particle &copy = save->particles[index];
			copy = part;
			copy.x -= shiftX;
			copy.y -= shiftY;
			taken[t]++;
		}

		if (save->particlesCount)
		{
			for (int t = 0; t < ElementSlots; t++)
				if (elements[t].Enabled && taken[t] && elements[t].Identifier)
					save->palette.push_back({elements[t].Identifier, t});
			for (const auto &entry : soapIndices)
				RelinkSoap(save->particles[entry.second], soapIndices);
		}

		for (size_t k = 0; k < signs.size() && k < (size_t)MaxSigns; k++)
		{
			const sign &s = signs[k];
			if (s.text.empty() || s.x < xmin || s.x > xmax || s.y < ymin || s.y > ymax)
				continue;
			if (save->signs.size() >= (size_t)MaxSigns)
				break;
			save->signs.push_back(sign(s.text, s.x - shiftX, s.y - shiftY, s.ju));
		}

		for (int j = 0; j < blockHeight; j++)
			for (int i = 0; i < blockWidth; i++)
			{
				int sx = bx + i, sy = by + j;
				if (wallMap[sy][sx])
				{
					save->wallMap[j][i] = wallMap[sy][sx];
					save->fanVelocityX[j][i] = fanVelocityX[sy][sx];
					save->fanVelocityY[j][i] = fanVelocityY[sy][sx];
				}
				if (includePressure)
				{
					save->pressure[j][i] = pressure[sy][sx];
					save->velocityX[j][i] = velocityX[sy][sx];
					save->velocityY[j][i] = velocityY[sy][sx];
					save->ambientHeat[j][i] = ambientHeat[sy][sx];
				}
			}
		if (includePressure)
		{
			save->hasPressure = true;
			save->hasAmbientHeat = true;
		}
	}
	catch (const std::bad_alloc &)
	{
		// The caller treats a missing save as "could not be made".
		return nullptr;
	}

	SaveSimOptions(save.get());
	save->pmapbits = PmapBits;
	return save.release();
}

void Simulation::SaveSimOptions(GameSave *save)
{
	if (!save)
		return;
	save->gravityMode = gravityMode;
	save->airMode = air->airMode;
	save->edgeMode = edgeMode;
	save->legacyEnable = legacyEnable != 0;
	save->waterEEnabled = waterEqualisation != 0;
	save->gravityEnable = grav->enabled != 0;
	save->aheat_enable = aheatEnable != 0;
}
