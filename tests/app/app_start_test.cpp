// The shell's start-up: the sound, the music and the joysticks come up once
// the display is up, and not at all when it fails.
#include "app/app_init.h"

#include <gtest/gtest.h>

#include "graphics/display.h"
#include "headless_fixture.h"
#include "input/input.h"
#include "platform/headless/device_faults.h"
#include "sound/midi.h"
#include "sound/wave_table.h"

namespace {

TEST(AppStart, SoundAndMusicStartOnlyOnceTheDisplayIsUp) {
  for (const bool displayFails : {true, false}) {
    SCOPED_TRACE(displayFails ? "no display" : "a display");
    headless::Options options;
    options.appDir = "/nonexistent-kestravo-app";
    headless::SetRun(headless::Script{}, options);
    headless::Faults() = headless::DeviceFaults{};
    headless::Faults().noDisplay = displayFails;
    SoundEnabled = 0;
    MidiPortCount = -7;  // InitMidi sets it to -1 or more

    InitApp();
    EXPECT_EQ(DisplayExists(), !displayFails);
    EXPECT_EQ(SoundEnabled, displayFails ? 0 : 1);
    EXPECT_EQ(MidiPortCount != -7, !displayFails);

    CloseMidi();
    ReleaseDisplay();
    ReleaseSound();
    FreeInputBlock();
    GameInput.ReleaseInput();
  }
  headless::Faults() = headless::DeviceFaults{};
}

}  // namespace
