// The particle stepper: 'f' runs the particle pass one particle, or up to a chosen particle, at
// a time, so a player can watch the order in which particles move.
#include "game/DebugInfo.h"

#include <algorithm>
#include <string>

#include "game/GameModel.h"
#include "simulation/Simulation.h"

void ParticleDebug::Debug(int mode, int x, int y)
{
	int i = sim->debugCurrentParticle;
	int end = ParticleCapacity;
	std::string message;
	if (mode == 0)
	{
		if (!sim->particleCount)
			return;
		int j = i;
		while (j < ParticleCapacity && !sim->parts[j].type)
			j++;
		if (j == ParticleCapacity)
			message = "End of particles reached, updated sim";
		else
		{
			message = "Updated particle #" + std::to_string(j);
			end = j;
		}
	}
	else
	{
		int r = x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight ? sim->pmap[y][x] : 0;
		if (r && ::ID(r) >= i)
		{
			end = ::ID(r);
			message = "Updated particles #" + std::to_string(i) + " through #" + std::to_string(end);
		}
		else
			message = "Updated particles from #" + std::to_string(i) + " to end, updated sim";
	}
	model->Log(message, false);

	if (i == 0)
	{
		// The per-frame work a paused world skips runs for this new frame.
		sim->frameStep = 1;
		sim->BeforeSim();
		sim->frameStep = 0;
	}
	sim->UpdateParticles(i, end);
	if (end >= ParticleCapacity - 1)
	{
		sim->AfterSim();
		sim->debugCurrentParticle = 0;
	}
	else
		sim->debugCurrentParticle = end + 1;
}

bool ParticleDebug::KeyPress(int key, unsigned short, bool shift, bool ctrl, bool alt, ui::Point cursor)
{
	if (key != 'f')
		return true;
	model->SetPaused(true);
	if (alt)
	{
		Debug(0, 0, 0);
		return false;
	}
	if (shift)
	{
		ui::Point p(std::clamp(cursor.X, 0, FieldWidth - 1), std::clamp(cursor.Y, 0, FieldHeight - 1));
		p = model->AdjustZoomCoords(p);
		Debug(1, p.X, p.Y);
		return false;
	}
	if (ctrl)
		return true;
	int i = sim->debugCurrentParticle;
	if (i < 1)
		model->FrameStep(1);
	else
	{
		sim->UpdateParticles(i, ParticleCapacity);
		sim->AfterSim();
		model->Log("Updated particles from #" + std::to_string(i) + " to end, updated sim", false);
		sim->debugCurrentParticle = 0;
	}
	return false;
}
