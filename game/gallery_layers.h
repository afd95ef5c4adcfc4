// The picture of each gallery state, composed on the cleared back buffer.
#pragma once

// Draws the layers of the current state in their fixed order: the gun, the
// target row, the holes, the cross-hair, the points row, the HUD block and,
// in the fade-in, the white sheet; the final score screen alone in its state.
void DrawGalleryLayers();
