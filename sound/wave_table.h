// The sound device and the table of loaded waves.
#pragma once

int InitSound();
void ResetWaveTable();
void ReleaseSound();
