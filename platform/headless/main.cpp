// kestravo-headless: the game on a virtual clock with scripted input,
// writing a trace, PNG frames and the audio it played.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/game_main.h"
#include "platform/headless/audio_out.h"
#include "platform/headless/host_files.h"
#include "platform/headless/output_failure.h"
#include "platform/headless/run_state.h"
#include "platform/headless/script_file.h"
#include "platform/headless/scripted_devices.h"
#include "platform/headless/trace.h"
#include "platform/resources.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: kestravo-headless SCRIPT [--trace FILE] [--frames DIR] [--audio FILE.wav]\n"
               "                         [--app-dir DIR] [--no-resources] [--record FILE]\n"
               "       kestravo-headless --replay FILE [--frame N]... [--trace FILE] [--frames DIR]\n"
               "                         [--audio FILE.wav] [--app-dir DIR] [--no-resources]\n");
  return 2;
}

// Text from a script or its name, fit for a terminal: printable ASCII and
// well-formed UTF-8 as they are, every other byte (a NUL, an escape
// sequence's ESC, a C1 control, a byte of another encoding) as \xNN, so
// nothing cuts the message short or reaches the terminal as a command.
std::string Printable(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;  // of a well-formed character starting here
    if (byte >= 0x20 && byte < 0x7F) {
      length = 1;
    } else if (byte >= 0xC2 && byte <= 0xF4) {
      const std::size_t want = byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      unsigned code = byte & (0x3F >> (want - 1));
      std::size_t n = 1;
      while (n < want && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
        code = (code << 6) | (static_cast<unsigned char>(text[i + n]) & 0x3F);
        ++n;
      }
      const unsigned least = want == 2 ? 0xA0 : want == 3 ? 0x800 : 0x10000;  // from 0xA0: no C1 control
      if (n == want && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) length = want;
    }
    if (length > 0) {
      out.append(text, i, length);
      i += length;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
      ++i;
    }
  }
  return out;
}

int Run(const headless::Script& script, const headless::Options& options, const std::string& tracePath) {
  headless::SetRun(script, options);
  headless::Devices().joystickCount = script.joysticks;
  platform::SetResourcesEnabled(!options.noResources);
  // Every output is made ready before the game starts, so a run whose
  // results could not be kept stops before it does anything.
  if (!tracePath.empty() && !headless::OpenTrace(tracePath)) headless::OutputFailed("the trace", tracePath);
  if (!options.frameDir.empty() && !headless::PrepareFrameDir(options.frameDir))
    headless::OutputFailed("frames into", options.frameDir);
  headless::AddRunEndListener(headless::CloseTrace);
  // The audio file covers the whole run from time 0, device or not.
  headless::StartAudioOut();

  const int code = WinMain();

  headless::JsonLine line;
  line.Int("pass", static_cast<long long>(headless::EventPass())).String("event", "exit").Int("code", code);
  headless::WriteTrace(line);
  headless::EndRun();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words = headless::CommandLineWords(argc, argv);
  const std::size_t count = words.size();
  std::string scriptPath, tracePath;
  headless::Options options;
  options.drawOnlyFramesWritten = true;
  std::vector<std::uint64_t> replayFrames;
  for (std::size_t i = 1; i < count; ++i) {
    const std::string& arg = words[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= count) return false;
      *out = words[++i];
      return true;
    };
    if (arg == "--trace") {
      if (!value(&tracePath)) return Usage();
    } else if (arg == "--frames") {
      if (!value(&options.frameDir)) return Usage();
    } else if (arg == "--audio") {
      if (!value(&options.audioPath)) return Usage();
    } else if (arg == "--app-dir") {
      if (!value(&options.appDir)) return Usage();
    } else if (arg == "--no-resources") {
      options.noResources = true;
    } else if (arg == "--record") {
      if (!value(&options.recordPath)) return Usage();
    } else if (arg == "--replay") {
      if (!value(&options.replayPath)) return Usage();
    } else if (arg == "--frame") {
      std::string number;
      if (!value(&number)) return Usage();
      char* end = nullptr;
      const unsigned long long pass = std::strtoull(number.c_str(), &end, 10);
      if (number.empty() || *end || number[0] == '-' || pass == 0) return Usage();
      replayFrames.push_back(pass);
    } else if (scriptPath.empty() && (arg == "-" || arg[0] != '-')) {
      scriptPath = arg;
    } else {
      return Usage();
    }
  }
  headless::Script script;
  if (!options.replayPath.empty()) {
    // A replay brings everything a script would: no script, no recording of it.
    if (!scriptPath.empty() || !options.recordPath.empty()) return Usage();
    std::sort(replayFrames.begin(), replayFrames.end());
    replayFrames.erase(std::unique(replayFrames.begin(), replayFrames.end()), replayFrames.end());
    script.frames = replayFrames;
    options.everyFrame = replayFrames.empty();
    return Run(script, options, tracePath);
  }
  if (scriptPath.empty() || !replayFrames.empty()) return Usage();

  std::string text, reason;
  if (!headless::ReadScriptFile(scriptPath, &text, &reason)) {
    std::fprintf(stderr, "%s: line 0: %s\n", Printable(scriptPath).c_str(), Printable(reason).c_str());
    return 2;
  }

  int errorLine = 0;
  std::string error;
  if (!headless::ParseScript(text, &script, &errorLine, &error)) {
    std::fprintf(stderr, "%s: line %d: %s\n", Printable(scriptPath).c_str(), errorLine, Printable(error).c_str());
    return 2;
  }

  return Run(script, options, tracePath);
}
