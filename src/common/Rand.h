// The random generator of one world: every draw of the simulation, the element rules and the
// renderer's effects goes through the generator of the world they act on. Every simulation
// source reaches this header through common/Numeric.h.
//
// It gives exactly the sequence of the C library's rand() on glibc after srand(seed): the
// additive feedback generator r[n] = r[n - 31] + r[n - 3] (mod 2^32) over 31 words of state,
// filled from the seed by the 16807 multiplicative generator, with the first 310 outputs thrown
// away and each output r[n] >> 1, a 31-bit value. The element rules compare draws against fixed
// thresholds and take bits of single draws, so saves and tests depend on this exact sequence.
// Unlike rand() it takes no lock and is owned by its world, so a thumbnail rendered in another
// world on another thread never moves the game's sequence.
#pragma once

#include <cstdint>

class RandomGenerator
{
public:
	// Seed 0 acts as seed 1, as with srand; a world never seeded draws as after seed 1.
	explicit RandomGenerator(unsigned seed = 1) { Seed(seed); }

	void Seed(unsigned seed);

	// The next value, 0 to 2^31 - 1.
	int operator()()
	{
		if (next == BlockWords)
			Refill();
		const int v = (int)outputs[next++];
		// Every output is a 31-bit value; knowing that, the compiler takes a draw's remainder
		// (rng() % n, as the rules do) without the fix-up a negative value would need.
		if (v < 0)
			__builtin_unreachable();
		return v;
	}

private:
	// Values are made a block at a time. Two steps of the recurrence give
	// r[n] = r[n - 31] + r[n - 34] + r[n - 6], whose nearest term lies six places back, so four
	// neighbouring values come from one vector addition; words keeps the 34 values before the
	// block in front of it, and outputs the block's values already shifted.
	static constexpr unsigned History = 34;
	static constexpr unsigned BlockWords = 256;

	void Refill();

	uint32_t words[History + BlockWords];
	uint32_t outputs[BlockWords];
	unsigned next;  // index in outputs of the next value
};
