// The decoration tools: painting, clearing and blending the particles' decoration colour, the
// fill that follows the rendered picture, and the mode icons of the decoration menu.
#include <algorithm>
#include <utility>

#include "game/Tool.h"
#include "graphics/Pixel.h"
#include "graphics/Renderer.h"
#include "graphics/VideoBuffer.h"
#include "simulation/Simulation.h"

namespace
{
// Passes a tool's colour and mode on to the simulation, which does the actual painting. The mode
// travels as the tool's toolID, so these values are what the simulation's decoration calls receive
// and what GetIcon switches on. Points, lines and boxes go straight through, while a fill first
// reads the rendered picture to find the colour it should spread over. The colour starts as
// transparent black, so it has to be set before painting shows a chosen colour.
enum DecorationMode
{
	DecoSet = 0,
	DecoClear = 1,
	DecoAdd = 2,
	DecoSubtract = 3,
	DecoMultiply = 4,
	DecoDivide = 5,
	DecoSmudge = 6,
};
}

DecorationTool::DecorationTool(Renderer *renderer, int mode, std::string name, std::string description, int r, int g,
	int b, std::string identifier) :
	Tool(mode, std::move(name), std::move(description), r, g, b, std::move(identifier)),
	Red(0),
	Green(0),
	Blue(0),
	Alpha(0),
	renderer(renderer)
{
}

void DecorationTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->ApplyDecorationPoint(position.X, position.Y, Red, Green, Blue, Alpha, toolID, brush);
}

void DecorationTool::DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool)
{
	sim->ApplyDecorationLine(start.X, start.Y, end.X, end.Y, Red, Green, Blue, Alpha, toolID, brush);
}

// The brush is ignored: the box is defined by its two corners alone.
void DecorationTool::DrawRect(Simulation *sim, Brush *, ui::Point start, ui::Point end)
{
	sim->ApplyDecorationBox(start.X, start.Y, end.X, end.Y, Red, Green, Blue, Alpha, toolID);
}

void DecorationTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
	int x = position.X, y = position.Y;
	// A tool may be built without a renderer, and a fill then does nothing. The range checks have
	// to come before the index into the frame below.
	if (!renderer || !renderer->vid || x < 0 || x >= FieldWidth || y < 0 || y >= FieldHeight)
		return;
	// The fill follows what the player sees: the rendered colour under the point.
	pixel seen = renderer->vid[y * raster::FrameWidth + x];
	// The rendered colour is split into channels because the fill takes it as its match colour,
	// separate from the colour it paints.
	int r = PixR(seen), g = PixG(seen), b = PixB(seen);
	// Clearing fills with zero colour and zero alpha, whatever colour is selected.
	if (toolID == DecoClear)
		sim->ApplyDecorationFill(renderer, x, y, 0, 0, 0, 0, r, g, b);
	else
		sim->ApplyDecorationFill(renderer, x, y, Red, Green, Blue, Alpha, r, g, b);
}

// The buffer is newly allocated on each call and no pointer to it is kept here. The set and clear
// icons show the current colour, so an icon made before a colour change shows the old one.
VideoBuffer *DecorationTool::GetIcon(int mode, int width, int height)
{
	VideoBuffer *icon = new VideoBuffer(width, height);
	for (int y = 0; y < height; y++)
		for (int x = 0; x < width; x++)
		{
			// Green falls by 5 a column while blue rises by 5: column 0 is (0, 255, 0), column 51
			// is (0, 0, 255), and the clamps hold it there.
			if (mode == DecoSmudge)
				// A green-to-blue sweep across the columns.
				icon->SetPixel(x, y, 0, std::max(0, 255 - 5 * x), std::min(255, 5 * x), 255);
			else if (mode == DecoSet || mode == DecoClear)
				icon->SetPixel(x, y, Red, Green, Blue, Alpha);
			else
				icon->SetPixel(x, y, 50, 50, 50, 255);
		}
	if (mode == DecoClear)
	{
		// A cross in the opposite colour.
		int r = (Red + 127) % 256, g = (Green + 127) % 256, b = (Blue + 127) % 256;
		// The two strokes are two pixels wide and cover columns 9 to 17 and rows 3 to 10. At y = 4
		// they set columns 9, 10, 16 and 17 of row 3; at y = 11 they have crossed over and set the
		// same columns of row 10.
		for (int y = 4; y < 12; y++)
		{
			icon->SetPixel(y + 5, y - 1, r, g, b, 255);
			icon->SetPixel(y + 6, y - 1, r, g, b, 255);
			icon->SetPixel(20 - y, y - 1, r, g, b, 255);
			icon->SetPixel(21 - y, y - 1, r, g, b, 255);
		}
	}
	else if (mode == DecoAdd)
		icon->AddCharacter(11, 4, '+', Red, Green, Blue, 255);
	else if (mode == DecoSubtract)
		icon->AddCharacter(11, 4, '-', Red, Green, Blue, 255);
	else if (mode == DecoMultiply)
		icon->AddCharacter(11, 3, 'x', Red, Green, Blue, 255);
	else if (mode == DecoDivide)
		icon->AddCharacter(11, 4, '/', Red, Green, Blue, 255);
	return icon;
}
