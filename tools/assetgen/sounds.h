// The game's sound effects, each synthesised from scratch.
#pragma once

#include "synth.h"

namespace assetgen {

Samples MakeLogoChime();      // a soft chime under the logo, about 1.6 s
Samples MakeStartJingle();    // a bright rising jingle when the game starts
Samples MakeShot();           // a rifle crack with a short tail, about 0.3 s
Samples MakeReadySignal();    // the lower of the two round signals
Samples MakeGoSignal();       // the higher one, as the targets turn
Samples MakeTallyTick();      // a short tick for each counted target and digit
Samples MakeHighScoreFanfare();  // a short brass fanfare, about 1.5 s

}  // namespace assetgen
