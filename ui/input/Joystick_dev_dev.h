#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/platform/Input.h"
#include "ui/input/StickDirections.h"

#include <functional>
#include <optional>

namespace Engine {
class GameObject;
}

// A virtual joystick that follows touches (or the mouse) inside its control rectangle, can
// scale the deflection and can move a stick object. A plain object: its owner makes it, calls
// Init and then OnUpdate once a frame.
class Joystick_dev_dev {
public:
    struct InputEvent {
        void Reset();
        void Apply(const Engine::Touch& touch);
        void Apply(int mouseID, Engine::Vector3 position);

        InputType inputType = InputType::None;
        Engine::Vector2 controlPoint;
        Engine::Vector2 deltaPosition;
        StickDirections controllerDir = StickDirections::None;
        Engine::TouchPhase touchPhase = Engine::TouchPhase::Began;
        int fingerID = -1;
    };
    using dgOnInputEvent = std::function<void(const InputEvent&)>;

    void Init(Engine::Rect controlRect, Engine::Vector2 centerPosition);
    void Init(Engine::GameObject* stick, Engine::Rect controlRect, Engine::Vector2 centerPosition);
    void OnResize(Engine::Rect controlRect, Engine::Vector2 centerPosition);
    void OnUpdate() { OnTouchEvent(); }
    void OnTouchEvent();
    void OnMouseEvent();
    // Drops the callbacks and the input record; the joystick is not used afterwards.
    void Clear();

    // The stick object's world position; zero without one.
    Engine::Vector3 position() const;
    void SetPosition(Engine::Vector3 value);
    void OnMoveStick(Engine::Vector3 position) { SetPosition(position); }
    Engine::GameObject* stickObject() const { return stickObject_.get(); }
    void SetStickObject(Engine::GameObject* stick);

    void SetResult();
    Engine::Vector2 GetDeltaPosition() const;
    StickDirections GetCurrDirection() const;
    bool IsContain(Engine::Vector2 position) const { return controlRect.Contains(position); }
    Engine::Vector2 ConfineController(Engine::Vector2 position) const;
    static float Vector2Angle(Engine::Vector2 pos1, Engine::Vector2 pos2) { return StickGeometry::Angle(pos1, pos2); }

    dgOnInputEvent onStickBegin;
    dgOnInputEvent onStickMove;
    dgOnInputEvent onStickEnd;
    std::optional<InputEvent> inputData;
    Engine::Vector2 centerPosition;
    Engine::Rect controlRect;
    float sensitivity = 1.0f;
    // Off: drags are followed but report no deflection.
    bool isDragable = true;
    bool isDragStart = false;

private:
    void Visit(const Engine::Touch& touch);
    // A deflection from the record's input, or none while dragging is off.
    void Deflect();
    void Report(const dgOnInputEvent& callback) const;

    Engine::Ref<Engine::GameObject> stickObject_;
};
