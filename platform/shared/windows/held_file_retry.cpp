/*
 * Tells errors of a passing hold from lasting failures, and repeats an attempt only for the
 * former.
 */
#include "platform/shared/windows/held_file_retry.h"

#include <windows.h>

namespace platform {

bool HeldFileError(unsigned long error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED ||
         error == ERROR_USER_MAPPED_FILE;
}

unsigned long RetryWhileHeld(const std::function<unsigned long()>& attempt,
                             const std::function<void(unsigned ms)>& pause) {
  unsigned long result = attempt();
  // The first attempt counts as a try, so 8 attempts pause at most 7 * 60 = 420 ms.
  for (int tries = 1; result != 0 && HeldFileError(result) && tries < kHeldFileTries; ++tries) {
    pause(kHeldFilePauseMs);
    result = attempt();
  }
  return result;
}

}  // namespace platform
