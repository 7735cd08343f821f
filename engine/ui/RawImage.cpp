/*
 * Draws a texture as a single quad whose corners pair the pixel-adjusted rectangle with the UV
 * rectangle. The setters return early on an equal value and otherwise mark what has to be rebuilt.
 */
#include "engine/ui/RawImage.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    if (texture_ == value) return;
    texture_ = std::move(value);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUvRect(Rect value) {
    if (uvRect_ == value) return;
    uvRect_ = value;
    SetVerticesDirty();
}

std::shared_ptr<Texture> RawImage::mainTexture() const {
    // The component's own texture wins over the material's; the result is null when neither gives
    // one.
    if (texture_) return texture_;
    return material() ? material()->mainTexture() : nullptr;
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const std::shared_ptr<Texture> tex = mainTexture();
    if (!tex || !rt) return;
    // Only the shown part counts: a texture 256 wide with a UV width of 0.5 gives 128.
    const float w = static_cast<float>(tex->width()) * uvRect_.width;
    const float h = static_cast<float>(tex->height()) * uvRect_.height;
    // With both anchors at one point the size delta is the whole size; anchors apart would add a
    // share of the parent's size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({w, h});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Color32 c(color_);
    // Corners go bottom-left, top-left, top-right, bottom-right; the two triangles below rely on
    // this order and share the diagonal from 0 to 2.
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, c, {uvRect_.xMin(), uvRect_.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, c, {uvRect_.xMin(), uvRect_.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, c, {uvRect_.xMax(), uvRect_.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, c, {uvRect_.xMax(), uvRect_.yMin()});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::RawImage, "Engine.RawImage", Engine::MaskableGraphic) {
    f.Field("texture", &Engine::RawImage::texture_);
    f.Field("uvRect", &Engine::RawImage::uvRect_);
}
