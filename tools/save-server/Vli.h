// Packed VLI pictures (an 8-byte header, then bzip2 of the red, green and blue planes)
// that the save server hands out as thumbnails and avatars when it holds no stored one.
#pragma once

#include <string>

namespace saveserver
{
// A width x height picture in a pattern and colour drawn from seed; empty on failure.
std::string GeneratedVli(const std::string& seed, int width, int height);
}
