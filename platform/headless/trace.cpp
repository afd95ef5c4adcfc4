/*
 * Holds the single trace of the process: OpenTrace picks a file or standard output, WriteTrace
 * appends one line per record, and CloseTrace pushes out what is still buffered. A failed write or
 * close ends in TraceFailed, which does not return.
 */
#include "platform/headless/trace.h"
#include "platform/headless/host_files.h"

#include <cerrno>
#include <cstdio>

#include "platform/headless/output_failure.h"

namespace headless {
namespace {

std::FILE* TraceFile = nullptr;
bool TraceIsStdout = false;
std::string TracePath;

[[noreturn]] void TraceFailed() { OutputFailed("the trace", TracePath == "-" ? "(standard output)" : TracePath); }

}  // namespace

bool OpenTrace(const std::string& path) {
  TracePath = path;
  if (path == "-") {
    TraceFile = stdout;
    TraceIsStdout = true;
    return true;
  }
  TraceFile = OpenHostFile(path, "wb");
  if (TraceFile) std::setvbuf(TraceFile, nullptr, _IOFBF, 1 << 16);
  return TraceFile != nullptr;
}

bool TraceOpen() { return TraceFile != nullptr; }

void WriteTrace(JsonLine& line) {
  if (!TraceFile) return;
  const std::string& text = line.Text();
  errno = 0;
  // The file is buffered: a full disk shows when a buffer goes out.
  if (std::fwrite(text.data(), 1, text.size(), TraceFile) != text.size() || std::fputc('\n', TraceFile) == EOF)
    TraceFailed();
}

void CloseTrace() {
  if (!TraceFile) return;
  std::FILE* file = TraceFile;
  // Cleared first, so a later write or close returns at once.
  TraceFile = nullptr;
  errno = 0;
  // Standard output is flushed but stays open; for a file, fclose also reports buffered data that
  // could not be written.
  const bool written = TraceIsStdout ? std::fflush(file) == 0 && !std::ferror(file) : std::fclose(file) == 0;
  if (!written) TraceFailed();
}

}  // namespace headless
