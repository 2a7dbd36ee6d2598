// The sample tool: picks the element under the cursor, or the rendered colour while the
// decoration colour selector is shown.
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/Tool.h"
#include "graphics/Pixel.h"
#include "graphics/Renderer.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

SampleTool::SampleTool(GameModel *model) :
	Tool(0, "SMPL", "Sample an element on the screen.", 0, 0, 0, "DEFAULT_UI_SAMPLE", SampleTool::GetIcon),
	gameModel(model)
{
}

void SampleTool::Draw(Simulation *sim, Brush *, ui::Point position)
{
	if (!gameModel)
		return;
	if (gameModel->GetColourSelectorVisibility())
	{
		// The colour the player sees under the cursor, as the renderer last sampled it.
		pixel colour = (pixel)gameModel->GetRenderer()->sampleColour;
		gameModel->SetColourSelectorColour(ui::Colour(PixR(colour), PixG(colour), PixB(colour), 255));
		return;
	}
	int x = position.X, y = position.Y;
	if (x < 0 || x >= FieldWidth || y < 0 || y >= FieldHeight)
		return;
	int entry = sim->photons[y][x] ? sim->photons[y][x] : sim->pmap[y][x];
	if (!entry)
		return;
	const Particle &sampled = sim->parts[ID(entry)];
	if (!sampled.type)
		return;
	if (sampled.type != PT_LIFE)
	{
		if (Tool *tool = gameModel->GetElementTool(sampled.type))
			gameModel->SetActiveTool(0, tool);
		return;
	}
	// A life particle keeps its rule in ctype; the life tools carry it above the element id.
	std::vector<Menu *> menus = gameModel->GetMenuList();
	if ((int)menus.size() <= GameOfLifeMenu)
		return;
	for (Tool *tool : menus[GameOfLifeMenu]->GetToolList())
		if ((tool->toolID >> PmapBits) == sampled.ctype)
			gameModel->SetActiveTool(0, tool);
}
