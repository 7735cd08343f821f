#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <string_view>

namespace Vesk::UI {
class UILabel;
}

// One skill-activation message of the options panel; a pooled copy that tells its panel when
// its display has ended.
class MatchSkillLogItemUI : public UIBase {
public:
    // An empty text leaves the label as it was.
    void Apply(std::string_view skillText);
    // Called from the template when the display ends: hides the item, then tells the panel.
    void OnComplete();
    // A pooled copy shown again replays its template's display clip from the start.
    void OnEnable() override;

    Engine::Ref<Vesk::UI::UILabel> label_Skill;
    std::function<void(MatchSkillLogItemUI*)> onCompleteShow;
};
