// The soak run: many games in one headless run, played by a seeded random
// player. After each visit of a scene the object table, the wave table and
// the mixer hold exactly what they held after the same scene's visit in the
// first whole round of scenes, and resident memory stays flat. It reports
// like a benchmark (one iteration, with counters) and fails on any growth.
//
//   bench_soak [--games N] [--seed S] [--soundfont PATH] [--app-dir DIR]
//              [--write-script FILE] [benchmark flags]
//
// --app-dir is where the assets are (by default the build tree's root), and
// --write-script keeps the player's script, which kestravo-headless replays.
// The games run in a fresh temporary directory, where their settings file
// goes.
//
// The first visits are not compared: the title is first left before the
// gallery has ever loaded its pictures, which every scene keeps in its
// handles when it is left, so the second visit of each scene is the first
// one to see the steady state.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "base/shell_state.h"
#include "graphics/object_table.h"
#include "sound/mixer_buffer.h"
#include "platform/headless/run_state.h"
#include "platform/headless/script.h"
#include "platform/headless/scripted_devices.h"
#include "platform/shared/posix/program_file.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "base/message_queue.h"
#include "platform/window.h"
#include "sound/wave_table.h"

namespace {

struct Settings {
  int games = 200;
  unsigned seed = 1;
  std::string soundfont;
  std::string appDir;
  std::string scriptOut;
};
Settings Soak;
bool Failed = false;

void Fail(benchmark::State& state, const std::string& why) {
  Failed = true;
  state.SkipWithError(why.c_str());
}

// What the tables held when a visit of a scene ended.
struct Visit {
  int scene = 0;
  std::uint64_t endPass = 0;
  int objects = 0;   // object slots taken (named)
  int surfaces = 0;  // object slots holding a picture
  int waves = 0;     // wave slots in use
  int buffers = 0;   // sound buffers alive in the mixer
  long rssKb = 0;
};

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Visit Snapshot(int scene) {
  Visit v;
  v.scene = scene;
  v.endPass = headless::PassesDone();
  for (int i = 2; i < kObjectCount; ++i) {
    if (ObjectTable[i].fileName[0]) ++v.objects;
    if (ObjectTable[i].surface) ++v.surfaces;
  }
  for (int i = 0; i < MaxWaves; ++i) v.waves += WaveTable[i].InUse ? 1 : 0;
  v.buffers = static_cast<int>(sound::MixerBuffers().size());
  v.rssKb = ResidentKb();
  return v;
}

// Watches the scene number from the clock, which moves inside every pass.
std::vector<Visit> Visits;
int ObservedScene = -1;
int GamesDone = 0;
bool CloseSent = false;

void Observe(std::uint64_t, std::uint64_t) {
  if (SceneNo == ObservedScene) return;
  if (ObservedScene >= 0) {
    Visits.push_back(Snapshot(ObservedScene));
    if (ObservedScene == 2) ++GamesDone;
  }
  ObservedScene = SceneNo;
  if (GamesDone >= Soak.games && !CloseSent) {
    // Enough games: the window is closed from outside, as `close` does.
    CloseSent = true;
    PostWindowMessage(WM_CLOSE, 0, 0);
  }
}

// A player who cannot keep still: taps the fire and start keys, sweeps the
// cross-hair, doubles its speed, uses the joystick, and now and then another
// program takes the screen for a moment.
std::string RandomPlayer(unsigned seed, std::uint64_t passes) {
  std::mt19937 random(seed);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  std::ostringstream s;
  s << "seed " << seed << "\njoysticks 1\nlimit " << passes + 100 << "\n";
  for (std::uint64_t n = 1; n < passes;) {
    const int roll = pick(0, 999);
    if (roll < 400) {
      s << "at " << n << " down Z\nat " << n + pick(1, 4) << " up Z\n";
    } else if (roll < 500) {
      s << "at " << n << " down LSHIFT\nat " << n + pick(1, 30) << " up LSHIFT\n";
    } else if (roll < 750) {
      const char* key = pick(0, 1) ? "LEFT" : "RIGHT";
      s << "at " << n << " down " << key << "\nat " << n + pick(5, 90) << " up " << key << "\n";
    } else if (roll < 850) {
      s << "at " << n << " joy 0 button 2 down\nat " << n + pick(1, 4) << " joy 0 button 2 up\n";
    } else if (roll < 950) {
      s << "at " << n << " joy 0 axis x " << pick(-1000, 1000) << "\nat " << n + pick(5, 60)
        << " joy 0 axis x 0\n";
    } else if (roll < 998) {
      s << "at " << n << " joy 0 button 1 down\nat " << n + pick(1, 10) << " joy 0 button 1 up\n";
    } else {
      s << "at " << n << " deactivate " << pick(50, 2000) << "\n";
    }
    n += static_cast<std::uint64_t>(pick(1, 12));
  }
  return s.str();
}

// A game of five rounds takes a little under 6000 passes at 60 Hz; the
// player's input runs well past that so that no game waits for it.
constexpr std::uint64_t kPassesPerGame = 9000;

bool SameTables(const Visit& a, const Visit& b) {
  return a.objects == b.objects && a.surfaces == b.surfaces && a.waves == b.waves && a.buffers == b.buffers;
}

std::string Describe(const Visit& v) {
  char text[200];
  std::snprintf(text, sizeof text, "scene %d left after pass %llu: %d objects, %d pictures, %d waves, %d buffers",
                v.scene, static_cast<unsigned long long>(v.endPass), v.objects, v.surfaces, v.waves, v.buffers);
  return text;
}

void SoakGames(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = RandomPlayer(Soak.seed, kPassesPerGame * static_cast<std::uint64_t>(Soak.games));
    if (!Soak.soundfont.empty()) text = "soundfont " + Soak.soundfont + "\n" + text;
    if (!Soak.scriptOut.empty()) std::ofstream(Soak.scriptOut) << text;
    headless::Script script;
    int line = 0;
    std::string error;
    if (!headless::ParseScript(text, &script, &line, &error)) {
      Fail(state, "player script: " + error);
      return;
    }
    headless::Options options;
    options.appDir = Soak.appDir;
    headless::SetRun(script, options);
    headless::Devices().joystickCount = script.joysticks;
    platform::SetResourcesEnabled(true);
    headless::AddClockListener(Observe);
    WinMain();
    headless::EndRun();
  }

  state.counters["games"] = GamesDone;
  state.counters["passes"] = static_cast<double>(headless::PassesDone());
  state.counters["passes_per_s"] =
      benchmark::Counter(static_cast<double>(headless::PassesDone()), benchmark::Counter::kIsRate);
  if (GamesDone < Soak.games) {
    Fail(state, "only " + std::to_string(GamesDone) + " games were played");
    return;
  }

  // Every scene's steady state is its second visit.
  const Visit* baseline[3] = {};
  int seen[3] = {};
  long rssFirst = 0, rssMax = 0, rssLast = 0;
  for (const Visit& v : Visits) {
    if (v.scene < 0 || v.scene > 2 || ++seen[v.scene] < 2) continue;
    if (!baseline[v.scene]) {
      baseline[v.scene] = &v;
      if (v.scene == 2) rssFirst = rssMax = v.rssKb;
      continue;
    }
    if (!SameTables(*baseline[v.scene], v)) {
      Fail(state, "tables grew: " + Describe(*baseline[v.scene]) + "; later " + Describe(v));
      return;
    }
    if (v.scene == 2) {
      rssMax = std::max(rssMax, v.rssKb);
      rssLast = v.rssKb;
    }
  }
  const Visit& steady = *baseline[2];
  state.counters["objects"] = steady.objects;
  state.counters["waves"] = steady.waves;
  state.counters["rss_first_kb"] = static_cast<double>(rssFirst);
  state.counters["rss_last_kb"] = static_cast<double>(rssLast);
  state.counters["rss_max_kb"] = static_cast<double>(rssMax);
  // Flat: what the allocator keeps back from one game to the next is far
  // below one more copy of the gallery's pictures.
  constexpr long kToleranceKb = 2048;
  if (rssMax - rssFirst > kToleranceKb) {
    Fail(state, "resident memory grew by " + std::to_string(rssMax - rssFirst) + " kB");
  }
}

bool TakeFlag(int* argc, char** argv, int* i, const char* name, std::string* value) {
  if (std::strcmp(argv[*i], name) != 0 || *i + 1 >= *argc) return false;
  *value = argv[*i + 1];
  for (int k = *i; k + 2 <= *argc; ++k) argv[k] = argv[k + 2];
  *argc -= 2;
  --*i;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string value;
    if (TakeFlag(&argc, argv, &i, "--games", &value)) {
      Soak.games = std::max(1, std::atoi(value.c_str()));
    } else if (TakeFlag(&argc, argv, &i, "--seed", &value)) {
      Soak.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (TakeFlag(&argc, argv, &i, "--soundfont", &value)) {
      Soak.soundfont = value;
    } else if (TakeFlag(&argc, argv, &i, "--app-dir", &value)) {
      Soak.appDir = value;
    } else if (TakeFlag(&argc, argv, &i, "--write-script", &value)) {
      Soak.scriptOut = value;
    }
  }
  // The assets are made into the build tree's root, one level above this
  // program.
  if (Soak.appDir.empty()) {
    std::string dir = platform::RunningProgramFile();
    if (!dir.empty()) {
      dir = dir.substr(0, dir.rfind('/'));
      dir = dir.substr(0, dir.rfind('/'));
      if (access((dir + "/Bmp").c_str(), F_OK) == 0) Soak.appDir = dir;
    }
  }
  // The games' settings file goes to a directory of the run's own.
  char workDir[] = "/tmp/kestravo-soak-XXXXXX";
  if (!mkdtemp(workDir) || chdir(workDir) != 0) {
    std::perror("soak: working directory");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("SoakGames", SoakGames)->Iterations(1)->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove("Set.giw");
  rmdir(workDir);
  return Failed ? 1 : 0;
}
