// Background music: one MIDI piece at a time.
#pragma once

extern int MusicPlaying;  // 1 from PlayMidi until StopMidi

int InitMidi();
void CloseMidi();
void CheckMusicEnd();
void ReplayMidi();
