/*
 * Brings the display up and takes it down again, and sets the globals that drawing relies on.
 * InitDisplay opens the device, then creates the back buffer and objects 0 and 1 in displayFormat,
 * so another format has to be set before it runs. A failed step returns at once without undoing
 * the earlier ones; displayOpen records that there is something to release, and ReleaseDisplay
 * does the clearing up.
 */
#include "graphics/display.h"

#include "base/box_texts.h"
#include "base/devices.h"
#include "base/message_box.h"
#include "base/shell_state.h"
#include "graphics/blit.h"
#include "graphics/object_table.h"
#include "graphics/pixel_fields.h"
#include "platform/display.h"
#include "platform/window.h"

int ScreenWidth = 0;
int ScreenHeight = 0;
int RedShift = 0, GreenShift = 0, BlueShift = 0;
int RedMax = 0, GreenMax = 0, BlueMax = 0;
int HalfMask = 0;
Rect PresentRect;
Rect PresentSourceRect;
Surface* BackBuffer = nullptr;

namespace {

bool displayOpen = false;
PixelFormat displayFormat = kPixelFormat565;

// One of the two built-in objects, the size of the back buffer.
bool CreateBuiltInObject(int object, int width, int height) {
  ObjectSlot& slot = ObjectTable[object];
  slot.surface = CreateSurface(width, height, displayFormat);
  if (!slot.surface) return false;
  // The surface gets the key as a value of its own pixel format, while the slot keeps the
  // unconverted colour.
  SetSurfaceColorKey(slot.surface, kDefaultColorKey);
  slot.colorKey = kDefaultColorKey;
  slot.width = static_cast<std::uint16_t>(width);
  slot.height = static_cast<std::uint16_t>(height);
  return true;
}

const BoxText& OpenFailureMessage(platform::DisplayOpenResult result) {
  switch (result) {
    case platform::DisplayOpenResult::kNoFullScreen: return box_text::kNoFullScreen;
    case platform::DisplayOpenResult::kNoMode: return box_text::kNoResolution;
    case platform::DisplayOpenResult::kNoScreen: return box_text::kNoScreen;
    case platform::DisplayOpenResult::kNoDevice:
    case platform::DisplayOpenResult::kOk: break;
  }
  return box_text::kNoDisplay;
}

}  // namespace

void SetDisplayPixelFormat(const PixelFormat& format) { displayFormat = format; }
const PixelFormat& DisplayPixelFormat() { return displayFormat; }

void ProbePixelFormat(const PixelFormat& format) {
  const FieldLayout fields = LayoutOf(format);
  RedShift = fields.shift[0];
  GreenShift = fields.shift[1];
  BlueShift = fields.shift[2];
  RedMax = static_cast<int>(fields.max[0]);
  GreenMax = static_cast<int>(fields.max[1]);
  BlueMax = static_cast<int>(fields.max[2]);
  // Halving each maximum drops the top bit of its field, which is where the lowest bit of the
  // field above lands when a whole pixel is shifted right by one. For 5-6-5 with red on top: 15 <<
  // 11 | 31 << 5 | 15 = 0x7BEF.
  HalfMask = ((BlueMax >> 1) << BlueShift) | ((GreenMax >> 1) << GreenShift) | ((RedMax >> 1) << RedShift);
}

bool DisplayExists() { return displayOpen; }

int InitDisplay(int width, int height, int /*memoryMode*/) {
  ScreenWidth = width;
  ScreenHeight = height;
  SetClipRect(0, 0, width, height);

  const platform::DisplayOpenResult opened = platform::OpenDisplay(width, height);
  // Past the device itself, a failed step still leaves a display to release.
  if (opened != platform::DisplayOpenResult::kNoDevice) displayOpen = true;
  if (opened != platform::DisplayOpenResult::kOk) return ErrorOut("Screen", OpenFailureMessage(opened));

  BackBuffer = CreateSurface(width, height, displayFormat);
  if (!BackBuffer) return ErrorOut("Screen", box_text::kNoBackBuffer);

  if (!CreateBuiltInObject(0, width, height)) return ErrorOut("Screen", box_text::kNoBufferSprite);
  if (!CreateBuiltInObject(1, width, height)) return ErrorOut("Screen", box_text::kNoScreenSprite);

  ProbePixelFormat(BackBuffer->format);

  // Starts at 2 to spare the two objects just created; the other slots are emptied.
  for (int object = 2; object < kObjectCount; ++object) {
    ReleaseSurface(ObjectTable[object].surface);
    ResetObjectSlot(object);
  }

  PresentRect = {ClientOriginX, ClientOriginY, ClientOriginX + width, ClientOriginY + height};
  PresentSourceRect = {0, 0, width, height};
  return 1;
}

// Surfaces are released before the display is closed. Clearing displayOpen at the end makes a
// second call do nothing but minimise the window.
void ReleaseDisplay() {
  if (displayOpen) {
    for (int object = 0; object < kObjectCount; ++object) {
      if (!ObjectTable[object].surface) continue;
      ReleaseSurface(ObjectTable[object].surface);
      ResetObjectSlot(object);
    }
    ReleaseSurface(BackBuffer);
    BackBuffer = nullptr;
    platform::CloseDisplay();
    displayOpen = false;
  }
  devices::MinimiseGameWindow();
}
