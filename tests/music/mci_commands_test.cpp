// The sequencer's command strings on their own: what each one does, what it
// replies, which notifications it posts, and what it refuses.
#include <gtest/gtest.h>

#include "music/music_support.h"
#include "sound/music/mci.h"

namespace {

using namespace musictest;
using sound::MciSendString;

// Sends command strings to the sequencer and checks the return code, the reply text and the
// notifications posted. SetUp writes a piece lasting 500 ms, which a test must open under the
// alias midi before it can play, seek or query it. A notification needs both the word "notify" in
// the string and the notify argument, which stands for giving the window. Run lets a number of
// milliseconds pass and returns the notifications that came; Pump collects those already waiting.
class MciCommands : public MusicRun {
 protected:
  void SetUp() override {
    Start("");
    WriteMidi("001.mid", midi_bytes::OneNote(96));
    path_ = dir_ + "/Midi/001.mid";
  }
  int Send(const std::string& command, bool notify = false) {
    return MciSendString(command.c_str(), nullptr, 0, notify);
  }
  std::string Status(const char* what) {
    char reply[32] = "unchanged";
    const std::string command = std::string("status midi ") + what;
    // The buffer follows "error:", so a reply that was emptied ("error:") differs from one left
    // alone ("error:unchanged").
    if (MciSendString(command.c_str(), reply, sizeof reply, false) != 0) return "error:" + std::string(reply);
    return reply;
  }
  std::string OpenCommand() const { return "open \"" + path_ + "\" type sequencer alias midi"; }
  std::string path_;
};

TEST_F(MciCommands, OpenPlayStatusAndClose) {
  EXPECT_EQ(Status("mode"), "error:");  // nothing open: the reply is emptied
  ASSERT_EQ(Send(OpenCommand()), 0);
  EXPECT_EQ(Status("mode"), "stopped");
  EXPECT_EQ(Status("length"), "500");
  EXPECT_EQ(Send("seek midi to start"), 0);
  EXPECT_EQ(Send("play midi notify", true), 0);
  EXPECT_EQ(Status("mode"), "playing");
  Run(200);
  EXPECT_EQ(Status("position"), "200");
  // 200 + 300 ms reaches the length of 500, so the piece ends within this run.
  EXPECT_EQ(Run(300), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
  EXPECT_EQ(Status("mode"), "stopped");
  EXPECT_EQ(Send("close midi"), 0);
  EXPECT_EQ(Status("mode"), "error:");
}

TEST_F(MciCommands, KeywordsAndAliasIgnoreCaseAndThePathMayGoUnquoted) {
  EXPECT_EQ(Send("OPEN " + path_ + " TYPE Sequencer ALIAS Midi"), 0);
  char reply[32];
  EXPECT_EQ(MciSendString("Status MIDI Mode", reply, sizeof reply, false), 0);
  EXPECT_STREQ(reply, "stopped");
  EXPECT_EQ(Send("Close midi"), 0);
  // Without "type" the device is still the sequencer.
  EXPECT_EQ(Send("open \"" + path_ + "\" alias midi"), 0);
}

TEST_F(MciCommands, ReplyIsCutToItsBuffer) {
  Send(OpenCommand());
  // Room for two characters and the terminating null, so "stopped" becomes "st"; cutting the reply
  // is not an error.
  char reply[3];
  EXPECT_EQ(MciSendString("status midi mode", reply, sizeof reply, false), 0);
  EXPECT_STREQ(reply, "st");
}

TEST_F(MciCommands, RefusesWhatItDoesNotKnow) {
  const std::string bad[] = {
      "",
      "   ",
      "bogus midi",
      "open",
      "open \"" + path_ + "\" alias",
      "open \"" + path_ + "\" type waveaudio alias midi",
      "open \"" + path_ + "\" type sequencer alias midi shareable",
      "open \"" + path_ + " alias midi",  // unterminated quote
      "open \"" + dir_ + "/Midi/none.mid\" alias midi",
      "play",
      "play other",
      "seek midi to middle",
      "seek midi",
      "status midi volume",
      "stop midi now",
  };
  for (const std::string& command : bad) {
    // Starts non-empty, so the check below shows that a refused command clears the reply.
    char reply[32] = "x";
    EXPECT_NE(MciSendString(command.c_str(), reply, sizeof reply, true), 0) << command;
    EXPECT_STREQ(reply, "") << command;
  }
  EXPECT_EQ(Send(OpenCommand()), 0);
  EXPECT_NE(Send(OpenCommand()), 0);  // one piece at a time
  EXPECT_NE(Send("play other notify", true), 0);
  // The refused play asked for a notification and gave the window, yet nothing may be posted for
  // it.
  EXPECT_TRUE(Pump().empty());
  EXPECT_NE(MciSendString(nullptr, nullptr, 0, false), 0);
}

TEST_F(MciCommands, NotifiesOnlyWhenAskedAndGivenTheWindow) {
  Send(OpenCommand());
  Send("play midi", true);  // no "notify": nothing at the end
  // 600 ms is past the end of the piece, so a notification would have come by now.
  EXPECT_TRUE(Run(600).empty());
  // The piece stands at its end; without this seek the next play would have nothing left to sound.
  Send("seek midi to start");
  Send("play midi notify", false);  // no window: nothing either
  EXPECT_TRUE(Run(600).empty());
  EXPECT_EQ(Status("mode"), "stopped");
}

TEST_F(MciCommands, StopSeekCloseAndASecondPlayEndTheWaitingNotification) {
  Send(OpenCommand());
  Send("play midi notify", true);
  Send("stop midi");
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_ABORTED}));
  Send("play midi notify", true);
  Send("seek midi to start");  // a seek stops the piece
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_ABORTED}));
  EXPECT_EQ(Status("mode"), "stopped");
  Send("play midi notify", true);
  Send("play midi notify", true);
  // Only the first play is superseded. The second one's notification still waits, which is why the
  // close below reports an abort.
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_SUPERSEDED}));
  Send("close midi");
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_ABORTED}));
  // A stop with nothing waiting posts nothing.
  Send(OpenCommand());
  Send("stop midi");
  EXPECT_TRUE(Pump().empty());
}

TEST_F(MciCommands, PlayResumesWhereItStoppedAndAtTheEndCompletesAtOnce) {
  Send(OpenCommand());
  Send("play midi");
  Run(200);
  Send("stop midi");
  Run(100);
  // Time spent stopped does not count: the 100 ms run leaves the position at 200, with 300 ms to
  // play.
  Send("play midi notify", true);
  EXPECT_EQ(Status("position"), "200");
  // 200 + 290 = 490, just short of the end; the next 20 ms cross it.
  EXPECT_TRUE(Run(290).empty());
  EXPECT_EQ(Run(20), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
  Send("seek midi to end");
  Send("play midi notify", true);
  // No time passes here: a play from the end has nothing to wait for.
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
  // Other commands with notify report success as soon as they are done.
  EXPECT_EQ(Send("seek midi to start notify", true), 0);
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
}

}  // namespace

namespace {

using namespace musictest;

// The program in a directory longer than any fixed buffer would hold, with
// quotes and blanks in its name: the music still plays, on both paths.
class DeepQuotedProgramDirectory : public MusicRun, public ::testing::WithParamInterface<bool> {
 protected:
  // Sets the run up by hand, because the program directory must differ from dir_, which still
  // takes the recording and the trace. The parameter picks the path: true gives the script a
  // soundfont for the synthesizer, false leaves the music to the sequencer. The script and options
  // go in before InitSound and InitMidi, so both start with them in place.
  void SetUp() override {
    const bool synthesizer = GetParam();
    if (synthesizer && !FileExists(kSmallSoundfont)) GTEST_SKIP() << "no soundfont";
    // An array and not a pointer to a literal, because mkdtemp writes the name it chose over the
    // X's.
    char pattern[] = "/tmp/kestravo-music-XXXXXX";
    dir_ = mkdtemp(pattern);
    // Over 320 characters in all, past Windows' MAX_PATH of 260, while each single name stays
    // under the 255 bytes common file systems allow.
    appDir_ = dir_ + "/" + std::string(200, 'a') + "/the \"game\" of 'ours' " + std::string(100, 'b');
    std::system(("mkdir -p \"" + Escaped(appDir_) + "/Midi\"").c_str());
    headless::Script script;
    script.soundfont = synthesizer ? kSmallSoundfont : "";
    headless::Options options;
    options.appDir = appDir_;
    options.audioPath = dir_ + "/audio.wav";
    headless::SetRun(script, options);
    headless::OpenTrace(dir_ + "/trace.jsonl");
    SoundEnabled = 0;
    InitSound();
    ResetWaveTable();
    initResult_ = InitMidi();
    // The length is passed because MIDI data holds zero bytes, which would end a C string early.
    // The temporary behind data() lives until the end of the whole statement, so the pointer stays
    // valid during the copy.
    std::ofstream(appDir_ + "/Midi/001.mid", std::ios::binary) << std::string(
        reinterpret_cast<const char*>(midi_bytes::OneNote(96).data()), midi_bytes::OneNote(96).size());
  }
  // Inside double quotes a POSIX shell still acts on these four characters, so each gets a
  // backslash: "game" with its quotes becomes \"game\". Blanks and single quotes are plain text
  // there and pass unchanged.
  static std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
      if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
      out += c;
    }
    return out;
  }
  std::string appDir_;
};

TEST_P(DeepQuotedProgramDirectory, PlaysTheMusic) {
  // A relative name with a Windows separator, which has to lead to the file under appDir_.
  PlayMidi("Midi\\001.mid", 1);
  Run(1000);
  // The span measured lies inside the 500 ms piece, clear of its start and end.
  EXPECT_GT(Rms(Audio(), 0.05, 0.45), 300.0);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, DeepQuotedProgramDirectory, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Synthesizer" : "Sequencer"); });

}  // namespace
