// The texts of the notice and error boxes: composed into 256 bytes, a long
// one cut on a character boundary so that its end (the notice's empty line,
// the terminating zero) still fits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/message_box.h"

namespace {

TEST(MessageText, ErrorJoinsNameAndMessage) {
  char text[256];
  ComposeErrorText(text, "LoadObject", "BMPファイルを読み込めません");
  EXPECT_STREQ(text, "LoadObject : BMPファイルを読み込めません");
}

TEST(MessageText, NoticeEndsWithAnEmptyLine) {
  char text[256];
  ComposeMessageText(text, "%d", 12);
  EXPECT_STREQ(text, "12\r\n");
}

TEST(MessageText, LongTextsAreCutWithinTheBufferAtACharacterBoundary) {
  std::string longName(300, 'n');
  std::string japanese;
  for (int i = 0; i < 120; ++i) japanese += "あ";  // 3 bytes each
  char text[256];

  ComposeErrorText(text, longName.c_str(), "x");
  EXPECT_EQ(std::strlen(text), 255u);

  ComposeErrorText(text, "E", japanese.c_str());
  EXPECT_LE(std::strlen(text), 255u);
  EXPECT_EQ((std::strlen(text) - 4) % 3, 0u);  // "E : " then whole characters

  ComposeMessageText(text, "%s", japanese.c_str());
  const std::size_t length = std::strlen(text);
  EXPECT_LE(length, 255u);
  EXPECT_EQ(std::string(text + length - 2), "\r\n");
  EXPECT_EQ((length - 2) % 3, 0u);
}

// Every width of UTF-8 character, with the cut falling on each of its bytes:
// the text kept is the longest run of whole characters that fits the room
// (253 bytes of a notice before its "\r\n", 255 of an error before its zero).
TEST(MessageText, TheCutKeepsEveryWholeCharacterThatFitsAndNoMore) {
  const char* const widths[] = {"a", "\xC3\xA9", "\xE3\x81\x82", "\xF0\x9F\x98\x80"};  // 1 to 4 bytes
  for (const char* character : widths) {
    const std::size_t width = std::strlen(character);
    // The ASCII lead-in moves the character boundaries over the cut.
    for (std::size_t lead = 0; lead < width; ++lead) {
      for (std::size_t total = 240; total <= 270; ++total) {
        std::vector<std::string> pieces(lead, "a");
        std::size_t bytes = lead;
        while (bytes + width <= total) {
          pieces.push_back(character);
          bytes += width;
        }
        std::string whole;
        for (const std::string& piece : pieces) whole += piece;
        // The longest start of whole pieces within `room` bytes.
        auto fitting = [&](std::string prefix, std::size_t room) {
          for (const std::string& piece : pieces) {
            if (prefix.size() + piece.size() > room) break;
            prefix += piece;
          }
          return prefix;
        };
        SCOPED_TRACE(testing::Message() << width << "-byte characters after " << lead << " ASCII, "
                                        << whole.size() << " bytes");

        char text[256];
        ComposeMessageText(text, "%s", whole.c_str());
        EXPECT_EQ(std::string(text), fitting("", 253) + "\r\n");

        ComposeErrorText(text, "", whole.c_str());
        EXPECT_EQ(std::string(text), fitting(" : ", 255));
      }
    }
  }
}

}  // namespace
