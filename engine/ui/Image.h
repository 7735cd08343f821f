/*
 * Declares the sprite graphic, which serves three callers from one set of fields: mesh building,
 * layout and raycast filtering. Setters change the fields, and the mesh and sizes are worked out
 * from them when asked for. The origin enums only give names to the plain integer that holds the
 * fill origin.
 */
#pragma once

#include "engine/asset/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/ILayoutElement.h"

#include <array>
#include <memory>

namespace Engine {

// A graphic that shows a sprite: stretched (simple), nine-sliced by the sprite's border,
// tiled, or filled to an amount (horizontally, vertically or radially from an origin). Its
// preferred size is the sprite's size in canvas units (the border's for sliced and tiled).
class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    // The values equal the corner order of the quads built for the mesh, and the fill code uses
    // them directly as indices.
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    // Clockwise from the bottom, whereas Origin360 runs counterclockwise. Left and Right thus have
    // swapped numbers, and a value of one enum must not be used for the other.
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    virtual void SetSprite(std::shared_ptr<Sprite> value);
    // Falls back to the plain sprite, so the result does not tell whether an override is set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> value);
    // The override sprite when one is set, else the sprite.
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite(); }
    Type type() const { return type_; }
    void SetType(Type value);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    // An integer because the matching origin enum depends on the fill method.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value);
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    // Marks nothing dirty, as the threshold is read only during hit tests and does not affect the
    // mesh.
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }
    bool hasBorder() const;
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;

    // Nothing to prepare: the preferred sizes are computed from the sprite at each call.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    // A negative value means not set, which leaves flexibility to another layout element on the
    // object.
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;

private:
    VESK_SERIALIZED(Image);

    Vector4 OuterUV() const;
    Vector4 InnerUV() const;
    Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
    void GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) const;
    void GenerateSlicedSprite(VertexHelper& vh) const;
    void GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) const;

    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    // With the default of 1, switching to Filled first shows the whole sprite.
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace Engine
