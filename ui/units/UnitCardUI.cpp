/*
 * Creates a card widget when none exists yet and passes clicks to an optional callback.
 */
#include "ui/units/UnitCardUI.h"

#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/cards/CardUtility.h"
#include "ui/cards/PlayerCard.h"

VESK_COMPONENT(Unit::UnitCardUI, "Unit.UnitCardUI", UIBase) {
    f.Field("cardRoot", &Unit::UnitCardUI::cardRoot);
    f.Field("nullIsEmpty", &Unit::UnitCardUI::nullIsEmpty);
}

namespace Unit {

void UnitCardUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    // A null card is refused only when nullIsEmpty is off; otherwise it goes on to
    // CreatePlayerCard.
    if (!card && !nullIsEmpty) {
        Engine::Debug::LogError("[Unit :: UnitCardUI] PlayerBase is NULL !!");
        return;
    }
    if (uiCard) return;
    // Without an assigned root, the component's own object serves as one.
    if (!cardRoot) cardRoot = gameObject();
    uiCard = Card::Utility::CreatePlayerCard(cardRoot.get(), card);
}

void UnitCardUI::OnClickCard(const std::shared_ptr<PlayerBase>& card) {
    if (onClickCard) onClickCard(card);
}

}  // namespace Unit
