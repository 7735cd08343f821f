#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace Engine {

class BaseInputModule;
class BaseRaycaster;
class Camera;
class EventSystem;

// What a hit test found: the object, the raycaster that found it and the keys that order hits.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0.0f;
    float index = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return module && gameObject; }
    void Clear() { *this = RaycastResult{}; }
};

// The data every event carries: the event system and whether a handler used the event.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    BaseInputModule* currentInputModule() const;
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* object);

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    EventSystem* eventSystem_ = nullptr;
    bool used_ = false;
};

// One pointer (a finger, or a mouse button): where it is and was pressed, what it is over, what
// it pressed and drags. Kept by the input module from press to release, so the references are
// weak handles that read as null when their objects go.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

    GameObject* pointerPress() const { return pointerPress_.get(); }
    // Remembers the press it replaces as lastPress (for double clicks).
    void SetPointerPress(GameObject* object);
    GameObject* lastPress() const { return lastPress_.get(); }

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    const Camera* enterEventCamera() const;
    const Camera* pressEventCamera() const;
    std::string ToString() const;

    Ref<GameObject> pointerEnter;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    float clickTime = 0.0f;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

private:
    Ref<GameObject> pointerPress_;
    Ref<GameObject> lastPress_;
};

}  // namespace Engine
