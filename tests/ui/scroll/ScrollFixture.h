#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ScrollTest {

// An empty engine with an 800 x 600 screen, an event system and an overlay canvas.
class ScrollFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Engine::Input::ClearAll();
        Engine::Screen::Reset();
        Engine::Screen::SetSize(800, 600);
        Engine::GameObject* es = Engine::GameObject::Create("EventSystem");
        es->AddComponent<Engine::EventSystem>();
        es->AddComponent<Engine::StandaloneInputModule>();
        Engine::RectTransform* rt = Ui("Canvas");
        rt->gameObject()->AddComponent<Engine::Canvas>();
        rt->gameObject()->AddComponent<Engine::GraphicRaycaster>();
        canvas = rt;
    }
    void TearDown() override {
        Engine::Application::Reset();
        Engine::Input::ClearAll();
        Engine::Screen::Reset();
        Engine::Debug::SetConsoleEnabled(true);
    }

    static Engine::RectTransform* Ui(const std::string& name, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* rt = go->AddComponent<Engine::RectTransform>();
        if (parent) rt->SetParent(parent, false);
        return rt;
    }

    static Engine::RectTransform* Place(Engine::RectTransform* rt, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                        Engine::Vector2 pivot, Engine::Vector2 position, Engine::Vector2 size) {
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    static std::vector<std::string> ChildNames(const Engine::Transform* t) {
        std::vector<std::string> names;
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->name());
        return names;
    }

    static void Frame() { Engine::Application::RunFrame(); }
    static void Frames(int n) { Engine::Application::RunFrames(n); }

    // A drag of the first finger from `from` by `delta` in `steps` frames, then the release.
    static void Drag(Engine::Vector2 from, Engine::Vector2 delta, int steps) {
        Engine::Input::BeginTouch(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Engine::Input::MoveTouch(0, from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Engine::Input::EndTouch(0);
        Frame();
    }

    Engine::RectTransform* canvas = nullptr;
};

}  // namespace ScrollTest
