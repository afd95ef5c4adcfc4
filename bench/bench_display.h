// The game's display brought up on the headless platform inside a benchmark
// program: no window, a virtual clock, the program directory where asked.
#pragma once

#include <cstdint>
#include <random>
#include <string>

// Starts the headless run and InitDisplay(320, 240, 2) (which also starts the
// sound and the music). appDir is where "Bmp\", "Wav\" and "Midi\" are looked
// up; empty: the benchmark's own directory. soundfont: for the music, empty
// for the built-in synthesizer. False when the display did not come up.
bool StartBenchDisplay(const std::string& appDir = "", const std::string& soundfont = "");
void StopBenchDisplay();

// A new object of width x height filled with pixels typical of the game's
// pictures: random colours with about a quarter of them `transparent`
// (the colour key for the blits, 0 for the effects). Its object number.
int MakeNoiseObject(int width, int height, std::uint16_t transparent, std::uint32_t seed);

// The same filling for any 16-bit pixel rows.
void FillNoise(std::uint16_t* pixels, int width, int height, int pitch, std::uint16_t transparent,
               std::uint32_t seed);
