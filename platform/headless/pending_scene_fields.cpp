// Until the scenes are in, pass records carry no scene fields; the scenes'
// own definition replaces this one at link time. Goes away with them.
#include "platform/headless/trace.h"

namespace headless {
__attribute__((weak)) void WriteSceneFields(JsonLine&, int) {}
}  // namespace headless
