#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Serialized.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of UI drawing. A root canvas in a screen-space mode is sized and placed by the
// layout pass (and before hit tests): its rectangle is the screen divided by the scale factor,
// at the screen's pixels (overlay) or in front of its camera at plane distance (camera; overlay
// without a camera). Until then its rect transform keeps its own values, so a copy made at the
// top of the scene and then put under another canvas is not disturbed. A camera canvas is
// placed again only when its camera, plane distance, parent or own pose changed. A
// nested canvas with override sorting draws as its own batch at its sorting order; nested
// canvases of the same order draw after their parents.
class Canvas : public UIBehaviour {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    int targetDisplay() const { return targetDisplay_; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

    // Set by a canvas scaler on a root canvas; nested canvases read their root's.
    float scaleFactor() const;
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value);

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose batch this one draws in: itself when root or overriding, else the parent's.
    Canvas* sortingCanvas() const;
    // The sorting order this canvas draws at (its sorting canvas's).
    int effectiveSortingOrder() const;
    // The place of a root canvas in the drawing of all root canvases (0 first), as of the last pass.
    int renderOrder() const;
    // The screen area a screen-space root canvas covers, in pixels.
    Rect pixelRect() const;

    // Runs the layout pass now.
    static void ForceUpdateCanvases();
    static Event<>& willRenderCanvases();
    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& EnabledCanvases();
    // The first enabled canvas among the object's components; null when there is none.
    static Canvas* EnabledOn(const GameObject& go);
    // Changes whenever a canvas is enabled, disabled, woken or destroyed.
    static unsigned enabledVersion();
    // Sizes and places every screen-space root canvas for the current screen; true when that
    // changed anything (and so may have run callbacks).
    static bool UpdateRootCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CanvasDrawOrder;
    friend class CanvasUpdateRegistry;
    VESK_SERIALIZED(Canvas);

    // For a root canvas only: its caller has just checked that it is one. True when it changed
    // the canvas's rect transform.
    bool UpdateRootRect();
    Rect RootPixelRect() const;
    bool PlaceBeforeCamera(RectTransform& rt, Quaternion rotation, Vector3 position, float scale);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    int targetDisplay_ = 0;
    bool pixelPerfect_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    int renderOrder_ = 0;

    // The last placement in front of the camera: what it read and the local pose it left. The
    // pose is a function of what was read, so equal bits read give the pose again.
    struct CameraPlacement {
        Ref<Transform> parent;
        bool parentPlain = false;
        std::uint64_t parentWorldVersion = 0;
        Quaternion rotation;
        Vector3 position;
        float scale = 0.0f;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
        bool valid = false;
    };
    CameraPlacement placement_;

    // The last answer of isRootCanvas and what it was read at: it can change only with some
    // child list or with the enabled canvases. The parent tells a copy from its original.
    struct RootSeen {
        std::uint64_t hierarchy = 0;
        unsigned canvases = 0;
        const Transform* parent = nullptr;
        bool root = false;
        bool valid = false;
    };
    mutable RootSeen rootSeen_;
};

}  // namespace Engine
