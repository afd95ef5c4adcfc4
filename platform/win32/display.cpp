// The display on Win32: each 320 x 240 frame is widened from 5-6-5 to 8 bits
// a field (by bit replication, as the headless runner's frames) and shown
// scaled by the largest whole factor that fits the window's client area,
// centred on black: through a DXGI flip-model swap chain where Direct3D 11
// can make one (flip_presenter.h), else drawn with GDI's StretchDIBits,
// which works everywhere the game's window does, remote sessions and
// virtual machines included. Both show the same pixels.
//
// KESTRAVO_PRESENT=gdi in the environment keeps to GDI (a machine whose
// driver shows the swap chain wrongly); with KESTRAVO_PRESENT set to any
// value the display says on standard error which way it shows frames.
//
// The vertical blank: DwmFlush returns when the desktop compositor has
// presented its next frame, which follows the monitor's refresh. Where it
// is missing or does not wait (composition off, some systems), the wait
// sleeps to the next refresh interval of the monitor's rate instead.
#include "platform/display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/win32/flip_presenter.h"
#include "platform/win32/flush_pacing.h"
#include "platform/win32/win32_window.h"

#include <dwmapi.h>

namespace platform {
namespace {

using win32::GameHwnd;

int FrameWidth = 0;
int FrameHeight = 0;
bool Open = false;
std::vector<std::uint32_t> Pixels;  // the last frame, 0x00RRGGBB, top row first
bool HaveFrame = false;

// Pacing by the clock, in QueryPerformanceCounter ticks.
win32::FlushPacing Pacing;
LONGLONG TicksPerSecond = 1;
LONGLONG RefreshTicks = 1;
LONGLONG PaceOrigin = 0;
HANDLE PaceTimer = nullptr;

LONGLONG Now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}

int MonitorRefreshRate() {
  HWND hwnd = GameHwnd();
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  DEVMODEW mode{};
  mode.dmSize = sizeof mode;
  if (hwnd && GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &info) &&
      EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1 &&
      mode.dmDisplayFrequency < 1000)
    return static_cast<int>(mode.dmDisplayFrequency);
  return 60;
}

void SleepUntil(LONGLONG deadline) {
  for (;;) {
    const LONGLONG left = deadline - Now();
    if (left <= 0) return;
    const LONGLONG hundredNs = left * 10000000 / TicksPerSecond;
    LARGE_INTEGER due;
    due.QuadPart = -std::max<LONGLONG>(hundredNs, 1);
    if (PaceTimer && SetWaitableTimer(PaceTimer, &due, 0, nullptr, nullptr, FALSE)) {
      WaitForSingleObject(PaceTimer, 100);
    } else {
      Sleep(static_cast<DWORD>(std::max<LONGLONG>(hundredNs / 10000, 1)));
    }
  }
}

void SleepToNextInterval() {
  const LONGLONG now = Now();
  const LONGLONG intervals = (now - PaceOrigin) / RefreshTicks + 1;
  SleepUntil(PaceOrigin + intervals * RefreshTicks);
}

void Draw(HDC dc) {
  HWND hwnd = GameHwnd();
  RECT client{};
  if (!hwnd || !GetClientRect(hwnd, &client)) return;
  const int outWidth = client.right - client.left, outHeight = client.bottom - client.top;
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  if (!HaveFrame) {
    FillRect(dc, &client, black);
    return;
  }
  const win32::FramePlace place = win32::PlaceFrame(FrameWidth, FrameHeight, outWidth, outHeight);
  const int width = FrameWidth * place.factor, height = FrameHeight * place.factor;
  const int left = place.left, top = place.top;
  // The black around the picture, then the picture.
  const RECT bands[4] = {{0, 0, outWidth, top},
                         {0, top + height, outWidth, outHeight},
                         {0, top, left, top + height},
                         {left + width, top, outWidth, top + height}};
  for (const RECT& band : bands)
    if (band.right > band.left && band.bottom > band.top) FillRect(dc, &band, black);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = FrameWidth;
  info.bmiHeader.biHeight = -FrameHeight;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetStretchBltMode(dc, COLORONCOLOR);  // whole-pixel copies: sharp edges
  StretchDIBits(dc, left, top, width, height, 0, 0, FrameWidth, FrameHeight, Pixels.data(), &info, DIB_RGB_COLORS,
                SRCCOPY);
}

// Shows the frame through the swap chain, or with GDI where there is none
// (or it was just lost).
void Show(HDC dc) {
  if (win32::FlipPresenterOpen() && win32::PresentWithFlip(Pixels.data(), FrameWidth, FrameHeight)) return;
  if (dc) {
    Draw(dc);
  } else if (HWND hwnd = GameHwnd(); hwnd && (dc = GetDC(hwnd))) {
    Draw(dc);
    ReleaseDC(hwnd, dc);
  }
}

void Paint(HDC dc) { Show(dc); }

// Which way frames are shown: the swap chain unless the player keeps to GDI.
void ChoosePresentation(HWND hwnd) {
  const char* asked = std::getenv("KESTRAVO_PRESENT");
  const bool gdiOnly = asked && std::strcmp(asked, "gdi") == 0;
  const bool flip = !gdiOnly && win32::OpenFlipPresenter(hwnd);
  if (asked) {
    std::fprintf(stderr, "kestravo: frames shown %s\n",
                 flip ? "through a Direct3D 11 flip-model swap chain" : "with GDI");
    std::fflush(stderr);
  }
}

}  // namespace

DisplayOpenResult OpenDisplay(int width, int height) {
  HWND hwnd = GameHwnd();
  if (!hwnd) return DisplayOpenResult::kNoDevice;
  if (width <= 0 || height <= 0) return DisplayOpenResult::kNoMode;
  FrameWidth = width;
  FrameHeight = height;
  Pixels.assign(std::size_t(width) * height, 0);
  HaveFrame = false;

  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  TicksPerSecond = frequency.QuadPart;
  RefreshTicks = std::max<LONGLONG>(TicksPerSecond / MonitorRefreshRate(), 1);
  PaceOrigin = Now();
  BOOL composition = FALSE;
  Pacing.Start(SUCCEEDED(DwmIsCompositionEnabled(&composition)) && composition);
  if (!PaceTimer) PaceTimer = CreateWaitableTimerExW(nullptr, nullptr, 0x00000002, TIMER_ALL_ACCESS);
  if (!PaceTimer) PaceTimer = CreateWaitableTimerW(nullptr, FALSE, nullptr);

  ChoosePresentation(hwnd);
  win32::SetPaintHandler(Paint);
  Open = true;
  InvalidateRect(hwnd, nullptr, FALSE);
  return DisplayOpenResult::kOk;
}

void CloseDisplay() {
  if (!Open) return;
  Open = false;
  HaveFrame = false;
  win32::SetPaintHandler(nullptr);
  win32::CloseFlipPresenter();
  if (HWND hwnd = GameHwnd()) InvalidateRect(hwnd, nullptr, FALSE);
}

bool WaitForVerticalBlank() {
  if (!Open || !GameHwnd()) return false;
  if (Pacing.ByClock()) {
    SleepToNextInterval();
    return true;
  }
  const LONGLONG before = Now();
  const bool flushed = SUCCEEDED(DwmFlush());
  const LONGLONG after = Now();
  if (Pacing.Flushed(flushed, after - before, RefreshTicks)) {
    PaceOrigin = after;
    SleepToNextInterval();
  }
  return true;
}

void ShowFrame(const std::uint16_t* pixels, int width, int height, int pitch) {
  HWND hwnd = GameHwnd();
  if (!Open || !hwnd || width != FrameWidth || height != FrameHeight) return;
  for (int y = 0; y < height; ++y) {
    const std::uint16_t* row = pixels + std::size_t(y) * pitch;
    std::uint32_t* out = Pixels.data() + std::size_t(y) * width;
    for (int x = 0; x < width; ++x) {
      const unsigned p = row[x];
      const unsigned r5 = (p >> 11) & 31, g6 = (p >> 5) & 63, b5 = p & 31;
      out[x] = (r5 << 3 | r5 >> 2) << 16 | (g6 << 2 | g6 >> 4) << 8 | (b5 << 3 | b5 >> 2);
    }
  }
  HaveFrame = true;
  Show(nullptr);
}

bool FramesSeen() { return true; }

}  // namespace platform
