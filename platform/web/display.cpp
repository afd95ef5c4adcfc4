// The display in a browser page: the game's 320 x 240 frame is put on the
// page's canvas of exactly that size, which the page scales by whole
// factors with sharp pixels. The wait for the vertical blank is the wait for
// the browser's next animation frame: the browser's display rate is the
// refresh rate, and the page stays responsive between frames.
#include "platform/display.h"

#include <emscripten.h>

#include <vector>

#include "platform/web/web_page.h"

namespace platform {
namespace {

int frameWidth = 0;
int frameHeight = 0;
bool open = false;
std::vector<std::uint8_t> rgba;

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
  Module['kestravoScreen'] = {context: context, image: context.createImageData(width, height)};
  (Module['kestravoState'] = Module['kestravoState'] || {}).displayOpenedAt = performance.now();
  if (page['displayOpened']) page['displayOpened']();
  return 1;
});

EM_JS(void, web_close_canvas, (), { Module['kestravoScreen'] = null; });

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
  rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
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

void ShowFrame(const std::uint16_t* pixels, int width, int height, int pitch) {
  if (!open || width != frameWidth || height != frameHeight) return;
  // Each 5- or 6-bit field widened to 8 bits by repeating its top bits, the
  // same colours the test runner's frames have.
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < height; ++y) {
    const std::uint16_t* row = pixels + static_cast<std::size_t>(y) * pitch;
    for (int x = 0; x < width; ++x) {
      const unsigned p = row[x];
      const unsigned r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
      out[0] = static_cast<std::uint8_t>(r << 3 | r >> 2);
      out[1] = static_cast<std::uint8_t>(g << 2 | g >> 4);
      out[2] = static_cast<std::uint8_t>(b << 3 | b >> 2);
      out[3] = 255;
      out += 4;
    }
  }
  web_put_frame(rgba.data(), static_cast<int>(rgba.size()));
  web::PublishFrameShown();
}

bool FramesSeen() { return true; }

}  // namespace platform
