// The C library generator that the simulation and the element rules draw from.
// Every simulation source reaches this header through common/Numeric.h.
#pragma once

#include <cstdlib>

// The element rules compare rand() draws against fixed thresholds and take bits of
// single draws (rand() % N, bit tests); both assume a 31-bit generator.
static_assert(RAND_MAX == 2147483647, "the element rules need rand() to give 31-bit values (RAND_MAX 2^31 - 1)");
