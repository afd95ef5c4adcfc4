// The display: the back buffer every frame is drawn on, the built-in objects
// "Buffer" and "Screen", and the pixel format the software effects use.
#pragma once

// 1 when the display is up, 0 after an error box.
int InitDisplay(int width, int height, int memoryMode);
void ReleaseDisplay();

// True between a successful InitDisplay and ReleaseDisplay. Message boxes are
// drawn over the display while it exists.
bool DisplayExists();
