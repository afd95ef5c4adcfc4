// The files the game saved in earlier visits of the page.
#pragma once

namespace platform {

// Puts the files kept in the browser's storage back into the working
// directory of the in-memory file system. Called before the game starts.
void RestoreSavedFiles();

}  // namespace platform
