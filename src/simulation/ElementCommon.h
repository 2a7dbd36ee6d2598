// What every element rule file includes. Files with a graphics rule also include
// simulation/ElementGraphics.h.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/Numeric.h"
#include "simulation/DefaultTemperatures.h"
#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/MenuSection.h"
#include "simulation/Particle.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationConfig.h"
