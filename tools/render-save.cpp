// render-save: a developer tool that loads a save file, steps it a number of frames and
// writes the rendered field as a PNG, for looking at a save without the interface.
//
//   render-save SAVE FRAMES OUTPUT.png
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

#include "client/GameSave.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFormat.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

// Runs one straight pass: read the save's bytes, place them in a simulation, advance it, draw a
// single frame and encode that as the PNG. The stages share the simulation, which the renderer
// reads once the last frame has been stepped. The exit code is 2 for bad arguments, 1 when a later
// stage fails and 0 once the image is written.
int main(int argc, char *argv[])
{
	if (argc != 4)
	{
		std::cerr << "usage: " << argv[0] << " SAVE FRAMES OUTPUT.png" << std::endl;
		return 2;
	}
	char *end = nullptr;
	errno = 0;
	long frames = std::strtol(argv[2], &end, 10);
	// strtol leaves end at the first character it did not use, so "12x" is refused by *end; a
	// number too large for long is reported through errno, hence the reset above.
	if (errno || !end || *end || frames < 0 || frames > 1000000)
	{
		std::cerr << "frames must be a number from 0 to 1000000" << std::endl;
		return 2;
	}

	std::ifstream input(argv[1], std::ios::binary);
	if (!input)
	{
		std::cerr << "cannot open " << argv[1] << ": " << std::strerror(errno) << std::endl;
		return 1;
	}
	std::vector<char> bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());

	try
	{
		std::unique_ptr<GameSave> save(new GameSave(bytes));
		auto sim = std::make_unique<Simulation>();
		// A true result from Load means failure.
		if (sim->Load(save.get(), true))
		{
			std::cerr << "the save could not be placed" << std::endl;
			return 1;
		}
		for (long frame = 0; frame < frames; frame++)
			sim->Frame();

		auto graphics = std::make_unique<Graphics>();
		Renderer ren(graphics.get(), sim.get());
		graphics->Clear();
		ren.RenderBegin();
		ren.RenderEnd();
		std::vector<char> png = format::VideoBufferToPNG(ren.DumpFrame());
		if (png.empty())
		{
			std::cerr << "PNG encoding failed" << std::endl;
			return 1;
		}
		std::ofstream output(argv[3], std::ios::binary);
		output.write(png.data(), (std::streamsize)png.size());
		// A stream that could not be opened stays failed through write, so this test also catches
		// a bad output path.
		if (!output)
		{
			std::cerr << "cannot write " << argv[3] << std::endl;
			return 1;
		}
	}
	catch (const std::exception &e)
	{
		std::cerr << "cannot read the save: " << e.what() << std::endl;
		return 1;
	}
	return 0;
}
