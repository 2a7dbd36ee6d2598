/*
 * Draws a save off screen. The bytes overload parses its input into a temporary GameSave and hands
 * that to the other overload, which loads it into the world, draws it and copies the surface's
 * top-left corner into a new picture. World, surface and fire accumulation outlive a call, so they
 * are cleared before each drawing.
 */
#include "graphics/SaveRenderer.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>

#include "client/GameSave.h"
#include "common/Log.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

SaveRenderer::SaveRenderer() :
	graphics(new Graphics()),
	sim(new Simulation()),
	ren(new Renderer(graphics, sim))
{
	ren->decorationsEnabled = 1;
	ren->blackDecorations = true;
}

SaveRenderer::~SaveRenderer()
{
}

VideoBuffer *SaveRenderer::Render(GameSave *save, bool decorations, bool fire)
{
	if (!save)
		return nullptr;
	std::lock_guard<std::mutex> guard(renderLock);

	const bool wasCollapsed = save->Collapsed();
	std::unique_ptr<VideoBuffer> picture;
	graphics->Acquire();
	try
	{
		graphics->Clear();
		sim->clear_sim();
		if (sim->Load(save, true) == 0)
		{
			ren->decorationsEnabled = 1;
			ren->blackDecorations = !decorations;
			ren->ClearAccumulation();
			if (fire)
			{
				// Let the fire planes settle so the picture shows flames, not their first spark.
				for (int frame = 0; frame < FireSettleFrames; frame++)
				{
					ren->render_parts();
					ren->render_fire();
					ren->clearScreen(1.0f);
				}
			}
			ren->RenderBegin();
			ren->RenderEnd();

			// The save's area, never more than the field even if the save claims more.
			const int width = std::min(std::max(save->blockWidth, 0), CellColumns) * CellSize;
			// A blockHeight of 120 is cut to 96 cells, giving 384 pixels, and a negative one gives
			// 0.
			const int height = std::min(std::max(save->blockHeight, 0), CellRows) * CellSize;
			picture.reset(new VideoBuffer(width, height));
			// Copied row by row because the surface's rows are FrameWidth apart and the picture's
			// only width.
			for (int y = 0; y < height; y++)
				std::memcpy(picture->pixels + y * width, graphics->frame + y * Graphics::FrameWidth, width * sizeof(pixel));
		}
	}
	catch (const std::exception &e)
	{
		Log(std::string("Thumbnail render failed: ") + e.what());
		picture.reset();
	}
	// Placed after the catch so that a failed load also restores the save and releases the
	// surface.
	if (wasCollapsed)
		save->Collapse();
	graphics->Release();
	return picture.release();
}

VideoBuffer *SaveRenderer::Render(unsigned char *data, int dataLength, bool decorations, bool fire)
{
	std::unique_ptr<GameSave> save;
	try
	{
		if (!data || dataLength <= 0)
			throw std::runtime_error("No save data");
		save.reset(new GameSave(reinterpret_cast<char *>(data), dataLength));
	}
	catch (const std::exception &)
	{
		VideoBuffer *error = new VideoBuffer(64, 64);
		error->BlendCharacter(32, 32, 'x', 255, 255, 255, 255);
		return error;
	}
	// The lock is taken inside this call; holding it here already would deadlock, as std::mutex is
	// not recursive.
	return Render(save.get(), decorations, fire);
}
