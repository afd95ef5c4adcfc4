// The C runtime hands main its arguments in the system's ANSI code page, in
// which most names outside it become '?': the runner reads the UTF-16
// command line instead, and opens files by their wide names.
#include "platform/headless/host_files.h"

#include "platform/shared/windows/wide_text.h"

#include <windows.h>
#include <shellapi.h>

namespace headless {

std::vector<std::string> CommandLineWords(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return {argv, argv + argc};
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) words.push_back(platform::Utf8FromWide(wide[i]));
  LocalFree(wide);
  return words;
}

std::FILE* OpenHostFile(const std::string& path, const char* mode) {
  const std::wstring widePath = platform::WideFromUtf8(path.c_str());
  const std::wstring wideMode = platform::WideFromUtf8(mode);
  return _wfopen(widePath.c_str(), wideMode.c_str());
}

}  // namespace headless
