// Frames through a DXGI flip-model swap chain on Direct3D 11, where the
// machine has one: the system hands the finished picture to the desktop
// compositor without a copy and shows it at the display's refresh, with no
// tearing. Each frame is scaled by a whole factor with every pixel
// replicated (as point sampling does), centred on black, so it shows
// exactly the pixels GDI's path shows. Where no device or swap chain can be
// made (remote sessions without a GPU, old drivers), or the device is lost,
// the display draws with GDI instead.
#pragma once

#include <cstdint>

#include "platform/win32/win32_window.h"

namespace platform::win32 {

// The device and swap chain for the window; false (nothing kept) when either
// cannot be made.
bool OpenFlipPresenter(HWND hwnd);
void CloseFlipPresenter();
bool FlipPresenterOpen();

// Shows a frame of 0x00RRGGBB pixels, top row first, at the window's client
// size now, and queues it for the next refresh. False when the device was
// lost: the presenter has closed itself and the caller draws with GDI.
bool PresentWithFlip(const std::uint32_t* pixels, int width, int height);

// Where a frame of width x height goes in a client area: the largest whole
// factor that fits (at least 1), centred.
struct FramePlace {
  int factor, left, top;
};
FramePlace PlaceFrame(int width, int height, int clientWidth, int clientHeight);

}  // namespace platform::win32
