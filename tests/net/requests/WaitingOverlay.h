#pragma once

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/overlay/WaitingUI.h"

namespace NetTest {

// The shipped waiting overlay made the process's own, from the resources folder the caller set.
inline bool MakeWaitingOverlay() {
    Engine::GameObject* overlay = Engine::GameObject::Create("Overlay");
    overlay->AddComponent<Engine::RectTransform>();
    WaitingUI::main = UIBase::MakeUI<WaitingUI>(overlay, UIResc("Common", "WaitingUI"), false);
    return static_cast<bool>(WaitingUI::main);
}

}  // namespace NetTest
