/*
 * Turns touches or the mouse into a drag with a begin, moves and an end, reported through
 * callbacks. A press inside the input area starts the drag; from then on the cache holds the
 * finger and the centre, and Fill recomputes the shared result before a begin or move is reported.
 * The control rectangle and centre come from OnRePotiion and must be set before a result means
 * anything. Once the optional result is gone, Report calls nothing.
 */
#include "ui/input/Joystick_N.h"

#include "engine/platform/Input.h"
#include "tables/rules/DefaultCommonTBL.h"

void Joystick_N::Result::Reset() {
    inputPosition = Engine::Vector2::zero;
    deltaPosition = Engine::Vector2::zero;
    referPosition = Engine::Vector2::zero;
    direction = StickDirections::None;
}

// The two rectangles are kept, so the next press can still be tested against the input area. The
// centre is lost and has to be supplied again through OnRePotiion.
void Joystick_N::Cache::Reset() {
    isDragStart = false;
    fingerID = -1;
    centerPosition = Engine::Vector2::zero;
}

void Joystick_N::OnRePotiion(Engine::Rect controlRect, Engine::Vector2 centerPosition) {
    caches.controlRect = controlRect;
    caches.centerPosition = centerPosition;
}

void Joystick_N::OnTouchEvent() {
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        if (Visit(touch)) return;
    }
}

bool Joystick_N::Visit(const Engine::Touch& touch) {
    switch (touch.phase) {
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            // Returning false for another finger lets OnTouchEvent go on to the next touch.
            if (touch.fingerId != caches.fingerID || !caches.isDragStart) return false;
            Fill(touch.position);
            if (options.isAvailable) Report(onMove);
            return true;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            if (touch.fingerId != caches.fingerID || !caches.isDragStart) return false;
            caches.Reset();
            // The result is not refilled here, so onEnd receives the values of the last move,
            // while the cached centre is already zero.
            Report(onEnd);
            return true;
        case Engine::TouchPhase::Began:
            // A new touch waits while a drag is on, and so do the touches after it.
            if (caches.isDragStart) return true;
            // Called before the area test, so it also hears of presses outside. A callback that
            // calls OnRePotiion here sets the centre that BeginDrag then measures from.
            if (onInit) onInit(touch.position);
            if (!IsContain(touch.position)) return false;
            BeginDrag(touch.fingerId, touch.position);
            return true;
    }
    return false;
}

void Joystick_N::OnMouseEvent() {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    const Engine::Vector2 position(mouse.x, mouse.y);
    if (Engine::Input::GetMouseButton(0)) {
        if (caches.isDragStart) {
            Fill(position);
            if (options.isAvailable) Report(onMove);
        } else {
            if (onInit) onInit(position);
            if (IsContain(position)) BeginDrag(0, position);
        }
    }
    if (Engine::Input::GetMouseButtonUp(0) && caches.isDragStart) {
        // Unlike the end of a touch, this clears only the flag and keeps the centre for the next
        // press.
        caches.isDragStart = false;
        Report(onEnd);
    }
}

void Joystick_N::BeginDrag(int fingerID, Engine::Vector2 position) {
    // While input is off no drag is recorded, so later moves and the end of this finger are
    // ignored.
    if (options.isAvailable) {
        caches.isDragStart = true;
        caches.fingerID = fingerID;
    }
    Fill(position);
    if (options.isAvailable) Report(onBegin);
}

void Joystick_N::Fill(Engine::Vector2 position) {
    if (!result) return;
    if (!options.isAvailable) {
        result->Reset();
        return;
    }
    result->inputPosition = position;
    // Both calls below read inputPosition, so it has to be stored first.
    result->deltaPosition = GetDeltaPosition();
    result->direction = GetCurrDirection();
}

void Joystick_N::Report(const Callback& callback) const {
    if (callback && result) callback(*result);
}

void Joystick_N::ResetData() {
    if (result) result->Reset();
}

void Joystick_N::Clear() {
    onBegin = nullptr;
    onMove = nullptr;
    onEnd = nullptr;
    result.reset();
}

Engine::Vector2 Joystick_N::GetDeltaPosition() const {
    const Engine::Vector2 input = result ? ConfineController(result->inputPosition) : Engine::Vector2::zero;
    // With the centre at (100, 100) and a confined input of (130, 100) the delta is (30, 0).
    return input - caches.centerPosition;
}

StickDirections Joystick_N::GetCurrDirection() const {
    const Engine::Vector2 input = result ? result->inputPosition : Engine::Vector2::zero;
    const float deadZone = caches.controlRect.width * DefaultCommonTBL::GetData(DefaultCommonData::Joystick_CenterRange);
    // The direction uses the raw input, not the confined one, so a finger beyond the control
    // rectangle still counts with its full distance.
    return StickGeometry::Direction(Vector2Angle(caches.centerPosition, input),
                                    Engine::Vector2::Distance(caches.centerPosition, input), deadZone);
}

Engine::Vector2 Joystick_N::ConfineController(Engine::Vector2 position) const {
    return StickGeometry::Confine(caches.controlRect, position);
}
