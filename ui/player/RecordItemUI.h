#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <string>

class ToolTipUI;

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// One line of a card's record panel: the record's title and its value, shortened when large,
// with the full number in a tool tip.
class RecordItemUI : public UIBase {
public:
    static constexpr int outCount = 3;
    static constexpr int standard = 1000;
    static constexpr int gap = 13;

    // The title's string id of a record kind; 0 for none.
    static int TitleString(int kind);
    // The shown text and the full text of a value of that kind.
    struct Texts {
        std::string shown;
        std::string full;
    };
    static Texts ValueTexts(int kind, float value);

    void Apply(int kind, float value);
    void OnClickToolTip();

    Engine::Ref<Engine::GameObject> goTooltip;
    Engine::Ref<Engine::Text> label_Title;
    Engine::Ref<Engine::Text> label_Value;
    Engine::Ref<Engine::Button> btn_Value;
    Engine::Ref<ToolTipUI> toolTip;
    std::string toolTipStr;
};
