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

// Where the platform keeps settings live (a browser page, which may be killed
// with no close and shares its storage with other tabs): a new record is
// saved the moment it is set, and again when the game goes to the background;
// on its way back to the title the game takes a higher record another copy of
// it saved meanwhile. Nothing elsewhere: a desktop game saves when it closes.
void KeepNewRecord();
void KeepSettingsInBackground();
void TakeRecordSavedElsewhere();
