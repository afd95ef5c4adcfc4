// A display brought up on the headless platform, with a scratch directory
// as both the program directory and the current directory.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "bmp_builder.h"
#include "graphics/display.h"
#include "graphics/object_table.h"
#include "platform/headless/run_state.h"
#include "platform/headless/script.h"

class DisplayTest : public ::testing::Test {
 protected:
  virtual PixelFormat Format() const { return kPixelFormat565; }
  virtual headless::Script MakeScript() const { return headless::Script{}; }
  // A run with --frames into the scratch directory (the runner keeps a copy
  // of the presented frames only then).
  virtual bool WritesFrames() const { return false; }

  void SetUp() override {
    ASSERT_FALSE(dir_.Path().empty());
    headless::Options options;
    options.appDir = dir_.Path();
    if (WritesFrames()) options.frameDir = dir_.Path();
    headless::SetRun(MakeScript(), options);
    ASSERT_EQ(mkdir(dir_.File("Bmp").c_str(), 0755), 0);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldCwd_ = cwd;
    ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
    SetDisplayPixelFormat(Format());
    SetLoadColorKey(kDefaultColorKey);
    ASSERT_EQ(InitDisplay(320, 240, 2), 1);
  }

  void TearDown() override {
    ReleaseDisplay();
    SetDisplayPixelFormat(kPixelFormat565);
    SetLoadColorKey(kDefaultColorKey);
    ASSERT_EQ(chdir(oldCwd_.c_str()), 0);
  }

  // Writes Bmp/<name> and returns the name as the game spells it.
  std::string AddBitmap(const std::string& name, const bmp::Bytes& bytes) {
    bmp::WriteFile(dir_.File("Bmp/" + name), bytes);
    return "Bmp\\" + name;
  }

  bmp::ScratchDir dir_;
  std::string oldCwd_;
};

// The error boxes shown while running f, as the headless platform writes
// them to standard error.
template <typename F>
std::string ErrorsDuring(F f) {
  ::testing::internal::CaptureStderr();
  f();
  return ::testing::internal::GetCapturedStderr();
}

inline std::string ErrorBox(const std::string& name, const std::string& message) {
  return "[エラー発生] " + name + " : " + message + "\n";
}
