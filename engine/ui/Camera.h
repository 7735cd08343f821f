#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Serialized.h"

#include <memory>
#include <vector>

namespace Engine {

class RenderTexture;

// What a camera clears its target with before it draws (recorded; nothing draws).
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera as far as conversions between world, viewport and screen need one: position and
// rotation from its transform (looking along its forward axis), a perspective or orthographic
// projection and a viewport rectangle. Nothing draws. Screen points are pixels from the bottom
// left; a screen point's z is the distance in front of the camera along its forward axis.
class Camera : public Behaviour {
public:
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // The viewport as fractions of the screen.
    Rect rect() const { return rect_; }
    void SetRect(Rect value) { rect_ = value; }

    // The texture the camera renders into; null for the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    // Renders once now, whether the camera is enabled or not. Nothing draws: the target records
    // the texts the camera sees (active texts on a layer of its culling mask) in the order
    // they were made. A render to the screen only counts.
    void Render();
    int screenRenderCount() const { return screenRenderCount_; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();
    static std::vector<Camera*> allCameras();

private:
    VESK_SERIALIZED(Camera);

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    int cullingMask_ = -1;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture_;
    int screenRenderCount_ = 0;
};

}  // namespace Engine
