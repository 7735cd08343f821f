/*
 * Maps asset kinds to names and back through one table, and decides whether an asset of one kind
 * may serve a request for another.
 */
#include "engine/asset/Asset.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

// Both lookups scan this table, so a new kind needs a row here; without one it is named "Other"
// and its own name is not recognised.
constexpr std::array<std::pair<AssetKind, const char*>, 13> KindNames = {{
    {AssetKind::Text, "Text"},
    {AssetKind::Bytes, "Bytes"},
    {AssetKind::Prefab, "Prefab"},
    {AssetKind::Controller, "Controller"},
    {AssetKind::Texture, "Texture"},
    {AssetKind::Sprite, "Sprite"},
    {AssetKind::SpriteAtlas, "SpriteAtlas"},
    {AssetKind::AudioClip, "AudioClip"},
    {AssetKind::Font, "Font"},
    {AssetKind::Shader, "Shader"},
    {AssetKind::Material, "Material"},
    {AssetKind::VideoClip, "VideoClip"},
    {AssetKind::Other, "Other"},
}};

bool IsTextual(AssetKind kind) { return kind == AssetKind::Text || kind == AssetKind::Bytes; }

}  // namespace

const char* AssetKindName(AssetKind kind) {
    for (const auto& [k, n] : KindNames) {
        if (k == kind) return n;
    }
    return "Other";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (const auto& [k, n] : KindNames) {
        // The match is exact, letter case included.
        if (name == n) return k;
    }
    return std::nullopt;
}

bool AssetKindAccepts(AssetKind requested, AssetKind actual) {
    return requested == actual || (IsTextual(requested) && IsTextual(actual));
}

}  // namespace Engine
