#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <strings.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/SimTool.h"

namespace
{
// Latent heat per element id; the world keeps the table although no step reads it.
int *LoadLatent(int &count)
{
	count = ElementSlots;
	int *latent = static_cast<int *>(calloc(ElementSlots, sizeof(int)));
	if (!latent)
		return nullptr;
	latent[PT_WATR] = latent[PT_DSTW] = latent[PT_SLTW] = latent[PT_CBNW] = 7500;
	latent[PT_ICEI] = latent[PT_SNOW] = 1095;
	latent[PT_METL] = 919;
	return latent;
}

// Copies a loader's malloc'd table into a fixed array and frees the block. The loader runs
// before its count is read; entries it does not supply stay zero.
template<class T, size_t N, class Loader>
void CopyTable(T (&dst)[N], Loader load)
{
	int count = 0;
	T *src = load(count);
	memset(dst, 0, sizeof(dst));
	if (src && count > 0)
		memcpy(dst, src, sizeof(T) * std::min<size_t>(N, count));
	free(src);
}
}

void *Simulation::operator new(size_t size)
{
	constexpr size_t LargePage = 2u << 20;
	const size_t rounded = (size + LargePage - 1) / LargePage * LargePage;
	void *block = aligned_alloc(LargePage, rounded);
	if (!block)
		throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
	// Only advice: where the system has no such pages the world gets small ones.
	madvise(block, rounded, MADV_HUGEPAGE);
#endif
	return block;
}

void Simulation::operator delete(void *block)
{
	free(block);
}

Simulation::Simulation() :
	grav(nullptr),
	air(nullptr),
	latent(nullptr),
	currentTick(0),
	replaceModeSelected(0),
	replaceModeFlags(0),
	debugCurrentParticle(0),
	lastActiveIndex(0),
	freeListHead(0),
	particleCount(0),
	elementRecount(true),
	wirelessCountdown(0),
	forceStackingCheck(false),
	empFlash(0),
	empTriggerCount(0),
	etrdCountValid(false),
	etrdLife0Count(0),
	lightningNextTick(0),
	fighterCount(0),
	gravWallChanged(false),
	portal_rx{-1, 0, 1, 1, 1, 0, -1, -1},
	portal_ry{-1, -1, -1, 0, 1, 1, 1, 0},
	golTimer(0),
	golSpeed(1),
	edgeMode(0),
	gravityMode(0),
	legacyEnable(0),
	aheatEnable(0),
	waterEqualisation(0),
	paused(0),
	frameStep(0),
	sandEffect(0),
	sandColour(0),
	sandColourFrame(0)
{
	memset(elementCount, 0, sizeof(elementCount));
	memset(&player, 0, sizeof(player));
	memset(&player2, 0, sizeof(player2));
	// Neither is touched by clear_sim (the first frame rebuilds both), but nothing may read
	// them uninitialised before that.
	memset(pmapCount, 0, sizeof(pmapCount));
	memset(gol, 0, sizeof(gol));

	grav = new Gravity();
	grav->bmap = wallMap;
	gravX = grav->gravx;
	gravY = grav->gravy;
	gravPotential = grav->gravp;
	gravMass = grav->gravmap;
	gravMask = grav->gravMask;

	air = new Air(*this);
	air->wallMap = wallMap;
	air->wallPowerMap = wallPowerMap;
	air->fanVelocityX = fanVelocityX;
	air->fanVelocityY = fanVelocityY;
	velocityX = air->velocityX;
	velocityY = air->velocityY;
	pressure = air->pressure;
	ambientHeat = air->ambientHeat;

	CopyTable(menuSections, LoadMenus);
	CopyTable(wtypes, LoadWalls);
	int count = 0;
	latent = LoadLatent(count);

	std::vector<Element> registry = GetElements();
	for (int t = 0; t < ElementSlots; t++)
	{
		// Assign rather than replace, so each slot stays a plain Element.
		if (t < (int)registry.size())
			elements[t] = registry[t];
		else
			elements[t] = Element();
	}

	tools = GetTools();
	CopyTable(golRules, [](int &rows) { return reinterpret_cast<int(*)[GOLRuleColumns]>(LoadGOLRules(rows)); });
	CopyTable(golTypes, LoadGOLTypes);
	CopyTable(golMenu, LoadGOLMenu);

	player.command = 0;
	player2.command = 0;

	init_can_move();
	clear_sim();
	grav->gravity_mask();
}

Simulation::~Simulation()
{
	free(latent);
	delete grav;
	delete air;
	for (SimTool *tool : tools)
		delete tool;
}

void Simulation::clear_sim()
{
	debugCurrentParticle = 0;
	empFlash = 0;
	empTriggerCount = 0;
	signs.clear();

	memset(parts, 0, sizeof(parts));
	memset(wallMap, 0, sizeof(wallMap));
	memset(wallPowerMap, 0, sizeof(wallPowerMap));

	for (int i = 0; i < ParticleCapacity - 1; i++)
		parts[i].life = i + 1;
	parts[ParticleCapacity - 1].life = -1;
	freeListHead = 0;
	lastActiveIndex = 0;

	memset(wireless, 0, sizeof(wireless));
	memset(golNeighbours, 0, sizeof(golNeighbours));
	memset(portalParticles, 0, sizeof(portalParticles));
	memset(fighters, 0, sizeof(fighters));
	memset(elementCount, 0, sizeof(elementCount));
	memset(fanVelocityX, 0, sizeof(fanVelocityX));
	memset(fanVelocityY, 0, sizeof(fanVelocityY));
	memset(pmap, 0, sizeof(pmap));
	memset(photons, 0, sizeof(photons));
	elementRecount = true;
	fighterCount = 0;
	player.spawned = 0;
	player.jetMode = 0;
	player.spawnPoint = -1;
	player2.spawned = 0;
	player2.jetMode = 0;
	player2.spawnPoint = -1;

	if (grav)
		grav->Clear();
	if (air)
	{
		air->Clear();
		air->ClearAirH();
	}

	if (edgeMode < 0 || edgeMode > 2)
		edgeMode = 0;
	SetEdgeMode(edgeMode);
}

int Simulation::GetParticleType(std::string name)
{
	const char *text = name.c_str();
	// The two explosives whose display names carry a dash are also found by their short forms.
	if (!strcasecmp(text, "C4"))
		return PT_PLEX;
	if (!strcasecmp(text, "C5"))
		return PT_C5;
	if (!strcasecmp(text, "NONE"))
		return PT_NONE;
	for (int t = 1; t < ElementSlots; t++)
	{
		const char *elementName = elements[t].Name;
		if (elementName && elementName[0] && elements[t].Enabled && !strcasecmp(text, elementName))
			return t;
	}
	return -1;
}
