// The one table of the keys the game knows, in its two numberings: the DIK
// code of the keyboard state (platform/dik_codes.h) and the virtual-key code
// of key messages (platform/messages.h). Every platform finds the DIK code of
// its own keys; the virtual key follows from it here.
#pragma once

// The virtual-key code of a key; 0 for keys that send no key message. Key
// messages carry the generic shift, control and alt codes; the keyboard
// state tells left from right.
int VirtualKeyOfDik(int dik);
