// Image encoders and the packed-image wrappers: a VideoBuffer to the bytes of
// a PNG (screenshots), PPM (recording frames) or BMP file, and to and from the
// system's packed VLI format (thumbnails and avatars from the content server).
// Encoders return an empty vector on failure; callers write the bytes out.
#pragma once
#include "graphics/VideoBuffer.h"

#include <array>
#include <string>
#include <vector>

namespace format
{

std::vector<char> VideoBufferToPNG(const VideoBuffer &image);
std::vector<char> VideoBufferToPPM(const VideoBuffer &image);
std::vector<char> VideoBufferToBMP(const VideoBuffer &image);

std::vector<char> VideoBufferToVLI(const VideoBuffer &image);
// A new buffer the caller deletes, or null when the bytes do not decode.
VideoBuffer *VLIToVideoBuffer(std::vector<char> &data);

// CRC-32 as PNG chunks use it.
unsigned long CalculateCRC(unsigned char *bytes, int length);

}

// One PNG chunk: a 4-character type and its data bytes.
class PNGChunk
{
public:
	int length;
	char name[4];
	unsigned char *data; // length bytes, zeroed; null when length is 0

	// Throws std::runtime_error("Invalid chunk name") unless the name has
	// exactly 4 characters.
	PNGChunk(int length, std::string name);
	~PNGChunk();
	PNGChunk(const PNGChunk &) = delete;
	PNGChunk &operator=(const PNGChunk &) = delete;

	// CRC-32 over the name and then the data.
	unsigned long CRC();
};

// The table-driven CRC of PNG (reflected polynomial 0xEDB88320). The table is
// built at compile time, so encoders on several threads share it safely.
extern const std::array<unsigned long, 256> crc_table;
unsigned long update_crc(unsigned long crc, unsigned char *bytes, int length);
