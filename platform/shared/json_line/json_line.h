// The trace's lines: one JSON object on one line, keys in the order given.
// The headless runner and the real game's own trace (--record --trace) both
// write them, so that their traces can be compared byte for byte.
#pragma once

#include <string>

namespace platform {

// Builds one JSON object on one line, in a buffer the run keeps from line
// to line (no allocation once it has grown to the longest line): one line
// at a time, written before the next is begun.
class JsonLine {
 public:
  JsonLine();
  JsonLine& Int(const char* key, long long value);
  JsonLine& Float(const char* key, float value);  // %.9g
  JsonLine& String(const char* key, const char* value);
  JsonLine& IntArray(const char* key, const int* values, int count);
  const std::string& Text();  // closes the object
 private:
  void Key(const char* key);
  std::string& text_;
  bool closed_ = false;
};

}  // namespace platform
