// The frame step's pure parts: where a frontend's pointer lands in the window.
#include <gtest/gtest.h>

#include "host/Host.h"

namespace
{
TEST(PointerMapping, MapsThePointerRangeOntoTheWindow)
{
	struct Case
	{
		int16_t value;
		int extent;
		int expected;
	} cases[] = {
		{-32767, 629, 0}, {32767, 629, 629}, {0, 629, 314}, {-32767, 424, 0}, {32767, 424, 424},
		{0, 424, 212}, {-32768, 629, 0}, {16383, 629, 471}, {-16384, 424, 105},
	};
	for (const Case &c : cases)
		EXPECT_EQ(host::PointerToWindow(c.value, c.extent), c.expected) << c.value << " over " << c.extent;
}

}
