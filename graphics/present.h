// Showing the finished frame.
#pragma once

// Waits for the display's next vertical blank and shows the back buffer.
// The back buffer keeps its contents.
void PresentFrame();
