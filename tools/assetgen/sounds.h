// The game's sound effects, each synthesised from scratch.
#pragma once

#include "synth.h"

namespace assetgen {

Samples MakeLogoChime();      // a soft chime under the logo, about 1.6 s
Samples MakeStartJingle();    // a bright rising jingle when the game starts
Samples MakeShot();           // a rifle's pop, 0.2 s
Samples MakeReadySignal();    // a bell rung twice when the targets are in place
Samples MakeGoSignal();       // a whistle as the gun comes up and the targets turn
Samples MakeTallyTick();      // a short tick for each counted target and digit
Samples MakeHighScoreFanfare();  // a short brass fanfare, about 1.5 s

}  // namespace assetgen
