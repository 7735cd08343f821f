#pragma once

#include "base/FPSDisplay.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <string>

namespace Engine {
class Text;
}

// The frame counter overlay: opened once, static, for the whole run.
class FPS : public UIBase {
public:
    FPS() = default;
    FPS(const FPS& other) : UIBase(other), label_Log(other.label_Log) {}

    static void Active();
    void UpdateText(const std::string& text);

    void Awake() override;
    void Update() override;

    static inline Engine::Ref<FPS> fpsUI;

    FPSDisplay fps;
    Engine::Ref<Engine::Text> label_Log;
};
