// The directory of the program, against which every asset name is resolved.
#pragma once

// The executable's directory with a trailing separator. Points into a shared
// 256-byte buffer, rebuilt on each call.
const char* GetAppPath();
