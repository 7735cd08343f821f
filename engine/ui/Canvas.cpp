#include "engine/ui/Canvas.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases = [] {
        std::vector<Canvas*> v;
        v.reserve(64);
        return v;
    }();
    return canvases;
}

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (int i = 0; i < go->componentCount(); ++i) {
        auto* c = dynamic_cast<Canvas*>(go->GetComponentAt(i));
        if (c && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

Canvas* ParentCanvas(const Canvas& canvas) {
    const Transform* t = canvas.transform();
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) {
        if (Canvas* c = EnabledCanvasOn(p->gameObject())) return c;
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

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
    if (value <= 0.0f) return;
    if (scaleFactor_ == value) return;
    scaleFactor_ = value;
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->referencePixelsPerUnit_ : referencePixelsPerUnit_;
}

void Canvas::SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* at = this;
    while (Canvas* up = ParentCanvas(*at)) at = up;
    return const_cast<Canvas*>(at);
}

Canvas* Canvas::sortingCanvas() const {
    const Canvas* at = this;
    while (!at->overrideSorting_) {
        Canvas* up = ParentCanvas(*at);
        if (!up) break;
        at = up;
    }
    return const_cast<Canvas*>(at);
}

int Canvas::effectiveSortingOrder() const { return sortingCanvas()->sortingOrder_; }

int Canvas::renderOrder() const { return rootCanvas()->renderOrder_; }

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->worldCamera_) return root->worldCamera_->pixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

Event<>& Canvas::willRenderCanvases() { return CanvasUpdateRegistry::willRenderCanvases(); }

const std::vector<Canvas*>& Canvas::EnabledCanvases() { return Enabled(); }

void Canvas::UpdateRootCanvases() {
    for (Canvas* c : Enabled()) {
        if (c->isRootCanvas()) c->UpdateRootRect();
    }
}

void Canvas::UpdateRootRect() {
    if (!isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rt = rectTransform();
    if (!rt) return;
    const Rect screen = pixelRect();
    const float scale = scaleFactor_;
    const Vector2 size(screen.width / scale, screen.height / scale);
    if (rt->anchorMin() != Vector2::zero) rt->SetAnchorMin(Vector2::zero);
    if (rt->anchorMax() != Vector2::zero) rt->SetAnchorMax(Vector2::zero);
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta().x != size.x || rt->sizeDelta().y != size.y) rt->SetSizeDelta(size);
    Camera* camera = worldCamera_.get();
    if (renderMode_ == RenderMode::ScreenSpaceCamera && camera) {
        const Transform* ct = camera->transform();
        const float distance = planeDistance_;
        const float worldHeight = camera->orthographic()
                                      ? camera->orthographicSize() * 2.0f
                                      : 2.0f * distance * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        const float s = size.y > 0.0f ? worldHeight / size.y : 1.0f;
        rt->SetRotation(ct->rotation());
        rt->SetPosition(ct->position() + ct->forward() * distance);
        rt->SetLocalScale({s, s, s});
        return;
    }
    const Vector3 position(screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f, 0.0f);
    if (!(rt->rotation() == Quaternion::identity)) rt->SetRotation(Quaternion::identity);
    if (rt->localScale() != Vector3(scale, scale, scale)) rt->SetLocalScale({scale, scale, scale});
    if (rt->position() != position) rt->SetPosition(position);
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    CanvasUpdateRegistry::EnsureRunning();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }


}  // namespace Engine

using namespace Engine;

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
