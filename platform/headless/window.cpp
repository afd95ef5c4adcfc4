// The window of a headless run: its events are the script's.
#include "platform/window.h"

#include <cstdio>

#include "platform/headless/run_state.h"
#include "platform/headless/script_events.h"
#include "platform/headless/trace.h"

namespace headless {
namespace {

platform::WindowProc Proc = nullptr;
platform::WindowEventSink Sink = nullptr;
std::uint64_t EventsAppliedFor = 0;  // the pass whose `at` events have been applied
std::uint32_t PendingDeactivationMs = 0;

}  // namespace

void ResetWindowForRun() {
  Proc = nullptr;
  EventsAppliedFor = 0;
  PendingDeactivationMs = 0;
}

void HandToWindow(const platform::WindowEvent& event) {
  if (Sink) Sink(event);
}

void PostToWindow(unsigned message, WPARAM wParam, LPARAM lParam) {
  platform::WindowEvent event;
  event.message = {message, wParam, lParam};
  HandToWindow(event);
}

void BeginDeactivation(std::uint32_t ms) {
  PostToWindow(WM_ACTIVATEAPP, 0, 0);
  PendingDeactivationMs = ms;
}

}  // namespace headless

namespace platform {

bool CreateGameWindow(const char*, WindowProc proc, WindowEventSink sink) {
  headless::ResetWindowForRun();
  headless::Proc = proc;
  headless::Sink = sink;
  // Showing the window makes the application the active one.
  proc(WM_ACTIVATEAPP, 1, 0);
  return true;
}

void GatherWindowEvents() {
  headless::MarkLoopStarted();
  // The events of `at N` arrive after pass N - 1, before the messages that
  // lead up to pass N are handled.
  const std::uint64_t next = headless::PassesDone() + 1;
  if (headless::EventsAppliedFor < next) {
    headless::EventsAppliedFor = next;
    headless::ApplyScriptEvents(next);
  }
}

void WaitWindowEvents() {
  // Another application had the screen for the deactivation's time; then the
  // game is switched back to.
  headless::AdvanceClock(headless::PendingDeactivationMs);
  headless::PendingDeactivationMs = 0;
  headless::PostToWindow(WM_ACTIVATEAPP, 1, 0);
}

void WakeWindowWait() {}

void DestroyGameWindow() {
  if (!headless::Proc) return;
  WindowProc proc = headless::Proc;
  proc(WM_DESTROY, 0, 0);
  headless::Proc = nullptr;
}

void MinimiseGameWindow() {}

LRESULT DefaultWindowProc(unsigned message, WPARAM, LPARAM) {
  return message == WM_SETCURSOR ? 1 : 0;
}

void SetCursorVisible(bool) {}
void ReleaseCursorClip() {}

// The trace records the game's own title and text.
void ShowMessageBox(const MessageBoxText& box) {
  headless::JsonLine line;
  line.Int("pass", static_cast<long long>(headless::EventPass()))
      .String("event", "box")
      .String("title", box.title)
      .String("text", box.text);
  headless::WriteTrace(line);
  std::fprintf(stderr, "[%s] %s\n", box.title, box.text);
}

void Beep() {}

}  // namespace platform
