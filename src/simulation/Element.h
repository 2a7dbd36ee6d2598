// The per-element property record. Each element class fills one in its constructor;
// every Simulation keeps its own copy of all 512 records (ids 186..511 stay defaults).
#pragma once

#include <cstdint>
#include <vector>

#include "common/Rand.h"
#include "simulation/SimulationConfig.h"
#include "simulation/StructProperty.h"

class Simulation;
class Renderer;
class VideoBuffer;
struct Particle;

// Bits of Element::Properties. 0x40 is unassigned.
enum ElementProperty : uint32_t
{
	Zovuzi = 0x1,
	Liquid = 0x2,
	Solid = 0x4,
	Gas = 0x8,
	Energy = 0x10,
	Conductor = 0x20,
	NeutronPierced = 0x80,
	NeutronAbsorber = 0x100,
	NeutronClear = 0x200,
	HurtsFigures = 0x400,
	HeatGlow = 0x800,
	LifeCell = 0x1000,
	Radioactive = 0x2000,
	LifeCountdown = 0x4000,
	DiesAtZeroLife = 0x8000,
	DiesWhenCountdownEnds = 0x10000,
	EmberSafe = 0x20000,
	NoAirHeat = 0x40000,
	TakesDrawnType = 0x80000,
	NotDrawnType = 0x100000,
};

// A transition target of 512 means the per-particle pass decides by a rule of its own.
constexpr int TransitionSpecial = 512;
constexpr int NoTransition = -1;

// Hook signatures. Update rules return 1 only when they removed or replaced their particle.
#define UPDATE_FUNC_ARGS Simulation *sim, int i, int x, int y, int freeNeighbours, int otherNeighbours, Particle *parts, int (*pmap)[FieldWidth]
#define UPDATE_FUNC_SUBCALL_ARGS sim, i, x, y, freeNeighbours, otherNeighbours, parts, pmap
// Graphics rules return non-zero when their output is the same for every particle of the element.
#define GRAPHICS_FUNC_ARGS Renderer *ren, Particle *cpart, int nx, int ny, int *pixel_mode, int *cola, int *colr, int *colg, int *colb, int *firea, int *firer, int *fireg, int *fireb
#define GRAPHICS_FUNC_SUBCALL_ARGS ren, cpart, nx, ny, pixel_mode, cola, colr, colg, colb, firea, firer, fireg, fireb

typedef int (*ElementUpdateFunc)(UPDATE_FUNC_ARGS);
typedef int (*ElementGraphicsFunc)(GRAPHICS_FUNC_ARGS);
typedef VideoBuffer *(*ElementIconFunc)(int toolId, int width, int height);

class Element
{
public:
	const char *Identifier;
	const char *Name;
	uint32_t Colour;  // 0xRRGGBB
	int MenuVisible;
	int MenuSection;
	int Enabled;

	float Advection;
	float AirDrag;
	float AirLoss;
	float Loss;
	float Collision;
	float Gravity;
	float Diffusion;
	float HotAir;
	int Falldown;  // 0 none, 1 piles like a zovuzi, 2 flows like a liquid

	int Flammable;
	int Explosive;
	int Meltable;
	int Hardness;
	uint32_t PhotonReflectWavelengths;

	int Weight;
	float Temperature;
	uint8_t HeatConduct;
	const char *Description;

	uint32_t Properties;

	float LowPressure;
	int LowPressureTransition;
	float HighPressure;
	int HighPressureTransition;
	float LowTemperature;
	int LowTemperatureTransition;
	float HighTemperature;
	int HighTemperatureTransition;

	ElementUpdateFunc Update;
	ElementGraphicsFunc Graphics;
	ElementIconFunc IconGenerator;

	Element();
	virtual ~Element() {}
	Element(const Element &) = default;
	Element &operator=(const Element &) = default;

	static int defaultGraphics(GRAPHICS_FUNC_ARGS);
	// The reactions that stand in for heat simulation in legacy mode.
	static int legacyUpdate(UPDATE_FUNC_ARGS);

	static std::vector<StructProperty> GetProperties();
};

// One record per element id 0..185, element i at index i.
std::vector<Element> GetElements();
