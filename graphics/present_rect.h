// Where the present step puts the back buffer: the window's client origin,
// kept up to date by the window procedure on every move.
#pragma once

void SetPresentOrigin(int x, int y);
