#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

// The original engine's key numbering; names and values are the ones the game's code uses.
enum class KeyCode {
    None = 0,
    Backspace = 8, Tab = 9, Clear = 12, Return = 13, Pause = 19, Escape = 27, Space = 32,
    Exclaim = 33, DoubleQuote = 34, Hash = 35, Dollar = 36, Percent = 37, Ampersand = 38, Quote = 39,
    LeftParen = 40, RightParen = 41, Asterisk = 42, Plus = 43, Comma = 44, Minus = 45, Period = 46, Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Colon = 58, Semicolon = 59, Less = 60, Equals = 61, Greater = 62, Question = 63, At = 64,
    LeftBracket = 91, Backslash = 92, RightBracket = 93, Caret = 94, Underscore = 95, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftCurlyBracket = 123, Pipe = 124, RightCurlyBracket = 125, Tilde = 126, Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod = 266, KeypadDivide = 267, KeypadMultiply = 268, KeypadMinus = 269, KeypadPlus = 270,
    KeypadEnter = 271, KeypadEquals = 272,
    UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    Insert = 277, Home = 278, End = 279, PageUp = 280, PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    Numlock = 300, CapsLock = 301, ScrollLock = 302,
    RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306, RightAlt = 307, LeftAlt = 308,
    RightCommand = 309, RightApple = 309, LeftCommand = 310, LeftApple = 310, LeftWindows = 311, RightWindows = 312,
    AltGr = 313, Help = 315, Print = 316, SysReq = 317, Break = 318, Menu = 319,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Keys, mouse and touches as the game reads them during a frame. Nothing comes from a device:
// tests and the automation inject events between frames, and the loop calls NewFrame at the
// end of every frame. Main thread only.
class Input {
public:
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);    // went up this frame
    // Buttons 0 (left), 1 (right), 2 (middle): the same state as KeyCode::Mouse0 + button.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool anyKey();      // any key or button held
    static bool anyKeyDown();  // any key or button went down this frame

    static Vector3 mousePosition();      // pixels, origin bottom left, z 0
    static Vector2 mouseScrollDelta();   // this frame's wheel movement

    static int touchCount();
    // Touches in the order they began. An index outside [0, touchCount) throws ArgumentException.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void SetTouchSupported(bool supported);
    static void SetMultiTouchEnabled(bool enabled);

    // Injection. Pressing a held key or releasing a free one changes nothing.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Down this frame, up in the next one.
    static void TapKey(KeyCode key);
    static void SetMouse(Vector3 position);
    static void PressMouse(int button);
    static void ReleaseMouse(int button);
    static void ScrollMouse(Vector2 delta);
    // A finger id already on the screen, or an unknown one for Move/End/Cancel, logs a
    // warning and is ignored. With multi-touch off, a second finger is ignored.
    static void BeginTouch(int fingerId, Vector2 position, int tapCount = 1);
    // The same, the new touch taking list position index (clamped), as a device that gives a
    // lifted finger's slot to the next one lists it.
    static void BeginTouchAt(int index, int fingerId, Vector2 position, int tapCount = 1);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    // Every key, button and touch released without up events; the mouse back at the origin.
    static void ClearAll();

    // End of frame: clears the down and up flags, lets tapped keys go up, turns Began and Moved
    // touches Stationary and removes Ended and Canceled ones.
    static void NewFrame();
};

}  // namespace Engine
