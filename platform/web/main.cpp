// kestravo in a browser page. Each game is one instance of the program that
// the page makes (createKestravo): it shows the game's title art until the
// player clicks or presses a key (browsers let a page play sound only after
// that), runs the game, and tells the page when it has ended.
#include <emscripten.h>

#include "platform/game_main.h"
#include "platform/resources.h"

namespace {

EM_ASYNC_JS(void, web_wait_for_gesture, (const unsigned char* art, int size), {
  const page = Module['page'];
  const bytes = art ? HEAPU8.slice(art, art + size) : null;
  await page['waitForGesture'](bytes);
  const s = Module['kestravoState'] = Module['kestravoState'] || {};
  s.gestureAt = performance.now();
});

EM_JS(void, web_game_ended, (int code), {
  const s = Module['kestravoState'] = Module['kestravoState'] || {};
  s.ended = true;
  const page = Module['page'];
  if (page && page['gameEnded']) page['gameEnded'](code);
});

}  // namespace

int main() {
  platform::ResourceData art;
  if (!platform::FindResource(platform::kResourceBitmap, "Bmp\\Title.bmp", &art)) art = {};
  web_wait_for_gesture(art.data, static_cast<int>(art.size));
  const int code = WinMain();
  web_game_ended(code);
  return code;
}
