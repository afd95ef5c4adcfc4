// The settings file "Set.giw" in the current directory: the high score as
// 4 little-endian bytes.
#pragma once

extern int HighScore;  // 100 until the settings file says otherwise

// Reads the file into HighScore (creating it empty when missing). A short
// file replaces only the low-order bytes; a missing or empty one keeps 100.
void LoadSettings();

// Writes HighScore to the file, replacing it whole or not at all. Silent on
// failure.
void SaveSettings();
