// A page runs one game on one thread, and its storage takes each save whole:
// no other game can come between a save's read and its replacement.
#include "platform/files.h"

namespace platform {

FileLock::FileLock(const char*) {}
FileLock::~FileLock() {}

}  // namespace platform
