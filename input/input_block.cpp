#include <cstdlib>

#include "input/input.h"
#include "base/devices.h"
#include "platform/input_devices.h"

namespace {

constexpr std::size_t kInputBlockSize = 60;
void* InputBlock = nullptr;

}  // namespace

void RefreshJoysticks() {
  devices::RefreshJoystickConfiguration();
  // Asking the first two joysticks once settles the driver after the
  // refresh; the answers themselves are not needed.
  devices::JoystickAnswers(0);
  devices::JoystickAnswers(1);
}

void AllocateInputBlock() {
  FreeInputBlock();
  InputBlock = std::calloc(1, kInputBlockSize);
}

void FreeInputBlock() {
  std::free(InputBlock);
  InputBlock = nullptr;
}
