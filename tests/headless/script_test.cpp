/*
 * Checks that ParseScript turns the text of a headless run into settings, timed events and a list
 * of frames, or refuses it with a line number and a message. The first test reads one script that
 * uses many statements and looks at the result; the second feeds in texts with one fault each. The
 * last covers the key table behind names such as "Z": from name to DIK code, then from that code
 * to the virtual key.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include "base/key_table.h"
#include "platform/dik_codes.h"
#include "platform/messages.h"

namespace headless {
namespace {

TEST(Script, ReadsSettingsEventsAndFrames) {
  const char* text =
      "# a whole game\n"
      "clock 4294967295\n"
      "refresh 75   # a fast monitor\n"
      "seed 7\n"
      "joysticks 2\n"
      "sound none\n"
      "soundfont /usr/share/sounds/sf2/TimGM6mb.sf2\n"
      "limit 500\n"
      "\n"
      "at 10 down Z\n"
      "at 3 joy 1 button 8 down\n"
      "at 10 up Z\n"
      "at 4 joy 0 axis y -1000\n"
      "at 5 deactivate 250\n"
      "at 6 close\n"
      "at 99 end\n"
      "frame 12\n"
      "frame 2\n";
  Script s;
  int line = 0;
  std::string error;
  // The script must parse before the events are indexed below; on failure the parser's own line
  // and message are printed.
  ASSERT_TRUE(ParseScript(text, &s, &line, &error)) << line << ": " << error;
  EXPECT_EQ(s.clock, 4294967295u);
  EXPECT_EQ(s.refresh, 75);
  EXPECT_EQ(s.seed, 7u);
  EXPECT_EQ(s.joysticks, 2);
  EXPECT_FALSE(s.soundOn);
  EXPECT_EQ(s.soundfont, "/usr/share/sounds/sf2/TimGM6mb.sf2");
  EXPECT_EQ(s.limit, 500u);
  // The seven 'at' lines are written with passes 10, 3, 10, 4, 5, 6, 99 and come back as 3, 4, 5,
  // 6, 10, 10, 99. So index 4 is the press of Z and index 5 its release, and the sort has to be
  // stable.
  ASSERT_EQ(s.events.size(), 7u);
  // Ordered by pass; events of one pass keep the order they were written in.
  EXPECT_EQ(s.events[0].kind, EventKind::JoyButtonDown);
  EXPECT_EQ(s.events[0].button, 8);
  EXPECT_EQ(s.events[1].kind, EventKind::JoyAxisY);
  EXPECT_EQ(s.events[1].value, -1000);
  EXPECT_EQ(s.events[2].ms, 250u);
  EXPECT_EQ(s.events[4].kind, EventKind::KeyDown);
  EXPECT_EQ(s.events[4].key, DIK_Z);
  EXPECT_EQ(s.events[5].kind, EventKind::KeyUp);
  // Frames are sorted as well: written 12 then 2.
  EXPECT_EQ(s.frames, (std::vector<std::uint64_t>{2, 12}));
}

// Several cases sit one step past a limit: 4294967296 is the first value that does not fit 32
// bits, while the test above accepts 4294967295; button 9 and axis 1001 fail where button 8 and
// -1000 pass.
TEST(Script, RejectsMalformedLinesWithTheirNumber) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"jump 3\n", 1},
      {"at 1 down Z\nseed 4\n", 2},              // setting after an 'at'
      {"seed 1\nseed 2\n", 2},                   // given twice
      {"refresh 0\n", 1},
      {"refresh 1001\n", 1},
      {"clock 4294967296\n", 1},
      {"joysticks 9\n", 1},
      {"sound off\n", 1},
      {"limit 0\n", 1},
      {"\n\nat 0 down Z\n", 3},                  // passes count from 1
      {"at 1 down F13\n", 1},                    // no such key name
      {"at 1 down z\n", 1},                      // names are upper case
      {"at 1 joy 0 button 1 down\n", 1},         // no joysticks attached
      {"joysticks 1\nat 1 joy 0 button 9 down\n", 2},
      {"joysticks 1\nat 1 joy 0 axis x 1001\n", 2},
      {"joysticks 1\nat 1 joy 0 axis z 5\n", 2},
      {"at 2 end\nat 3 end\n", 2},
      {"at 2 deactivate 10\nat 2 deactivate 20\n", 2},
      {"at 2 close now\n", 1},
      {"frame x\n", 1},
      {"at 1x down Z\n", 1},
  };
  for (const Case& c : cases) {
    Script s;
    int line = 0;
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, &s, &line, &error)) << c.text;
    EXPECT_EQ(line, c.line) << c.text;
    EXPECT_FALSE(error.empty()) << c.text;
  }
}

// Letters and digits have their upper-case character as virtual key. The left shift and control
// keys give the code that does not tell the sides apart.
TEST(Script, KeyNamesGiveScanAndVirtualKeyCodes) {
  struct Case {
    const char* name;
    int dik, vk;
  } cases[] = {
      {"UP", DIK_UP, VK_UP},           {"LSHIFT", DIK_LSHIFT, VK_SHIFT}, {"Z", DIK_Z, 'Z'},
      {"A", DIK_A, 'A'},               {"M", DIK_M, 'M'},                {"0", DIK_0, '0'},
      {"7", DIK_1 + 6, '7'},           {"SEMICOLON", DIK_SEMICOLON, VK_OEM_1},
      {"NUMPAD0", DIK_NUMPAD0, VK_NUMPAD0}, {"NUMPAD9", DIK_NUMPAD9, VK_NUMPAD0 + 9},
      {"ADD", DIK_ADD, VK_ADD},        {"ESCAPE", DIK_ESCAPE, VK_ESCAPE}, {"RETURN", DIK_RETURN, VK_RETURN},
      {"SPACE", DIK_SPACE, VK_SPACE},  {"LCONTROL", DIK_LCONTROL, VK_CONTROL},
  };
  for (const Case& c : cases) {
    int dik = 0;
    // Without a code from the name there is nothing to convert, so a failed lookup ends the test.
    ASSERT_TRUE(LookupKeyName(c.name, &dik)) << c.name;
    EXPECT_EQ(dik, c.dik) << c.name;
    EXPECT_EQ(VirtualKeyOfDik(dik), c.vk) << c.name;
  }
}

}  // namespace
}  // namespace headless
