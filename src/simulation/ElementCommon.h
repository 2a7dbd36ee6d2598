// What every element rule file includes.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/Numeric.h"
#include "graphics/RenderModes.h"
#include "graphics/Renderer.h"
#include "simulation/Element.h"
#include "simulation/ElementIds.h"
#include "simulation/MenuSection.h"
#include "simulation/Particle.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationConfig.h"
