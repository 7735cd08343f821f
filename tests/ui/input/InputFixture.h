#pragma once

#include "../toolkit/ThemeFixture.h"
#include "engine/loop/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <string>

namespace InputTest {

// A themed UI test on a 1080 x 1920 screen with an overlay canvas and an event system, driven
// at 20 frames a second of virtual time; input and screen are reset before and after.
class InputFixture : public UITest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        Engine::Input::ClearAll();
        Engine::Screen::Reset();
        Engine::Screen::SetSize(1080, 1920);
        Engine::Application::SetTargetFrameRate(20);
        LoadBasicTheme();
        Engine::GameObject* es = Engine::GameObject::Create("EventSystem");
        es->AddComponent<Engine::EventSystem>();
        es->AddComponent<Engine::StandaloneInputModule>();
        canvas = MakeUIObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
    }
    void TearDown() override {
        Engine::Input::ClearAll();
        Engine::Screen::Reset();
        ThemeFixture::TearDown();
    }

    // An image of the given size with its lower-left corner at (x, y) of the canvas.
    Engine::RectTransform* Panel(const std::string& name, float x, float y, float w, float h,
                                 Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = MakeUIObject(name, parent ? parent : canvas);
        auto* rt = static_cast<Engine::RectTransform*>(go->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        go->AddComponent<Engine::Image>();
        return rt;
    }

    static void Frame() { Engine::Application::RunFrame(); }

    Engine::GameObject* canvas = nullptr;
};

}  // namespace InputTest
