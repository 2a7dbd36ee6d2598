// PIPE: a line of pipe pixels that carries one particle per pixel inside its own fields and
// hands it on towards the exit. PPIP shares these rules (PPIP.h adds the spark trigger). The
// portal-in rule (PRTI) and the frame step use the transfer helpers.
#pragma once

#include "simulation/Element.h"

class Element_PIPE : public Element
{
public:
	Element_PIPE();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);

	// Moves pipe i's carried particle on; count is the number of pipe steps already made in this
	// push, startIndex the pipe whose update started it.
	static void pushParticle(Simulation *sim, int i, int count, int startIndex);

	// Writes the carried particle into part as a real particle and empties the pipe. The carried
	// id is read from (and cleared in) the pipe's tmp when fromTmp, else its ctype.
	static void transfer_pipe_to_part(Simulation *sim, Particle *pipe, Particle *part, bool fromTmp);
	// Stores part's type, temp, life, tmp and ctype in the pipe's carried fields.
	static void transfer_part_to_pipe(Particle *part, Particle *pipe);
	// Moves the carried particle of one pipe (or of a STOR, from its tmp) into another pipe.
	static void transfer_pipe_to_pipe(Particle *from, Particle *to, bool fromTmp);
};
