#include "base/message_box.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/window.h"

int MessageBoxOpen = 0;

namespace {

// Cuts text to fit `room` bytes without splitting a UTF-8 character.
void CutToFit(char* text, std::size_t room) {
  std::size_t length = std::strlen(text);
  if (length < room) return;
  std::size_t end = room - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text[end] = '\0';
}

void ComposeMessageTextV(char (&buffer)[256], const char* format, va_list args) {
  // The text, then an empty line; a long text is cut so both still fit.
  char text[1024];
  std::vsnprintf(text, sizeof text, format, args);
  CutToFit(text, sizeof buffer - 2);
  std::snprintf(buffer, sizeof buffer, "%s\r\n", text);
}

}  // namespace

void ComposeMessageText(char (&buffer)[256], const char* format, ...) {
  va_list args;
  va_start(args, format);
  ComposeMessageTextV(buffer, format, args);
  va_end(args);
}

void ComposeErrorText(char (&buffer)[256], const char* name, const char* message) {
  char text[1024];
  std::snprintf(text, sizeof text, "%s : %s", name ? name : "", message ? message : "");
  CutToFit(text, sizeof buffer);
  std::memcpy(buffer, text, std::strlen(text) + 1);
}

void MessageOut(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  ComposeMessageTextV(text, format, args);
  va_end(args);
  // While a notice is up the cursor shows over the window, so the box can be
  // answered with the mouse.
  MessageBoxOpen = 1;
  platform::ShowMessageBox("メッセージ", text);
  MessageBoxOpen = 0;
}

int ErrorOut(const char* name, const char* message) {
  char text[256];
  ComposeErrorText(text, name, message);
  platform::Beep();
  platform::ShowMessageBox("エラー発生", text);
  return 0;
}
