/*
 * Follows a drag that begins inside the control rectangle and keeps its state in one optional
 * input record. Visit or OnMouseEvent copies the input into the record, Deflect derives the
 * deflection from it, and Report hands it to the begin, move or end callback. The record is empty
 * until Init and again after Clear, and input is ignored while it is. The stick object is not
 * moved by this path; the owner does that through SetPosition or OnMoveStick.
 */
#include "ui/input/Joystick_dev_dev.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

void Joystick_dev_dev::InputEvent::Reset() {
    inputType = InputType::None;
    controlPoint = Engine::Vector2::zero;
    touchPhase = Engine::TouchPhase::Began;
    fingerID = -1;
    deltaPosition = Engine::Vector2::zero;
    controllerDir = StickDirections::None;
}

// The deflection fields are left as they were; Deflect must follow to bring them in line with the
// new point.
void Joystick_dev_dev::InputEvent::Apply(const Engine::Touch& touch) {
    inputType = InputType::Input_Touch;
    controlPoint = touch.position;
    touchPhase = touch.phase;
    fingerID = touch.fingerId;
}

void Joystick_dev_dev::InputEvent::Apply(int mouseID, Engine::Vector3 position) {
    // Clears the fields that the mouse does not supply, so a mouse record has the phase Began
    // throughout its drag.
    Reset();
    inputType = InputType::Input_Mouse;
    controlPoint = Engine::Vector2(position.x, position.y);
    fingerID = mouseID;
}

void Joystick_dev_dev::Init(Engine::Rect rect, Engine::Vector2 center) {
    // Gives input a record to work on. The callbacks and the stick object are left alone, so they
    // may be set before or after Init, but sensitivity and isDragable go back to their defaults
    // and must be changed afterwards.
    inputData = InputEvent{};
    controlRect = rect;
    centerPosition = center;
    sensitivity = 1.0f;
    isDragable = true;
    isDragStart = false;
}

void Joystick_dev_dev::Init(Engine::GameObject* stick, Engine::Rect rect, Engine::Vector2 center) {
    SetStickObject(stick);
    Init(rect, center);
}

// Leaves a running drag and its record in place; the new rectangle and centre count from the next
// computed deflection.
void Joystick_dev_dev::OnResize(Engine::Rect rect, Engine::Vector2 center) {
    controlRect = rect;
    centerPosition = center;
}

void Joystick_dev_dev::OnTouchEvent() {
    for (const Engine::Touch& touch : Engine::Input::touches()) Visit(touch);
}

void Joystick_dev_dev::Visit(const Engine::Touch& touch) {
    if (!inputData) return;
    switch (touch.phase) {
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
            // Only the finger stored at the begin may move the stick, and the same test guards the
            // end below.
            if (touch.fingerId != inputData->fingerID || !isDragStart) return;
            // With dragging off the record keeps its old point, and the move is still reported
            // with a zero deflection.
            if (isDragable) inputData->Apply(touch);
            Deflect();
            Report(onStickMove);
            return;
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            if (touch.fingerId != inputData->fingerID || !isDragStart) return;
            inputData->fingerID = -1;
            // Reported before the flag falls, so a callback still sees isDragStart as true, but
            // fingerID is already -1. The point and deflection are those of the last update, not
            // of the lifted touch.
            Report(onStickEnd);
            isDragStart = false;
            return;
        case Engine::TouchPhase::Began:
            if (!IsContain(touch.position)) return;
            isDragStart = true;
            if (isDragable) {
                inputData->Apply(touch);
            } else {
                // The finger is kept also here, so that such a drag ends with it.
                inputData->fingerID = touch.fingerId;
            }
            Deflect();
            Report(onStickBegin);
            return;
    }
}

void Joystick_dev_dev::OnMouseEvent() {
    if (!inputData) return;
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButton(0)) {
        if (isDragStart) {
            // The mouse counts as finger 0. With dragging off, a mouse drag raises neither begin
            // nor move, unlike a touch, yet its end is still reported.
            if (isDragable) inputData->Apply(0, mouse);
            Deflect();
            if (isDragable) Report(onStickMove);
        } else if (IsContain(Engine::Vector2(mouse.x, mouse.y))) {
            isDragStart = true;
            if (isDragable) inputData->Apply(0, mouse);
            Deflect();
            if (isDragable) Report(onStickBegin);
        }
    }
    // Checked apart from the held button, so a release ends the drag wherever the pointer is, even
    // outside the rectangle.
    if (Engine::Input::GetMouseButtonUp(0)) {
        if (isDragStart) Report(onStickEnd);
        isDragStart = false;
    }
}

void Joystick_dev_dev::Deflect() {
    if (isDragable) {
        SetResult();
        return;
    }
    // The record is used unchecked because both callers return early when it is empty.
    inputData->deltaPosition = Engine::Vector2::zero;
    inputData->controllerDir = StickDirections::None;
}

void Joystick_dev_dev::Report(const dgOnInputEvent& callback) const {
    if (callback && inputData) callback(*inputData);
}

void Joystick_dev_dev::Clear() {
    onStickBegin = nullptr;
    onStickMove = nullptr;
    onStickEnd = nullptr;
    inputData.reset();
}

Engine::Vector3 Joystick_dev_dev::position() const {
    const Engine::GameObject* stick = stickObject_.get();
    return stick ? stick->transform()->position() : Engine::Vector3::zero;
}

void Joystick_dev_dev::SetPosition(Engine::Vector3 value) {
    if (Engine::GameObject* stick = stickObject_.get()) stick->transform()->SetPosition(value);
}

void Joystick_dev_dev::SetStickObject(Engine::GameObject* stick) { stickObject_ = Engine::Ref<Engine::GameObject>(stick); }

void Joystick_dev_dev::SetResult() {
    if (!inputData) return;
    inputData->deltaPosition = GetDeltaPosition();
    inputData->controllerDir = GetCurrDirection();
}

Engine::Vector2 Joystick_dev_dev::GetDeltaPosition() const {
    const Engine::Vector2 input = inputData ? ConfineController(inputData->controlPoint) : Engine::Vector2::zero;
    // The confined offset is scaled last: centre (100, 100), confined input (130, 100) and
    // sensitivity 2 give (60, 0), so the result may reach beyond the rectangle.
    return (input - centerPosition) * sensitivity;
}

StickDirections Joystick_dev_dev::GetCurrDirection() const {
    const Engine::Vector2 input = inputData ? inputData->controlPoint : Engine::Vector2::zero;
    // The dead zone is a twentieth of the rectangle's width: 10 units for a width of 200.
    // Sensitivity has no part in it, and the raw point is used, not the confined one.
    return StickGeometry::Direction(Vector2Angle(centerPosition, input), Engine::Vector2::Distance(centerPosition, input),
                                    controlRect.width * 0.05f);
}

Engine::Vector2 Joystick_dev_dev::ConfineController(Engine::Vector2 position) const {
    return StickGeometry::Confine(controlRect, position);
}
