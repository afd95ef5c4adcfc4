// The options of kestravo.exe that record a game or play a recording back.
#pragma once

namespace platform::win32 {

// Reads --record, --play and --trace from the command line (and opens the
// trace); false, with the reason on standard error, when they make no sense.
bool ReadRunOptions();

}  // namespace platform::win32
