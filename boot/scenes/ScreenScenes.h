#pragma once

#include "boot/scenes/GamePlayScene.h"

// Registers the engine scenes of the screen scenes that the app moves between after the logo:
// logo, lobby, campaign and break, and the game-play scene a campaign stage loads.
void RegisterScreenScenes();
// What the client's game-play scene reaches outside the match: the exit's message box, the game
// server's quit notice, the match server's connection, the app data's boot and the scene's
// network protocol.
GamePlayScene::Outside ClientGamePlayOutside();
// The engine scene "GamePlayScene", where a stage's match is played; each scene object it makes
// is handed `outside`.
void RegisterGamePlayScene(GamePlayScene::Outside outside);
