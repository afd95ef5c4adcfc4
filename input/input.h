// The input devices and the pads read from them.
//
// A pad is sixteen inputs (four directions, four diagonals, eight buttons),
// each with a state relative to the previous read of the same pad and a hold
// counter. Pads 0 and 1 read the keyboard through key maps 0 and 1; pads 2 to 7
// read the joysticks kept at start-up (or plugged in later), in order.
#pragma once

#include <cstdint>

// Index of an input in a PadState.
enum PadInput {
  PadUp = 0,
  PadDown = 1,
  PadLeft = 2,
  PadRight = 3,
  PadUpLeft = 4,
  PadDownLeft = 5,
  PadUpRight = 6,
  PadDownRight = 7,
  PadButton1 = 8,
  PadButton2 = 9,
  PadButton3 = 10,
  PadButton4 = 11,
  PadButton5 = 12,
  PadButton6 = 13,
  PadButton7 = 14,
  PadButton8 = 15,
};

constexpr int kPadInputs = 16;
constexpr int kPadCount = 8;           // pads 0..7
constexpr int kKeyMapEntries = 12;     // up, down, left, right, buttons 1..8
constexpr int kMaxJoysticks = 6;       // joysticks kept, pads 2..7

// State of one input after a read.
enum PadInputState {
  PadNone = 0,      // not down, and not released at this read
  PadPressed = 1,   // down now, not down (or just freed from a diagonal) before
  PadHeld = 2,      // down now and at the previous read
  PadReleased = 3,  // not down now, after having been down
};

// One pad as a read hands it back, and the running record the Input object
// keeps of each pad between reads.
struct PadState {
  std::int32_t HoldCount[kPadInputs] = {};  // reads in a row counted up, before this read
  std::int32_t State[kPadInputs] = {};      // PadInputState after this read

  void ClearPadState();  // every counter and state to 0
};

extern int JoystickCount;  // joysticks kept, 0..6; pads 2.. read them

class Input {
 public:
  Input();   // clears the running records, sets the default key maps
  ~Input();  // ReleaseInput: the devices are released at process exit

  void InitInput();     // opens the keyboard and the joysticks
  void ReleaseInput();  // closes them again

  // Reads pad 0..7 into *state, filling it completely, and updates the pad's
  // running record. A pad outside 0..7 reads as nothing down and changes no
  // record.
  void ReadPad(PadState* state, int pad);

  PadState Pads[kPadCount];                     // running record of each pad
  std::int32_t KeyMap[2][kKeyMapEntries];       // DIK codes for pads 0 and 1
};

extern Input GameInput;  // the one input object, built before the entry point

// Asks the joystick driver to re-read its configuration (display start-up).
void RefreshJoysticks();

// The 60-byte zero-filled block the display start-up allocates and QuitApp
// frees; nothing reads it.
void AllocateInputBlock();
void FreeInputBlock();
