// The runner built for Node.js: the running program is the script node was
// given, and the assets lie beside it.
#include <emscripten.h>

#include <cstdlib>

#include "platform/shared/posix/program_file.h"

namespace platform {
namespace {

EM_JS(char*, node_script_path, (), {
  const path = require('path').resolve(process.argv[1] || "");
  const size = lengthBytesUTF8(path) + 1;
  const out = _malloc(size);
  stringToUTF8(path, out, size);
  return out;
});

}  // namespace

std::string RunningProgramFile() {
  char* path = node_script_path();
  std::string result = path ? path : "";
  std::free(path);
  return result;
}

}  // namespace platform
