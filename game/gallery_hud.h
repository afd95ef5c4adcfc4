// The gallery's panels: time left, round and score, the frame picture and
// one icon per shot; and the points row of the tally.
#pragma once

enum class HudTime { Zeros, Left };      // time panel: 0, 0, 0 or TimeLeft
enum class HudShots { All, Left };       // six icons or ShotsLeft of them

// The HUD block, drawn after the playfield layers.
void DrawHud(HudTime time, HudShots shots);

// Each revealed target's points over its scoring centre, right to left.
void DrawPointsRow();

// Left edges of the icons that show n shots: the rightmost n of the six
// places 212, 227, ... 287. Returns how many it wrote (0..6).
int ShotIconPositions(int n, int xs[6]);
