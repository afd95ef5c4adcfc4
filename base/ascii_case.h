// Words compared as the command strings compare them: an ASCII letter
// matches itself in either case, every other byte only itself. The
// system's locale plays no part.
#pragma once

bool SameIgnoringAsciiCase(const char* a, const char* b);
