// Script paths that are no ordinary script: a directory, a device that never
// ends, a file past the size bound. Each is refused as an unreadable script
// is (exit status 2 with the reason on standard error), never by an abort.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "headless_process.h"

namespace reliability {
namespace {

struct Outcome {
  int status = -1;
  std::string errors;
};

Outcome RunOn(const std::string& scriptPath) {
  const std::string command = "'" + HeadlessProgram() + "' '" + scriptPath + "' 2>&1 >/dev/null";
  Outcome out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p)) out.errors += buffer;
    const int raw = pclose(p);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  return out;
}

TEST(ScriptInput, ThatIsNoScriptIsRefusedWithAReason) {
  const std::string dir = MakeTempDir("script-input");
  ASSERT_FALSE(dir.empty());
  const std::string huge = dir + "/huge.script";
  FILE* f = std::fopen(huge.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  ASSERT_EQ(truncate(huge.c_str(), (64 << 20) + 1), 0);  // sparse: 64 MB and a byte of NULs
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir, "line 0: cannot read the script"},
      {"/dev/zero", "line 0: the script is larger than 64 MB"},
      {huge, "line 0: the script is larger than 64 MB"},
      {dir + "/missing.script", "line 0: cannot read the script"},
  };
  for (const Case& c : cases) {
    const Outcome out = RunOn(c.path);
    EXPECT_EQ(out.status, 2) << c.path << ": " << out.errors;
    EXPECT_NE(out.errors.find(c.path + ": " + c.reason), std::string::npos) << out.errors;
  }
  RemoveTree(dir);
}

// The runner's own messages quote the script: its bytes are shown escaped,
// so a NUL cannot cut the message short and no control sequence reaches the
// terminal; well-formed UTF-8 stays readable.
TEST(ScriptInput, ErrorsShowTheScriptsRawBytesEscaped) {
  const std::string dir = MakeTempDir("script-bytes");
  ASSERT_FALSE(dir.empty());
  struct Case {
    std::string text;
    const char* shown;
  } cases[] = {
      {std::string("fo\0o 1\n", 7), "line 1: unknown directive 'fo\\x00o'"},
      {"\x1b[31mred 1\n", "line 1: unknown directive '\\x1b[31mred'"},
      {"limit 1\n\xff\xc2\x85x 1\n", "line 2: unknown directive '\\xff\\xc2\\x85x'"},
      {"caf\xc3\xa9\x7f 1\n", "line 1: unknown directive 'caf\xc3\xa9\\x7f'"},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/bytes.script";
    WriteFileBytes(path, c.text);
    const Outcome out = RunOn(path);
    EXPECT_EQ(out.status, 2) << out.errors;
    EXPECT_NE(out.errors.find(path + ": " + c.shown), std::string::npos) << out.errors;
    for (const char byte : out.errors) {
      const unsigned char b = static_cast<unsigned char>(byte);
      EXPECT_TRUE(b == '\n' || b >= 0x20) << "a raw control byte reached the terminal: " << int(b);
      if (b < 0x20 && b != '\n') break;
    }
  }
  RemoveTree(dir);
}

// A soundfont that is a FIFO is a missing soundfont (FluidSynth would wait
// on it for ever); one that fails to load says so in one line of ours, with
// nothing of the libraries' own logging.
TEST(ScriptInput, ASoundfontThatIsNoFileOrDoesNotLoadIsOneLineOfOurs) {
  const std::string dir = MakeTempDir("soundfont-input");
  ASSERT_FALSE(dir.empty());
  ASSERT_EQ(mkfifo((dir + "/fifo.sf2").c_str(), 0644), 0);
  WriteFileBytes(dir + "/random.sf2", std::string(1000, '\x5a'));
  WriteFileBytes(dir + "/riff.sf2", std::string("RIFF\x10\0\0\0sfbkLIST\x04\0\0\0INFO", 24));
  std::string traces[4];
  const char* const fonts[] = {"missing.sf2", "fifo.sf2", "random.sf2", "riff.sf2"};
  for (int i = 0; i < 4; ++i) {
    WriteFileBytes(dir + "/s.script", std::string("soundfont ") + fonts[i] + "\nlimit 200\n");
    const std::string command = "cd '" + dir + "' && '" + HeadlessProgram() + "' s.script --trace t.jsonl 2>&1 >/dev/null";
    std::string errors;
    int status = -1;
    if (FILE* p = popen(command.c_str(), "r")) {
      char buffer[512];
      while (std::fgets(buffer, sizeof buffer, p)) errors += buffer;
      const int raw = pclose(p);
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    EXPECT_EQ(status, 3) << fonts[i] << ": " << errors;  // the pass limit
    const std::string expected = i < 2 ? "" : std::string("kestravo: the soundfont ") + fonts[i] + " cannot be loaded\n";
    EXPECT_EQ(errors, expected) << fonts[i];
    traces[i] = ReadFileBytes(dir + "/t.jsonl");
  }
  for (int i = 1; i < 4; ++i) EXPECT_EQ(traces[i], traces[0]) << fonts[i];
  RemoveTree(dir);
}

}  // namespace
}  // namespace reliability
