// The pads the scenes read: pad 0 (the keyboard, key map 0) always, pad 2
// (the first joystick) only when one is attached.
#pragma once

#include "input/input.h"

// Reads pad 0 into keys and, when JoystickCount > 0, pad 2 into stick.
// Without a joystick stick is left as it is (cleared by the caller: all
// PadNone).
void ReadScenePads(PadState& keys, PadState& stick);

// Whether the input reads PadPressed (a new press) on either pad.
bool PressedOnEither(const PadState& keys, const PadState& stick, int input);

// Whether the input reads PadHeld on either pad.
bool HeldOnEither(const PadState& keys, const PadState& stick, int input);

// A new press of button 1 or 2 on either pad: what starts, skips and leaves.
// A press on both pads at once counts once.
bool StartPressed(const PadState& keys, const PadState& stick);
