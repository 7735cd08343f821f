/*
 * Operates the UI from code as a finger would: it places touches in Input and runs whole frames so
 * that they are handled like real ones. Press and Drag run those frames themselves and therefore
 * refuse to work inside one. Type presses the field for focus and then hands it the text directly.
 * ScreenRectOf and HitAt supply the points to touch, while ReadText and the dumps report what the
 * UI holds.
 */
#include "engine/ui/UIAutomation.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Engine {

namespace {

const Camera* CameraFor(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) return nullptr;
    // The root canvas decides how the whole tree is drawn, so its mode and camera count, not those
    // of a nested canvas.
    const Canvas* root = canvas->rootCanvas();
    if (root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera() ? root->worldCamera() : Camera::main();
}

bool CanRunFrames() {
    if (Application::inFrame()) {
        Debug::LogError("[UIAutomation] called inside a frame; it runs frames itself");
        return false;
    }
    return true;
}

// "Root/Child/Leaf": which object a press met, when it is not the one asked for.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* up = object.transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

}  // namespace

GameObject* UIAutomation::Find(std::string_view pathOrName) { return GameObject::Find(pathOrName); }

std::optional<Rect> UIAutomation::ScreenRectOf(const GameObject& object) {
    const auto* rt = dynamic_cast<const RectTransform*>(object.transform());
    if (!rt) return std::nullopt;
    // Canvases made since the last pass take the screen's size first.
    Canvas::UpdateRootCanvases();
    const Camera* camera = CameraFor(object);
    // The bounds start inside out so that the first corner sets all four. The result is the
    // upright box around the projected corners, which for a rotated object is larger than the
    // object.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector3& c : rt->GetWorldCorners()) {
        const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, c);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

std::optional<UIAutomation::Hit> UIAutomation::HitAt(GameObject* target) {
    if (!target) return std::nullopt;
    const std::optional<Rect> area = ScreenRectOf(*target);
    if (!area) {
        Debug::LogError("[UIAutomation] '" + target->name() + "' has no rect transform to press");
        return std::nullopt;
    }
    EventSystem* es = EventSystem::current();
    if (!es) {
        Debug::LogError("[UIAutomation] there is no event system to press '" + target->name() + "'");
        return std::nullopt;
    }
    // Only the centre is probed. If nothing is hit there, `landed` stays false and `onTop` empty.
    Hit hit{area->center(), false, {}};
    PointerEventData probe(es);
    probe.position = hit.centre;
    std::vector<RaycastResult> hits;
    es->RaycastAll(probe, hits);
    for (const RaycastResult& result : hits) {
        if (!result.gameObject) continue;
        // A hit on something below the target in the hierarchy counts, such as the label on a
        // button.
        hit.landed = result.gameObject->transform()->IsChildOf(target->transform());
        hit.onTop = PathOf(*result.gameObject);
        // The first result with an object decides; the target further down the list does not count
        // as landed.
        break;
    }
    return hit;
}

bool UIAutomation::Press(GameObject* target) {
    if (!target || !CanRunFrames()) return false;
    const std::optional<Hit> hit = HitAt(target);
    if (!hit) return false;
    // A covered target is only a warning: the touch still goes out and reaches whatever lies
    // there, and the false result tells the caller.
    if (!hit->landed)
        Debug::LogWarning("[UIAutomation] " + (hit->onTop.empty() ? std::string("nothing") : "'" + hit->onTop + "'") +
                          " is on top of '" + target->name() + "'");
    // The touch needs two frames, one that sees it begin and one that sees it end. From here on
    // only `hit` is read, not `target`, since handling the press may change or destroy objects.
    Input::BeginTouch(FingerId, hit->centre);
    Application::RunFrame();
    Input::EndTouch(FingerId);
    Application::RunFrame();
    return hit->landed;
}

bool UIAutomation::Press(std::string_view pathOrName) {
    GameObject* target = Find(pathOrName);
    if (!target) {
        Debug::LogError("[UIAutomation] no active object '" + std::string(pathOrName) + "' to press");
        return false;
    }
    return Press(target);
}

void UIAutomation::Drag(Vector2 from, Vector2 delta, int frames) {
    if (!CanRunFrames()) return;
    // At least one step, as the count is a divisor below.
    frames = std::max(1, frames);
    Input::BeginTouch(FingerId, from);
    Application::RunFrame();
    for (int i = 1; i <= frames; ++i) {
        // Each position is worked out from the start point, so rounding does not add up and the
        // last step lands on the full delta: 100 over 4 frames gives 25, 50, 75, 100. With the
        // press and the release, that makes 6 frames.
        Input::MoveTouch(FingerId, from + delta * (static_cast<float>(i) / static_cast<float>(frames)));
        Application::RunFrame();
    }
    Input::EndTouch(FingerId);
    Application::RunFrame();
}

bool UIAutomation::DragObject(GameObject* target, Vector2 delta, int frames) {
    if (!target) return false;
    const std::optional<Rect> area = ScreenRectOf(*target);
    if (!area) return false;
    // Starts from the centre even if another object covers it.
    Drag(area->center(), delta, frames);
    return true;
}

bool UIAutomation::Type(GameObject* inputField, std::string_view text, bool submit) {
    InputField* field = inputField ? inputField->GetComponent<InputField>() : nullptr;
    if (!field) {
        Debug::LogError("[UIAutomation] no input field to type into");
        return false;
    }
    Press(inputField);
    // Focus is what decides here, so the result of the press is not used.
    if (!field->isFocused()) {
        Debug::LogWarning("[UIAutomation] the input field '" + inputField->name() + "' did not take focus");
        return false;
    }
    field->TypeText(text);
    if (submit) field->Submit();
    return true;
}

std::string UIAutomation::ReadText(const GameObject* object) {
    if (!object) return {};
    // The field's own text goes before any Text component. The search below the object comes last,
    // for things like a button whose caption is a child.
    if (const auto* field = object->GetComponent<InputField>()) return field->text();
    if (const auto* text = object->GetComponent<Text>()) return text->text();
    if (const auto* text = object->GetComponentInChildren<Text>()) return text->text();
    return {};
}

void UIAutomation::DumpObject(const GameObject& object, const std::string& path, std::string& out) {
    out += path;
    out += object.activeInHierarchy() ? " [active]" : " [inactive]";
    if (const std::optional<Rect> r = ScreenRectOf(object)) {
        out += " (" + Number(r->x) + ", " + Number(r->y) + ", " + Number(r->width) + ", " + Number(r->height) + ")";
    }
    if (const auto* text = object.GetComponent<Text>()) out += " \"" + text->text() + "\"";
    out += '\n';
    // An inactive object gets its own line, but its children are left out.
    if (!object.activeInHierarchy()) return;
    const Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const GameObject* child = t->GetChild(i)->gameObject();
        // Parents come before children, and the path grows by one name per level, as in "Menu/OK
        // [active] (10.0, 20.0, 80.0, 24.0)".
        DumpObject(*child, path + "/" + child->name(), out);
    }
}

std::string UIAutomation::DumpTree(const GameObject& root) {
    std::string out;
    DumpObject(root, root.name(), out);
    return out;
}

std::string UIAutomation::DumpTree() {
    std::string out;
    for (const Canvas* canvas : Canvas::EnabledCanvases()) {
        // Nested canvases are reached through their root, so starting from them as well would list
        // them twice.
        if (canvas->isRootCanvas()) DumpObject(*canvas->gameObject(), canvas->name(), out);
    }
    return out;
}

}  // namespace Engine
