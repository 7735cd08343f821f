/*
 * Shows the home-run overlay around the HomeRun and Score states and relays in-game direction
 * events to the variant that draws it. On entering Hit it binds a callback to the match's
 * direction; each event then goes through Callback_PlayDirection() to the variant found by ui().
 * With no variant, or no direction of the expected kind, the event or binding is quietly dropped.
 */
#include "ui/match/HomerunUI.h"

#include "engine/log/Exception.h"
#include "engine/object/Component.h"
#include "engine/serialize/ComponentRegistry.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "match/presentation/GameDirection.h"

VESK_COMPONENT(HomerunUI, "HomerunUI", UICanvasGroup) {}
VESK_COMPONENT(HomerunUI::CHomerunUI, "HomerunUI.CHomerunUI", UICanvasGroup) { f.Abstract(); }

void HomerunUI::CHomerunUI::Initialize() {
    throw Engine::NotImplementedException("HomerunUI.CHomerunUI.Initialize");
}

void HomerunUI::CHomerunUI::Callback_PlayDirection(IngameDirectionType) {
    throw Engine::NotImplementedException("HomerunUI.CHomerunUI.Callback_PlayDirection");
}

void HomerunUI::Awake() { FindVariant(); }

// Const because ui() calls it to retry a failed search; the results go into mutable members.
void HomerunUI::FindVariant() const {
    ui_ = gameObject() ? gameObject()->GetComponent<IHomerunUI>() : nullptr;
    // IHomerunUI is no engine object, so ui_ alone cannot tell when the variant is destroyed. The
    // cast gives a Component that a Ref can follow, and ui() tests that Ref before handing out the
    // raw pointer.
    uiComponent_ = dynamic_cast<Engine::Component*>(ui_);
    searched_ = ui_ != nullptr;
}

HomerunUI::IHomerunUI* HomerunUI::ui() const {
    if (!searched_) FindVariant();
    return uiComponent_ ? ui_ : nullptr;
}

void HomerunUI::Init() {
    UICanvasGroup::Init();
    if (IHomerunUI* variant = ui()) variant->Initialize();
}

void HomerunUI::OnEnter(Match::GameStateType state) {
    if (state == Match::GameStateType::HomeRun) {
        Show();
    } else if (state == Match::GameStateType::Hit) {
        if (Match::GameDirection* direction = gameDirection()) {
            // The direction outlives this overlay's object only within one match; hold it weakly.
            Engine::Ref<HomerunUI> self(this);
            direction->Callback_PlayDirection = [self](IngameDirectionType type) {
                if (HomerunUI* overlay = self.get()) overlay->Callback_PlayDirection(type);
            };
        }
    }
}

void HomerunUI::OnExit(Match::GameStateType state) {
    if (state == Match::GameStateType::TurnEnd) {
        if (Match::GameDirection* direction = gameDirection()) direction->Callback_PlayDirection = nullptr;
    } else if (state == Match::GameStateType::Score) {
        Hide();
    }
}

void HomerunUI::Callback_PlayDirection(IngameDirectionType type) {
    if (IHomerunUI* variant = ui()) variant->Callback_PlayDirection(type);
}

Match::GameManager* HomerunUI::gameManager() { return Match::Instance::gameMgr(); }

Match::GameDirection* HomerunUI::gameDirection() {
    Match::GameManager* gm = gameManager();
    // The cast gives null for a direction of another kind, so callers must test the result even
    // while a match is running.
    return gm ? dynamic_cast<Match::GameDirection*>(gm->gameDirection()) : nullptr;
}
