/*
 * Turns a sprite sheet's JSON into checked entries that can be found by name. Parse is all or
 * nothing: the first bad value logs an error and gives nullopt, so a returned sheet has unique,
 * non-empty names and rects with positive sizes.
 */
#include "engine/asset/SpriteSheet.h"

#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

namespace {

// Reads exactly N finite numbers. A null value means "not given" and yields the fallback with ok
// untouched. Anything else malformed clears ok, which is never set back to true, so one flag can
// cover several calls.
template <size_t N>
std::array<float, N> FloatArray(const nlohmann::json& v, std::array<float, N> fallback, bool& ok) {
    if (v.is_null()) return fallback;
    if (!v.is_array() || v.size() != N) {
        ok = false;
        return fallback;
    }
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<double>())) {
            ok = false;
            return fallback;
        }
        out[i] = v[i].get<float>();
    }
    return out;
}

}  // namespace

std::optional<SpriteSheet> SpriteSheet::Parse(const nlohmann::json& doc, std::string_view where) {
    // Returns nullopt so that each check can log and leave in a single statement.
    auto fail = [&](const std::string& why) {
        Debug::LogError(std::string(where) + ": " + why);
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("a sprite sheet must be a JSON object");
    SpriteSheet sheet;
    if (doc.contains("pixelsPerUnit")) {
        const auto& ppu = doc["pixelsPerUnit"];
        if (!ppu.is_number() || !(ppu.get<double>() > 0)) return fail("\"pixelsPerUnit\" must be a positive number");
        sheet.pixelsPerUnit = ppu.get<float>();
    }
    const auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array()) return fail("a sprite sheet needs a \"sprites\" array");
    for (const auto& s : *sprites) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            return fail("every sprite needs a \"name\"");
        }
        Entry e;
        e.name = s["name"].get<std::string>();
        if (e.name.empty() || e.name.find('/') != std::string::npos) return fail("bad sprite name '" + e.name + "'");
        // Find searches the entries accepted so far. Since it returns only the first match, a
        // second entry of that name could never be reached.
        if (sheet.Find(e.name)) return fail("sprite '" + e.name + "' is listed twice");
        // Starts false when "rect" is absent, because FloatArray would accept the null that
        // value() supplies. The missing "pivot" and "border" keep the entry's defaults.
        bool ok = s.contains("rect");
        e.rect = FloatArray<4>(s.value("rect", nlohmann::json()), e.rect, ok);
        e.pivot = FloatArray<2>(s.value("pivot", nlohmann::json()), e.pivot, ok);
        e.border = FloatArray<4>(s.value("border", nlohmann::json()), e.border, ok);
        if (!ok) {
            return fail("sprite '" + e.name +
                        "' needs \"rect\" [x, y, w, h]; \"pivot\" [x, y] and \"border\" [l, b, r, t] are optional");
        }
        // Width and height are at indices 2 and 3, so [8, 8, 0, 16] is refused for its zero width.
        if (e.rect[2] <= 0 || e.rect[3] <= 0) return fail("sprite '" + e.name + "' has an empty rect");
        sheet.sprites.push_back(std::move(e));
    }
    return sheet;
}

// The pointer refers into the sprites vector, so it is valid only while the sheet lives and the
// vector does not change.
const SpriteSheet::Entry* SpriteSheet::Find(std::string_view spriteName) const {
    for (const auto& e : sprites) {
        if (e.name == spriteName) return &e;
    }
    return nullptr;
}

}  // namespace Engine
