// The trace of a headless run: JSON Lines, one record per idle pass and one
// per event, in the order things happened.
#pragma once

#include <cstdint>
#include <string>

namespace headless {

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

// Opens the trace ("-" is standard output); no trace when never opened.
bool OpenTrace(const std::string& path);
// Whether a trace is being written: without one, nothing builds its lines.
bool TraceOpen();
void WriteTrace(JsonLine& line);
void CloseTrace();

}  // namespace headless
