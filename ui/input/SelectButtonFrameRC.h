#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <string_view>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// A frame with a left and a right button; a click switches sides, paints the frame in the
// side's theme state and reports the new side (true for the right).
class SelectButtonFrameRC : public UIBase {
public:
    class OnButtonAction : public Engine::Event<bool> {
    public:
        // Every earlier listener goes.
        void SetListener(std::function<void(bool)> listener) {
            Clear();
            Add(std::move(listener));
        }
    };

    OnButtonAction& onButtonAction() { return onButtonAction_; }

    // Drops the listeners set before.
    void Init() override;
    void SetButtonName(std::string_view left, std::string_view right);
    void SetStartState(bool bRight);
    void SetRightState();
    void SetLeftState();
    void OnChangeState();
    void OnClickButton();

    Engine::Ref<Engine::Image> image_LBG;
    Engine::Ref<Engine::Image> image_RBG;
    Engine::Ref<Engine::Text> text_LName;
    Engine::Ref<Engine::Text> text_RName;
    bool isRight = false;

private:
    OnButtonAction onButtonAction_;
};
