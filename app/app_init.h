// Start-up, the Escape key and shutdown.
#pragma once

void InitApp();
// What InitApp starts once the display is up, in this order: the sound, the
// wave table, the music, the input block and the joysticks.
void StartSoundAndInput();
void OnKeyDown(int key);
int QuitApp();

// Writes the settings file the first time the game is being ended, by Escape
// or by a close from outside; later calls write nothing.
void SaveSettingsOnShutdown();
