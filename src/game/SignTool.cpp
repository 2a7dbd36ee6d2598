// The sign tool: a release over a sign edits it, anywhere else places a new one.
#include "game/SignWindow.h"
#include "game/Tool.h"
#include "simulation/Simulation.h"

SignTool::SignTool(GameModel *model) :
	Tool(0, "SIGN", "Sign. Displays text. Click on a sign to edit it or anywhere else to place a new one.", 0, 0, 0,
		"DEFAULT_UI_SIGN", SignTool::GetIcon),
	gameModel(model)
{
}

int SignTool::SignAt(Simulation *sim, ui::Point position)
{
	for (size_t i = 0; i < sim->signs.size(); i++)
	{
		sign &label = sim->signs[i];
		int x0, y0, w, h;
		label.pos(label.getText(sim), x0, y0, w, h);
		// Strictly inside: a release on the border places a new sign.
		if (x0 < position.X && position.X < x0 + w && y0 < position.Y && position.Y < y0 + h)
			return (int)i;
	}
	return -1;
}

void SignTool::Click(Simulation *sim, Brush *, ui::Point position)
{
	int signID = SignAt(sim, position);
	if (signID == -1 && sim->signs.size() >= (size_t)MaxSigns)
		return;
	// The window shows itself and deletes itself when it closes.
	new SignWindow(this, sim, signID, position);
}
