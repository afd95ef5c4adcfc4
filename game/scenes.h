// The three scenes: each draws and presents one frame per call.
#pragma once

void SceneLogo();
void SceneTitle();
void SceneGame();
