#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// The engine's side of a scene: its roots (owned here, in sibling order) and its state.
// Only the scene manager, game objects and transforms touch it.
struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool persistent = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace Engine
