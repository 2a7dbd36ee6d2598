// Console lines as a player may type them, run by the console's language on a small world:
// up to sixteen lines (the input split at line feeds), each run and coloured, then one frame.
// Whatever the lines say, every command ends with a result or an error text, never a throw
// or a crash, and after the frame the world's invariants hold (a break aborts).
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "game/CommandInterface.h"
#include "screens/local/console/VLSScript.h"
#include "simulation/ElementIds.h"

namespace
{
constexpr int MaxLines = 16;
constexpr size_t MaxLineLength = 256;

int PropertyOffset(const std::string& name, int& format)
{
	CommandInterface names(nullptr, nullptr);
	CommandInterface::FormatType found = CommandInterface::FormatInt;
	int offset = names.GetPropertyOffset(name, found);
	format = found;
	return offset;
}

// A few particles of kinds the commands like to meet: sparks to reset, soap to link, photons
// that share pixels, a stick figure.
void SmallWorld(Simulation& sim)
{
	const int kinds[] = { PT_SAND, PT_WATR, PT_METL, PT_SPRK, PT_SOAP, PT_PHOT, PT_FIRE, PT_STKM, PT_CLNE, PT_LIFE };
	int n = 0;
	for (int kind : kinds)
	{
		int i = sim.create_part(-3, 100 + 7 * n, 100 + 3 * n, kind);
		if (i >= 0 && kind == PT_SPRK)
			sim.parts[i].ctype = PT_METL;
		n++;
	}
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	FreshWorld world;
	Simulation& sim = *world;
	sim.rng.Seed(1);
	SmallWorld(sim);
	int quits = 0, opened = 0, resets = 0;
	VLSScript script(&sim, VLSScript::Hooks{ PropertyOffset, [&](int) { opened++; }, [&] { resets++; }, [&] { quits++; } });

	std::string input(reinterpret_cast<const char*>(data), size);
	size_t at = 0;
	for (int line = 0; line < MaxLines && at <= input.size(); line++)
	{
		size_t end = input.find('\n', at);
		if (end == std::string::npos)
			end = input.size();
		std::string text = input.substr(at, std::min(end - at, MaxLineLength));
		at = end + 1;
		std::string result;
		script.Command(text, result);
		script.FormatCommand(text);
	}
	Frame(sim, 1);
	return 0;
}
