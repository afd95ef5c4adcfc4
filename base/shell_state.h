// The shell's shared state: which scene runs, the frame clock and activation.
#pragma once

extern int SceneNo;        // 0 logo, 1 title, 2 gallery; any other runs nothing
extern int PrevSceneNo;    // SceneNo at the end of the previous idle pass
extern int SceneEntry;     // 1 on the first pass of a newly entered scene
extern float DeltaTime;    // seconds since the previous idle pass
extern unsigned FrameClock;  // timer reading of the previous idle pass, ms
extern int AppActive;      // 1 while the application is the active one

// Window procedure state.
extern int QuitState;      // 0 running, 1 closing from outside, 2 QuitApp has run
extern int ClientOriginX;  // client area origin from the last WM_MOVE
extern int ClientOriginY;
