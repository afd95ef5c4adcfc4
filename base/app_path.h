// The directory of the program, against which every asset name is resolved.
#pragma once

// The executable's directory with a trailing separator. Points into a shared
// buffer of the system's longest path, rebuilt on each call.
const char* GetAppPath();
