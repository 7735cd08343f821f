#pragma once

#include "base/EnumNames.h"
#include "engine/object/Ref.h"
#include "ui/framework/UICanvasGroup.h"
#include "ui/match/HomerunUI.h"

#include <vector>

// The home-run overlay's look in two steps: the flight past second base, then past third.
class Basic_HomerunUI : public HomerunUI::CHomerunUI {
public:
    VESK_ENUM_NESTED(E_STEP, int, (STEP_2, 0), (STEP_3, 1), (MAX, 2))

    void Awake() override;
    void Initialize() override;
    // Shows the step of a home-run scene and hides the others; any other scene hides every step.
    void Callback_PlayDirection(IngameDirectionType type) override;
    void DeactiveAll();

    Engine::Ref<HomerunUI> Archetype;
    std::vector<Engine::Ref<UICanvasGroup>> lstHomrunSteps;

private:
    void ShowStep(E_STEP step);
};
