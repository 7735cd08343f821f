#pragma once

#include "engine/asset/Texture.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

// A graphic that shows a texture (or the part of it given by a UV rectangle).
class RawImage : public MaskableGraphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> value);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect value);

    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    VESK_SERIALIZED(RawImage);

    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
