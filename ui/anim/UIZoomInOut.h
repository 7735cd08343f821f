#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Canvas;
class RectTransform;
class ScrollRect;
}  // namespace Engine

enum class ZoomType { Clamped = 0, Elastic = 1 };

// Zooms the content of the scroll view on its object between a least and a greatest scale by
// a two-finger pinch around the point between the fingers, clamped hard or with an elastic
// overshoot that springs back. Zoom 1 is the content's scale at start.
class UIZoomInOut : public Engine::MonoBehaviour {
public:
    bool isZoom() const { return isZoom_; }
    void SetIsZoom(bool isZoom) { isZoom_ = isZoom; }
    // Not clamped.
    void SetZoom(float TargetZoom, float smoothing);
    // pivot: a point in fractions of the screen.
    void ZoomIn(Engine::Vector2 pivot, float increment, float smoothing);
    void ZoomOut(Engine::Vector2 pivot, float increment, float smoothing);
    void ResetZoom(float val);
    // Changes the content's pivot without moving it on screen.
    void SetPivot(Engine::Vector2 pivot);
    // The mouse wheel's zoom; not part of the per-frame step.
    void OnDesktopUpdate();

    static float ElasticClamp(float value, float min, float max, float limit, float damping);

    void Start() override;
    void Update() override;

    // Configuration of the asset.
    float currentZoom = 1.0f;
    float minZoom = 1.0f;
    float maxZoom = 3.0f;
    ZoomType zoomType = ZoomType::Clamped;
    float elasticLimit = 2.0f;
    float elasticDamping = 0.1f;
    int taps = 0;
    float scrollWheelIncrement = 0.5f;
    float scrollWheelSmoothing = 0.1f;
    float initialZoom = 1.0f;
    float currentDistance = 1.0f;
    float initialDistance = 1.0f;
    float doubleTapTime = 0.0f;
    float targetSmoothing = 0.0f;
    bool isInitialTouch = true;
    float targetZoom = 1.0f;
    Engine::Vector2 mouseLocalPosition;
    Engine::Vector2 originalScale{1.0f, 1.0f};
    Engine::Ref<Engine::RectTransform> zoomViewViewport;

private:
    void HandleTouches();
    void Pinch(Engine::Vector2 first, Engine::Vector2 second);
    void Zoom(Engine::Vector2 pivot, float increment, float smoothing);
    // The pivot that puts the screen point under the content's pivot; none off the content.
    bool PivotUnder(Engine::Vector2 screenPoint, const Engine::Canvas* mapping, Engine::Vector2& pivot);
    Engine::RectTransform* content() const;

    bool isZoom_ = false;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::Canvas> canvas;
};
