// Start-up, the Escape key and shutdown.
#pragma once

void InitApp();
void OnKeyDown(int key);
int QuitApp();
