// The drawing brush lives with the world data, since the simulation's drawing operations read it;
// game-screen code may include it from here.
#pragma once

#include "simulation/Brush.h"
