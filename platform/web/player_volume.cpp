#include "platform/player_volume.h"

#include <emscripten.h>

namespace platform {
namespace {

// The page's mute control (the module's kestravoMuted), remembered by the
// page in its own storage.
EM_JS(int, PageMuted, (), { return Module['kestravoMuted'] ? 1 : 0; });

}  // namespace

PlayerVolume CurrentPlayerVolume() {
  if (PageMuted()) return {0, 0};
  return {};
}

}  // namespace platform
