#pragma once

#include "engine/asset/Material.h"
#include "engine/asset/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Event.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

#include <memory>

namespace Engine {

class Camera;
class Canvas;

// Base of everything the UI draws. Nothing draws here: a rebuild records the mesh the graphic
// would send (vertices with colours and UVs, after the mesh modifiers on its object) and the
// material and texture it would draw with. Colour, material and size changes queue a rebuild
// for the layout pass. The renderer colour (what cross fades change, separate from `color`)
// is worked out from the clock when read, so a fade needs no per-frame work.
class Graphic : public UIBehaviour, public ICanvasElement {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    Graphic& operator=(const Graphic&) = delete;

    Color color() const { return color_; }
    virtual void SetColor(Color value);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The material set, or the shared default UI material.
    std::shared_ptr<Material> material() const;
    virtual void SetMaterial(std::shared_ptr<Material> value);
    // The material after the material modifiers on the object.
    std::shared_ptr<Material> materialForRendering() const;
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    static const std::shared_ptr<Material>& defaultGraphicMaterial();

    // The nearest enabled canvas on this object or above it; null when there is none.
    Canvas* canvas() const;
    // The drawing position within the root canvas as of the last pass; -1 when not drawn.
    int depth() const;

    // The renderer's colour multiplier and its fades.
    Color canvasRendererColor() const;
    float canvasRendererAlpha() const { return canvasRendererColor().a; }
    void SetCanvasRendererColor(Color value);
    void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // color x renderer colour x canvas group alphas: what the graphic shows.
    Color effectiveColor() const;

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();

    void Rebuild(CanvasUpdate update) override;
    Transform* elementTransform() const override { return transform(); }
    virtual void SetNativeSize() {}
    // True when nothing on the way up (masks, canvas groups, alpha tests) refuses the point.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // The rectangle with the canvas's pixel snapping applied.
    Rect GetPixelAdjustedRect() const;

    // The last mesh and material the pass made.
    const VertexHelper& mesh() const { return mesh_; }
    const std::shared_ptr<Material>& renderedMaterial() const { return renderedMaterial_; }
    const std::shared_ptr<Texture>& renderedTexture() const { return renderedTexture_; }
    int rebuildCount() const { return rebuildCount_; }

    Event<> onDirtyLayout;
    Event<> onDirtyVertices;
    Event<> onDirtyMaterial;

    // Overrides call these: the kept drawing order learns of graphics coming and going here.
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnDidApplyAnimationProperties() override;

protected:
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();
    virtual void OnPopulateMesh(VertexHelper& vh);

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;

private:
    friend class CanvasDrawOrder;
    VESK_SERIALIZED(Graphic);

    struct Fade {
        Color from = Color::white;
        Color to = Color::white;
        double start = 0.0;
        float duration = 0.0f;
        bool realtime = true;
    };

    VertexHelper mesh_;
    std::shared_ptr<Material> renderedMaterial_;
    std::shared_ptr<Texture> renderedTexture_;
    Fade fade_;
    bool vertsDirty_ = false;
    bool materialDirty_ = false;
    int rebuildCount_ = 0;
    int depth_ = -1;
    unsigned depthGeneration_ = 0;
};

// A graphic that masks clip (its `maskable` switch lets it ignore them).
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }
    // True when an enabled rectangle mask above it leaves none of its rectangle visible.
    bool IsClippedOut() const;

private:
    VESK_SERIALIZED(MaskableGraphic);

    bool maskable_ = true;
};

}  // namespace Engine
