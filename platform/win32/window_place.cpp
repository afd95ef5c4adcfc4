/*
 * Computes the game window's style and outer rectangle from two shared variables, FullScreen and
 * Monitor, and moves the window when they change. ChooseWindowPlace sets both at the start;
 * without it the window would open in full screen on the primary monitor. Once the window exists,
 * the window procedure calls in: ToggleScreenMode flips the mode and places the window anew,
 * KeepFullScreenPlace acts only in full screen, and FollowDpiChange and LimitWindowSize act only
 * on a framed window.
 */
#include "platform/win32/window_place.h"

#include <algorithm>
#include <vector>

#include "platform/shared/launch_options/launch_options.h"
#include "platform/win32/screen_choice.h"

namespace platform::win32 {
namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
constexpr DWORD kFullScreenStyle = WS_POPUP | WS_SYSMENU;
// AddFrame measures the frame for this same style, so the client area comes out at the size
// WindowRect asked for.
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;

bool FullScreen = true;
HMONITOR Monitor = nullptr;

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  reinterpret_cast<std::vector<HMONITOR>*>(list)->push_back(monitor);
  // TRUE keeps the enumeration going; FALSE would end the list at this monitor.
  return TRUE;
}

// The monitors, the primary one first (monitor 1), the others in the
// system's order.
std::vector<HMONITOR> Monitors() {
  std::vector<HMONITOR> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  // The primary monitor's top left corner is the desktop's origin, so the point (0, 0) finds it.
  const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  std::stable_partition(monitors.begin(), monitors.end(), [&](HMONITOR m) { return m == primary; });
  return monitors;
}

MONITORINFO InfoOf(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // Fails for a null or vanished monitor; the primary screen's size then serves as both the
  // monitor and the work area.
  if (!GetMonitorInfoW(monitor, &info)) {
    info.rcMonitor = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    info.rcWork = info.rcMonitor;
  }
  return info;
}

RECT FullScreenRect(HMONITOR monitor) { return InfoOf(monitor).rcMonitor; }

// The window rectangle around a client rectangle on a monitor. The frame's
// size follows the monitor's DPI (the program is per-monitor DPI aware):
// measured at the system's DPI instead, a window on a monitor scaled
// otherwise would have a client area a few pixels off its whole multiple,
// and the picture one factor smaller. The DPI calls exist from Windows 10
// (1607) and 8.1 on; before them every monitor has the system's DPI.
void AddFrame(RECT* rect, HMONITOR monitor) {
  using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  using MonitorDpiFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  static const auto adjust = reinterpret_cast<AdjustForDpiFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  static const HMODULE shcore = LoadLibraryW(L"shcore.dll");
  static const auto monitorDpi = shcore ? reinterpret_cast<MonitorDpiFn>(reinterpret_cast<void*>(
                                              GetProcAddress(shcore, "GetDpiForMonitor")))
                                        : nullptr;
  UINT dpiX = 0, dpiY = 0;
  // A missing function or a failed call falls through to the measure at the system's DPI.
  if (adjust && monitorDpi && monitor && SUCCEEDED(monitorDpi(monitor, 0 /* MDT_EFFECTIVE_DPI */, &dpiX, &dpiY)) &&
      adjust(rect, kWindowStyle, FALSE, 0, dpiX))
    return;
  AdjustWindowRectEx(rect, kWindowStyle, FALSE, 0);
}

// A window whose client area is the picture times the factor, centred on
// the monitor's work area (the desktop without the taskbar).
RECT WindowRect(HMONITOR monitor) {
  const MONITORINFO info = InfoOf(monitor);
  const RECT& screen = info.rcMonitor;
  const RECT& work = info.rcWork;
  const int factor =
      WindowFactor(screen.right - screen.left, screen.bottom - screen.top, CurrentLaunchOptions().scale);
  const int width = kPictureWidth * factor, height = kPictureHeight * factor;
  RECT rect{0, 0, width, height};
  AddFrame(&rect, monitor);
  // AddFrame moves left and top below zero, so the outer size is taken from differences, not from
  // right and bottom.
  const int outerWidth = rect.right - rect.left, outerHeight = rect.bottom - rect.top;
  const int left = work.left + std::max(0L, (work.right - work.left - outerWidth) / 2);
  // An outer height of 1100 on a work area 1040 high would give -30; the zero keeps the title bar
  // reachable.
  const int top = work.top + std::max(0L, (work.bottom - work.top - outerHeight) / 2);
  return RECT{left, top, left + outerWidth, top + outerHeight};
}

void Place(HWND hwnd) {
  const RECT rect = FullScreen ? FullScreenRect(Monitor) : WindowRect(Monitor);
  // Writing GWL_STYLE replaces the whole style, so the visible bit is carried over.
  const LONG_PTR visible = GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE;
  SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(FullScreen ? kFullScreenStyle : kWindowStyle) | visible);
  // SWP_FRAMECHANGED makes the system recompute the frame, which it would otherwise keep from the
  // old style.
  SetWindowPos(hwnd, HWND_TOP, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
}

}  // namespace

int WindowFactor(int monitorWidth, int monitorHeight, int asked) {
  if (asked > 0) return asked;
  // On 1920 x 1080, 1536 / 320 gives 4 and 864 / 240 gives 3, so the factor is 3. A tiny monitor
  // still gets 1.
  return std::max(1, std::min(monitorWidth * 4 / 5 / kPictureWidth, monitorHeight * 4 / 5 / kPictureHeight));
}

bool ChooseWindowPlace(std::string* error) {
  const LaunchOptions& options = CurrentLaunchOptions();
  ScreenMode mode = options.mode;
  if (mode == ScreenMode::kUnset) mode = LoadScreenChoice();
  FullScreen = mode != ScreenMode::kWindow;
  if (options.display > 0) {
    const std::vector<HMONITOR> monitors = Monitors();
    if (options.display > static_cast<int>(monitors.size())) {
      *error = "kestravo: there is no monitor " + std::to_string(options.display) +
               " (monitors: " + std::to_string(monitors.size()) + ")\n";
      return false;
    }
    Monitor = monitors[options.display - 1];
  } else {
    // If the cursor cannot be read, the point stays (0, 0), which is on the primary monitor.
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    Monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY);
  }
  // A window larger than its monitor has its title bar and the score off
  // the screen.
  if (options.scale > 0) {
    const RECT work = InfoOf(Monitor).rcWork;
    const int width = work.right - work.left, height = work.bottom - work.top;
    // A work area of 1920 x 1040 gives min(6, 4), so a scale of 5 is refused. Full screen is
    // checked too, since the scale applies once Alt+Enter makes a window.
    const int largest = std::max(1, std::min(width / kPictureWidth, height / kPictureHeight));
    if (options.scale > largest) {
      *error = "kestravo: --scale " + std::to_string(options.scale) + " does not fit the monitor (" +
               std::to_string(width) + " x " + std::to_string(height) + "): at most --scale " +
               std::to_string(largest) + "\n";
      return false;
    }
  }
  return true;
}

DWORD PlacedWindowStyle() { return FullScreen ? kFullScreenStyle : kWindowStyle; }
RECT PlacedWindowRect() { return FullScreen ? FullScreenRect(Monitor) : WindowRect(Monitor); }
bool FullScreenWanted() { return FullScreen; }

void ToggleScreenMode(HWND hwnd) {
  if (!hwnd) return;
  Monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
  // Flipped before the window moves, because Place and the messages sent during the move read it.
  FullScreen = !FullScreen;
  if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
  // A window minimised while maximised comes back maximised from the first restore, so it needs a
  // second.
  if (IsZoomed(hwnd)) ShowWindow(hwnd, SW_RESTORE);
  Place(hwnd);
  SaveScreenChoice(FullScreen ? ScreenMode::kFullScreen : ScreenMode::kWindow);
}

void KeepFullScreenPlace(HWND hwnd) {
  if (!hwnd || !FullScreen || IsIconic(hwnd)) return;
  Monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY);
  const RECT rect = FullScreenRect(Monitor);
  RECT now{};
  GetWindowRect(hwnd, &now);
  // SetWindowPos sends WM_MOVE, which can lead back here; the nested call finds the rectangles
  // equal and stops.
  if (EqualRect(&now, &rect)) return;
  SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void FollowDpiChange(HWND hwnd, const RECT* suggested) {
  if (!hwnd || FullScreen || !suggested) return;
  SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void LimitWindowSize(MINMAXINFO* info) {
  if (FullScreen) return;
  RECT rect{0, 0, kPictureWidth, kPictureHeight};
  AddFrame(&rect, Monitor);
  // The system's limit is on the outer size, so the frame is included.
  info->ptMinTrackSize.x = rect.right - rect.left;
  info->ptMinTrackSize.y = rect.bottom - rect.top;
}

}  // namespace platform::win32
