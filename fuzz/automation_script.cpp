// An automation script (`vesk --script FILE`): read from its file as the client reads it, then
// followed for a few frames over a small screen whose objects some steps name ("Canvas",
// "Canvas/Ok", "Canvas/List").
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/AutomationScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "fuzz/FuzzSupport.h"

#include <string>

namespace {

// Both anchors and the pivot are the parent's and the box's lower left corner, so the size delta
// is the box's full size and (x, y) is where its corner lies. "Ok" at (100, 100) therefore spans
// 100 to 220 across and 100 to 140 up.
Engine::RectTransform* Box(const std::string& name, Engine::Transform* parent, float x, float y) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    auto* rt = go->AddComponent<Engine::RectTransform>();
    if (parent) rt->SetParent(parent, false);
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({0.0f, 0.0f});
    rt->SetPivot({0.0f, 0.0f});
    rt->SetSizeDelta({120.0f, 40.0f});
    rt->SetAnchoredPosition({x, y});
    go->AddComponent<Engine::Image>();
    return rt;
}

// Starts from an emptied engine. The object names and their nesting matter: scripts reach the
// boxes by paths such as "Canvas/Ok".
void MakeScreen() {
    Engine::Application::Reset();
    Engine::Screen::SetSize(800, 600);
    Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    Box("Ok", canvas->transform(), 100, 100);
    Box("List", canvas->transform(), 300, 200);
}

// The script is parsed before any screen is made, so a refused one costs no scene.
int TestOneInput(const uint8_t* data, size_t size) {
    const auto file = Fuzz::Scratch() / "script.txt";
    Fuzz::WriteFile(file, {data, size});
    std::string problem;
    auto steps = Engine::AutomationScript::Load(file, problem);
    if (!steps) {
        if (problem.empty()) __builtin_trap();  // a refused script says why
        return 0;
    }
    MakeScreen();
    Engine::AutomationScript script(std::move(*steps));
    // The cap ends scripts that wait or run long; a shorter one stops as soon as it is finished.
    // Each step is applied before the frame that acts on it.
    for (int frame = 0; frame < 8 && !script.finished(); ++frame) {
        script.Update();
        Engine::Application::RunFrame();
    }
    // Clears the scene so that its objects do not reach the next input.
    Engine::Application::Reset();
    return 0;
}

const Fuzz::Registration registration{"automation_script", nullptr, TestOneInput};

}  // namespace
