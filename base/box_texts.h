// The texts of the game's boxes, each beside its English line. A box shows
// the game's own text; where the player's fonts may lack its glyphs (the X
// core fonts of a plain Linux desktop) it shows the English line as well.
// A text changed here keeps its line beside it.
#pragma once

struct BoxText {
  const char* text;     // the game's own, UTF-8
  const char* english;  // the same in English, ASCII
};

namespace box_text {

// The titles.
inline constexpr BoxText kError{"エラー発生", "Error"};
inline constexpr BoxText kMessage{"メッセージ", "Message"};

// The objects and waves.
inline constexpr BoxText kFileNameTooLong{"ファイル名が長すぎます", "the file name is too long"};
inline constexpr BoxText kTooManyObjects{"オブジェクト数が多過ぎます", "too many objects"};
inline constexpr BoxText kBmpUnreadable{"BMPファイルを読み込めません", "cannot read the BMP file"};
inline constexpr BoxText kNoSprite{"スプライトを作成できません", "cannot create the sprite"};
inline constexpr BoxText kTooManyMixes{"ミックス数が多過ぎます", "too many copies of the sound"};
inline constexpr BoxText kNoWaveResource{"WAVEリソースが見つかりません", "the WAVE resource was not found"};
inline constexpr BoxText kNoSoundBuffer{"サウンドバッファが生成できません", "cannot create the sound buffer"};
inline constexpr BoxText kNoMidiPort{"MIDIポートが使えません", "the MIDI port cannot be used"};

// The display.
inline constexpr BoxText kNoDisplay{"DirectDrawが使用できません", "the display cannot be used"};
inline constexpr BoxText kNoFullScreen{"フルスクリーン化できません", "cannot switch to full screen"};
inline constexpr BoxText kNoResolution{"解像度が変更できません", "cannot change the resolution"};
inline constexpr BoxText kNoScreen{"表画面が生成できません", "cannot create the screen"};
inline constexpr BoxText kNoBackBuffer{"裏画面が生成できません", "cannot create the back buffer"};
inline constexpr BoxText kNoBufferSprite{"Bufferスプライトが生成できません", "cannot create the Buffer sprite"};
inline constexpr BoxText kNoScreenSprite{"Screenスプライトが生成できません", "cannot create the Screen sprite"};

}  // namespace box_text
