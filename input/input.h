// The input devices and the pads read from them.
#pragma once

extern int JoystickCount;  // joysticks kept, 0..6; pads 2.. read them

class Input {
 public:
  Input();
  ~Input();
  void InitInput();
  void ReleaseInput();
};

extern Input GameInput;  // the one input object, built before the entry point

void RefreshJoysticks();
void AllocateInputBlock();
void FreeInputBlock();
