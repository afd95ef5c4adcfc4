// Frames of a headless run: the last presented back buffer, written as PNG
// (see png_writer.h for the two ways the file is written).
#pragma once

#include <cstdint>
#include <string>

namespace headless {

// The present step hands each frame here (RGB565, pitch in pixels).
void CaptureFrame(const std::uint16_t* pixels, int width, int height, int pitch);

// Writes the last captured frame as an 8-bit RGB PNG, each 5- or 6-bit field
// widened to 8 bits by bit replication:
//   r8 = r5 << 3 | r5 >> 2,  g8 = g6 << 2 | g6 >> 4,  b8 = b5 << 3 | b5 >> 2.
// False if no frame was captured or the file failed.
bool WriteLastFramePng(const std::string& path);

// True once a frame has been captured.
bool HaveFrame();

}  // namespace headless
