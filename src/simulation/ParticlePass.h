// The particle pass's own types: what it gathers about each element before a pass, and where a
// move is headed. Only the pass (Update.cpp, Motion.cpp, MovementInline.h) uses them; they sit
// outside Simulation.h so that the world's public face shows none of it.
#pragma once

#include <cstdint>

#include "simulation/Element.h"

// What the particle pass reads of one element, gathered at the start of each pass from the
// Element records (about 200 bytes each, their hot fields spread over four cache lines) into
// one 64-byte line. Every float is the record's own value, so arithmetic on them is
// unchanged; the flags turn the pass's per-element questions into bit tests.
struct alignas(64) PassElement
{
	float airLoss, airDrag, loss, advection;
	float gravity, collision;
	// The gravity terms while they are the same everywhere (no radial gravity, an all-zero
	// Newtonian field), worked out as the general formula would.
	float uniformGx, uniformGy;
	// The temperature transition points; NaN where there is no transition, so that one
	// comparison stands for "has the transition and reached it".
	float highTemperature, lowTemperature;
	uint32_t flags;  // PassFlag bits
	uint32_t properties;
	ElementUpdateFunc update;
	uint8_t heatConduct;
	uint8_t falls;  // Falldown 1 or 2, else 0 (does not fall)
};
// Bits of PassElement::flags.
enum PassFlag : uint32_t
{
	PassHotAir = 1u << 0,
	PassDiffusion = 1u << 1,
	PassPulled = 1u << 2,              // has gravity, or is not a solid
	PassAddsNewtonian = 1u << 3,       // follows the Newtonian field
	PassSubtractsNewtonian = 1u << 4,  // ANAR: pushed away by it
	PassSponge = 1u << 5,
	PassLiquid = 1u << 6,
	PassGel = 1u << 7,
	PassHswc = 1u << 8,
	PassAirHeat = 1u << 9,              // exchanges heat with the air (no NoAirHeat)
	PassRaisesBoiling = 1u << 10,       // pressure raises its boiling point
	PassLowersCondensation = 1u << 11,  // pressure lowers its condensation point
	PassIceOrSnow = 1u << 12,
	PassSparks = 1u << 13,              // SPRK or a conductor: touches powered walls
	PassExplodesByPressure = 1u << 14,
	PassPressureTransitions = 1u << 15,
	PassFigure = 1u << 16,              // STKM, STKM2, FIGH
	PassEnergy = 1u << 17,
	PassHeatExclusions = 1u << 18,      // belongs to a pair that never exchanges heat
};

// Where a move goes: the target, and the furthest point on the way there known to be enterable.
struct MoveTarget
{
	float fin_xf, fin_yf, clear_xf, clear_yf;
	int fin_x, fin_y, clear_x, clear_y;
};
