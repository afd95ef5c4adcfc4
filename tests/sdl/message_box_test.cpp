// What the SDL game's error and notice boxes show: the game's own title and
// text, each with its English where the X core fonts may lack the glyphs.
#include <gtest/gtest.h>

#include "base/box_texts.h"
#include "platform/sdl/message_box_process.h"

namespace {

using platform::sdl::ShownBox;

TEST(ShownBox, JapaneseTextsCarryTheirEnglishAndAsciiTextsStayAsTheyAre) {
  struct Case {
    const char* title;
    const char* text;
    const char* englishTitle;
    const char* englishText;
    const char* shownTitle;
    const char* shownText;
  } const cases[] = {
      // An error as ErrorOut hands it on.
      {"エラー発生", "LoadObject : BMPファイルを読み込めません", "Error", "LoadObject: cannot read the BMP file",
       "エラー発生 (Error)", "LoadObject : BMPファイルを読み込めません\n(LoadObject: cannot read the BMP file)"},
      // A notice: its figures need no English, its title does; the empty
      // line at its end is not shown.
      {"メッセージ", "12\r\n", "Message", "", "メッセージ (Message)", "12"},
      {"メッセージ", "12\r\n", "Message", nullptr, "メッセージ (Message)", "12"},
      // ASCII needs no English; a text without one is shown alone.
      {"KESTRAVO", "Screen : x", "K", "Screen: y", "KESTRAVO", "Screen : x"},
      {"エラー発生", "E : あ", nullptr, nullptr, "エラー発生", "E : あ"},
  };
  for (const Case& c : cases) {
    const platform::sdl::BoxLines shown = ShownBox(c.title, c.text, c.englishTitle, c.englishText);
    EXPECT_EQ(shown.title, c.shownTitle) << c.text;
    EXPECT_EQ(shown.text, c.shownText) << c.text;
  }
}

}  // namespace
