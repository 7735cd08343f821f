#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/input/SelectButtonFrameRC.h"

#include <string_view>

// A panel around one selection frame: names its two sides and starts it on one of them.
class SelectButtonFrameUI : public UIBase {
public:
    void Apply(int LName, int RName, bool isRight);
    void Apply(std::string_view LName, std::string_view RName, bool isRight);
    void OnAction(bool bRight);

    SelectButtonFrameRC::OnButtonAction& onButtonAction() { return onButtonAction_; }

    // Set on the template; the operations do not read them.
    int leftNameID = 0;
    int rightNameID = 0;
    bool isRightStart = false;
    Engine::Ref<SelectButtonFrameRC> frameRC;

private:
    SelectButtonFrameRC::OnButtonAction onButtonAction_;
};
