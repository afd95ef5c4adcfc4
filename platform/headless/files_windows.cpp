// The program path of the Windows runner: the module's path, or the
// --app-dir folder in its place, with Windows separators.
#include <string>

#include "platform/files.h"
#include "platform/headless/run_state.h"
#include "platform/shared/windows/module_path.h"

namespace platform {

std::string ExecutablePath() {
  const std::string& appDir = headless::CurrentOptions().appDir;
  if (appDir.empty()) return ModulePath();
  std::string path = appDir;
  for (char& c : path)
    if (c == '/') c = '\\';
  if (path.back() != '\\') path += '\\';
  return path + "kestravo-headless.exe";
}

}  // namespace platform
