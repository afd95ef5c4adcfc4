// Entering the shooting gallery: a fresh game, every picture and sound
// loaded again, the music started.
#pragma once

// Runs on the pass on which the scene is entered, before that pass's state
// work. Ends with a one-second pause and DeltaTime 0, so the loading and the
// pause advance no clock of the scene.
void EnterGallery();
