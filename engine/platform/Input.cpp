#include "engine/platform/Input.h"

#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <algorithm>
#include <bitset>
#include <string>

namespace Engine {

namespace {

constexpr int KeySlots = 512;

struct InputState {
    std::bitset<KeySlots> held;
    std::bitset<KeySlots> down;
    std::bitset<KeySlots> up;
    std::bitset<KeySlots> releaseNextFrame;
    Vector3 mouse;
    Vector2 scroll;
    std::vector<Touch> touches;
    bool touchSupported = true;
    bool multiTouch = true;
};

InputState& Inputs() {
    static InputState state;
    return state;
}

int Slot(KeyCode key) {
    const int value = static_cast<int>(key);
    return value > 0 && value < KeySlots ? value : -1;
}

KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }
bool ValidButton(int button) { return button >= 0 && button <= 6; }

bool Test(const std::bitset<KeySlots>& bits, KeyCode key) {
    const int slot = Slot(key);
    return slot >= 0 && bits.test(static_cast<size_t>(slot));
}

Touch* FindTouch(int fingerId) {
    auto& all = Inputs().touches;
    auto it = std::find_if(all.begin(), all.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == all.end() ? nullptr : &*it;
}

// A finger that already lifted this frame is still listed until NewFrame but takes no more events.
Touch* LiveTouch(int fingerId, const char* action) {
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
        Debug::LogWarning(std::string("[Input] ") + action + " of finger " + std::to_string(fingerId) +
                          " that is not on the screen ignored");
        return nullptr;
    }
    return touch;
}

void Finish(int fingerId, TouchPhase phase, const char* action) {
    if (Touch* touch = LiveTouch(fingerId, action)) touch->phase = phase;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Test(Inputs().down, key); }
bool Input::GetKey(KeyCode key) { return Test(Inputs().held, key); }
bool Input::GetKeyUp(KeyCode key) { return Test(Inputs().up, key); }

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButton(int button) { return ValidButton(button) && GetKey(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && GetKeyUp(MouseKey(button)); }

bool Input::anyKey() { return Inputs().held.any(); }
bool Input::anyKeyDown() { return Inputs().down.any(); }

Vector3 Input::mousePosition() { return Inputs().mouse; }
Vector2 Input::mouseScrollDelta() { return Inputs().scroll; }

int Input::touchCount() { return static_cast<int>(Inputs().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& all = Inputs().touches;
    if (index < 0 || index >= static_cast<int>(all.size())) throw ArgumentException("Index out of bounds.");
    return all[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() { return Inputs().touches; }
bool Input::touchSupported() { return Inputs().touchSupported; }
bool Input::multiTouchEnabled() { return Inputs().multiTouch; }
void Input::SetTouchSupported(bool supported) { Inputs().touchSupported = supported; }
void Input::SetMultiTouchEnabled(bool enabled) { Inputs().multiTouch = enabled; }

void Input::PressKey(KeyCode key) {
    const int slot = Slot(key);
    if (slot < 0) return;
    InputState& state = Inputs();
    state.releaseNextFrame.reset(static_cast<size_t>(slot));
    if (state.held.test(static_cast<size_t>(slot))) return;
    state.held.set(static_cast<size_t>(slot));
    state.down.set(static_cast<size_t>(slot));
}

void Input::ReleaseKey(KeyCode key) {
    const int slot = Slot(key);
    if (slot < 0) return;
    InputState& state = Inputs();
    state.releaseNextFrame.reset(static_cast<size_t>(slot));
    if (!state.held.test(static_cast<size_t>(slot))) return;
    state.held.reset(static_cast<size_t>(slot));
    state.up.set(static_cast<size_t>(slot));
}

void Input::TapKey(KeyCode key) {
    PressKey(key);
    const int slot = Slot(key);
    if (slot >= 0) Inputs().releaseNextFrame.set(static_cast<size_t>(slot));
}

void Input::SetMouse(Vector3 position) { Inputs().mouse = position; }

void Input::PressMouse(int button) {
    if (ValidButton(button)) PressKey(MouseKey(button));
}

void Input::ReleaseMouse(int button) {
    if (ValidButton(button)) ReleaseKey(MouseKey(button));
}

void Input::ScrollMouse(Vector2 delta) { Inputs().scroll += delta; }

void Input::BeginTouch(int fingerId, Vector2 position, int tapCount) {
    BeginTouchAt(touchCount(), fingerId, position, tapCount);
}

void Input::BeginTouchAt(int index, int fingerId, Vector2 position, int tapCount) {
    InputState& state = Inputs();
    if (FindTouch(fingerId) != nullptr) {
        Debug::LogWarning("[Input] finger " + std::to_string(fingerId) + " is already on the screen; touch ignored");
        return;
    }
    if (!state.multiTouch && !state.touches.empty()) return;
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(state.touches.size())));
    state.touches.insert(state.touches.begin() + at, Touch{fingerId, position, Vector2(), TouchPhase::Began, tapCount});
}

void Input::MoveTouch(int fingerId, Vector2 position) {
    Touch* touch = LiveTouch(fingerId, "move");
    if (touch == nullptr) return;
    const Vector2 step = position - touch->position;
    if (step.x == 0.0f && step.y == 0.0f) return;
    touch->deltaPosition += step;
    touch->position = position;
    // A finger that lands and moves within one frame still reports Began.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void Input::EndTouch(int fingerId) { Finish(fingerId, TouchPhase::Ended, "end"); }
void Input::CancelTouch(int fingerId) { Finish(fingerId, TouchPhase::Canceled, "cancel"); }

void Input::ClearAll() {
    InputState& state = Inputs();
    state.held.reset();
    state.down.reset();
    state.up.reset();
    state.releaseNextFrame.reset();
    state.mouse = Vector3();
    state.scroll = Vector2();
    state.touches.clear();
}

void Input::NewFrame() {
    InputState& state = Inputs();
    state.scroll = Vector2();
    // A frame with no input left nothing else to clear; most headless frames have none.
    if (state.touches.empty() && state.down.none() && state.up.none() && state.releaseNextFrame.none()) return;
    state.down.reset();
    state.up.reset();
    // Tapped keys go up now, so the next frame sees their up event.
    const std::bitset<KeySlots> tapped = state.releaseNextFrame & state.held;
    state.held &= ~tapped;
    state.up |= tapped;
    state.releaseNextFrame.reset();

    auto& all = state.touches;
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
              all.end());
    for (Touch& touch : all) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2();
    }
}

}  // namespace Engine
