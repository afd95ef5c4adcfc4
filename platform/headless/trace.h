// The trace of a headless run: JSON Lines, one record per idle pass and one
// per event, in the order things happened.
#pragma once

#include <cstdint>
#include <string>

#include "platform/shared/json_line/json_line.h"

namespace headless {

using platform::JsonLine;

// Opens the trace ("-" is standard output); no trace when never opened.
bool OpenTrace(const std::string& path);
// Whether a trace is being written: without one, nothing builds its lines.
bool TraceOpen();
void WriteTrace(JsonLine& line);
void CloseTrace();

}  // namespace headless
