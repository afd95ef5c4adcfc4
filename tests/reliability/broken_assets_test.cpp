// The game over broken asset sets: each missing, truncated, empty, absurdly
// sized or random picture, wave and piece of music gives exactly the error
// box of its loader (none for the music, which goes silent), or none at all
// when a built-in resource of the same name stands in; the game still
// reaches the title and plays a round, and ends normally.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "broken_assets.h"
#include "headless_process.h"

namespace reliability {
namespace {

const std::string kNoPicture = "LoadObject : BMPファイルを読み込めません";
const std::string kNoWave = "LoadObject : WAVEリソースが見つかりません";
const std::string kNoBuffer = "LoadObject : サウンドバッファが生成できません";

// What each scene loads on entry, in the game's own names.
const std::map<int, std::vector<std::string>>& SceneAssets() {
  static const std::map<int, std::vector<std::string>> assets = [] {
    std::map<int, std::vector<std::string>> m;
    m[0] = {"Bmp\\Logo.bmp", "Wav\\Logo.wav"};
    m[1] = {"Bmp\\Title.bmp", "Bmp\\Start.bmp", "Bmp\\Number.bmp", "Wav\\Start.wav"};
    for (const std::string& name : AssetNames()) {
      const bool titleOnly = name == "Bmp\\Title.bmp" || name == "Bmp\\Start.bmp" || name == "Bmp\\Logo.bmp" ||
                             name == "Wav\\Logo.wav" || name == "Wav\\Start.wav";
      if (!titleOnly) m[2].push_back(name);
    }
    return m;
  }();
  return assets;
}

struct Case {
  const char* label;
  Breakage breakage;
  std::vector<std::string> names;  // empty: every asset
  bool noResources;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.label << " " << BreakageName(c.breakage); }

bool Broken(const Case& c, const std::string& name) {
  if (c.breakage == Breakage::Unplayable && name.find(".wav") == std::string::npos) return false;
  if (c.names.empty()) return true;
  for (const std::string& n : c.names) {
    if (n == name) return true;
  }
  return false;
}

// The box a load of `name` shows in this case, or "" for none.
std::string ExpectedBox(const Case& c, const std::string& name) {
  if (!Broken(c, name)) return "";
  if (name.find(".mid") != std::string::npos) return "";  // music fails silently
  const bool wave = name.find(".wav") != std::string::npos;
  if (!c.noResources) return "";  // the built-in resource of that name stands in
  if (wave && c.breakage == Breakage::Unplayable) return kNoBuffer;  // read, but no buffer takes it
  return wave ? kNoWave : kNoPicture;
}

using BoxCounts = std::map<int, std::map<std::string, int>>;  // scene -> text -> count

BoxCounts Expected(const Case& c) {
  BoxCounts counts;
  for (const auto& [scene, names] : SceneAssets()) {
    for (const std::string& name : names) {
      const std::string box = ExpectedBox(c, name);
      if (!box.empty()) ++counts[scene][box];
    }
  }
  return counts;
}

// Plays into the second round, then quits.
constexpr int kQuitPass = 2000;

BoxCounts Shown(const HeadlessResult& run, std::vector<std::string>* stray) {
  std::map<long long, int> sceneOfPass;
  for (const std::string& line : run.trace) {
    if (line.find("\"event\"") == std::string::npos) sceneOfPass[Field(line, "pass")] = Field(line, "scene");
  }
  BoxCounts counts;
  for (const std::string& box : Events(run, "box")) {
    const std::size_t at = box.find("\"text\":\"");
    const std::string text = at == std::string::npos ? box : box.substr(at + 8, box.rfind('"') - at - 8);
    if (box.find("\"title\":\"エラー発生\"") == std::string::npos) stray->push_back(box);
    const long long pass = Field(box, "pass");
    ++counts[sceneOfPass.count(pass) ? sceneOfPass[pass] : -1][text];
  }
  return counts;
}

bool PlayedARound(const HeadlessResult& run) {
  bool title = false;
  for (const std::string& line : run.trace) {
    if (Field(line, "scene") == 1) title = true;
    if (title && Field(line, "scene") == 2 && Field(line, "RoundNo") == 2) return true;
  }
  return false;
}

class BrokenAssetsTest : public ::testing::TestWithParam<Case> {};

TEST_P(BrokenAssetsTest, GivesItsLoadersBoxesAndPlaysOn) {
  const Case& c = GetParam();
  const std::string dir = MakeTempDir("broken-assets");
  ASSERT_FALSE(dir.empty());
  MakeAssetSet(dir, c.breakage, c.names);
  std::vector<std::string> args = {"--app-dir", dir};
  if (c.noResources) args.push_back("--no-resources");
  // The run starts in the asset directory, so the pictures' own header
  // reader meets the same broken files as the loader.
  HeadlessResult run = RunHeadless(OneGameScript(kQuitPass), dir, args);
  RemoveTree(dir);

  EXPECT_EQ(run.signal, 0) << run.errors;
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::vector<std::string> stray;
  EXPECT_EQ(Shown(run, &stray), Expected(c));
  EXPECT_TRUE(stray.empty()) << stray.front();
  EXPECT_TRUE(PlayedARound(run)) << "the game did not get through a round";
  EXPECT_EQ(Events(run, "music").size(), 1u) << "the music is started whether or not it can play";
  EXPECT_EQ(Events(run, "exit").size(), 1u);
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const Breakage kinds[] = {Breakage::Missing, Breakage::Truncated, Breakage::Empty, Breakage::AbsurdSize,
                            Breakage::RandomBytes};
  for (Breakage kind : kinds) {
    cases.push_back({"Everything", kind, {}, true});
    cases.push_back({"EverythingWithResources", kind, {}, false});
    cases.push_back({"SharedPicture", kind, {"Bmp\\Number.bmp"}, true});
    cases.push_back({"Wave", kind, {"Wav\\Shot.wav"}, true});
    cases.push_back({"Music", kind, {"Midi\\001.mid"}, true});
  }
  cases.push_back({"EveryWave", Breakage::Unplayable, {}, true});
  cases.push_back({"EveryWaveWithResources", Breakage::Unplayable, {}, false});
  cases.push_back({"NothingWithoutResources", Breakage::Missing, {"none"}, true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Sets, BrokenAssetsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.label) + BreakageName(info.param.breakage);
                         });

}  // namespace
}  // namespace reliability

namespace reliability {
namespace {

// The program in a directory longer than any fixed path buffer, with quotes
// and blanks in its name: every picture and wave comes from its files (no
// built-in copy stands in), so no box shows.
TEST(DeepProgramDirectory, FindsEveryFile) {
  const std::string base = MakeTempDir("deep-dir");
  ASSERT_FALSE(base.empty());
  const std::string parent = base + "/" + std::string(180, 'a');
  const std::string dir = parent + "/the \"game\" of 'ours' " + std::string(120, 'b');
  ASSERT_EQ(mkdir(parent.c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
  MakeAssetSet(dir, Breakage::Missing, {"none"});
  HeadlessResult run = RunHeadless(OneGameScript(kQuitPass), base, {"--app-dir", dir, "--no-resources"});
  RemoveTree(base);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> boxes = Events(run, "box");
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_TRUE(PlayedARound(run));
}

}  // namespace
}  // namespace reliability

namespace reliability {
namespace {

// A FIFO, or a link to a device that never ends, where the game reads an
// asset (beside the program, and in the current directory, which the
// pictures' own header reader looks in) is a missing file: the run gives the
// same trace as with those files gone, and never waits or reads without end.
TEST(SpecialFiles, WhereAnAssetShouldBeAreMissingFiles) {
  const char* const names[] = {"Bmp/Logo.bmp", "Bmp/Title.bmp", "Wav/Shot.wav", "Midi/001.mid"};
  HeadlessResult runs[2];
  for (int special = 0; special < 2; ++special) {
    const std::string dir = MakeTempDir("special-assets");
    ASSERT_FALSE(dir.empty());
    MakeAssetSet(dir, Breakage::Missing, {"none"});
    for (int i = 0; i < 4; ++i) {
      const std::string path = dir + "/" + names[i];
      ASSERT_EQ(unlink(path.c_str()), 0) << path;
      if (!special) continue;
      if (i % 2 == 0) {
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
      } else {
        ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0) << path;
      }
    }
    runs[special] = RunHeadless(OneGameScript(kQuitPass), dir, {"--app-dir", dir, "--no-resources"});
    RemoveTree(dir);
  }
  ASSERT_EQ(runs[1].exitCode, 0) << runs[1].errors;
  EXPECT_TRUE(PlayedARound(runs[1]));
  EXPECT_FALSE(Events(runs[1], "box").empty()) << "the missing pictures show their boxes";
  EXPECT_EQ(runs[1].trace, runs[0].trace);
}

}  // namespace
}  // namespace reliability
