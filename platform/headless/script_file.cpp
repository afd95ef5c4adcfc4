/*
 * Collects a script in 64 KiB chunks from a file or standard input, checking the total before each
 * append so that endless input is stopped early.
 */
#include "platform/headless/script_file.h"
#include "platform/headless/host_files.h"

#include <cerrno>
#include <cstdio>

namespace headless {

bool ReadScriptFile(const std::string& path, std::string* text, std::string* reason) {
  text->clear();
  std::FILE* file = path == "-" ? stdin : OpenHostFile(path, "rb");
  if (!file) {
    *reason = "cannot read the script";
    return false;
  }
  char chunk[65536];
  bool ok = true;
  for (;;) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
    if (n == 0) {
      if (std::ferror(file)) {
        *reason = "cannot read the script";  // a directory, an I/O error
        ok = false;
      }
      break;
    }
    if (text->size() + n > kMaxScriptBytes) {
      *reason = "the script is larger than 64 MB";
      ok = false;
      break;
    }
    text->append(chunk, n);
  }
  // Standard input is left open because this function did not open it.
  if (file != stdin) std::fclose(file);
  // A failure part-way leaves no partial script with the caller.
  if (!ok) text->clear();
  return ok;
}

}  // namespace headless
