/*
 * Eases the scale of a scroll view's content toward a target zoom. Pinch, button and wheel input
 * first moves the content's pivot under the point of interest, then sets targetZoom and
 * targetSmoothing, which Update follows before writing the scale. Start has to run first, since it
 * finds the scroll view and canvas and records the scale that zoom multiplies. initialZoom and
 * initialDistance are the base of a pinch and are taken anew for each one.
 */
#include "ui/anim/UIZoomInOut.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace {

// Finger distances below this count as fingers on one spot.
constexpr float MinPinchDistance = 1e-4f;

// Lets Update treat a value close to its target as arrived: 2.99996 becomes 3, so easing toward 3
// ends and the exact target is taken.
float RoundTo4(float v) { return std::round(v * 10000.0f) / 10000.0f; }

// The wheel as an axis: a tenth per notch.
float WheelAxis() { return Engine::Input::mouseScrollDelta().y * 0.1f; }

}  // namespace

Engine::RectTransform* UIZoomInOut::content() const {
    Engine::ScrollRect* view = scrollRect.get();
    return view ? view->content() : nullptr;
}

void UIZoomInOut::Start() {
    scrollRect = GetComponent<Engine::ScrollRect>();
    canvas = GetComponentInParent<Engine::Canvas>();
    isZoom_ = true;
    if (Engine::RectTransform* c = content()) {
        // Zoom is a factor on this scale: content authored at 0.5 and zoomed to 2 gets a scale of
        // 1.
        originalScale = {c->localScale().x, c->localScale().y};
        c->SetAnchorMin({0.5f, 0.5f});
        c->SetAnchorMax({0.5f, 0.5f});
    }
}

void UIZoomInOut::Update() {
    if (!isZoom_) return;
    // Runs before the easing below, so a pinch shows in the same frame.
    HandleTouches();
    // The zero test also guards the division. With smoothing 0.1 and a frame of 0.02 s the
    // fraction is 0.2, so a zoom going from 1 to 3 reaches 1.4, then 1.72.
    if (RoundTo4(currentZoom) != targetZoom && targetSmoothing != 0.0f) {
        currentZoom = Engine::Mathf::Lerp(currentZoom, targetZoom, Engine::Time::unscaledDeltaTime() * (1.0f / targetSmoothing));
    } else {
        currentZoom = targetZoom;
    }
    if (Engine::RectTransform* c = content()) {
        c->SetLocalScale({originalScale.x * currentZoom, originalScale.y * currentZoom, c->localScale().z});
    }
}

void UIZoomInOut::HandleTouches() {
    if (Engine::Input::touchCount() >= 2) {
        Pinch(Engine::Input::GetTouch(0).position, Engine::Input::GetTouch(1).position);
        return;
    }
    // Follows the zoom while fewer than two fingers are down, so the next pinch scales from what
    // is on screen.
    initialZoom = currentZoom;
    if (zoomType == ZoomType::Elastic) {
        // An elastic pinch may end past a limit. With a maximum of 3, a zoom of 3.2 now gets 3 as
        // its target and eases back over several frames.
        if (currentZoom > maxZoom) {
            SetZoom(maxZoom, 0.1f);
        } else if (currentZoom < minZoom) {
            SetZoom(minZoom, 0.1f);
        }
    }
    if (Engine::ScrollRect* view = scrollRect.get()) {
        view->SetVertical(true);
        view->SetHorizontal(true);
    }
    isInitialTouch = true;
}

void UIZoomInOut::Pinch(Engine::Vector2 first, Engine::Vector2 second) {
    const Engine::Vector2 centre = (first + second) * 0.5f;
    currentDistance = Engine::Vector2::Distance(first, second);
    if (isInitialTouch) {
        // Fingers that land on one spot give no base distance to scale by: wait until they part.
        if (currentDistance < MinPinchDistance) return;
        Engine::Vector2 pivot;
        if (!PivotUnder(centre, canvas.get(), pivot)) pivot = Engine::Vector2::zero;
        // The pivot is chosen once, when the pinch starts; after that only the scale follows the
        // fingers.
        SetPivot(pivot);
        isInitialTouch = false;
        initialDistance = currentDistance;
    }
    // Scales by the ratio of distances: a pinch begun at zoom 1.5 with fingers 200 apart gives
    // 2.25 when they are 300 apart.
    float zoom = initialZoom * currentDistance / initialDistance;
    switch (zoomType) {
        case ZoomType::Clamped: zoom = Engine::Mathf::Clamp(zoom, minZoom, maxZoom); break;
        case ZoomType::Elastic: zoom = ElasticClamp(zoom, minZoom, maxZoom, elasticLimit, elasticDamping); break;
        default: return;
    }
    // Zero smoothing makes Update take the zoom at once instead of lagging behind the fingers.
    targetSmoothing = 0.0f;
    targetZoom = zoom;
}

bool UIZoomInOut::PivotUnder(Engine::Vector2 screenPoint, const Engine::Canvas* mapping, Engine::Vector2& pivot) {
    Engine::RectTransform* c = content();
    if (!c) return false;
    const Engine::Camera* camera = nullptr;
    if (mapping && mapping->renderMode() != Engine::RenderMode::ScreenSpaceOverlay) camera = mapping->worldCamera();
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*c, screenPoint, camera, local)) return false;
    mouseLocalPosition = local;
    const Engine::Rect r = c->rect();
    if (r.width == 0.0f || r.height == 0.0f) return false;
    // The local point is measured from the current pivot, so dividing by the size gives an offset
    // in pivot units. In a 400 by 200 rectangle with pivot (0.5, 0.5), the point (100, -50) gives
    // (0.75, 0.25).
    pivot = c->pivot() + Engine::Vector2(local.x / r.width, local.y / r.height);
    return true;
}

void UIZoomInOut::SetPivot(Engine::Vector2 pivot) {
    Engine::RectTransform* c = content();
    if (!c) return;
    const Engine::Vector2 size = c->rect().size();
    const Engine::Vector3 scale = c->localScale();
    const Engine::Vector2 old = c->pivot();
    // A new pivot alone would shift the content, so the anchored position takes up the scaled
    // difference. With width 400 and scale 2, going from pivot 0.5 to 0.75 gives an offset of
    // -200, and the position moves by +200.
    const Engine::Vector2 offset{(old.x - pivot.x) * size.x * scale.x, (old.y - pivot.y) * size.y * scale.y};
    c->SetPivot(pivot);
    c->SetAnchoredPosition(c->anchoredPosition() - offset);
}

// Only records the goal; the scale changes in Update, and only while zooming is enabled.
void UIZoomInOut::SetZoom(float TargetZoom, float smoothing) {
    targetZoom = TargetZoom;
    targetSmoothing = smoothing;
}

void UIZoomInOut::ZoomIn(Engine::Vector2 pivot, float increment, float smoothing) { Zoom(pivot, increment, smoothing); }

void UIZoomInOut::ZoomOut(Engine::Vector2 pivot, float increment, float smoothing) {
    Zoom(pivot, -increment, smoothing);
}

void UIZoomInOut::Zoom(Engine::Vector2 pivot, float increment, float smoothing) {
    const Engine::Vector2 screenPoint{pivot.x * static_cast<float>(Engine::Screen::width()),
                                      pivot.y * static_cast<float>(Engine::Screen::height())};
    Engine::Vector2 under;
    if (PivotUnder(screenPoint, canvas.get(), under)) {
        SetPivot(under);
    } else if (Engine::RectTransform* c = content()) {
        c->SetPivot(pivot);
    }
    // The increment is added to the zoom reached so far, not to the pending target. At 2.8, an
    // increment of 0.5 with a maximum of 3 gives 3.
    SetZoom(Engine::Mathf::Clamp(currentZoom + increment, minZoom, maxZoom), smoothing);
}

void UIZoomInOut::ResetZoom(float) {
    if (Engine::RectTransform* c = content()) c->SetPivot({0.5f, 0.5f});
    // Goes to minZoom, which need not be 1, and does so without easing.
    SetZoom(minZoom, 0.0f);
}

void UIZoomInOut::OnDesktopUpdate() {
    const float axis = WheelAxis();
    if (axis == 0.0f) return;
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events || !events->IsPointerOverGameObject()) return;
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    Engine::Vector2 pivot;
    if (!PivotUnder({mouse.x, mouse.y}, nullptr, pivot)) pivot = Engine::Vector2::zero;
    SetPivot(pivot);
    // The factor 10 cancels the tenth in WheelAxis, so one notch changes the zoom by
    // scrollWheelIncrement.
    SetZoom(Engine::Mathf::Clamp(currentZoom + axis * 10.0f * scrollWheelIncrement, minZoom, maxZoom),
            scrollWheelSmoothing);
}

float UIZoomInOut::ElasticClamp(float value, float min, float max, float limit, float damping) {
    // A quarter period of the sine, about 15.7 at damping 0.1. The overshoot rises smoothly from
    // the limit and peaks at exactly this distance, where the constant branch takes over without a
    // jump. With max 3 and limit 2, a value of 4 gives 3 + 2 * sin(0.1), about 3.2.
    const float q = (2.0f * Engine::Mathf::PI / damping) * 0.25f;
    if (value > max) return value > max + q ? max + limit : max + limit * std::sin((value - max) * damping);
    if (value < min) return value < min - q ? min - limit : min + limit * std::sin((value - min) * damping);
    return value;
}

VESK_REGISTER_ENUM(ZoomType, "ZoomType", {"Clamped", ZoomType::Clamped}, {"Elastic", ZoomType::Elastic})

VESK_COMPONENT(UIZoomInOut, "UIZoomInOut", Engine::MonoBehaviour) {
    f.Field("currentZoom", &UIZoomInOut::currentZoom);
    f.Field("minZoom", &UIZoomInOut::minZoom);
    f.Field("maxZoom", &UIZoomInOut::maxZoom);
    f.Field("zoomType", &UIZoomInOut::zoomType);
    f.Field("elasticLimit", &UIZoomInOut::elasticLimit);
    f.Field("elasticDamping", &UIZoomInOut::elasticDamping);
    f.Field("taps", &UIZoomInOut::taps);
    f.Field("scrollWheelIncrement", &UIZoomInOut::scrollWheelIncrement);
    f.Field("scrollWheelSmoothing", &UIZoomInOut::scrollWheelSmoothing);
    f.Field("doubleTapTime", &UIZoomInOut::doubleTapTime);
    f.Field("zoomViewViewport", &UIZoomInOut::zoomViewViewport);
}
