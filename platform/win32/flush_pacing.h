// The wait for the vertical blank on Windows: DwmFlush returns when the
// desktop compositor has presented its next frame, which follows the
// monitor's refresh. Where composition is off, or DwmFlush keeps returning
// far sooner than one refresh interval (it is not waiting for anything), the
// display sleeps to the next refresh interval by the clock instead, for the
// rest of the run.
#pragma once

namespace platform::win32 {

class FlushPacing {
 public:
  // In a row, the flushes that did not wait before pacing by the clock.
  static constexpr int kQuickFlushesBeforePacing = 10;

  // Starts over: by the clock at once when there is no composition.
  void Start(bool composition) {
    byClock_ = !composition;
    quick_ = 0;
  }

  bool ByClock() const { return byClock_; }

  // One flush: whether it succeeded and how long it took, against one
  // refresh interval (in the same units). True when pacing by the clock
  // starts with this one.
  bool Flushed(bool succeeded, long long took, long long refreshInterval) {
    if (byClock_) return false;
    quick_ = !succeeded || took < refreshInterval / 4 ? quick_ + 1 : 0;
    if (quick_ < kQuickFlushesBeforePacing) return false;
    byClock_ = true;
    return true;
  }

 private:
  bool byClock_ = false;
  int quick_ = 0;
};

}  // namespace platform::win32
