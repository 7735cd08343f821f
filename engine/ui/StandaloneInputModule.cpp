/*
 * Turns raw touch and mouse state into UI pointer events once per Process call. For each pointer
 * it updates the stored PointerEventData, raycasts to find the object underneath, then handles
 * press and release, hover and drag in that order. The data persists between frames and carries
 * the pressed object, the drag target and the click count from Press to Release. Touches take
 * precedence: the mouse is read only in a frame without any.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Input.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {

namespace {

// The mouse's key in the pointer data, where touches are stored under their finger id.
constexpr int MouseLeftId = -1;

// Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100 and
// starts the drag.
bool ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    return (pressPosition - currentPosition).sqrMagnitude() >= threshold * threshold;
}

}  // namespace

void StandaloneInputModule::Process() {
    SendUpdateEventToSelectedObject();
    if (!ProcessTouchEvents()) ProcessMouseEvent();
}

void StandaloneInputModule::DeactivateModule() {
    ClearPointerData();
    // Leaves the selection alone while the event system is already in the middle of changing it.
    if (EventSystem* es = eventSystem(); es && !es->alreadySelecting()) es->SetSelectedGameObject(nullptr);
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData data(es);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(es->currentSelectedGameObject(), data);
    return data.used();
}

// Compares the object that would handle selection, not the one that was hit, so pressing a child
// of the selected object keeps the selection.
void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointer) {
    EventSystem* es = eventSystem();
    if (!es) return;
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Pressing something new clears the selection; the press itself may select again.
    if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &pointer);
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const int count = Input::touchCount();
    EventSystem* es = eventSystem();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        bool created = false;
        PointerEventData& pointer = GetPointerData(touch.fingerId, created);
        pointer.Reset();
        // A finger without stored data counts as a new press even if its Began phase was not seen.
        const bool pressed = created || touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (created) pointer.position = touch.position;
        // Must come before the position is overwritten: moving from (100, 50) to (104, 47) gives
        // (4, -3).
        pointer.delta = pressed ? Vector2::zero : touch.position - pointer.position;
        pointer.position = touch.position;
        pointer.button = PointerEventData::InputButton::Left;
        if (es) es->RaycastAll(pointer, raycastResultCache_);
        pointer.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
        raycastResultCache_.clear();
        ProcessTouchPress(pointer, pressed, released);
        if (!released) {
            ProcessMove(pointer);
            ProcessDrag(pointer);
        } else {
            // Forgets the finger, so the next touch with this id starts afresh. The pointer
            // reference must not be used after this.
            RemovePointerData(touch.fingerId);
        }
    }
    return count > 0;
}

// Starts a press and records what Release and ProcessDrag will need. The order matters: the old
// selection is cleared before the down event so that its handler can select, and enter events go
// out before it so that the object is hovered first.
void StandaloneInputModule::Press(PointerEventData& pointer, GameObject* currentOverGo) {
    pointer.eligibleForClick = true;
    pointer.delta = Vector2::zero;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    DeselectIfSelectionChanged(currentOverGo, pointer);
    if (pointer.pointerEnter.get() != currentOverGo) {
        HandlePointerExitAndEnter(pointer, currentOverGo);
        pointer.pointerEnter = Ref<GameObject>(currentOverGo);
    }
    // The object that takes the press: the first down handler up the hierarchy, else what
    // would take a click.
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, pointer);
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    const float time = Time::unscaledTime();
    // Compares with the previous press before SetPointerPress records the new one. Times run from
    // press to press: presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the
    // last gap exceeds 0.3. Unscaled time keeps this independent of the game's time scale.
    if (newPressed && newPressed == pointer.lastPress()) {
        pointer.clickCount = time - pointer.clickTime < 0.3f ? pointer.clickCount + 1 : 1;
    } else {
        pointer.clickCount = 1;
    }
    pointer.SetPointerPress(newPressed);
    pointer.rawPointerPress = Ref<GameObject>(currentOverGo);
    pointer.clickTime = time;
    pointer.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
    // Sent after useDragThreshold was set to true above, so a handler can turn it off for this
    // press, as Slider does.
    if (pointer.pointerDrag) ExecuteEvents::Execute<IInitializePotentialDragHandler>(pointer.pointerDrag.get(), pointer);
}

// Ends a press: the up event comes first, then either a click or a drop, then the end of a drag. A
// click needs the object under the pointer to resolve to the pressed one, with the press still
// eligible. The click wins over the drop, so a control that is both pressed and dragged gets a
// click when let go over itself.
void StandaloneInputModule::Release(PointerEventData& pointer, GameObject* currentOverGo) {
    ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress(), pointer);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    if (pointer.pointerPress() && pointer.pointerPress() == clickHandler && pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pointer.pointerPress(), pointer);
    } else if (pointer.pointerDrag && pointer.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo, pointer);
    }
    pointer.eligibleForClick = false;
    pointer.SetPointerPress(nullptr);
    pointer.rawPointerPress.reset();
    // Runs before dragging and pointerDrag are cleared, so the handler still sees the drag it is
    // ending.
    if (pointer.pointerDrag && pointer.dragging) ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag.get(), pointer);
    pointer.dragging = false;
    pointer.pointerDrag.reset();
}

// Both flags can be set in one frame, for example when a new finger is first seen as it lifts; it
// then gets a full press and release.
void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointer, bool pressed, bool released) {
    GameObject* currentOverGo = pointer.pointerCurrentRaycast.gameObject.get();
    if (pressed) Press(pointer, currentOverGo);
    if (released) {
        Release(pointer, currentOverGo);
        // A lifted finger leaves whatever it was over.
        ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(pointer.pointerEnter.get(), pointer);
        pointer.pointerEnter.reset();
    }
}

void StandaloneInputModule::ProcessMouseEvent() {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    const Vector2 scroll = Input::mouseScrollDelta();
    const bool buttonActivity = Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) || Input::GetMouseButton(0);
    if (!mouseInUse_) {
        // Until the mouse is first used, by a button, a movement or the wheel, it sends nothing,
        // so an idle cursor does not hover over anything.
        if (!buttonActivity && position == lastMousePosition_ && scroll.sqrMagnitude() == 0.0f) return;
        mouseInUse_ = true;
    }
    bool created = false;
    PointerEventData& pointer = GetPointerData(MouseLeftId, created);
    pointer.Reset();
    // Makes the first delta zero instead of a jump from the default position.
    if (created) pointer.position = position;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.scrollDelta = scroll;
    pointer.button = PointerEventData::InputButton::Left;
    lastMousePosition_ = position;
    if (EventSystem* es = eventSystem()) es->RaycastAll(pointer, raycastResultCache_);
    pointer.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
    raycastResultCache_.clear();

    using State = PointerEventData::FramePressState;
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    // A press and release within one frame would lose one half if only a single flag were kept.
    const State state = down && up ? State::PressedAndReleased : down ? State::Pressed : up ? State::Released : State::NotChanged;
    // Press and release come before the drag step: a release clears pointerDrag, so no drag event
    // follows the end of the drag.
    ProcessMousePress(pointer, state);
    ProcessMove(pointer);
    ProcessDrag(pointer);
    if (!Mathf::Approximately(pointer.scrollDelta.sqrMagnitude(), 0.0f)) {
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(pointer.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, pointer);
    }
}

void StandaloneInputModule::ProcessMousePress(PointerEventData& pointer, PointerEventData::FramePressState state) {
    using State = PointerEventData::FramePressState;
    GameObject* currentOverGo = pointer.pointerCurrentRaycast.gameObject.get();
    if (state == State::Pressed || state == State::PressedAndReleased) Press(pointer, currentOverGo);
    if (state == State::Released || state == State::PressedAndReleased) {
        Release(pointer, currentOverGo);
        // The mouse stays where it is: it re-enters what is under it now.
        if (currentOverGo != pointer.pointerEnter.get()) {
            HandlePointerExitAndEnter(pointer, nullptr);
            HandlePointerExitAndEnter(pointer, currentOverGo);
        }
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& pointer) {
    HandlePointerExitAndEnter(pointer, pointer.pointerCurrentRaycast.gameObject.get());
}

// Sends drag events only while the pointer moves and a drag handler was found at the press. The
// first movement past the threshold sends the begin event, and the drag event follows in the same
// call.
void StandaloneInputModule::ProcessDrag(PointerEventData& pointer) {
    if (!pointer.IsPointerMoving() || !pointer.pointerDrag) return;
    EventSystem* es = eventSystem();
    // Without an event system the threshold falls back to 10 pixels.
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    if (!pointer.dragging && ShouldStartDrag(pointer.pressPosition, pointer.position, threshold, pointer.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(pointer.pointerDrag.get(), pointer);
        pointer.dragging = true;
    }
    if (!pointer.dragging) return;
    // A drag ends the press of anything else.
    if (pointer.pointerPress() != pointer.pointerDrag.get()) {
        // A button inside a draggable list gets its up event here and, no longer being eligible,
        // no click on release. When the pressed object is also the dragged one, the press stays.
        ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress(), pointer);
        pointer.eligibleForClick = false;
        pointer.SetPointerPress(nullptr);
        pointer.rawPointerPress.reset();
    }
    ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag.get(), pointer);
}

}  // namespace Engine

// Registers no fields of its own; the drag threshold is read from the event system.
VESK_COMPONENT_FIELDS(Engine::StandaloneInputModule, "Engine.StandaloneInputModule", Engine::BaseInputModule) {}
