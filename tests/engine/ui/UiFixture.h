/*
 * Gives the UI tests a clean engine, short builders for objects and simulated touches that run
 * frames. A test builds a tree with Ui, Place or Box under an overlay canvas, adds an event system
 * so that touches reach it, then calls Tap or Drag and checks the outcome. Recorders append to one
 * shared list, which TakeEvents hands over and empties. A derived fixture that overrides SetUp has
 * to call this one first.
 */
#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlasManager.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UiTest {

// A static inside an inline function is one object for the whole program, so the recorders and the
// tests share this list even across source files.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> lines;
    return lines;
}

inline std::vector<std::string> TakeEvents() {
    std::vector<std::string> out = std::move(Events());
    // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly.
    Events().clear();
    return out;
}

// Writes every pointer event it gets as "object.Event".
class PointerRecorder : public Engine::UIBehaviour,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    void OnPointerEnter(Engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(Engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Note("EndDrag"); }

private:
    // Entries stand in the order of delivery across all recorders, so a test can check, for
    // example, that one object's Exit came before another's Enter.
    void Note(const char* what) { Events().push_back(name() + "." + what); }
};

// An empty engine with an 800 x 600 screen, no input and quiet logs, before and after each test.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Input::ClearAll();
        Engine::Screen::Reset();
        // The size is set after the reset, so that the reset cannot undo it.
        Engine::Screen::SetSize(800, 600);
        Engine::SpriteAtlasManager::Clear();
        // Emptied last, so that events noted while the old objects went away do not reach the
        // test.
        TakeEvents();
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Input::ClearAll();
        Engine::Screen::Reset();
        TakeEvents();
        // The console comes back only after the teardown, which therefore stays quiet too.
        Engine::Debug::SetConsoleEnabled(true);
    }

    // A new object with a rect transform under `parent` (a root when null).
    static Engine::RectTransform* Ui(const std::string& name, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* rt = go->AddComponent<Engine::RectTransform>();
        if (parent) rt->SetParent(parent, false);
        return rt;
    }

    // The position is that of the pivot relative to the anchors, and the size is added to the span
    // between them: with anchors 0 to 1 in a parent 400 wide, a size of -20 gives 380. The
    // position is set last, so it is the value that stands.
    static Engine::RectTransform* Place(Engine::RectTransform* rt, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                        Engine::Vector2 pivot, Engine::Vector2 position, Engine::Vector2 size) {
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    // An overlay canvas (with a raycaster) covering the screen.
    static Engine::Canvas* OverlayCanvas(const std::string& name = "Canvas") {
        // The rectangle is not placed here, as the canvas sizes it to the screen.
        Engine::RectTransform* rt = Ui(name);
        auto* canvas = rt->gameObject()->AddComponent<Engine::Canvas>();
        rt->gameObject()->AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    static Engine::EventSystem* MakeEventSystem() {
        Engine::GameObject* go = Engine::GameObject::Create("EventSystem");
        auto* es = go->AddComponent<Engine::EventSystem>();
        go->AddComponent<Engine::StandaloneInputModule>();
        return es;
    }

    // A full-size image in `parent` at (x, y) from the canvas's lower-left corner, with a recorder.
    static Engine::Image* Box(const std::string& name, Engine::Transform* parent, float x, float y, float w, float h) {
        Engine::RectTransform* rt = Ui(name, parent);
        // With anchors and pivot at the lower left, (x, y) is the image's own lower-left corner
        // within its parent.
        Place(rt, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {x, y}, {w, h});
        auto* image = rt->gameObject()->AddComponent<Engine::Image>();
        rt->gameObject()->AddComponent<PointerRecorder>();
        return image;
    }

    static void Frame() { Engine::Application::RunFrame(); }
    static void Frames(int n) { Engine::Application::RunFrames(n); }

    // A drag of the first finger from `from` by `delta` in `steps` frames, then the release.
    static void Drag(Engine::Vector2 from, Engine::Vector2 delta, int steps) {
        // Takes steps + 2 frames in all. Each point is worked out from the start, so no rounding
        // adds up and the last one is exactly from + delta: -60 in 2 steps visits -30 and -60.
        // With zero steps the finger goes down and up without moving.
        Engine::Input::BeginTouch(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Engine::Input::MoveTouch(0, from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Engine::Input::EndTouch(0);
        Frame();
    }

    static void Tap(int finger, Engine::Vector2 at) {
        // Press and release fall in separate frames, so that the input module sees both.
        Engine::Input::BeginTouch(finger, at);
        Frame();
        Engine::Input::EndTouch(finger);
        Frame();
    }
};

}  // namespace UiTest
