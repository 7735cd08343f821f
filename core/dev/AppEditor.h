#pragma once

#include <string>

// Developer aids: the help text of the developer keys and the two in-match keys.
class AppEditor {
public:
    static void Update() {}
    // The common keys, and the in-match keys while the game-play scene is current.
    static std::string HelpMessage();
    // In the game-play scene, unless space went down this frame: P throws an intentional walk,
    // else the back-quote key moves the match camera to its next view.
    static void UpdateScene();
};
