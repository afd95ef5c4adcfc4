/*
 * Collects platform events and posted messages in one locked first-in, first-out queue. Peeking
 * gathers new events through Receive, then hands out the front entry and remembers it in Taken, so
 * that the dispatch that follows can find the handler that came with it. Taken and Proc are
 * outside the lock's purpose: only the queue is meant to be reached from other threads.
 */
#include "base/message_queue.h"

#include <cstdint>
#include <deque>
#include <mutex>

#include "base/key_table.h"

namespace {

struct Queued {
  platform::Message message;
  // Null sends the message to the window procedure.
  LRESULT (*dispatch)(const platform::Message&) = nullptr;
};

platform::WindowProc Proc = nullptr;

// Messages can be posted from the audio thread (the sequencer's end
// notification), so the queue has its own lock.
std::mutex QueueLock;
std::deque<Queued> Queue;

// The message last taken off the queue, for its dispatch.
Queued Taken;
bool TakenValid = false;

void Push(const Queued& entry) {
  std::lock_guard<std::mutex> lock(QueueLock);
  Queue.push_back(entry);
}

bool Empty() {
  std::lock_guard<std::mutex> lock(QueueLock);
  return Queue.empty();
}

void Receive(const platform::WindowEvent& event) {
  if (event.kind == platform::WindowEvent::Kind::Key) {
    const platform::Message msg = KeyMessage(event);
    if (msg.message != WM_NULL) Push({msg, nullptr});
    return;
  }
  Push({event.message, event.dispatch});
}

}  // namespace

bool CreateGameWindow(const char* title, platform::WindowProc proc) {
  {
    // Emptied before the platform makes the window, so events arriving during creation are kept.
    std::lock_guard<std::mutex> lock(QueueLock);
    Queue.clear();
  }
  TakenValid = false;
  Proc = proc;
  return platform::CreateGameWindow(title, proc, Receive);
}

bool PeekWindowMessage(platform::Message* msg) {
  platform::GatherWindowEvents();
  // Locked only after gathering, because Receive takes the same non-recursive lock in Push.
  std::lock_guard<std::mutex> lock(QueueLock);
  if (Queue.empty()) return false;
  Taken = Queue.front();
  TakenValid = true;
  Queue.pop_front();
  *msg = Taken.message;
  return true;
}

LRESULT DispatchWindowMessage(const platform::Message& msg) {
  // The caller passes only the plain message, so its handler is found by comparing all three
  // fields; any other message goes to Proc.
  if (TakenValid && Taken.message.message == msg.message && Taken.message.wParam == msg.wParam &&
      Taken.message.lParam == msg.lParam) {
    TakenValid = false;
    if (Taken.dispatch) return Taken.dispatch(msg);
  }
  return Proc ? Proc(msg.message, msg.wParam, msg.lParam) : 0;
}

void WaitWindowMessage() {
  while (Empty()) platform::WaitWindowEvents();
}

void PostWindowMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
  Push({platform::Message{message, wParam, lParam}, nullptr});
  // Woken after the push, so the waiter finds the queue filled.
  platform::WakeWindowWait();
}

void PostQuitMessage(int exitCode) { PostWindowMessage(WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

platform::Message KeyMessage(const platform::WindowEvent& key) {
  const int vk = VirtualKeyOfDik(key.dik);
  if (vk == 0) return platform::Message{WM_NULL, 0, 0};
  const bool alt = key.alt || vk == VK_MENU;
  const unsigned message = key.down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  // Bits 16 to 22 take the low seven bits of the DIK code and bit 24 its high bit: a first press
  // of 0xC8 gives 0x01480001.
  std::uint32_t lParam = 1 | (static_cast<std::uint32_t>(key.dik & 0x7F) << 16);
  if (key.dik & 0x80) lParam |= 1u << 24;
  if (!key.down) {
    lParam |= (1u << 30) | (1u << 31);
  } else if (key.repeat) {
    lParam |= 1u << 30;
  }
  return platform::Message{message, static_cast<WPARAM>(vk), static_cast<LPARAM>(lParam)};
}
