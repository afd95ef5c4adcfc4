// Writing a picture as a PNG file: 8-bit RGB, no interlacing.
//
// One of two implementations is linked in, as the build finds libpng or not:
// png/libpng_writer.cpp (compressed, through libpng) and png/stored_writer.cpp
// (no library: the image data stored uncompressed in a valid zlib stream).
// Both decode to the same pixels; only the file sizes differ.
#pragma once

#include <cstdint>
#include <string>

namespace headless {

// rgb holds height rows of width pixels, 3 bytes (red, green, blue) each,
// top row first. False if the file could not be written completely.
bool WriteRgbPng(const std::string& path, int width, int height, const std::uint8_t* rgb);

}  // namespace headless
