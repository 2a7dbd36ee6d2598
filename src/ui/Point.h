// ui::Point is shared by every layer, so it lives with the common helpers; the interface code may
// include it from here.
#pragma once

#include "common/Point.h"
