/*
 * Converts points between world, viewport (0 to 1 across the camera's rectangle) and screen
 * pixels, and builds rays from them. World and screen meet in viewport space: the direct
 * conversions chain two steps through it and carry z along as the distance on the forward axis.
 * Results are worked out on each call from the transform, the projection fields and the current
 * screen size, so a change to one of them shows at once. Render gathers the visible texts for the
 * target texture, or counts a render to the screen.
 */
#include "engine/ui/Camera.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/DrawingHold.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Engine {

namespace {

// Half the view's height at distance 1 (perspective) or half its height (orthographic).
float HalfHeight(const Camera& c) {
    // The angle is halved because the field of view spans the full height. A field of view of 60
    // gives tan(30 degrees), about 0.577, so at distance 10 the view is about 11.5 high.
    return c.orthographic() ? c.orthographicSize() : std::tan(c.fieldOfView() * 0.5f * Mathf::Deg2Rad);
}

}  // namespace

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rectangle without height gives 1 instead of a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (position - t->position());
    const float half = HalfHeight(*this);
    const float scale = orthographic_ ? half : half * local.z;
    // For a perspective camera, a point level with it (local z of 0) has no projection, so the
    // centre is returned instead of dividing by zero.
    if (scale == 0.0f) return {0.5f, 0.5f, local.z};
    // With an orthographic size of 5 and an aspect of 2, a local x of 5 gives (5 / 10 + 1) / 2 =
    // 0.75.
    return {(local.x / (scale * aspect()) + 1.0f) * 0.5f, (local.y / scale + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const { return ViewportToScreenPoint(WorldToViewportPoint(position)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Transform* t = transform();
    const float half = HalfHeight(*this);
    const float x = (position.x * 2.0f - 1.0f) * half * aspect();
    const float y = (position.y * 2.0f - 1.0f) * half;
    // Perspective offsets grow with the distance, so a z of 0 gives the camera's own position
    // whatever x and y are.
    const Vector3 local = orthographic_ ? Vector3(x, y, position.z) : Vector3(x * position.z, y * position.z, position.z);
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const { return ViewportToWorldPoint(ScreenToViewportPoint(position)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.width != 0.0f ? (position.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (position.y - r.y) / r.height : 0.0f,
            position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    const Vector3 nearPoint = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    // Orthographic rays run parallel to the forward axis; perspective rays fan out from the
    // camera's position through the point on the near plane.
    if (orthographic_) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

Camera* Camera::main() {
    for (Camera* c : Object::FindObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

void Camera::Render() {
    // A render asked for while drawing is held is dropped, not postponed, and does not count.
    if (DrawingHold::held()) return;
    if (!targetTexture_) {
        ++screenRenderCount_;
        return;
    }
    std::vector<RenderedText> seen;
    for (Text* text : Object::FindObjectsOfType<Text>()) {
        if (!text->isActiveAndEnabled()) continue;
        // One bit per layer: a mask of 32 passes only layer 5, and the default of -1 has all bits
        // set and passes every layer. The & 31 keeps the shift within the width of the mask.
        if ((cullingMask_ & (1 << (text->gameObject()->layer() & 31))) == 0) continue;
        const auto& font = text->font();
        seen.push_back({text->text(), font ? font->name : std::string(), text->fontSizeUsed(),
                        text->resizeTextForBestFit(), text->transform()->localScale()});
    }
    targetTexture_->Record(std::move(seen));
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Object::FindObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

}  // namespace Engine

VESK_REGISTER_ENUM(Engine::CameraClearFlags, "Engine.CameraClearFlags", {"Skybox", Engine::CameraClearFlags::Skybox},
                   {"SolidColor", Engine::CameraClearFlags::SolidColor}, {"Depth", Engine::CameraClearFlags::Depth},
                   {"Nothing", Engine::CameraClearFlags::Nothing})

VESK_COMPONENT_FIELDS(Engine::Camera, "Engine.Camera", Engine::Behaviour) {
    using Engine::Camera;
    f.Field("fieldOfView", &Camera::fieldOfView_);
    f.Field("nearClipPlane", &Camera::nearClipPlane_);
    f.Field("farClipPlane", &Camera::farClipPlane_);
    f.Field("orthographic", &Camera::orthographic_);
    f.Field("orthographicSize", &Camera::orthographicSize_);
    f.Field("depth", &Camera::depth_);
    f.Field("clearFlags", &Camera::clearFlags_);
    f.Field("cullingMask", &Camera::cullingMask_);
    f.Field("rect", &Camera::rect_);
}
