// The online screens' fixture under its earlier name; new tests include OnlineTestSupport.h
// and use OnlineTest.
#pragma once

#include "screens/online/OnlineTestSupport.h"

namespace screenstest
{
using OnlineScreenTest = OnlineTest;
} // namespace screenstest
