/*
 * Constructs sprites, replacing an unusable pixel density with a default.
 */
#include "engine/asset/Sprite.h"

namespace Engine {

// The test is written as "> 0", so zero, negative and NaN densities all become 100.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border,
               std::string assetName)
    : Asset(Kind, std::move(assetName)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      border_(border) {}

// Leaves the asset name empty, as the constructor's default does.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

}  // namespace Engine
