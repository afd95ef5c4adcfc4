// Frames of a headless run: the last presented back buffer, written as PNG.
#pragma once

#include <cstdint>
#include <string>

namespace headless {

// The present step hands each frame here (RGB565, pitch in pixels).
void CaptureFrame(const std::uint16_t* pixels, int width, int height, int pitch);

// Writes the last captured frame as an 8-bit RGB PNG (each field widened by
// bit replication). False if no frame was captured or the file failed.
bool WriteLastFramePng(const std::string& path);

// True once a frame has been captured.
bool HaveFrame();

}  // namespace headless
