/*
 * Shows the panel matching a home run's progress, hiding all steps first so that a direction other
 * than second or third base leaves none showing.
 */
#include "ui/match/Basic_HomerunUI.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(Basic_HomerunUI, "Basic_HomerunUI", HomerunUI::CHomerunUI) {
    f.Field("lstHomrunSteps", &Basic_HomerunUI::lstHomrunSteps);
}

void Basic_HomerunUI::Awake() { Archetype = gameObject()->GetComponent<HomerunUI>(); }

void Basic_HomerunUI::Initialize() {
    for (const Engine::Ref<UICanvasGroup>& step : lstHomrunSteps) {
        if (step) step->Init();
    }
}

void Basic_HomerunUI::Callback_PlayDirection(IngameDirectionType type) {
    // An empty list, or one longer than E_STEP::MAX, returns before anything is hidden.
    if (lstHomrunSteps.empty() || lstHomrunSteps.size() > static_cast<size_t>(E_STEP::MAX)) return;
    DeactiveAll();
    if (type == IngameDirectionType::HomeRun_base2) {
        ShowStep(E_STEP::STEP_2);
    } else if (type == IngameDirectionType::HomeRun_base3) {
        ShowStep(E_STEP::STEP_3);
    }
}

void Basic_HomerunUI::DeactiveAll() {
    for (const Engine::Ref<UICanvasGroup>& step : lstHomrunSteps) {
        if (step) step->Hide();
    }
}

void Basic_HomerunUI::ShowStep(E_STEP step) {
    const auto index = static_cast<size_t>(step);
    // The E_STEP value is the list index, so the serialized order matters; a shorter list or an
    // empty slot shows nothing.
    if (index < lstHomrunSteps.size() && lstHomrunSteps[index]) lstHomrunSteps[index]->Show();
}
