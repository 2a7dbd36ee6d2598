// FIGH, element 158: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/FIGH.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/STKM.h"

Element_FIGH::Element_FIGH()
{
	Identifier = "DEFAULT_PT_FIGH";
	Name = "FIGH";
	Colour = 0xFFE0A0;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	Advection = 0.5f;
	AirLoss = 0.2f;

	Hardness = 0;

	Temperature = DefaultTemperatures[PT_FIGH];
	HeatConduct = 0;
	Description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";

	// No state bit: a figure is none of zovuzi, liquid, solid or gas.
	Properties = NotDrawnType;

	HighTemperature = 620.0f;
	HighTemperatureTransition = PT_FIRE;

	Update = &Element_FIGH::update;
	Graphics = &Element_STKM::graphics;
}

namespace
{
// Whether a fighter could move into the pixel (a truncated float position).
bool Enterable(Simulation *sim, float x, float y)
{
	// Far outside the field nothing is enterable; this also keeps the conversion defined.
	if (!(x > -1.0e6f && x < 1.0e6f && y > -1.0e6f && y < 1.0e6f))
		return false;
	return sim->eval_move(PT_FIGH, (int)x, (int)y, nullptr) != 0;
}

// Whether the element is something that hurts a figure.
bool IsWeapon(Simulation *sim, int element)
{
	if (element == PT_NEUT || element == PT_LIGH)
		return true;
	if (element < 0 || element >= ElementSlots)
		return false;
	const Element &e = sim->elements[element];
	return (e.Properties & (HurtsFigures | Radioactive)) || e.Temperature >= 323.0f || e.Temperature <= 243.0f;
}
}

void Element_FIGH::steer(Simulation *sim, playerst *figh, int i, int x, int y)
{
	Particle &self = sim->parts[i];
	self.tmp2 = 0;

	// The target: the nearer spawned player figure, measured to where its first knee was.
	const playerst *target = nullptr;
	auto distance = [x, y](const playerst &p) {
		float dx = p.legs[2] - x, dy = p.legs[3] - y;
		return dx * dx + dy * dy;
	};
	if (sim->player.spawned && sim->player2.spawned)
		target = distance(sim->player2) < distance(sim->player) ? &sim->player2 : &sim->player;
	else if (sim->player.spawned)
		target = &sim->player;
	else if (sim->player2.spawned)
		target = &sim->player2;
	if (!target)
	{
		figh->command = 0;
		return;
	}

	self.tmp2 = 1;
	if (!(target->legs[2] > -1.0e6f && target->legs[2] < 1.0e6f && target->legs[3] > -1.0e6f && target->legs[3] < 1.0e6f))
		return;
	const int tx = (int)target->legs[2];
	const int ty = (int)target->legs[3];

	long long ddx = tx - x, ddy = ty - y;
	if (ddy * ddy + ddx * ddx < 600)
	{
		// Close enough to strike; only an element that hurts is worth using.
		if (IsWeapon(sim, figh->element))
			figh->command |= 0x08;
		return;
	}

	const float *legs = figh->legs;
	const float f1x = legs[4], f1y = legs[5], f1px = legs[6];
	const float f2x = legs[12], f2y = legs[13], f2px = legs[14];
	// The same steering either way, mirrored: side is -1 towards a target on the left, the
	// leading foot the one on that side.
	const int side = tx < x ? -1 : 1;
	const float fx = side < 0 ? f1x : f2x, fy = side < 0 ? f1y : f2y, fpx = side < 0 ? f1px : f2px;
	const int towards = side < 0 ? 0x01 : 0x02, away = side < 0 ? 0x02 : 0x01;
	// Walk towards the target while there is ground ahead; facing a drop, step back.
	if (figh->jetMode || !Enterable(sim, fx + 10 * side, fy + 6) || !Enterable(sim, fx + 10 * side, fy + 3))
		figh->command = towards;
	else
		figh->command = away;
	if (ty < y)
	{
		figh->command |= 0x04;
		return;
	}
	if (!figh->jetMode)
	{
		bool blocked1 = !Enterable(sim, f1x + 4 * side, f1y - 1);
		bool blocked2 = !Enterable(sim, f2x + 4 * side, f2y - 1);
		if (blocked1 || blocked2 || Enterable(sim, 2 * fx - fpx, fy + 5))
			figh->command |= 0x04;
	}
}

int Element_FIGH::update(UPDATE_FUNC_ARGS)
{
	Particle &self = parts[i];
	if (self.tmp < 0 || self.tmp >= MaxFighters)
	{
		sim->kill_part(i);
		return 1;
	}
	playerst *figh = &sim->fighters[self.tmp];
	// A fighter whose record was never claimed (changed into FIGH in place) has no body to
	// steer; stepping it would disturb a record a later fighter takes.
	if (!figh->spawned)
		return 0;

	steer(sim, figh, i, x, y);
	figh->lastCommand = figh->command;
	Element_STKM::run_stickman(figh, UPDATE_FUNC_SUBCALL_ARGS);
	return 0;
}
