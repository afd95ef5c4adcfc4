// A colour-keyed picture's rows as spans, worked out once when it loads:
// stretches to copy whole (no key value in them), stretches to draw pixel by
// pixel with the key test (short runs of both kinds mixed), and between
// them nothing, the stretches of key value the draw leaves out. Drawing by
// spans gives exactly the pixels of the per-pixel test: it only skips the
// test where its answer is known.
#pragma once

#include <cstdint>
#include <vector>

struct Surface;

struct KeySpan {
  std::uint16_t start;   // first column
  std::uint16_t length;  // columns
  bool mixed;            // true: keyed pixels among them, test each
};

struct KeySpans {
  bool built = false;
  std::uint32_t key = 0;            // the colour key they were made for
  std::vector<std::uint32_t> rows;  // row y's spans: spans[rows[y]] to spans[rows[y + 1]]
  std::vector<KeySpan> spans;
  // Rows from firstRow to endRow hold every span; the others draw nothing.
  long firstRow = 0;
  long endRow = 0;
  // Every row is one copy span across the whole width: the picture is
  // opaque everywhere, and any part of it is drawn as a plain copy.
  bool solid = false;
  // Every row is one copy span, of length 0 where the row draws nothing
  // (row y's is spans[y]), and the picture is not solid: the draw copies
  // it a row at a time, with no span loop.
  bool oneCopyARow = false;
};

// Runs of either kind shorter than this are drawn as part of a mixed span.
constexpr int kShortKeyRun = 8;

// Works out the spans of the surface's pixels for its colour key (nothing
// without a key). Whatever changes the pixels or the key afterwards must
// forget them (ForgetKeySpans), and the draw then tests every pixel.
void BuildKeySpans(Surface* surface);
void ForgetKeySpans(Surface* surface);

// The spans, when they are up to date for this key; else null.
const KeySpans* CurrentKeySpans(const Surface& surface, std::uint32_t key);
