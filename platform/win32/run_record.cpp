// kestravo.exe's part of recording and replaying (the rest is the desktop
// options' own, platform/shared/launch_options/run_record.cpp).
#include "platform/run_record.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win32/launch.h"

namespace platform {

const char* PlatformName() { return "windows"; }

void ReplayFailed(const char* reason) {
  // On the console where there is one, else in a box, as the options' errors.
  win32::ShowLaunchText(std::string("kestravo: ") + reason + "\n", true);
  std::fflush(nullptr);
  std::_Exit(2);
}

}  // namespace platform
