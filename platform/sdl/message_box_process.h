// Message boxes in a process of their own, so that the game's main thread
// keeps taking its window's events while a box is up (a close from outside,
// SIGTERM, SIGINT or SIGHUP ends the box and reaches the game), and so that
// no box outlives the game: the box process and anything it starts are
// killed by the kernel when the game's process ends, however it ends.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/window.h"

namespace platform::sdl {

// The command line that makes the program a box process.
bool IsMessageBoxProcess(int argc, char** argv);
// Shows the box the command line describes and returns when it is answered.
int RunMessageBoxProcess(int argc, char** argv);

// Starts the program again as a box process over the X window `parent`
// (0 for none); -1 when it cannot be started.
pid_t StartMessageBoxProcess(const MessageBoxText& box, unsigned long parent);

// The title and text as the box shows them: the game's own, without the
// text's closing line breaks, each followed by its English (the title's in
// brackets, the text's on a line of its own in brackets) where it is not
// plain ASCII, readable with any font.
struct BoxLines {
  std::string title;
  std::string text;
};
BoxLines ShownBox(const char* title, const char* text, const char* englishTitle, const char* englishText);

}  // namespace platform::sdl
