// Another program may hold a file for a moment: a virus scanner, an indexer
// or a sync client opens each new or changed file just after it is written,
// often without letting others delete or replace it. What fails with a
// sharing or access error is tried again a few times, a short pause between.
#pragma once

#include <functional>

namespace platform {

constexpr int kHeldFileTries = 8;
constexpr unsigned kHeldFilePauseMs = 60;  // about half a second in all

// True for the errors a program holding the file gives (sharing, lock,
// access denied while the file is open elsewhere).
bool HeldFileError(unsigned long error);

// Runs `attempt` (0 for success, else a system error code) until it
// succeeds, fails for another reason, or has been tried kHeldFileTries times,
// calling `pause` between tries. Returns the last result.
unsigned long RetryWhileHeld(const std::function<unsigned long()>& attempt,
                             const std::function<void(unsigned ms)>& pause);

}  // namespace platform
