// kestravo.exe is recorded with --record FILE (and writes its trace with
// --trace FILE) and plays a recording back with --play FILE. The options are
// read from the wide command line, so any file name works.
#include "platform/run_record.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kestravo_version.h"
#include "platform/shared/game_trace/game_trace.h"
#include "platform/shared/windows/wide_text.h"
#include "platform/win32/run_options.h"

namespace platform {
namespace {

std::string Record, Play;

}  // namespace

namespace win32 {

bool ReadRunOptions() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!args) return true;
  std::string trace;
  bool ok = true;
  for (int i = 1; i < count; ++i) {
    const std::string arg = Utf8FromWide(args[i]);
    std::string* target = arg == "--record" ? &Record : arg == "--play" ? &Play : arg == "--trace" ? &trace : nullptr;
    if (!target) continue;  // the window's options are read elsewhere
    if (i + 1 >= count) {
      std::fprintf(stderr, "kestravo: %s wants a file name\n", arg.c_str());
      ok = false;
      break;
    }
    *target = Utf8FromWide(args[++i]);
  }
  LocalFree(args);
  if (ok && !Record.empty() && !Play.empty()) {
    std::fprintf(stderr, "kestravo: --record and --play exclude each other\n");
    ok = false;
  }
  if (ok && !trace.empty()) {
    if (Record.empty()) {
      std::fprintf(stderr, "kestravo: --trace goes with --record\n");
      ok = false;
    } else if (!game_trace::Open(trace.c_str())) {
      std::fprintf(stderr, "kestravo: cannot write the trace %s\n", trace.c_str());
      ok = false;
    }
  }
  std::fflush(stderr);
  return ok;
}

}  // namespace win32

const char* RecordPath() { return Record.empty() ? nullptr : Record.c_str(); }
const char* ReplayPath() { return Play.empty() ? nullptr : Play.c_str(); }
bool ReplayWatched() { return true; }
const char* PlatformName() { return "windows"; }
const char* GameVersion() { return KESTRAVO_VERSION; }

void ReplayFailed(const char* reason) {
  std::fprintf(stderr, "kestravo: %s\n", reason);
  std::fflush(nullptr);
  std::_Exit(2);
}

}  // namespace platform
