// Notice and error boxes.
#pragma once

#include "base/box_texts.h"

extern int MessageBoxOpen;  // 1 exactly while a MessageOut box is open

// A notice titled "メッセージ": printf-style text followed by an empty line.
void MessageOut(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An error box titled "エラー発生" reading "name : message", with a beep;
// its English line reads "name: " and the message's English.
// Always 0, so a failing operation can `return ErrorOut(...)`.
int ErrorOut(const char* name, const BoxText& message);

// The composed texts, at most 255 bytes, cut at a character boundary; kept
// apart so the composition can be checked without opening a box.
void ComposeMessageText(char (&buffer)[256], const char* format, ...) __attribute__((format(printf, 2, 3)));
void ComposeErrorText(char (&buffer)[256], const char* name, const char* message);
