#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <vector>

namespace Vesk::UI {
class UILabel;
}

// The box shown for a moment after each game the server played: both clubs (Top side first),
// their scores and the user's result.
class SeasonMatchEndBoxUI : public UIBase {
public:
    static constexpr float ShowSeconds = 1.5f;

    // A later game end restarts the moment, so the box stays for the last game's full time.
    void Apply();
    void Update() override;

    // Index 0 the Top side, 1 the Bottom side.
    std::vector<Engine::Ref<Vesk::UI::UILabel>> label_Team;
    std::vector<Engine::Ref<Vesk::UI::UILabel>> label_Score;
    Engine::Ref<Vesk::UI::UILabel> label_Result;

    float remaining() const { return remaining_; }

private:
    float remaining_ = 0.0f;
};
