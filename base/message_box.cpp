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

// name, separator and message, cut to the buffer at a character boundary.
void JoinCut(char (&buffer)[256], const char* name, const char* separator, const char* message) {
  char text[1024];
  std::snprintf(text, sizeof text, "%s%s%s", name ? name : "", separator, message ? message : "");
  const std::size_t length = Utf8FitLength(text, sizeof buffer);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
}

}  // namespace

void ComposeMessageText(char (&buffer)[256], const char* format, ...) {
  va_list args;
  va_start(args, format);
  ComposeMessageTextV(buffer, format, args);
  va_end(args);
}

void ComposeErrorText(char (&buffer)[256], const char* name, const char* message) {
  JoinCut(buffer, name, " : ", message);
}

void MessageOut(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  ComposeMessageTextV(text, format, args);
  va_end(args);
  // While a notice is up the cursor shows over the window, so the box can be
  // answered with the mouse. A notice is the game's own figures: it has no
  // English line.
  MessageBoxOpen = 1;
  devices::ShowMessageBox({box_text::kMessage.text, text, box_text::kMessage.english, nullptr});
  MessageBoxOpen = 0;
}

int ErrorOut(const char* name, const BoxText& message) {
  char text[256];
  char english[256];
  ComposeErrorText(text, name, message.text);
  JoinCut(english, name, ": ", message.english);
  platform::Beep();
  devices::ShowMessageBox({box_text::kError.text, text, box_text::kError.english, english});
  return 0;
}
