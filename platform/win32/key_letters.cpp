#include "platform/key_letters.h"

#include <windows.h>

#include "platform/dik_codes.h"

namespace platform {

char LetterAtZ() {
  // The game's key numbers are scan codes; the active layout maps a scan
  // code to the virtual key printed on it, and letters' virtual keys are
  // their capitals.
  const UINT vk = MapVirtualKeyW(DIK_Z, MAPVK_VSC_TO_VK);
  if (vk >= 'A' && vk <= 'Z') return static_cast<char>(vk);
  return '\0';
}

}  // namespace platform
