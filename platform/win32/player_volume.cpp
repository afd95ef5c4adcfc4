#include "platform/player_volume.h"

namespace platform {

// The Windows game plays at the game's own levels.
PlayerVolume CurrentPlayerVolume() { return {}; }

}  // namespace platform
