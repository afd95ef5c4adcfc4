// The game window on Win32: the class "DEFAULT" and one window, a
// borderless pop-up over a monitor or a framed window (window_place.h). The system's messages reach the
// game's window procedure as they are: the window procedure registered with
// the class calls it with the message and its parameters, and DefWindowProcW
// is its default processing.
#include "platform/window.h"

#include <cstdio>
#include <deque>
#include <vector>

#include "platform/shared/windows/wide_text.h"
#include "platform/win32/while_active.h"
#include "platform/win32/win32_window.h"
#include "platform/win32/window_place.h"

#include <imm.h>

namespace platform::win32 {
namespace {

HWND Hwnd = nullptr;
WindowProc GameProc = nullptr;
bool Active = false;
DWORD GameThread = 0;
std::vector<MessageWatcher> Watchers;
PaintHandler Painter = nullptr;

struct Periodic {
  PeriodicTask task;
  DWORD period;
  DWORD last;
};
std::vector<Periodic> Tasks;

WindowEventSink Sink = nullptr;

// The messages taken off the system's queue and handed on, whole, for their
// dispatch in the same order.
std::deque<MSG> Taken;

LRESULT CALLBACK ClassWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Hwnd) Hwnd = hwnd;  // the messages of CreateWindowExW come before it returns
  if (message == WM_ACTIVATEAPP) {
    Active = wParam != 0;
    SetGameActive(Active);
  }
  for (MessageWatcher watcher : Watchers) watcher(message, wParam, lParam);
  if (message == WM_DISPLAYCHANGE || message == WM_DPICHANGED) KeepFullScreenPlace(hwnd);
  if (message == WM_DPICHANGED) FollowDpiChange(hwnd, reinterpret_cast<const RECT*>(lParam));
  if (message == WM_MOVE) {
    // Moved to another monitor (Win+Shift+arrow): cover that one.
    static HMONITOR monitor = nullptr;
    HMONITOR now = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
    if (monitor && now != monitor) KeepFullScreenPlace(hwnd);
    monitor = now;
  }
  // Alt+Enter (either Enter), pressed, not repeated: window or full screen.
  // The game still sees the key, as a system key it leaves alone.
  if (message == WM_SYSKEYDOWN && wParam == VK_RETURN && (lParam & (1 << 29)) && !(lParam & (1 << 30)))
    ToggleScreenMode(hwnd);
  if (message == WM_GETMINMAXINFO) LimitWindowSize(reinterpret_cast<MINMAXINFO*>(lParam));
  // The display draws each frame into the window's own client area, wherever
  // the window is on the desktop (a second monitor, a window moved by the
  // player): to the game the client area's origin is always (0, 0).
  if (message == WM_MOVE) lParam = 0;
  LRESULT result = GameProc ? GameProc(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    Hwnd = nullptr;
    SetGameActive(false);
  }
  return result;
}

void RunPeriodicTasks() {
  const DWORD now = GetTickCount();
  for (Periodic& p : Tasks) {
    if (now - p.last >= p.period) {
      p.last = now;
      p.task();
    }
  }
}

int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

}  // namespace

HWND GameHwnd() { return Hwnd; }
bool AppIsActive() { return Active; }
void AddMessageWatcher(MessageWatcher watcher) { Watchers.push_back(watcher); }
void AddPeriodicTask(PeriodicTask task, DWORD periodMs) { Tasks.push_back({task, periodMs, GetTickCount() - periodMs}); }
void SetPaintHandler(PaintHandler handler) { Painter = handler; }

}  // namespace platform::win32

namespace platform {

using namespace platform::win32;

bool CreateGameWindow(const char* title, WindowProc proc, WindowEventSink sink) {
  Sink = sink;
  GameThread = GetCurrentThreadId();
  GameProc = proc;
  // Play keys only: no input method composes text over the game.
  ImmDisableIME(static_cast<DWORD>(-1));

  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = ClassWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAIN");
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = L"DEFAULT";
  RegisterClassW(&windowClass);

  // Full screen or a window, on the monitor chosen at the start.
  const RECT area = PlacedWindowRect();
  const std::wstring wideTitle = WideFromUtf8(title);
  HWND hwnd = CreateWindowExW(0, L"DEFAULT", wideTitle.c_str(), PlacedWindowStyle(), area.left, area.top,
                              area.right - area.left, area.bottom - area.top, nullptr, nullptr, instance, nullptr);
  if (!hwnd) {
    GameProc = nullptr;
    std::fprintf(stderr, "kestravo: cannot open the window (error %lu)\n", GetLastError());
    return false;
  }
  Hwnd = hwnd;
  ShowWindow(hwnd, StartupShowCommand());
  UpdateWindow(hwnd);
  SetForegroundWindow(hwnd);
  return true;
}

// A message that was taken off the system's queue: translated (key
// messages make their character messages) and dispatched to the window it is
// for, whose class procedure calls the game's.
LRESULT DispatchTaken(const Message& msg) {
  while (!Taken.empty()) {
    MSG m = Taken.front();
    Taken.pop_front();
    if (m.message != msg.message || m.wParam != msg.wParam || m.lParam != msg.lParam) continue;
    if (m.hwnd) {
      TranslateMessage(&m);
      return DispatchMessageW(&m);
    }
    break;
  }
  // A message for the thread rather than the window.
  return GameProc ? GameProc(msg.message, msg.wParam, msg.lParam) : 0;
}

// One message at a time, as the game asks for them, so the system keeps its
// own order (posted messages, input, painting, timers) among them.
void GatherWindowEvents() {
  RunPeriodicTasks();
  MSG m;
  if (!PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) return;
  // The wake of a wait carries nothing.
  if (m.message == WM_NULL && m.hwnd == nullptr) return;
  Taken.push_back(m);
  WindowEvent event;
  event.message = Message{m.message, m.wParam, m.lParam};
  event.dispatch = DispatchTaken;
  if (Sink) Sink(event);
}

void WaitWindowEvents() {
  WaitMessage();
  GatherWindowEvents();
}

void WakeWindowWait() {
  if (GameThread) PostThreadMessageW(GameThread, WM_NULL, 0, 0);
}

void DestroyGameWindow() {
  if (Hwnd) DestroyWindow(Hwnd);
}

void MinimiseGameWindow() {
  if (Hwnd) ShowWindow(Hwnd, SW_MINIMIZE);
}

LRESULT DefaultWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
  if (!Hwnd) return 0;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Hwnd, &paint);
      if (Painter) {
        Painter(dc);
      } else {
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      }
      EndPaint(Hwnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_SYSCOMMAND:
      // Alt pressed and released alone (or Alt+Space) would put the window
      // in the system's menu mode, a modal loop that stops the game until
      // another key; the game has no menu.
      if ((wParam & 0xFFF0) == SC_KEYMENU) return 0;
      return DefWindowProcW(Hwnd, message, wParam, lParam);
    case WM_SYSCHAR:
      // Alt with a letter or Enter would look for a menu and beep.
      return 0;
    case WM_ENDSESSION:
      // Windows is shutting down or the user signs out: the game ends as
      // when its window is closed from outside, saving the high score,
      // before the system ends the process.
      if (wParam) SendMessageW(Hwnd, WM_CLOSE, 0, 0);
      return 0;
    default:
      return DefWindowProcW(Hwnd, message, wParam, lParam);
  }
}

void SetCursorVisible(bool visible) { SetCursor(visible ? LoadCursorW(nullptr, IDC_ARROW) : nullptr); }

void ReleaseCursorClip() { ClipCursor(nullptr); }

// Windows' own fonts show the game's text: the box has no English line.
void ShowMessageBox(const MessageBoxText& box) {
  std::fprintf(stderr, "%s: %s\n", box.title, box.text);
  std::fflush(stderr);
  const std::wstring wideTitle = WideFromUtf8(box.title);
  const std::wstring wideText = WideFromUtf8(box.text);
  MessageBoxW(Hwnd, wideText.c_str(), wideTitle.c_str(), MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
}

void Beep() { MessageBeep(0xFFFFFFFF); }

}  // namespace platform
