// A scripted run uses the script's soundfont, or none: the machine's own
// soundfonts never change what a run renders.
#include <sys/stat.h>

#include "platform/headless/run_state.h"
#include "platform/shared/fluidsynth/soundfonts.h"

namespace platform {

std::vector<std::string> SoundfontCandidates() {
  const std::string& path = headless::CurrentScript().soundfont;
  if (path.empty()) return {};
  // Only a regular file is a soundfont: FluidSynth would wait for ever on a
  // FIFO and read a device without end. Anything else is a missing file,
  // which loads no soundfont either.
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return {path};
}

}  // namespace platform
