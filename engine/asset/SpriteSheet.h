#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The sprite description beside a texture ("<name>.sprites.json"). Rects are in texture
// pixels from the bottom-left corner; pivots are fractions of the rect.
struct SpriteSheet {
    struct Entry {
        std::string name;
        std::array<float, 4> rect{};                 // x, y, width, height
        std::array<float, 2> pivot{0.5f, 0.5f};
        std::array<float, 4> border{};               // left, bottom, right, top
    };

    float pixelsPerUnit = 100.0f;
    std::vector<Entry> sprites;

    // nullopt and an error naming `where` for a malformed description.
    static std::optional<SpriteSheet> Parse(const nlohmann::json& doc, std::string_view where);
    const Entry* Find(std::string_view spriteName) const;
};

}  // namespace Engine
