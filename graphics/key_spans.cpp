#include "graphics/key_spans.h"

#include <new>

#include "graphics/surface.h"

namespace {

struct Run {
  long start, length;
  bool keyed;
};

// Appends the spans of one row: long opaque runs copied whole, long keyed
// runs left out, and each stretch of short runs one mixed span (or a copy
// when it holds no key value), trimmed to its first and last opaque pixel.
void AddRowSpans(const std::uint16_t* row, long width, std::uint16_t key, std::vector<Run>& runs,
                 std::vector<KeySpan>& out) {
  runs.clear();
  for (long x = 0; x < width;) {
    const bool keyed = row[x] == key;
    long end = x + 1;
    while (end < width && (row[end] == key) == keyed) ++end;
    runs.push_back({x, end - x, keyed});
    x = end;
  }
  auto add = [&out](long start, long length, bool mixed) {
    out.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(length), mixed});
  };
  for (std::size_t i = 0; i < runs.size();) {
    const Run& run = runs[i];
    if (run.length >= kShortKeyRun) {
      if (!run.keyed) add(run.start, run.length, false);
      ++i;
      continue;
    }
    // A stretch of short runs: from here to the next long one.
    std::size_t j = i;
    while (j < runs.size() && runs[j].length < kShortKeyRun) ++j;
    std::size_t first = i, last = j - 1;
    if (runs[first].keyed) ++first;
    if (last > first && runs[last].keyed) --last;
    if (first <= last && !runs[first].keyed) {
      const long start = runs[first].start, end = runs[last].start + runs[last].length;
      add(start, end - start, first != last);
    }
    i = j;
  }
}

// A picture whose every row is one copy span or nothing: the rows without
// one get one of length 0, so that row y's span is spans[y]. Filled from the
// last row up, each span moves only toward the end, past the spans still to
// be read.
void GiveEachRowOneSpan(int height, KeySpans& spans) {
  try {
    spans.spans.resize(static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    return;  // drawn by the span loop instead
  }
  for (int y = height - 1; y >= 0; --y)
    spans.spans[y] = spans.rows[y] == spans.rows[y + 1] ? KeySpan{0, 0, false} : spans.spans[spans.rows[y]];
  for (int y = 0; y <= height; ++y) spans.rows[y] = static_cast<std::uint32_t>(y);
  spans.oneCopyARow = true;
}

}  // namespace

void BuildKeySpans(Surface* surface) {
  if (!surface) return;
  KeySpans& spans = surface->keySpans;
  spans = KeySpans{};
  if (!surface->hasColorKey || !surface->pixels) return;
  const std::uint16_t key = static_cast<std::uint16_t>(surface->colorKey);
  try {
    std::vector<Run> runs;
    spans.rows.reserve(static_cast<std::size_t>(surface->height) + 1);
    for (int y = 0; y < surface->height; ++y) {
      spans.rows.push_back(static_cast<std::uint32_t>(spans.spans.size()));
      AddRowSpans(surface->Row(y), surface->width, key, runs, spans.spans);
    }
    spans.rows.push_back(static_cast<std::uint32_t>(spans.spans.size()));
  } catch (const std::bad_alloc&) {
    spans = KeySpans{};  // the draw tests every pixel instead
    return;
  }
  long first = 0, end = surface->height;
  while (first < end && spans.rows[first] == spans.rows[first + 1]) ++first;
  while (end > first && spans.rows[end - 1] == spans.rows[end]) --end;
  spans.firstRow = first;
  spans.endRow = end;
  spans.solid = surface->height > 0;
  for (int y = 0; spans.solid && y < surface->height; ++y) {
    const KeySpan* row = spans.spans.data() + spans.rows[y];
    spans.solid = spans.rows[y + 1] - spans.rows[y] == 1 && !row->mixed && row->start == 0 &&
                  row->length == surface->width;
  }
  bool oneCopyARow = !spans.solid;
  for (int y = 0; oneCopyARow && y < surface->height; ++y) {
    const std::uint32_t count = spans.rows[y + 1] - spans.rows[y];
    oneCopyARow = count == 0 || (count == 1 && !spans.spans[spans.rows[y]].mixed);
  }
  if (oneCopyARow) GiveEachRowOneSpan(surface->height, spans);
  spans.key = surface->colorKey;
  spans.built = true;
}

void ForgetKeySpans(Surface* surface) {
  if (surface && surface->keySpans.built) surface->keySpans = KeySpans{};
}

const KeySpans* CurrentKeySpans(const Surface& surface, std::uint32_t key) {
  return surface.keySpans.built && surface.keySpans.key == key ? &surface.keySpans : nullptr;
}
