// kestravo-headless: the game on a virtual clock with scripted input,
// writing a trace, PNG frames and the audio it played.
#include <cstdio>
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
               "                         [--app-dir DIR] [--no-resources]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words = headless::CommandLineWords(argc, argv);
  const std::size_t count = words.size();
  std::string scriptPath, tracePath;
  headless::Options options;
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
    } else if (scriptPath.empty() && (arg == "-" || arg[0] != '-')) {
      scriptPath = arg;
    } else {
      return Usage();
    }
  }
  if (scriptPath.empty()) return Usage();

  std::string text, reason;
  if (!headless::ReadScriptFile(scriptPath, &text, &reason)) {
    std::fprintf(stderr, "%s: line 0: %s\n", scriptPath.c_str(), reason.c_str());
    return 2;
  }

  headless::Script script;
  int errorLine = 0;
  std::string error;
  if (!headless::ParseScript(text, &script, &errorLine, &error)) {
    std::fprintf(stderr, "%s: line %d: %s\n", scriptPath.c_str(), errorLine, error.c_str());
    return 2;
  }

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
