// The shooting phase: the cross-hair, the shots and the firing animation.
#pragma once

#include "input/input.h"

class Sprite;

// One 0.015 s step of the shooting phase: reads the pads into the call's two
// records, sets the speed, fires on a new press of button 2, then moves the
// cross-hair. A shot takes the position from before this tick's movement.
void ShootingTick(PadState& keys, PadState& stick);

// Once per pass of the shooting phase, after its ticks: one firing frame per
// two ticks, and the gun ready again after frame 7.
void FiringFrameUpdate();

// The gun of the shooting phase: raised when ready, else the firing frame.
Sprite& ShootingGunImage();

// The holes of the shots fired this round, in the order fired.
void DrawHoles();

// The cross-hair on the line of fire.
void DrawCursor();
