// In the browser a game is recorded when the page asks for it (its "Record"
// choice): the recording is kept in the instance's memory file system, from
// where the page offers it as a download once the game has ended. A replay
// file dropped on the page is handed to a new instance to watch.
#include "platform/run_record.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "kestravo_version.h"

namespace {

// Where the page finds the recording, and where it puts the one to watch.
constexpr const char* kRecordFile = "/kestravo.kreplay";
constexpr const char* kWatchFile = "/watch.kreplay";

EM_JS(int, web_page_records, (), {
  const page = Module['page'];
  return page && page['record'] ? 1 : 0;
});

// Writes the page's replay (bytes) to the file; 0 when there is none.
EM_JS(int, web_page_replay, (const char* path), {
  const page = Module['page'];
  const bytes = page && page['replay'];
  if (!bytes) return 0;
  FS.writeFile(UTF8ToString(path), bytes);
  return 1;
});

EM_JS(void, web_replay_failed, (const char* reason), {
  const page = Module['page'];
  const text = UTF8ToString(reason);
  if (page && page['replayFailed']) page['replayFailed'](text);
});

}  // namespace

namespace platform {

const char* RecordPath() { return web_page_records() ? kRecordFile : nullptr; }

const char* ReplayPath() {
  static const int watched = web_page_replay(kWatchFile);
  return watched ? kWatchFile : nullptr;
}

bool ReplayWatched() { return true; }
const char* PlatformName() { return "web"; }
const char* GameVersion() { return KESTRAVO_VERSION; }

void ReplayFailed(const char* reason) {
  std::fprintf(stderr, "kestravo: %s\n", reason);
  web_replay_failed(reason);
  emscripten_force_exit(2);
  std::_Exit(2);
}

}  // namespace platform
