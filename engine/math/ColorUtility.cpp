/*
 * Turns HTML-style colour text into a Color and writes colours back as hex digits. A leading '#'
 * alone decides whether the text is read as hex or looked up as a name; neither path falls back to
 * the other. Both directions pass through Color32, so parsed values are whole bytes and written
 * ones are clamped and rounded.
 */
#include "engine/math/ColorUtility.h"

#include "engine/math/Color32.h"

#include <cctype>
#include <cstdio>
#include <optional>

namespace Engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// Names must be lower case, since ParseName lowers only its input. Here "green" is (0, 128, 0) and
// "lime" is full green, unlike Color::green, which is full green.
constexpr NamedColor NamedColors[] = {
    {"red", {255, 0, 0, 255}},        {"cyan", {0, 255, 255, 255}},     {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},   {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},   {"lime", {0, 255, 0, 255}},       {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},  {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},   {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},    {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},    {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},     {"magenta", {255, 0, 255, 255}},
};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Reads "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" (without the '#').
std::optional<Color32> ParseHex(std::string_view hex) {
    const size_t size = hex.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const size_t width = size <= 4 ? 1 : 2;
    // Alpha starts at 255 and stays so for the forms without an alpha part.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Goes channel by channel, width digits at a time. "F80" gives 15 * 17 = 255, 8 * 17 = 136 and
    // 0; the pair "1A" gives 1 * 16 + 10 = 26.
    for (size_t c = 0; c * width < size; ++c) {
        int value = 0;
        for (size_t i = 0; i < width; ++i) {
            const std::optional<int> digit = HexDigit(hex[c * width + i]);
            // One bad digit rejects the whole string, so no partly read colour gets out.
            if (!digit) return std::nullopt;
            value = value * 16 + *digit;
        }
        // One digit stands for both digits of a pair: "F" is 0xFF.
        channels[c] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color32> ParseName(std::string_view name) {
    for (const NamedColor& named : NamedColors) {
        // Equal lengths let the loop below index both names with the same i, and keep a mere
        // prefix from matching.
        if (named.name.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i) {
            // The cast is needed because tolower is undefined for negative values, which a plain
            // char above 127 may have.
            same = std::tolower(static_cast<unsigned char>(name[i])) == named.name[i];
        }
        if (same) return named.color;
    }
    return std::nullopt;
}

}  // namespace

// On failure color is left untouched, so a caller may preset a default. Empty text goes to the
// name lookup and fails there; surrounding spaces are not trimmed and also fail.
bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
    const std::optional<Color32> parsed =
        !htmlString.empty() && htmlString[0] == '#' ? ParseHex(htmlString.substr(1)) : ParseName(htmlString);
    if (!parsed) return false;
    color = *parsed;
    return true;
}

// Alpha is dropped, and an HDR channel of 2.0 is written as FF. The result has no '#', so one must
// be put in front before TryParseHtmlString can read it as hex.
std::string ColorUtility::ToHtmlStringRGB(Color color) {
    const Color32 c(color);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    const Color32 c(color);
    // Eight digits and the terminating null need nine bytes, as each channel is a byte and prints
    // as exactly two digits.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

}  // namespace Engine
