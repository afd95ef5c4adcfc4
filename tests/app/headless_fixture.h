// A fresh headless run for in-process tests of the shell.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/run_state.h"
#include "platform/headless/script.h"

inline void StartHeadlessRun(std::uint32_t clock = 0) {
  headless::Script script;
  script.clock = clock;
  headless::SetRun(script, headless::Options{});
}
