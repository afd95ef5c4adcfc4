// The window and its messages, live, recorded or replayed.
//
// A recording writes every message that reaches the game's procedure, by
// whatever way the platform delivers it (taken off the queue and dispatched,
// or sent while another call runs), and marks where each call that may
// deliver messages returns. A replay hands the recorded messages to the
// procedure at the same points; the platform's own messages of the replayed
// run keep the window alive and never reach the game.
#include "base/devices.h"
#include "base/message_queue.h"
#include "base/run_tape.h"
#include "platform/event_log.h"

namespace devices {

using replay::Call;
using tape::Mode;

namespace {

LRESULT ProcEntry(unsigned message, WPARAM wParam, LPARAM lParam) {
  switch (tape::CurrentMode()) {
    case Mode::Recording:
      tape::Recorder()->Message(message, wParam, static_cast<std::int64_t>(lParam));
      tape::Recorded();
      break;
    case Mode::Replaying:
      // The person watching: Escape or a close ends the replay.
      if ((message == WM_KEYDOWN && wParam == VK_ESCAPE) || message == WM_CLOSE) {
        tape::RequestStop();
        return 0;
      }
      if (message == WM_SETCURSOR) {
        platform::SetCursorVisible(false);
        return 1;
      }
      if (message == WM_DESTROY || message == WM_SYSKEYDOWN || message == WM_ACTIVATEAPP) return 0;
      return platform::DefaultWindowProc(message, wParam, lParam);
    default:
      break;
  }
  return tape::GameProc ? tape::GameProc(message, wParam, lParam) : 0;
}

// The end of a call that may deliver messages: marked while recording,
// waited for while replaying.
void Done(Call call) {
  if (tape::Recorder()) {
    tape::Recorder()->Done(call);
    tape::Recorded();
  } else if (tape::CurrentMode() == Mode::Replaying) {
    tape::TakeDone(call);
  }
}

}  // namespace

bool CreateGameWindow(const char* title, platform::WindowProc proc) {
  tape::GameProc = proc;
  const bool made = ::CreateGameWindow(title, ProcEntry);
  if (Replaying() && !made) {
    // No window to watch it in: the game ends as it would without one.
    tape::EnterStopping();
    return false;
  }
  return tape::Answer(Call::CreateWindow, [made] { return made; }, made) != 0;
}

bool PeekWindowMessage(platform::Message* msg) {
  static bool started = false;
  if (!started) {
    started = true;
    platform::LogMainLoopStarted();
  }
  switch (tape::CurrentMode()) {
    case Mode::Recording: {
      const bool got = ::PeekWindowMessage(msg);
      tape::Recorder()->Peek(got, msg->message, msg->wParam, static_cast<std::int64_t>(msg->lParam));
      tape::Recorded();
      return got;
    }
    case Mode::Replaying: {
      tape::DrainPlatformMessages();
      if (tape::StopRequested()) {
        // Ended by the person watching: the game is closed as from outside,
        // on live devices, and saves nothing (see ReplaceFileAtomically).
        tape::EnterStopping();
        *msg = platform::Message{WM_CLOSE, 0, 0};
        return true;
      }
      const replay::ReplayRecord& r = tape::Take(replay::kTagPeek);
      if (r.tag == replay::kTagPeekNone) return false;
      *msg = platform::Message{static_cast<unsigned>(r.a), static_cast<WPARAM>(r.b), static_cast<LPARAM>(r.value)};
      return true;
    }
    default:
      return ::PeekWindowMessage(msg);
  }
}

LRESULT DispatchWindowMessage(const platform::Message& msg) {
  if (Replaying()) {
    Done(Call::Dispatch);
    return 0;
  }
  const LRESULT result = ::DispatchWindowMessage(msg);
  Done(Call::Dispatch);
  return result;
}

void WaitWindowMessage() {
  // A replay waits for nothing: the time it spent waiting shows in the next
  // timer reading, which Pace follows.
  if (!Replaying()) ::WaitWindowMessage();
  Done(Call::WaitMessage);
}

void PostWindowMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
  // While replaying, what the game posts comes back from the file.
  if (!Replaying()) ::PostWindowMessage(message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  if (!Replaying()) ::PostQuitMessage(exitCode);
}

void DestroyGameWindow() {
  platform::DestroyGameWindow();
  Done(Call::DestroyWindow);
}

void MinimiseGameWindow() {
  platform::MinimiseGameWindow();
  Done(Call::MinimiseWindow);
}

LRESULT DefaultWindowProc(unsigned message, WPARAM wParam, LPARAM lParam) {
  if (Replaying()) {
    Done(Call::DefaultProc);
    return message == WM_SETCURSOR ? 1 : 0;
  }
  const LRESULT result = platform::DefaultWindowProc(message, wParam, lParam);
  Done(Call::DefaultProc);
  return result;
}

void ShowMessageBox(const platform::MessageBoxText& box) {
  platform::LogMessageBox(box.title, box.text);
  platform::ShowMessageBox(box);
  Done(Call::MessageBox);
}

}  // namespace devices
