#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

// Drives the UI as a player's finger would, for tests and the headless client: touches are
// injected and frames run, so the event system does the rest. Call between frames.
class UIAutomation {
public:
    // The finger the automation uses.
    static constexpr int FingerId = 9;

    // An active object by path ("Canvas/List/Item 3") or name.
    static GameObject* Find(std::string_view pathOrName);
    // The object's rectangle on the screen, in pixels; nullopt without a rect transform.
    static std::optional<Rect> ScreenRectOf(const GameObject& object);

    // Where a press of the object would go: its centre, whether the topmost hit there is the
    // object or inside it, and the path of that hit. Nothing, logged, without a rect or events.
    struct Hit {
        Vector2 centre;
        bool landed = false;
        std::string onTop;
    };
    static std::optional<Hit> HitAt(GameObject* target);
    // A touch down at the object's centre, a frame, the touch up, a frame. True when the touch
    // landed on the object (or something inside it); false, logged, when something else was on top.
    static bool Press(GameObject* target);
    static bool Press(std::string_view pathOrName);
    // A touch at `from`, moved by `delta` in `frames` equal steps (a frame after each), lifted.
    static void Drag(Vector2 from, Vector2 delta, int frames);
    static bool DragObject(GameObject* target, Vector2 delta, int frames);
    // Presses the input field, types the text and, when asked, presses Return.
    static bool Type(GameObject* inputField, std::string_view text, bool submit = true);
    // The text of a text, of an input field, or of the first text below the object.
    static std::string ReadText(const GameObject* object);

    // One line per visible object of every root canvas: its path, active state, screen
    // rectangle and text.
    static std::string DumpTree();
    static std::string DumpTree(const GameObject& root);

private:
    static void DumpObject(const GameObject& object, const std::string& path, std::string& out);
};

}  // namespace Engine
