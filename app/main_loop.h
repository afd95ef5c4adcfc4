#pragma once

#include "platform/game_main.h"  // WinMain, the game's entry point

// One idle pass: measure DeltaTime, run the current scene, check the music,
// note a scene change for the next pass.
void IdlePass();

// The scene functions by scene number; numbers outside the table run nothing.
using SceneFunction = void (*)();
constexpr int kSceneCount = 3;
extern SceneFunction SceneTable[kSceneCount];
