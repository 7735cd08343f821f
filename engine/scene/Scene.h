#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A handle to a loaded (or formerly loaded) scene, as the original passes scenes by value.
// A handle whose scene has been unloaded is no longer valid and reads as empty.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    std::string name() const;
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    int handle_ = 0;
};

}  // namespace Engine
