// What a recording run is told about the scene that ran in a pass.
#pragma once

#include "platform/event_log.h"

// Adds the state of `scene`, as it stands after the pass, to `report`.
// Scenes without state add nothing.
void ReportSceneState(platform::PassReport& report, int scene);
