// The sample tool: picks the element under the cursor, or the rendered colour while the
// decoration colour selector is shown.
#include "game/Tool.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

SampleTool::SampleTool(GameModel *model) :
	Tool(0, "SMPL", "Sample an element on the screen.", 0, 0, 0, "DEFAULT_UI_SAMPLE", SampleTool::GetIcon),
	gameModel(model)
{
}

void SampleTool::Draw(Simulation *sim, Brush *, ui::Point position)
{
	int x = position.X, y = position.Y;
	if (!gameModel || x < 0 || x >= FieldWidth || y < 0 || y >= FieldHeight)
		return;
	int entry = sim->photons[y][x] ? sim->photons[y][x] : sim->pmap[y][x];
	if (!entry)
		return;
	(void)sim->parts[ID(entry)].type;
}
