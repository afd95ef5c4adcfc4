// A scripted run uses the script's soundfont, or none: the machine's own
// soundfonts never change what a run renders.
#include "platform/headless/run_state.h"
#include "platform/shared/fluidsynth/soundfonts.h"

namespace platform {

std::vector<std::string> SoundfontCandidates() {
  const std::string& path = headless::CurrentScript().soundfont;
  if (path.empty()) return {};
  return {path};
}

}  // namespace platform
