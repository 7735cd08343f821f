/*
 * Keeps the set of enabled canvases, finds the canvas that governs an object, and fits root
 * canvases to the screen. OnEnable and OnDisable edit one shared list and raise a version; the map
 * by object and the answer of isRootCanvas are caches checked against that version and remade on
 * the first query after a change. The climb to a root or sorting canvas asks EnabledOn for each
 * ancestor, so disabled canvases are passed over. UpdateRootCanvases writes the rect transforms of
 * the screen-space roots and reports whether it touched any.
 */
#include "engine/ui/Canvas.h"

#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyVersion.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeinfo>
#include <utility>

namespace Engine {

namespace {

struct EnabledState {
    std::vector<Canvas*> canvases;
    // The game objects that carry an enabled canvas, sorted by address, each with the canvas
    // that comes first among its components; remade when `version` moves past `mapVersion`.
    std::vector<std::pair<const GameObject*, Canvas*>> byObject;
    // Starts ahead of mapVersion, so the first lookup builds the map.
    unsigned version = 1;
    unsigned mapVersion = 0;
};

EnabledState& E() {
    static EnabledState state = [] {
        EnabledState s;
        s.canvases.reserve(64);
        s.byObject.reserve(64);
        return s;
    }();
    return state;
}

std::vector<Canvas*>& CanvasList() { return E().canvases; }

// The draw order depends on which canvases are enabled (and, through Awake and OnDestroy, on
// disabled ones appearing on active objects), so every such change also dirties it.
void CanvasesChanged() {
    ++E().version;
    CanvasDrawOrder::MarkDirty();
}

void RemakeMap(EnabledState& s) {
    s.byObject.clear();
    for (Canvas* c : s.canvases) {
        if (c->gameObject()) s.byObject.emplace_back(c->gameObject(), c);
    }
    // std::less gives a total order even for pointers to unrelated objects, which the plain
    // operator does not promise. EnabledOn must search with the same order.
    std::sort(s.byObject.begin(), s.byObject.end(),
              [](const auto& a, const auto& b) { return std::less<const GameObject*>()(a.first, b.first); });
    // Two enabled canvases on one object: the first in component order wins, as a component scan finds.
    for (size_t i = 0; i + 1 < s.byObject.size(); ++i) {
        const GameObject* go = s.byObject[i].first;
        if (s.byObject[i + 1].first != go) continue;
        Canvas* first = nullptr;
        // The list is in enabling order, which may differ from component order. If an object holds
        // A then B and B was enabled first, this scan still finds A.
        for (int k = 0; k < go->componentCount() && !first; ++k) {
            for (size_t j = i; j < s.byObject.size() && s.byObject[j].first == go; ++j) {
                if (go->GetComponentAt(k) == s.byObject[j].second) first = s.byObject[j].second;
            }
        }
        // Gives the whole run the winner and then cuts it to one entry, so the map holds each
        // object once.
        size_t end = i;
        while (end < s.byObject.size() && s.byObject[end].first == go) s.byObject[end++].second = first;
        s.byObject.erase(s.byObject.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         s.byObject.begin() + static_cast<std::ptrdiff_t>(end));
    }
    s.mapVersion = s.version;
}

Canvas* ParentCanvas(const Canvas& canvas) {
    const Transform* t = canvas.transform();
    // Starts at the parent, so a canvas is not found as its own parent canvas.
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) {
        if (Canvas* c = Canvas::EnabledOn(*p->gameObject())) return c;
    }
    return nullptr;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = Ref<Camera>(camera);
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
}

void Canvas::SetOverrideSorting(bool value) {
    // Setting the same value again must not cost a rebuild of the draw order.
    if (overrideSorting_ == value) return;
    overrideSorting_ = value;
    CanvasDrawOrder::MarkDirty();
}

void Canvas::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    CanvasDrawOrder::MarkDirty();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // A nested canvas keeps its own value unread while it has a root above it; the value counts
    // again once the canvas becomes a root.
    return root && root != this ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
    // Zero and negative values are ignored, since UpdateRootRect divides the screen size by this
    // factor.
    if (value <= 0.0f) return;
    if (scaleFactor_ == value) return;
    scaleFactor_ = value;
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->referencePixelsPerUnit_ : referencePixelsPerUnit_;
}

void Canvas::SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

bool Canvas::isRootCanvas() const {
    const std::uint64_t hierarchy = HierarchyVersion();
    const unsigned canvases = E().version;
    const Transform* t = transform();
    const Transform* parent = t ? t->parent() : nullptr;
    RootSeen& seen = rootSeen_;
    // All the recorded keys must match, otherwise the ancestors are climbed again and the answer
    // is stored with the new keys.
    if (!(seen.valid && seen.hierarchy == hierarchy && seen.canvases == canvases && seen.parent == parent)) {
        seen = RootSeen{hierarchy, canvases, parent, ParentCanvas(*this) == nullptr, true};
    }
    return seen.root;
}

Canvas* Canvas::rootCanvas() const {
    // Never gives null: a canvas with no enabled canvas above it is its own root, so callers use
    // the result without a check.
    const Canvas* at = this;
    while (Canvas* up = ParentCanvas(*at)) at = up;
    return const_cast<Canvas*>(at);
}

Canvas* Canvas::sortingCanvas() const {
    const Canvas* at = this;
    // Take a root at order 0, an overriding canvas at order 5 inside it, and a plain canvas inside
    // that one. From the plain canvas the climb stops at the overriding one, so it draws at 5.
    while (!at->overrideSorting_) {
        Canvas* up = ParentCanvas(*at);
        if (!up) break;
        at = up;
    }
    return const_cast<Canvas*>(at);
}

int Canvas::effectiveSortingOrder() const { return sortingCanvas()->sortingOrder_; }

int Canvas::renderOrder() const { return rootCanvas()->renderOrder_; }

Rect Canvas::pixelRect() const { return rootCanvas()->RootPixelRect(); }

Rect Canvas::RootPixelRect() const {
    // The camera may cover only part of the screen: a camera rect 0.5 wide on a screen of 1920
    // pixels makes the canvas area 960 pixels wide.
    if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_) return worldCamera_->pixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

Event<>& Canvas::willRenderCanvases() { return CanvasUpdateRegistry::willRenderCanvases(); }

const std::vector<Canvas*>& Canvas::EnabledCanvases() { return CanvasList(); }

Canvas* Canvas::EnabledOn(const GameObject& go) {
    EnabledState& s = E();
    // Remade here and not at each change, so enabling many canvases in a row costs one rebuild at
    // the next lookup.
    if (s.mapVersion != s.version) RemakeMap(s);
    const auto it = std::lower_bound(s.byObject.begin(), s.byObject.end(), &go, [](const auto& entry, const GameObject* key) {
        return std::less<const GameObject*>()(entry.first, key);
    });
    // The search gives the first entry not below the key, which may belong to another object or be
    // the end, so the address is compared too.
    return it != s.byObject.end() && it->first == &go ? it->second : nullptr;
}

unsigned Canvas::enabledVersion() { return E().version; }

bool Canvas::UpdateRootCanvases() {
    bool changed = false;
    for (Canvas* c : CanvasList()) {
        if (c->isRootCanvas()) changed |= c->UpdateRootRect();
    }
    return changed;
}

bool Canvas::UpdateRootRect() {
    // A world-space canvas keeps the size and pose it was given.
    if (!isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace) return false;
    auto* rt = rectTransform();
    if (!rt) return false;
    const Rect screen = RootPixelRect();
    const float scale = scaleFactor_;
    // A screen of 1920 by 1080 at a scale of 2 gives a canvas of 960 by 540 units.
    const Vector2 size(screen.width / scale, screen.height / scale);
    // Each setter may run callbacks, so the caller hears of every one.
    bool changed = false;
    auto set = [&changed](auto&& apply) {
        apply();
        changed = true;
    };
    // With both anchors on one point, the size delta is the size itself. Each value is compared
    // before it is set, so a canvas already in place runs no callbacks and reports no change.
    if (rt->anchorMin() != Vector2::zero) set([&] { rt->SetAnchorMin(Vector2::zero); });
    if (rt->anchorMax() != Vector2::zero) set([&] { rt->SetAnchorMax(Vector2::zero); });
    if (rt->pivot() != Vector2(0.5f, 0.5f)) set([&] { rt->SetPivot({0.5f, 0.5f}); });
    if (rt->sizeDelta().x != size.x || rt->sizeDelta().y != size.y) set([&] { rt->SetSizeDelta(size); });
    Camera* camera = worldCamera_.get();
    if (renderMode_ == RenderMode::ScreenSpaceCamera && camera) {
        const Transform* ct = camera->transform();
        const float distance = planeDistance_;
        // The height of the camera's view at the plane distance, in world units; an orthographic
        // view has the same height at any distance.
        const float worldHeight = camera->orthographic()
                                      ? camera->orthographicSize() * 2.0f
                                      : 2.0f * distance * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // Makes the canvas fill the view's height. At a field of view of 60 and a distance of 100
        // the view is about 115.5 high, so 1080 units need a scale of about 0.107.
        const float s = size.y > 0.0f ? worldHeight / size.y : 1.0f;
        // The placement stands left of the ||, so it runs even when an earlier setter has already
        // reported a change.
        return PlaceBeforeCamera(*rt, ct->rotation(), ct->position() + ct->forward() * distance, s) || changed;
    }
    // The pivot is the centre, so the position is the middle of the area: (960, 540) for a full
    // screen of 1920 by 1080.
    const Vector3 position(screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f, 0.0f);
    if (!(rt->rotation() == Quaternion::identity)) set([&] { rt->SetRotation(Quaternion::identity); });
    if (rt->localScale() != Vector3(scale, scale, scale)) set([&] { rt->SetLocalScale({scale, scale, scale}); });
    if (rt->position() != position) set([&] { rt->SetPosition(position); });
    return changed;
}

// Placing again what is already placed, under a parent that has not moved, would leave the same
// local pose but throw away the world values kept for everything below, every frame. A parent
// that is a rect transform might be brought in line by the placement, so that case always places.
bool Canvas::PlaceBeforeCamera(RectTransform& rt, Quaternion rotation, Vector3 position, float scale) {
    CameraPlacement& p = placement_;
    const Transform* parent = rt.parent();
    // Compares the inputs and also the local pose left last time, so if other code has moved the
    // canvas since, it is placed again.
    const bool placed = p.valid && p.parent.get() == parent && (!parent || p.parentPlain) && rt.InLine() &&
                        SameBits(p.rotation, rotation) && SameBits(p.position, position) && SameBits(p.scale, scale) &&
                        (!parent || p.parentWorldVersion == parent->worldVersion()) &&
                        SameBits(p.localPosition, rt.localPosition()) && SameBits(p.localRotation, rt.localRotation()) &&
                        SameBits(p.localScale, rt.localScale()) && SameBits(p.localPosition, rt.localSeen_);
    if (placed) return false;
    rt.SetRotation(rotation);
    rt.SetPosition(position);
    rt.SetLocalScale({scale, scale, scale});
    p.parent = Ref<Transform>(const_cast<Transform*>(parent));
    // An exact type match: a parent of a derived type, such as a rect transform, gives false and
    // makes the next call place again. The null check comes first because typeid on a null
    // dereference throws.
    p.parentPlain = parent && typeid(*parent) == typeid(Transform);
    // The version and the local pose are read after the setters have run, so they describe the
    // state the placement left behind.
    if (parent) p.parentWorldVersion = parent->worldVersion();
    p.rotation = rotation;
    p.position = position;
    p.scale = scale;
    p.localPosition = rt.localPosition();
    p.localRotation = rt.localRotation();
    p.localScale = rt.localScale();
    p.valid = true;
    return true;
}

void Canvas::Awake() { CanvasesChanged(); }

void Canvas::OnEnable() {
    CanvasList().push_back(this);
    CanvasesChanged();
    CanvasUpdateRegistry::EnsureRunning();
}

void Canvas::OnDisable() {
    std::erase(CanvasList(), this);
    CanvasesChanged();
}

void Canvas::OnDestroy() { CanvasesChanged(); }


VESK_REGISTER_ENUM(RenderMode, "Engine.RenderMode", {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
          {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}, {"WorldSpace", RenderMode::WorldSpace})

VESK_COMPONENT_FIELDS(Engine::Canvas, "Engine.Canvas", Engine::UIBehaviour) {
    f.Field("renderMode", &Canvas::renderMode_);
    f.Field("worldCamera", &Canvas::worldCamera_);
    f.Field("planeDistance", &Canvas::planeDistance_);
    f.Field("overrideSorting", &Canvas::overrideSorting_);
    f.Field("sortingOrder", &Canvas::sortingOrder_);
    f.Field("sortingLayerID", &Canvas::sortingLayerID_);
    f.Field("targetDisplay", &Canvas::targetDisplay_);
    f.Field("pixelPerfect", &Canvas::pixelPerfect_);
    f.Field("scaleFactor", &Canvas::scaleFactor_);
    f.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

}  // namespace Engine
