// The game window in a browser page: the page's canvas, a message queue fed
// by the page's events, visibility as activation, keys by position, the
// page's own modal dialog for message boxes.
#include "platform/window.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>

#include "platform/input_devices.h"
#include "platform/web/key_codes.h"
#include "platform/web/web_page.h"

namespace platform::web {
namespace {

WindowProc Proc = nullptr;
WindowEventSink Sink = nullptr;
bool Visible = true;
unsigned Deactivations = 0;
bool Closed = false;
std::uint8_t Keys[256] = {};

void Hand(const WindowEvent& event) {
  if (Sink) Sink(event);
  WakeMessageWait();
}

void Post(const Message& msg) {
  WindowEvent event;
  event.message = msg;
  Hand(event);
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
  WindowEvent key;
  key.kind = WindowEvent::Kind::Key;
  key.dik = DikFromCode(event->code);
  key.down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  key.repeat = event->repeat;
  key.alt = event->altKey;
  if (key.dik != 0) {
    Keys[key.dik] = key.down ? 0x80 : 0;
    Hand(key);
  }
  return KeyIsTakenFromPage(event->code) ? EM_TRUE : EM_FALSE;
}

// Key releases made while the page has no focus never arrive: nothing is
// held once it is back.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
  std::memset(Keys, 0, sizeof Keys);
  return EM_FALSE;
}

// A hidden page (another tab, a minimised window) is an inactive application.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  const bool visible = !event->hidden;
  if (visible == Visible) return EM_FALSE;
  Visible = visible;
  if (!visible) {
    std::memset(Keys, 0, sizeof Keys);
    ++Deactivations;
  }
  Post({WM_ACTIVATEAPP, visible ? WPARAM(1) : WPARAM(0), 0});
  return EM_FALSE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent*, void*) {
  Post({WM_SETCURSOR, 0, 0});
  return EM_FALSE;
}

EM_JS(void, web_listen_for_page_close, (), {
  // pagehide is the last event every browser sends a page that goes away
  // (closed, reloaded, navigated from); beforeunload comes first where it
  // comes at all. Either closes the game, once.
  const close = function () { Module['_kestravo_page_closing'](); };
  Module['kestravoCloseListener'] = close;
  window.addEventListener('pagehide', close);
  window.addEventListener('beforeunload', close);
});

EM_JS(void, web_stop_listening_for_page_close, (), {
  const close = Module['kestravoCloseListener'];
  if (!close) return;
  window.removeEventListener('pagehide', close);
  window.removeEventListener('beforeunload', close);
  Module['kestravoCloseListener'] = null;
});

EM_JS(void, web_mark_closed, (), { Module['kestravoClosed'] = true; });

EM_JS(void, web_wake, (), {
  const wake = Module['kestravoWake'];
  Module['kestravoWake'] = null;
  if (wake) wake();
});

EM_ASYNC_JS(void, web_wait_for_wake, (), {
  await Module['kestravoResume'](function (done) {
    Module['kestravoWake'] = done;
    // Posts come with a wake; the timeout only bounds a wait nobody ends.
    setTimeout(done, 1000);
  });
});

EM_JS(void, web_set_cursor, (int visible), {
  const canvas = Module['page'] && Module['page']['canvas'];
  if (canvas) canvas.style.cursor = visible ? 'default' : 'none';
});

EM_ASYNC_JS(void, web_message_box, (const char* title, const char* text), {
  const t = UTF8ToString(title);
  const m = UTF8ToString(text);
  await Module['kestravoResume'](function (done) {
    const page = Module['page'];
    if (page && page['messageBox']) {
      page['messageBox'](t, m).then(done);
    } else {
      done();
    }
  });
});

EM_JS(void, web_beep, (), {
  const page = Module['page'];
  if (page && page['beep']) page['beep']();
});

EM_JS(void, web_leave_fullscreen, (), {
  if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function () {});
});

}  // namespace

bool PageVisible() { return Visible; }
void WakeMessageWait() { web_wake(); }
std::uint8_t* KeyState() { return Keys; }
bool PageClosed() { return Closed; }

}  // namespace platform::web

// The page is going away: the game is closed from outside, as a desktop
// window closed by the window manager is, and never runs again.
extern "C" EMSCRIPTEN_KEEPALIVE void kestravo_page_closing() {
  using namespace platform::web;
  if (Closed) return;
  Closed = true;
  web_mark_closed();
  if (Proc) Proc(WM_CLOSE, 0, 0);
}

namespace platform {

using namespace platform::web;

bool WindowActive() { return Visible; }
unsigned WindowDeactivations() { return Deactivations; }

bool CreateGameWindow(const char*, WindowProc proc, WindowEventSink sink) {
  // The page's title is the game's, set by the page itself.
  Proc = proc;
  Sink = sink;
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  // Bubbling, not capturing: a key pressed in the page's message box stops
  // at the box.
  emscripten_set_keydown_callback(window, nullptr, EM_FALSE, OnKey);
  emscripten_set_keyup_callback(window, nullptr, EM_FALSE, OnKey);
  emscripten_set_blur_callback(window, nullptr, EM_FALSE, OnBlur);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  emscripten_set_mousemove_callback("#game", nullptr, EM_FALSE, OnMouseMove);
  web_listen_for_page_close();
  // The game starts on the player's gesture, so the page is in front.
  EmscriptenVisibilityChangeEvent visibility{};
  Visible = emscripten_get_visibility_status(&visibility) != EMSCRIPTEN_RESULT_SUCCESS || !visibility.hidden;
  if (Visible) proc(WM_ACTIVATEAPP, 1, 0);
  return true;
}

// The page's events come by their own callbacks, as they happen.
void GatherWindowEvents() {}

// Yields to the page until an event or a post wakes the game.
void WaitWindowEvents() { web_wait_for_wake(); }

void WakeWindowWait() { WakeMessageWait(); }

void DestroyGameWindow() {
  if (!Proc) return;
  WindowProc proc = Proc;
  proc(WM_DESTROY, 0, 0);
  Proc = nullptr;
  emscripten_html5_remove_all_event_listeners();
  web_stop_listening_for_page_close();
  std::memset(Keys, 0, sizeof Keys);
}

void MinimiseGameWindow() { web_leave_fullscreen(); }

LRESULT DefaultWindowProc(unsigned message, WPARAM, LPARAM) {
  if (message == WM_SETCURSOR) {
    web_set_cursor(1);
    return 1;
  }
  return 0;
}

void SetCursorVisible(bool visible) { web_set_cursor(visible ? 1 : 0); }

void ReleaseCursorClip() {}

// The browser's fonts show the game's text: the page has no English line.
void ShowMessageBox(const MessageBoxText& box) {
  std::fprintf(stderr, "%s: %s\n", box.title, box.text);
  web_message_box(box.title, box.text);
}

void Beep() { web_beep(); }

}  // namespace platform
