// Cutting UTF-8 text to a byte budget without splitting a character.
#pragma once

#include <cstddef>

// The length of `text` when it is shorter than `room` bytes; else the
// length of its longest start that is shorter than `room` and ends on a
// character boundary (0 when room is 0).
std::size_t Utf8FitLength(const char* text, std::size_t room);
