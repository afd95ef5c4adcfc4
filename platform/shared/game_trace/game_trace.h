// The real game's own trace (kestravo --record FILE --trace FILE): the same
// JSON lines as the headless runner writes, one per idle pass and one per
// event, so that a recorded game and its replay can be compared line for
// line. Without an open trace every report is ignored.
#pragma once

namespace platform::game_trace {

// Opens the trace; false when it cannot be written.
bool Open(const char* path);

// The entry point returned `code`: the last line, and the trace is closed.
void Close(int code);

}  // namespace platform::game_trace
