#pragma once

// Registers the engine scenes of the screen scenes that the app moves between after the logo:
// logo, lobby, campaign and break, and the game-play scene a campaign stage loads.
void RegisterScreenScenes();
// The engine scene "GamePlayScene", where a stage's match is played.
void RegisterGamePlayScene();
