#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "ui/input/StickDirections.h"

#include <functional>
#include <optional>

namespace Engine {
struct Touch;
}

// A virtual joystick that follows one finger from a dedicated input area. A plain object: its
// owner makes it, gives it its rectangles and calls OnUpdate once a frame.
class Joystick_N {
public:
    struct Result {
        void Reset();

        Engine::Vector2 inputPosition;
        Engine::Vector2 deltaPosition;
        Engine::Vector2 referPosition;
        StickDirections direction = StickDirections::None;
    };
    struct Option {
        // Off: begins and moves reset the result and report nothing; an end still reports.
        bool isAvailable = true;
        // Kept for the owner; the delta is not scaled by it.
        float sensitivity = 1.0f;
    };
    struct Cache {
        void Reset();

        int fingerID = -1;
        bool isDragStart = false;
        Engine::Vector2 centerPosition;
        Engine::Rect controlRect;
        Engine::Rect inputArea;
    };
    using Callback = std::function<void(const Result&)>;

    void Init(Engine::Rect inputArea) { caches.inputArea = inputArea; }
    void OnResize(Engine::Rect inputArea) { caches.inputArea = inputArea; }
    void OnRePotiion(Engine::Rect controlRect, Engine::Vector2 centerPosition);
    void OnUpdate() { OnTouchEvent(); }
    // At most one touch is handled per call.
    void OnTouchEvent();
    void OnMouseEvent();
    void ResetData();
    // Drops the drag callbacks and the result; the joystick is not used afterwards.
    void Clear();

    Engine::Vector2 GetDeltaPosition() const;
    StickDirections GetCurrDirection() const;
    bool IsContain(Engine::Vector2 position) const { return caches.inputArea.Contains(position); }
    Engine::Vector2 ConfineController(Engine::Vector2 position) const;
    static float Vector2Angle(Engine::Vector2 pos1, Engine::Vector2 pos2) { return StickGeometry::Angle(pos1, pos2); }

    std::function<void(Engine::Vector2)> onInit;
    Callback onBegin;
    Callback onMove;
    Callback onEnd;
    std::optional<Result> result = Result{};
    Option options;
    Cache caches;

private:
    // Fills the result from an input position, or resets it while input is off.
    void Fill(Engine::Vector2 position);
    // True when the touch was handled (or stops the visit).
    bool Visit(const Engine::Touch& touch);
    void Report(const Callback& callback) const;
    void BeginDrag(int fingerID, Engine::Vector2 position);
};
