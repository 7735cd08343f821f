/*
 * Shows a turn result when it matches the item's own enum_Result, together with the player's card
 * and two text lines. The card is copied from the application's shared one on first use and
 * refilled after that. A timer on the object, restarted by each showing, or a call to EndAnimation
 * hides the item again.
 */
#include "ui/match/MatchHitResultItem.h"

#include "base/timers/InactiveTimer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "match/state/Player.h"
#include "ui/cards/PlayerCard.h"
#include "ui/framework/AppResc.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(MatchHitResultItem, "MatchHitResultItem", UIBase) {
    f.Field("enum_Result", &MatchHitResultItem::enum_Result);
    f.Field("text_Record", &MatchHitResultItem::text_Record);
    f.Field("text_StreakRec", &MatchHitResultItem::text_StreakRec);
    f.Field("go_CardRoot", &MatchHitResultItem::go_CardRoot);
    f.Field("go_Record", &MatchHitResultItem::go_Record);
}

namespace {
// The constant exists for its initialiser, which registers EndAnimation by name during static
// initialisation.
[[maybe_unused]] const bool hitResultItemMethods =
    (Engine::Methods<MatchHitResultItem>::Register("EndAnimation", &MatchHitResultItem::EndAnimation), true);
}  // namespace

// The team number is not used, and a null player leaves the card as it was.
void MatchHitResultItem::Set(const Match::Player* player, int) {
    if (player) ApplyCard(player->playerBase());
}

void MatchHitResultItem::ApplyCard(const std::shared_ptr<PlayerBase>& card) {
    Engine::GameObject* root = go_CardRoot.get();
    // Runs until a copy is held in uiCard; later calls skip to the Apply below, so an item keeps a
    // single card for all players.
    if (root && !uiCard) {
        if (PlayerCard* shared = AppResc::playerCard()) {
            Engine::GameObject* copy = Engine::Object::Instantiate(shared->gameObject());
            if (copy) {
                copy->transform()->SetParent(root->transform(), false);
                copy->transform()->SetLocalScale(Engine::Vector3::one);
                if (auto* rect = dynamic_cast<Engine::RectTransform*>(copy->transform())) {
                    rect->SetAnchoredPosition(Engine::Vector2::zero);
                }
                copy->SetActive(true);
                uiCard = copy->GetComponent<PlayerCard>();
            }
        }
    }
    if (PlayerCard* widget = uiCard.get()) widget->Apply(card);
}

void MatchHitResultItem::SetActive(bool value) {
    UIBase::SetActive(value);
    if (!value) return;
    if (auto* timer = gameObject()->GetComponent<InactiveTimer>()) {
        // Switching off first gives the timer a fresh enable even if it is still enabled from an
        // earlier showing.
        timer->SetEnabled(false);
        timer->SetEnabled(true);
    }
}

void MatchHitResultItem::SetActive(Match::TurnResult res) {
    if (res == Match::TurnResult::Max) SetActive(false);
    SetActive(res == enum_Result);
}

void MatchHitResultItem::SetActiveRecord(Match::TurnResult res, bool value) {
    // Items for other results ignore the call, so the panel can make it on its whole list.
    if (res != enum_Result) return;
    if (Engine::GameObject* group = go_Record.get()) group->SetActive(value);
}

void MatchHitResultItem::SetRecord(const std::string& record, const std::string& streak) {
    UIUtil::SetText(text_Record.get(), record);
    UIUtil::SetText(text_StreakRec.get(), streak);
}
