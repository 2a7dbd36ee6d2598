// MD5 digests as lower-case hexadecimal text, for the save server's login check.
// The server keeps no link to the game's own libraries, so it carries its own copy.
#pragma once

#include <string>

namespace saveserver
{
// The 32 lower-case hexadecimal characters of the MD5 digest of bytes.
std::string Md5Hex(const std::string& bytes);
}
