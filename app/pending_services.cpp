// Weak stand-ins for services whose subsystems have not landed yet; each real
// definition replaces its stand-in at link time. This file goes away once
// every subsystem is in.
#include "game/scenes.h"

#define PENDING __attribute__((weak))

PENDING void SceneLogo() {}
PENDING void SceneTitle() {}
PENDING void SceneGame() {}
