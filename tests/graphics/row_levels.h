// The row-kernel levels, for tests that run once at each: the plain level
// always runs; a level this processor lacks is skipped with the reason, so
// the test output shows it was not run.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "graphics/pixel_rows.h"

struct RowLevel {
  PixelRowLevel level;
  const char* name;
};

inline const RowLevel kRowLevels[] = {{PixelRowLevel::kPlain, "plain"},
                                      {PixelRowLevel::kSse2, "sse2"},
                                      {PixelRowLevel::kAvx2, "avx2"},
                                      {PixelRowLevel::kAvx512, "avx512"}};

inline void PrintTo(const RowLevel& level, std::ostream* out) { *out << level.name; }

inline std::string RowLevelName(const ::testing::TestParamInfo<RowLevel>& info) { return info.param.name; }

// In a fixture's SetUp: the level for this test, or the test skipped.
#define KESTRAVO_USE_ROW_LEVEL(row_level)                                                       \
  do {                                                                                          \
    if (!SelectPixelRows((row_level).level))                                                    \
      GTEST_SKIP() << "not run: this processor has no " << (row_level).name << " row kernels"; \
  } while (0)
