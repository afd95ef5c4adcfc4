// The game window in a browser page: the page's canvas, a message queue fed
// by the page's events, visibility as activation, keys by position, the
// page's own modal dialog for message boxes.
#include "platform/window.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/web/key_codes.h"
#include "platform/web/web_page.h"

namespace platform::web {
namespace {

WindowProc Proc = nullptr;
std::deque<Message> Queue;
bool Visible = true;
bool Closed = false;
std::uint8_t Keys[256] = {};

void Post(const Message& msg) {
  Queue.push_back(msg);
  WakeMessageWait();
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
  const KeyCode key = KeyFromCode(event->code);
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  if (key.dik != 0) Keys[key.dik] = down ? 0x80 : 0;
  if (key.vk != 0) {
    // With Alt held the keys are system keys, which the game swallows.
    const bool alt = event->altKey || key.vk == VK_MENU;
    const unsigned message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    std::uint32_t lParam = 1 | (static_cast<std::uint32_t>(key.dik & 0xFF) << 16);
    if (!down) lParam |= (1u << 30) | (1u << 31);
    else if (event->repeat) lParam |= 1u << 30;
    Post({message, static_cast<WPARAM>(key.vk), static_cast<LPARAM>(lParam)});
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
  if (!visible) std::memset(Keys, 0, sizeof Keys);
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

bool CreateGameWindow(const char*, WindowProc proc) {
  // The page's title is the game's, set by the page itself.
  Proc = proc;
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

bool PeekWindowMessage(Message* msg) {
  if (Queue.empty()) return false;
  *msg = Queue.front();
  Queue.pop_front();
  return true;
}

LRESULT DispatchWindowMessage(const Message& msg) { return Proc ? Proc(msg.message, msg.wParam, msg.lParam) : 0; }

void WaitWindowMessage() {
  // Yields to the page until an event posts a message.
  while (Queue.empty()) web_wait_for_wake();
}

void PostWindowMessage(unsigned message, WPARAM wParam, LPARAM lParam) { Post({message, wParam, lParam}); }

void PostQuitMessage(int exitCode) { Post({WM_QUIT, static_cast<WPARAM>(exitCode), 0}); }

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
