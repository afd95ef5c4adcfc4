/*
 * Keeps one shared device state, created on first use.
 */
#include "platform/headless/scripted_devices.h"

namespace headless {

ScriptedDevices& Devices() {
  static ScriptedDevices devices;
  return devices;
}

}  // namespace headless
