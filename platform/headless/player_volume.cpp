/*
 * Takes both levels from the run's options on each call, so SetRun changes them.
 */
#include "platform/player_volume.h"

#include "platform/headless/run_state.h"

namespace platform {

PlayerVolume CurrentPlayerVolume() {
  const headless::Options& options = headless::CurrentOptions();
  return {options.effectsVolume, options.musicVolume};
}

}  // namespace platform
