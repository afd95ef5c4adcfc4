// The display of a scripted run: no screen, a virtual vertical blank and a
// copy of the presented frames for the frame writer.
#include "platform/display.h"

#include "platform/headless/device_faults.h"
#include "platform/headless/frames.h"
#include "platform/headless/run_state.h"

namespace platform {

DisplayOpenResult OpenDisplay(int, int) {
  return headless::Faults().noDisplay ? DisplayOpenResult::kNoDevice : DisplayOpenResult::kOk;
}

void CloseDisplay() {}

// The blanks fall at clock + floor(k * 1000 / refresh) for k = 1, 2, ...,
// counted from the script's starting clock; the wait moves the clock to the
// first of them strictly after now.
bool WaitForVerticalBlank() {
  const headless::Script& script = headless::CurrentScript();
  const std::uint64_t start = script.clock;
  const std::uint64_t refresh = script.refresh > 0 ? static_cast<std::uint64_t>(script.refresh) : 60;
  const std::uint64_t now = headless::Now();
  std::uint64_t k = 1;
  if (now >= start) {
    // floor(k * 1000 / refresh) > now - start  <=>  k >= ((now - start) + 1) * refresh / 1000, rounded up.
    k = ((now - start + 1) * refresh + 999) / 1000;
    if (k == 0) k = 1;
  }
  const std::uint64_t next = start + k * 1000 / refresh;
  headless::AdvanceClock(next - now);
  return true;
}

namespace {

// A frame the run still asks for is to come (every pass's, for a replay
// that writes them all).
bool FrameToCome() {
  const headless::Options& options = headless::CurrentOptions();
  if (options.frameDir.empty()) return false;
  if (options.everyFrame) return true;
  const std::vector<std::uint64_t>& frames = headless::CurrentScript().frames;
  return !frames.empty() && frames.back() >= headless::EventPass();
}

}  // namespace

// Only a run that writes frames keeps a copy, and only while a frame it
// asks for is still to come.
void ShowFrame(const std::uint16_t* pixels, int width, int height, int pitch) {
  if (FrameToCome()) headless::CaptureFrame(pixels, width, height, pitch);
}

// The runner draws only while a frame is to come; the tests, which look at
// the back buffer itself, always.
bool FramesSeen() { return !headless::CurrentOptions().drawOnlyFramesWritten || FrameToCome(); }

}  // namespace platform
