// The six quick options; see QuickOptions.h. Each reads and changes its setting through the
// game model, whose setters refresh every option's listeners (the sand effect and the gravity
// field display excepted: the first is written on the world directly, the second's setter
// leaves the refresh to the controller).
#include "game/QuickOptions.h"

#include "game/GameController.h"
#include "game/GameModel.h"
#include "graphics/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

SandEffectOption::SandEffectOption(GameModel *model) : QuickOption("P", "Sand effect", model, Toggle) {}

bool SandEffectOption::GetToggle()
{
	return m->GetSimulation()->sandEffect != 0;
}

void SandEffectOption::perform()
{
	Simulation *sim = m->GetSimulation();
	sim->sandEffect = !sim->sandEffect;
}

DrawGravOption::DrawGravOption(GameModel *model) :
	QuickOption("G", "Draw gravity field \bg(ctrl+g)", model, Toggle)
{
}

bool DrawGravOption::GetToggle()
{
	return m->GetGravityGrid();
}

void DrawGravOption::perform()
{
	m->ShowGravityGrid(!m->GetGravityGrid());
}

DecorationsOption::DecorationsOption(GameModel *model) :
	QuickOption("D", "Draw decorations \bg(ctrl+b)", model, Toggle)
{
}

bool DecorationsOption::GetToggle()
{
	return m->GetDecoration();
}

void DecorationsOption::perform()
{
	m->SetDecoration(!m->GetDecoration());
}

NGravityOption::NGravityOption(GameModel *model) : QuickOption("N", "Newtonian Gravity \bg(n)", model, Toggle) {}

bool NGravityOption::GetToggle()
{
	return m->GetNewtonianGrvity();
}

void NGravityOption::perform()
{
	m->SetNewtonianGravity(!m->GetNewtonianGrvity());
}

AHeatOption::AHeatOption(GameModel *model) : QuickOption("A", "Ambient heat \bg(u)", model, Toggle) {}

bool AHeatOption::GetToggle()
{
	return m->GetAHeatEnable();
}

void AHeatOption::perform()
{
	m->SetAHeatEnable(!m->GetAHeatEnable());
}

ConsoleShowOption::ConsoleShowOption(GameModel *model, GameController *controller) :
	QuickOption("C", "Show Console \bg(~)", model, Toggle), c(controller)
{
}

void ConsoleShowOption::perform()
{
	if (c)
		c->ShowConsole();
}
