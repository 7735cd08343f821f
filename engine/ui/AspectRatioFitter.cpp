/*
 * Resizes the rectangle to the wanted aspect ratio whenever a setter changes a setting, the
 * component is enabled or the rectangle's dimensions change. Every one of these paths ends in
 * UpdateRect, which does nothing while inactive, without a rect transform or with a ratio that is
 * not positive.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    if (aspectMode_ == value) return;
    aspectMode_ = value;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    if (aspectRatio_ == value) return;
    aspectRatio_ = value;
    UpdateRect();
}

// Without a parent that is a RectTransform the size is zero, and the size delta then equals the
// wanted size.
Vector2 AspectRatioFitter::ParentSize() const {
    const auto* parent = dynamic_cast<const RectTransform*>(transform()->parent());
    return parent ? parent->rect().size() : Vector2::zero;
}

// Solves size = sizeDelta + parent * anchor span for the delta. A width of 300 in a parent 400
// wide with anchors from 0 to 1 gives 300 - 400 = -100.
float AspectRatioFitter::SizeDeltaToProduceSize(float size, int axis) const {
    const RectTransform* rt = rectTransform();
    const float parent = axis == 0 ? ParentSize().x : ParentSize().y;
    const float span = axis == 0 ? rt->anchorMax().x - rt->anchorMin().x : rt->anchorMax().y - rt->anchorMin().y;
    return size - parent * span;
}

void AspectRatioFitter::UpdateRect() {
    RectTransform* rt = rectTransform();
    // Setting the size sends a size change back here.
    if (!IsActive() || !rt || updating_ || aspectRatio_ <= 0.0f) return;
    // Stays set until the end of the method, so each case must leave by break: a return would
    // block all later updates.
    updating_ = true;
    switch (aspectMode_) {
        case AspectMode::None: break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * aspectRatio_);
            break;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / aspectRatio_);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // The anchors must be stretched before SizeDeltaToProduceSize reads them. The side
            // whose delta is not computed then matches the parent's.
            rt->SetAnchorMin(Vector2::zero);
            rt->SetAnchorMax(Vector2::one);
            rt->SetAnchoredPosition(Vector2::zero);
            Vector2 sizeDelta;
            const Vector2 parent = ParentSize();
            // The comparison asks whether the parent is wider than the ratio. For a 400 x 100
            // parent and ratio 2 it is true (200 < 400): FitInParent flips it and sets the width,
            // giving 200 x 100, while EnvelopeParent sets the height, giving 400 x 200.
            if ((parent.y * aspectRatio_ < parent.x) ^ (aspectMode_ == AspectMode::FitInParent)) {
                sizeDelta.y = SizeDeltaToProduceSize(parent.x / aspectRatio_, 1);
            } else {
                sizeDelta.x = SizeDeltaToProduceSize(parent.y * aspectRatio_, 0);
            }
            rt->SetSizeDelta(sizeDelta);
            break;
        }
    }
    updating_ = false;
}

VESK_REGISTER_ENUM(AspectRatioFitter::AspectMode, "Engine.AspectRatioFitter.AspectMode",
          {"None", AspectRatioFitter::AspectMode::None},
          {"WidthControlsHeight", AspectRatioFitter::AspectMode::WidthControlsHeight},
          {"HeightControlsWidth", AspectRatioFitter::AspectMode::HeightControlsWidth},
          {"FitInParent", AspectRatioFitter::AspectMode::FitInParent},
          {"EnvelopeParent", AspectRatioFitter::AspectMode::EnvelopeParent})

VESK_COMPONENT_FIELDS(Engine::AspectRatioFitter, "Engine.AspectRatioFitter", Engine::UIBehaviour) {
    f.Field("aspectMode", &AspectRatioFitter::aspectMode_);
    f.Field("aspectRatio", &AspectRatioFitter::aspectRatio_);
}

}  // namespace Engine
