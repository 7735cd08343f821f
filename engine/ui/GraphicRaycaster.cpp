/*
 * Turns a pointer position into hits on the graphics of one canvas and appends them to the
 * caller's list. The canvas decides the camera: without one the position is used as plain screen
 * pixels and distances stay 0, with one a ray through the point gives each hit its distance and
 * world position. Candidates come from the drawing order kept by CanvasDrawOrder, which can hold
 * entries of other canvases, and pass the flag, rectangle and far plane checks before
 * Graphic::Raycast is asked. The two priority methods answer from the canvas when its root is an
 * overlay and otherwise fall back to BaseRaycaster.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace Engine {

Canvas* GraphicRaycaster::canvas() const { return canvas_.Get(*this); }

const Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    if (!c) return nullptr;
    const Canvas* root = c->rootCanvas();
    if (root->renderMode() == RenderMode::ScreenSpaceOverlay ||
        (root->renderMode() == RenderMode::ScreenSpaceCamera && !root->worldCamera())) {
        return nullptr;
    }
    // A world camera set on the root wins; otherwise the main camera stands in, which leaves a
    // world-space canvas usable without its own.
    return root->worldCamera() ? root->worldCamera() : Camera::main();
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    if (c && c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
    return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    if (c && c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay) return c->renderOrder();
    return BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    const Camera* camera = eventCamera();
    const Vector2 position = eventData.position;
    Vector3 viewport;
    if (!camera) {
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        // A screen with no width or height gives 0 here rather than a division by zero.
        viewport = {w > 0.0f ? position.x / w : 0.0f, h > 0.0f ? position.y / h : 0.0f, 0.0f};
    } else {
        viewport = camera->ScreenToViewportPoint({position.x, position.y, 0.0f});
    }
    // Both edges count as inside: on a screen 800 wide, x = 800 gives 1.0 and goes on, x = 801 is
    // dropped.
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) return;

    // Drawing order runs bottom to top, so walking it backwards gives the topmost first.
    const auto& drawn = CanvasDrawOrder::drawn();
    // A missing camera counts as overlay whatever the render mode, so the distance step below can
    // use the camera without a null check.
    const bool overlay = !camera || c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay;
    const Ray ray = camera ? camera->ScreenPointToRay({position.x, position.y, 0.0f}) : Ray();
    // The index is unsigned, so it is tested before it is decremented; an empty list ends at once.
    for (size_t i = drawn.size(); i-- > 0;) {
        const CanvasDrawOrder::Drawn& d = drawn[i];
        if (d.canvas != c) continue;
        const Graphic* g = d.graphic;
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        const RectTransform* rt = g->rectTransform();
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, position, camera)) continue;
        if (camera && camera->WorldToScreenPoint(rt->position()).z > camera->farClipPlane()) continue;
        if (!g->Raycast(position, camera)) continue;
        const Transform* t = g->transform();
        if (ignoreReversedGraphics_) {
            // A graphic faces the viewer when its forward points the same way as the view. Edge-on
            // gives a dot product of 0 and is skipped along with the reversed ones.
            const Vector3 facing = camera ? camera->transform()->forward() : Vector3::forward;
            if (Vector3::Dot(facing, t->forward()) <= 0.0f) continue;
        }
        float distance = 0.0f;
        if (!overlay) {
            const Vector3 forward = t->forward();
            const float along = Vector3::Dot(forward, ray.direction());
            // Distance along the ray to the graphic's plane. With the camera at the origin looking
            // along z and a parallel graphic at z = 10, this is 10 / 1 = 10. A ray parallel to the
            // plane would divide by zero and takes 0 instead; a negative result means the plane is
            // behind the camera.
            distance = along != 0.0f ? Vector3::Dot(forward, t->position() - camera->transform()->position()) / along : 0.0f;
            if (distance < 0.0f) continue;
        }
        RaycastResult r;
        r.gameObject = Ref<GameObject>(g->gameObject());
        r.module = Ref<BaseRaycaster>(this);
        r.distance = distance;
        r.screenPosition = position;
        // Taken before the push, so it equals the result's own place in the list and carries on
        // from entries that were there already.
        r.index = static_cast<float>(resultAppendList.size());
        r.depth = d.depth;
        r.sortingLayer = c->sortingLayerID();
        r.sortingOrder = c->effectiveSortingOrder();
        r.worldPosition = overlay ? Vector3(position.x, position.y, 0.0f) : ray.GetPoint(distance);
        r.worldNormal = -t->forward();
        resultAppendList.push_back(std::move(r));
    }
}

VESK_REGISTER_ENUM(GraphicRaycaster::BlockingObjects, "Engine.GraphicRaycaster.BlockingObjects",
                   {"None", GraphicRaycaster::BlockingObjects::None}, {"TwoD", GraphicRaycaster::BlockingObjects::TwoD},
                   {"ThreeD", GraphicRaycaster::BlockingObjects::ThreeD}, {"All", GraphicRaycaster::BlockingObjects::All})

VESK_COMPONENT_FIELDS(Engine::GraphicRaycaster, "Engine.GraphicRaycaster", Engine::BaseRaycaster) {
    f.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics_);
    f.Field("blockingObjects", &GraphicRaycaster::blockingObjects_);
}

}  // namespace Engine
