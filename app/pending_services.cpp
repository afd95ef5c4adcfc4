// Weak stand-ins for services whose subsystems have not landed yet; each real
// definition replaces its stand-in at link time. This file goes away once
// every subsystem is in.
#include "game/scenes.h"
#include "graphics/display.h"
#include "graphics/present_rect.h"
#include "input/input.h"
#include "sound/wave_table.h"

#define PENDING __attribute__((weak))

PENDING int InitDisplay(int, int, int) { return 0; }
PENDING void ReleaseDisplay() {}
PENDING bool DisplayExists() { return false; }
PENDING int JoystickCount = 0;
PENDING Input::Input() {}
PENDING Input::~Input() {}
PENDING void Input::InitInput() {}
PENDING void Input::ReleaseInput() {}
PENDING Input GameInput;
PENDING void RefreshJoysticks() {}
PENDING void AllocateInputBlock() {}
PENDING void FreeInputBlock() {}
PENDING void SceneLogo() {}
PENDING void SceneTitle() {}
PENDING void SceneGame() {}
PENDING void SetPresentOrigin(int, int) {}
