/*
 * Keeps the mesh, material and colour of a UI element up to date and answers whether a point may
 * hit it. Setters mark what changed and register the graphic with CanvasUpdateRegistry; Rebuild
 * then refreshes the marked parts in the PreRender step. Marks made while the graphic is inactive
 * are ignored, so OnEnable marks everything again. Fades do not go through this path: their colour
 * is worked out from the clock whenever it is read. MaskableGraphic adds the test for being wholly
 * outside a parent mask.
 */
#include "engine/ui/Graphic.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

namespace {

double Now(bool realtime) { return realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble(); }

}  // namespace

// Copies the settings alone. Mesh, fade and dirty marks are not taken over; the copy builds its
// own once it is enabled.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_), material_(other.material_) {}

void Graphic::SetColor(Color value) {
    // An unchanged colour must not cost a mesh rebuild, since the colour is baked into the
    // vertices.
    if (color_.r == value.r && color_.g == value.g && color_.b == value.b && color_.a == value.a) return;
    color_ = value;
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::material() const { return material_ ? material_ : defaultGraphicMaterial(); }

void Graphic::SetMaterial(std::shared_ptr<Material> value) {
    // Compares the pointers, so changing values inside the same material does not mark the graphic
    // dirty.
    if (material_ == value) return;
    material_ = std::move(value);
    SetMaterialDirty();
}

// One instance is shared by the graphics that have no material of their own, so a change made to
// it shows in all of them.
const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Default UI Material", "UI/Default");
    return material;
}

std::shared_ptr<Material> Graphic::materialForRendering() const {
    std::shared_ptr<Material> current = material();
    const GameObject* go = gameObject();
    if (!go) return current;
    for (int i = 0; i < go->componentCount(); ++i) {
        if (auto* modifier = dynamic_cast<IMaterialModifier*>(go->GetComponentAt(i))) {
            // Modifiers form a chain in component order: each gets the material the one before it
            // returned.
            current = modifier->GetModifiedMaterial(current);
        }
    }
    return current;
}

Canvas* Graphic::canvas() const {
    // The search starts at the graphic's own object, so a canvas beside it wins over one on a
    // parent.
    for (const Transform* t = transform(); t; t = t->parent()) {
        if (Canvas* c = Canvas::EnabledOn(*t->gameObject())) return c;
    }
    return nullptr;
}

// A depth from an older draw order is meaningless, so -1 is given until the graphic has been
// numbered in the current generation.
int Graphic::depth() const { return depthGeneration_ == CanvasDrawOrder::generation() ? depth_ : -1; }

Color Graphic::canvasRendererColor() const {
    // Catches fades that are set at once, and keeps the division below from dividing by zero.
    if (fade_.duration <= 0.0f) return fade_.to;
    // The share of the fade that has passed: 0.5 s into a 2 s fade gives 0.25, a quarter of the
    // way from `from` to `to`.
    const double t = (Now(fade_.realtime) - fade_.start) / fade_.duration;
    if (t >= 1.0) return fade_.to;
    return Color::Lerp(fade_.from, fade_.to, static_cast<float>(t < 0.0 ? 0.0 : t));
}

void Graphic::SetCanvasRendererColor(Color value) {
    fade_.from = value;
    fade_.to = value;
    fade_.duration = 0.0f;
}

void Graphic::CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Starting from the colour shown right now lets a new fade take over a running one without a
    // jump.
    const Color current = canvasRendererColor();
    Color target = targetColor;
    // Channels that are not to fade get their current value as target, so they stand still during
    // the interpolation. If a fade was running on them, it stops where it is.
    if (!useRGB) target = Color(current.r, current.g, current.b, targetColor.a);
    if (!useAlpha) target.a = current.a;
    fade_.from = current;
    fade_.to = target;
    fade_.realtime = ignoreTimeScale;
    // The start must come from the same clock that canvasRendererColor() later reads, which the
    // realtime flag selects.
    fade_.start = Now(ignoreTimeScale);
    // An inactive object cannot run a fade; it takes the target at once, as the original does.
    const bool running = gameObject() && gameObject()->activeInHierarchy();
    fade_.duration = running ? std::max(0.0f, duration) : 0.0f;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is a placeholder: with useRGB false, its channels are replaced by the current
    // ones.
    CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

Color Graphic::effectiveColor() const {
    // The factors multiply: a colour alpha of 0.8, a fade at 0.5 and a group alpha of 0.5 give
    // 0.2.
    Color c = color_ * canvasRendererColor();
    if (const GameObject* go = gameObject()) c.a *= CanvasGroup::EffectiveAlpha(*go);
    return c;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
    onDirtyLayout.Invoke();
}

void Graphic::SetVerticesDirty() {
    if (!IsActive()) return;
    vertsDirty_ = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this, *this);
    onDirtyVertices.Invoke();
}

void Graphic::SetMaterialDirty() {
    if (!IsActive()) return;
    materialDirty_ = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this, *this);
    onDirtyMaterial.Invoke();
}

void Graphic::Rebuild(CanvasUpdate update) {
    // The registry calls this for other steps too; mesh and material wait for PreRender, when
    // layout has settled the rectangle.
    if (update != CanvasUpdate::PreRender) return;
    if (vertsDirty_) {
        UpdateGeometry();
        vertsDirty_ = false;
    }
    if (materialDirty_) {
        UpdateMaterial();
        materialDirty_ = false;
    }
    ++rebuildCount_;
}

void Graphic::UpdateGeometry() {
    const RectTransform* rt = rectTransform();
    // A rectangle with a negative side yields an empty mesh; a size of zero still goes to
    // OnPopulateMesh. The modifiers below run in both cases.
    if (rt && rt->rect().width >= 0.0f && rt->rect().height >= 0.0f) {
        OnPopulateMesh(mesh_);
    } else {
        mesh_.Clear();
    }
    const GameObject* go = gameObject();
    for (int i = 0; i < go->componentCount(); ++i) {
        if (auto* modifier = dynamic_cast<IMeshModifier*>(go->GetComponentAt(i))) modifier->ModifyMesh(mesh_);
    }
}

void Graphic::UpdateMaterial() {
    renderedMaterial_ = materialForRendering();
    renderedTexture_ = mainTexture();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    // Only the graphic's own colour goes into the vertices. Fade and group alpha are left to
    // effectiveColor(), so they change without a mesh rebuild.
    const Color32 c(color_);
    vh.Clear();
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, c, {0.0f, 0.0f});
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, c, {0.0f, 1.0f});
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, c, {1.0f, 1.0f});
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, c, {1.0f, 0.0f});
    // The corners run from bottom left through top left and top right to bottom right; the two
    // triangles share the diagonal from 0 to 2.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect();
}

// Asks the filters on this object and its ancestors whether the point counts; one refusal is
// enough. It does not test the point against the graphic's own rectangle.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        bool continueUp = true;
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->isActiveAndEnabled() && cv->overrideSorting()) {
                // A canvas with its own sorting ends the climb, but the remaining filters on its
                // object are still asked, as the break comes after the loop.
                continueUp = false;
            }
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (auto* b = c->AsBehaviour(); b && !b->enabled()) continue;
            bool valid = true;
            if (auto* group = dynamic_cast<const CanvasGroup*>(c)) {
                // The first group that ignores its parents is still asked itself; groups met after
                // it are skipped, while other kinds of filter keep their say.
                if (!ignoreParentGroups && group->ignoreParentGroups()) {
                    ignoreParentGroups = true;
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                } else if (!ignoreParentGroups) {
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                }
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid) return false;
        }
        if (!continueUp) break;
    }
    return true;
}

void Graphic::OnEnable() {
    CanvasUpdateRegistry::EnsureRunning();
    CanvasDrawOrder::MarkDirty();
    SetAllDirty();
}

void Graphic::OnDisable() {
    CanvasDrawOrder::MarkDirty();
    // Takes the graphic off the rebuild queue, so that no rebuild runs for it while it is
    // disabled.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    vertsDirty_ = false;
    materialDirty_ = false;
    mesh_.Clear();
    // Goes to the rebuilder directly, because SetLayoutDirty() does nothing while the graphic is
    // inactive, yet the layout has to close the gap.
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!gameObject()->activeInHierarchy()) return;
    SetVerticesDirty();
    // A size change made by the layout pass itself must not ask for another layout; the mesh still
    // needs the new size.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

void Graphic::OnDidApplyAnimationProperties() { SetAllDirty(); }

bool MaskableGraphic::IsClippedOut() const {
    if (!maskable_) return false;
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const auto corners = rt->GetWorldCorners();
    // Starts at the parent, so a mask on the graphic's own object does not clip it.
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        const auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const RectTransform* mrt = mask->rectTransform();
        if (!mrt) continue;
        const Rect clip = mrt->rect();
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vector3& c : corners) {
            // The corners are compared in the mask's own space, which also covers a rotated or
            // scaled mask; the box around them stands in for the graphic.
            const Vector3 p = mrt->InverseTransformPoint(c);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // Touching edges count as outside: with the mask ending at x = 100, a graphic that begins
        // at 100 is clipped. Being outside one mask is enough.
        if (maxX <= clip.xMin() || minX >= clip.xMax() || maxY <= clip.yMin() || minY >= clip.yMax()) return true;
    }
    return false;
}

}  // namespace Engine

VESK_COMPONENT_FIELDS(Engine::Graphic, "Engine.Graphic", Engine::UIBehaviour) {
    using Engine::Graphic;
    f.Abstract();
    f.Field("color", &Graphic::color_);
    f.Field("raycastTarget", &Graphic::raycastTarget_);
    f.Field("material", &Graphic::material_);
}

// Lists just the field this class adds; the macro names Graphic as the base type.
VESK_COMPONENT_FIELDS(Engine::MaskableGraphic, "Engine.MaskableGraphic", Engine::Graphic) {
    f.Abstract();
    f.Field("maskable", &Engine::MaskableGraphic::maskable_);
}
