#include <cstdlib>

#include "input/input.h"
#include "platform/input_devices.h"

namespace {

constexpr std::size_t kInputBlockSize = 60;
void* InputBlock = nullptr;

}  // namespace

void RefreshJoysticks() {
  platform::RefreshJoystickConfiguration();
  // Asking the first two joysticks once settles the driver after the
  // refresh; the answers themselves are not needed.
  platform::JoystickAnswers(0);
  platform::JoystickAnswers(1);
}

void AllocateInputBlock() {
  FreeInputBlock();
  InputBlock = std::calloc(1, kInputBlockSize);
}

void FreeInputBlock() {
  std::free(InputBlock);
  InputBlock = nullptr;
}
