#include "platform/key_letters.h"

namespace platform {

// The scripted runner has no keyboard layout: its pictures are the plain
// ones, whatever machine it runs on.
char LetterAtZ() { return '\0'; }

}  // namespace platform
