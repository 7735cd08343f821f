#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

struct GUIStyleState {
    Color textColor = Color::black;
};

// How one kind of immediate-mode control looks; copied freely, so a copy changes only itself.
class GUIStyle {
public:
    GUIStyle() = default;
    explicit GUIStyle(std::string styleName) : name(std::move(styleName)) {}

    std::string name;
    int fontSize = 0;  // 0: the skin font's own size
    TextAnchor alignment = TextAnchor::UpperLeft;
    GUIStyleState normal;
};

// The styles the controls use when none is given.
struct GUISkin {
    GUIStyle button{"button"};
    GUIStyle box{"box"};
    GUIStyle label{"label"};
};

enum class GUIControlKind { Label, Button, ImageButton };

// One control drawn in a pass, with the state it was drawn in.
struct GUIControl {
    GUIControlKind kind = GUIControlKind::Label;
    Rect rect;
    std::string text;
    std::string imageName;  // an image button's picture; empty without one
    GUIStyle style;
    Color color;
    Color backgroundColor;
    Color contentColor;
    bool pressed = false;
};

// Immediate-mode drawing for developer screens. Nothing is painted: a pass records what its
// draw routine drew, and a button answers true in the pass that a test or the automation
// pressed it. Main thread only.
class GUI {
public:
    // Runs one drawing pass: colours back to white, the pending press applied to the first
    // button it hits, the controls recorded. Answers the recorded controls.
    static const std::vector<GUIControl>& RunPass(const std::function<void()>& draw);
    static const std::vector<GUIControl>& lastPass();
    // The first button in the next pass with this caption, or whose rectangle holds the point,
    // reports a press. One pending press at a time; a new one replaces it.
    static void PressButton(std::string_view caption);
    static void PressAt(Vector2 point);

    static GUISkin& skin();
    static Color color;
    static Color backgroundColor;
    static Color contentColor;

    static void Label(const Rect& position, std::string_view text);
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& position, std::string_view text);
    static bool Button(const Rect& position, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& position, const Texture* image);

    // The skin's defaults, no pass, no press.
    static void Reset();

private:
    static bool AddButton(GUIControl control);
};

}  // namespace Engine
