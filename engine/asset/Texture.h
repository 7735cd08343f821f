#pragma once

#include "engine/asset/Asset.h"

namespace Engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// What every texture has, whatever holds its pixels; materials and raw images refer to this.
class Texture : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Texture;

    virtual int width() const = 0;
    virtual int height() const = 0;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

protected:
    explicit Texture(std::string assetName) : Asset(Kind, std::move(assetName)) {}
};

}  // namespace Engine
