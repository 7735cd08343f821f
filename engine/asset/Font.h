#pragma once

#include "engine/asset/Asset.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Engine {

// A font with one fixed metric: every character advances `characterWidth` and every line
// `lineHeight`, so text layout is exact without glyph data.
class Font : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Font;

    // lineHeight and characterWidth default to 1.2 and 0.5 times the size.
    explicit Font(std::string assetName, int fontSize = 14, float lineHeight = 0.0f, float characterWidth = 0.0f);

    // From { "size": n, "lineHeight": px, "characterWidth": px, "dynamic": bool }; all optional.
    static std::shared_ptr<Font> FromDescriptor(std::string assetName, const nlohmann::json& doc,
                                                std::string_view where);

    int fontSize() const { return fontSize_; }
    float lineHeight() const { return lineHeight_; }
    float characterWidth() const { return characterWidth_; }
    // A dynamic font renders its glyphs at any size, so text may shrink to fit.
    bool dynamic() const { return dynamic_; }
    void SetDynamic(bool value) { dynamic_ = value; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<Font>(); }

private:
    int fontSize_ = 14;
    float lineHeight_ = 0.0f;
    float characterWidth_ = 0.0f;
    bool dynamic_ = false;
};

}  // namespace Engine
