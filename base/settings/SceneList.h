#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The engine's scene list: the client's scene names in build order, kept in a JSON file of the
// form {"scenes": ["LogoScene", ...]} (data/scenes.json).
class SceneList {
public:
    // Nothing, with the error logged, when the file is missing or not such a list.
    static std::optional<std::vector<std::string>> Read(const std::filesystem::path& path);
    // Every name the engine does not know yet becomes an empty scene of that name; a scene that
    // already has its own builder keeps it. Returns how many were added.
    static int Register(const std::vector<std::string>& names);
};
