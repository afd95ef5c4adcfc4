// The display in a browser page: the game's 320 x 240 frame is put on the
// page's canvas of exactly that size, which the page scales by whole
// factors with sharp pixels. The wait for the vertical blank is the wait for
// the browser's next animation frame: the browser's display rate is the
// refresh rate, and the page stays responsive between frames.
#include "platform/display.h"

#include <emscripten.h>

#include <cstring>
#include <vector>

#include "platform/web/web_page.h"

namespace platform {
namespace {

int frameWidth = 0;
int frameHeight = 0;
bool open = false;
std::vector<std::uint32_t> rgba;   // the canvas's pixels, one word each: red, green, blue, 255 in memory
std::vector<std::uint16_t> shown;  // the frame on the canvas, empty before the first
std::vector<std::uint32_t> colourOf;  // every 5-6-5 value's canvas word

// Each 5- or 6-bit field widened to 8 bits by repeating its top bits, the
// same colours the test runner's frames have; in the word as the canvas
// reads it from memory (WebAssembly is little-endian).
void BuildColourTable() {
  colourOf.resize(65536);
  for (unsigned p = 0; p < 65536; ++p) {
    const unsigned r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
    colourOf[p] = (r << 3 | r >> 2) | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2) << 16 | 0xFFu << 24;
  }
}

EM_JS(int, web_open_canvas, (int width, int height), {
  const page = Module['page'];
  const canvas = page && page['canvas'];
  if (!canvas) return 0;
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', {alpha: false});
  if (!context) return 0;
  context.imageSmoothingEnabled = false;
  context.fillStyle = '#000';
  context.fillRect(0, 0, width, height);
  const screen = {context: context, image: context.createImageData(width, height), lost: false};
  Module['kestravoScreen'] = screen;
  // A canvas the browser dropped and gave back is blank: the next frame is
  // put on it even if it is the same.
  canvas.addEventListener('contextrestored', function () { screen.lost = true; });
  (Module['kestravoState'] = Module['kestravoState'] || {}).displayOpenedAt = performance.now();
  if (page['displayOpened']) page['displayOpened']();
  return 1;
});

EM_JS(void, web_close_canvas, (), { Module['kestravoScreen'] = null; });

// True when the canvas still shows the last frame put on it.
EM_JS(int, web_canvas_kept, (), {
  const screen = Module['kestravoScreen'];
  if (!screen || screen.lost) {
    if (screen) screen.lost = false;
    return 0;
  }
  return 1;
});

EM_JS(void, web_put_frame, (const std::uint8_t* pixels, int bytes), {
  const screen = Module['kestravoScreen'];
  if (!screen) return;
  screen.image.data.set(HEAPU8.subarray(pixels, pixels + bytes));
  screen.context.putImageData(screen.image, 0, 0);
});

EM_ASYNC_JS(void, web_wait_animation_frame, (), {
  await Module['kestravoResume'](function (done) {
    // A page that is hidden gets no animation frames; the timeout lets the
    // pass end, and the game then waits as an inactive application.
    const timeout = setTimeout(done, 250);
    requestAnimationFrame(function () {
      clearTimeout(timeout);
      done();
    });
  });
});

}  // namespace

DisplayOpenResult OpenDisplay(int width, int height) {
  if (!web_open_canvas(width, height)) return DisplayOpenResult::kNoDevice;
  frameWidth = width;
  frameHeight = height;
  rgba.assign(static_cast<std::size_t>(width) * height, 0);
  shown.clear();
  if (colourOf.empty()) BuildColourTable();
  open = true;
  return DisplayOpenResult::kOk;
}

void CloseDisplay() {
  if (!open) return;
  open = false;
  web_close_canvas();
}

bool WaitForVerticalBlank() {
  if (!open) return false;
  web_wait_animation_frame();
  return open;
}

// A frame the same as the one on the canvas is not put on it again (the
// browser then has nothing to paint); the desktop does the same.
void ShowFrame(const std::uint16_t* pixels, int width, int height, int pitch) {
  if (!open || width != frameWidth || height != frameHeight) return;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint16_t);
  bool same = !shown.empty();
  for (int y = 0; same && y < height; ++y)
    same = std::memcmp(pixels + static_cast<std::size_t>(y) * pitch, shown.data() + static_cast<std::size_t>(y) * width,
                       rowBytes) == 0;
  if (same && web_canvas_kept()) return;
  shown.resize(static_cast<std::size_t>(width) * height);
  std::uint32_t* out = rgba.data();
  for (int y = 0; y < height; ++y) {
    const std::uint16_t* row = pixels + static_cast<std::size_t>(y) * pitch;
    std::memcpy(shown.data() + static_cast<std::size_t>(y) * width, row, rowBytes);
    for (int x = 0; x < width; ++x) out[x] = colourOf[row[x]];
    out += width;
  }
  web_put_frame(reinterpret_cast<const std::uint8_t*>(rgba.data()), static_cast<int>(rgba.size() * 4));
  web::PublishFrameShown();
}

bool FramesSeen() { return true; }

}  // namespace platform
