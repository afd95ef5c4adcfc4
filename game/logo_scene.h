// The logo: a second of silence, the logo sound, the picture rising out of
// black, holding, sinking back, a short dark pause, then the title. Button 1
// or 2 skips the rest at once.
#pragma once

class Sprite;

// LogoState values.
enum LogoStateNo {
  LogoDarkWait = 0,
  LogoFadeIn = 1,
  LogoHold = 2,
  LogoFadeOut = 3,
  LogoDarkPause = 4,
  LogoLeave = 5,
};

extern int LogoFirst;         // 1: the next call sets the scene up afresh
extern int LogoState;         // LogoStateNo
extern float LogoClock;       // time in the dark wait, the hold and the dark pause
extern float LogoTick;        // accumulator of the 0.015 s fade steps
extern float LogoBrightness;  // factor the picture is drawn with, 0 black, 1 as stored
extern int LogoWave;

// The logo picture, built on first use and kept to the end of the program.
Sprite& LogoImage();

// The clock work of states 0 to 4 for one pass of DeltaTime, moving on to the
// next state when the current one is over. The picture of the pass has
// already been drawn with the brightness from before these steps.
void AdvanceLogo();
