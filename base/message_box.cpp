#include "base/message_box.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/devices.h"
#include "base/utf8_cut.h"
#include "platform/window.h"

int MessageBoxOpen = 0;

namespace {

void ComposeMessageTextV(char (&buffer)[256], const char* format, va_list args) {
  // The text, then an empty line; a long text is cut so both still fit.
  char text[1024];
  std::vsnprintf(text, sizeof text, format, args);
  const std::size_t length = Utf8FitLength(text, sizeof buffer - 2);
  std::memcpy(buffer, text, length);
  std::memcpy(buffer + length, "\r\n", 3);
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
  const std::size_t length = Utf8FitLength(text, sizeof buffer);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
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
  devices::ShowMessageBox("メッセージ", text);
  MessageBoxOpen = 0;
}

int ErrorOut(const char* name, const char* message) {
  char text[256];
  ComposeErrorText(text, name, message);
  platform::Beep();
  devices::ShowMessageBox("エラー発生", text);
  return 0;
}
