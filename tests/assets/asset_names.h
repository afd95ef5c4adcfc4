// Every asset the game loads, by the name it asks for, and the pictures
// it loads in their place on other keyboard layouts.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace assets_test {

inline std::vector<std::string> PictureNames() {
  std::vector<std::string> names = {"Logo",   "Title", "Start",     "Number",    "Number2",  "Cursor",
                                    "Hole",   "Frame", "ScoreBack", "RoundBack", "TimeBack", "Brid"};
  char buf[32];
  for (int i = 0; i <= 10; ++i) names.push_back((std::snprintf(buf, sizeof buf, "GunSet%03d", i), buf));
  for (int i = 0; i <= 7; ++i) names.push_back((std::snprintf(buf, sizeof buf, "Kestravo%03d", i), buf));
  for (int i = 0; i <= 9; ++i) names.push_back((std::snprintf(buf, sizeof buf, "Target%03d", i), buf));
  for (const char* letter : {"Y", "W"})
    for (const char* name : {"Title", "Start", "ScoreBack"}) names.push_back(std::string(name) + "-" + letter);
  return names;
}

inline std::vector<std::string> WaveNames() {
  return {"Logo", "Start", "Shot", "Ready", "Go", "Wav000", "HighScore"};
}

}  // namespace assets_test
