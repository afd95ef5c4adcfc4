// Time in the browser: the page's monotonic clock in milliseconds, cut to
// 32 bits so it wraps as the game's timer always has.
#include "platform/timer.h"

#include <emscripten.h>

#include <ctime>

namespace platform {
namespace {

EM_ASYNC_JS(void, web_yield, (), {
  await Module['kestravoResume'](function (done) { setTimeout(done, 0); });
});

}  // namespace

std::uint32_t TimerMs() { return static_cast<std::uint32_t>(static_cast<unsigned long long>(emscripten_get_now())); }

// The busy wait gives the page its turn each time round (a browser clamps a
// repeated timeout to a few milliseconds), so a second's wait neither
// freezes the tab nor keeps a core busy.
void BusyWaitTurn() { web_yield(); }

unsigned RandomSeed() { return static_cast<unsigned>(std::time(nullptr)); }

}  // namespace platform
