/*
 * Implements the immediate-mode controls as a recording. A press is stored as pending, RunPass
 * makes it current and calls the draw routine, and the controls drawn there append themselves to
 * the pass. The first button that matches the press takes it and returns true. All calls share one
 * state object, so a pass must finish before the next begins.
 */
#include "engine/ui/GUI.h"

#include "engine/asset/Texture.h"

#include <utility>
#include <variant>

namespace Engine {

namespace {

struct Press {
    // Either the caption to look for or the point to hit.
    std::variant<std::string, Vector2> target;
};

struct GUIState {
    GUISkin skin;
    std::vector<GUIControl> pass;
    std::optional<Press> pending;  // waiting for the next pass
    std::optional<Press> current;  // the press the running pass applies, until a button takes it
};

GUIState& State() {
    static GUIState state;
    return state;
}

// A caption has to match the whole text exactly, case included.
bool Hits(const Press& press, const GUIControl& control) {
    if (const auto* caption = std::get_if<std::string>(&press.target)) return *caption == control.text;
    return control.rect.Contains(std::get<Vector2>(press.target));
}

GUIControl MakeControl(GUIControlKind kind, const Rect& position, std::string_view text, const GUIStyle& style) {
    GUIControl c;
    c.kind = kind;
    c.rect = position;
    c.text = std::string(text);
    c.style = style;
    // The colours are copied at the moment of drawing, so changing GUI::color affects the controls
    // drawn after it and not those already recorded.
    c.color = GUI::color;
    c.backgroundColor = GUI::backgroundColor;
    c.contentColor = GUI::contentColor;
    return c;
}

}  // namespace

Color GUI::color = Color::white;
Color GUI::backgroundColor = Color::white;
Color GUI::contentColor = Color::white;

const std::vector<GUIControl>& GUI::RunPass(const std::function<void()>& draw) {
    GUIState& s = State();
    s.pass.clear();
    // The press is moved out before drawing, so one made by the draw routine itself waits for the
    // next pass.
    s.current = std::exchange(s.pending, std::nullopt);
    color = backgroundColor = contentColor = Color::white;
    if (draw) draw();
    // A press that no button took is dropped here rather than carried into a later pass.
    s.current.reset();
    return s.pass;
}

const std::vector<GUIControl>& GUI::lastPass() { return State().pass; }

void GUI::PressButton(std::string_view caption) { State().pending = Press{std::string(caption)}; }

void GUI::PressAt(Vector2 point) { State().pending = Press{point}; }

GUISkin& GUI::skin() { return State().skin; }

void GUI::Label(const Rect& position, std::string_view text) { Label(position, text, skin().label); }

void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    State().pass.push_back(MakeControl(GUIControlKind::Label, position, text, style));
}

bool GUI::Button(const Rect& position, std::string_view text) { return Button(position, text, skin().button); }

bool GUI::Button(const Rect& position, std::string_view text, const GUIStyle& style) {
    return AddButton(MakeControl(GUIControlKind::Button, position, text, style));
}

bool GUI::Button(const Rect& position, const Texture* image) {
    GUIControl c = MakeControl(GUIControlKind::ImageButton, position, {}, skin().button);
    if (image) c.imageName = image->name;
    return AddButton(std::move(c));
}

bool GUI::AddButton(GUIControl control) {
    GUIState& s = State();
    if (s.current && Hits(*s.current, control)) {
        control.pressed = true;
        // Taking the press away keeps a second button with the same caption, or one overlapping
        // the point, from reporting it too.
        s.current.reset();
    }
    // Read before the control is moved into the pass.
    const bool pressed = control.pressed;
    s.pass.push_back(std::move(control));
    return pressed;
}

void GUI::Reset() {
    GUIState& s = State();
    s = GUIState{};
    color = backgroundColor = contentColor = Color::white;
}

}  // namespace Engine
