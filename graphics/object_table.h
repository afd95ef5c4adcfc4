// The object table: every picture the game draws lives in a numbered slot.
// Slots 0 and 1 are the built-in objects "Buffer" and "Screen"; slots from 2
// on are handed out lowest first. Object number 0 doubles as failure.
#pragma once

#include <cstdint>

#include "graphics/surface.h"

constexpr int kObjectCount = 10240;
constexpr int kObjectNameSize = 260;
constexpr int kDefaultColorKey = 0x008700;  // RGB(0, 135, 0)
constexpr const char* kBlankObjectName = "NULLOBJECT";

struct ObjectSlot {
  Surface* surface = nullptr;
  char fileName[kObjectNameSize] = {};  // empty: the slot is free
  int colorKey = 0;                     // a colour 0x00BBGGRR
  std::uint16_t width = 0;
  std::uint16_t height = 0;
};

// A free slot: no picture, the default colour key.
constexpr ObjectSlot kFreeObjectSlot{nullptr, {}, kDefaultColorKey, 0, 0};

// Every slot is kFreeObjectSlot from before the program's main.
extern ObjectSlot ObjectTable[kObjectCount];

// The colour every loaded or created object gets as its colour key.
extern int LoadColorKey;

// Result of the fills: 0 when done, nonzero when the surface could not be
// filled.
constexpr int kDrawOk = 0;
constexpr int kDrawFailed = 1;

// Loads a bitmap (the file at GetAppPath() + fileName, else the built-in
// resource of that name) into the lowest free slot; its number, or 0 after
// an error box. A failed load keeps the slot taken.
int LoadObject(const char* fileName, int memoryType);

// A blank object width x (height + 1) in the lowest free slot; its number,
// or 0 after an error box. Its pixels are undefined until filled.
int CreateObject(int width, int height, int memoryType);

// Loads a bitmap anew into an existing slot: 1, or 0 after an error box.
int SwapObject(const char* fileName, int object, int memoryType);

// Frees a slot that holds a surface; a slot without one is left alone.
void ReleaseObject(int object);

// Fills the whole object, extra row included, with a raw pixel value (its
// low 16 bits count).
int FillObject(int object, int colour);

void SetLoadColorKey(int colour);

// The surface's pixel value for a colour 0x00BBGGRR (0xFFFFFFFF when the
// surface cannot be read).
std::uint32_t MatchColor(Surface* surface, int colour);

// Makes the pixel value of the colour the surface's source colour key.
// kDrawOk, or kDrawFailed without a surface.
int SetSurfaceColorKey(Surface* surface, int colour);

// Empties a slot without releasing anything: no surface, no name, the
// default colour key, size 0.
void ResetObjectSlot(int object);
