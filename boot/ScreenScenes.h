#pragma once

// Registers the engine scenes of the screen scenes that the app moves between after the logo:
// logo, lobby, campaign and break.
void RegisterScreenScenes();
