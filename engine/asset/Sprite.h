#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>

namespace Engine {

// A rectangle of a texture with a pivot and a nine-slice border. Sprites share their texture
// (several sprites of one sheet hold the same Texture2D).
class Sprite : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Sprite;

    // `pivot` is a fraction of the rect, as sprites are created; pivot() answers in pixels.
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
           Vector4 border = Vector4(), std::string assetName = "");

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, Vector4 border = Vector4());

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return Vector2(pivot_.x * rect_.width, pivot_.y * rect_.height); }
    Vector2 normalizedPivot() const { return pivot_; }
    // Left, bottom, right, top, in pixels.
    Vector4 border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    std::shared_ptr<Asset> Clone() const override { return CloneAs<Sprite>(); }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

}  // namespace Engine
