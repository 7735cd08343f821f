#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Engine {

// HTML colour texts, read and written through Color32 bytes.
struct ColorUtility {
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) and the names
    // red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia, white, silver, grey,
    // gray, black, orange, brown, maroon, green, olive, navy, teal, aqua and magenta (any case).
    // On failure returns false and leaves color unchanged.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // "RRGGBB" and "RRGGBBAA", upper case, no '#'.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace Engine
