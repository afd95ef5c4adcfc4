#include "base/shell_state.h"

#include "platform/timer.h"

int SceneNo = 0;
int PrevSceneNo = 0;
int SceneEntry = 0;
float DeltaTime = 0.0f;
// Taken when the program's static data is set up; the start-up resets it
// again before the first pass, so start-up time never shows as DeltaTime.
unsigned FrameClock = platform::TimerMs();
int AppActive = 0;

int QuitState = 0;
int ClientOriginX = 0;
int ClientOriginY = 0;
