/*
 * Fills the back of a card: the unit view gets the card, then the statistic panel gets five row
 * kinds, the base values and the bonuses. Init has to run before Apply, because it sets the two
 * flag sets with which Apply asks the card's status for its numbers. A tap ends in OnClickCard,
 * which hands the held card to the callback if one is set.
 */
#include "ui/cards/PlayerBackCard.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStatus.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "tables/card/StatUnit.h"
#include "ui/cards/PlayerStatUI.h"
#include "ui/units/UnitPlayerUI.h"

#include <array>

VESK_COMPONENT(PlayerBackCard, "PlayerBackCard", PlayerCardUI) {
    f.Field("uiUnitPlayer", &PlayerBackCard::uiUnitPlayer);
    f.Field("uiPlayerStat", &PlayerBackCard::uiPlayerStat);
    f.Field("img_Raycast", &PlayerBackCard::img_Raycast);
}

namespace {

using Category = PlayerBase::StatusCategory;
using Stat = UnitEnum::PlayerStat;

constexpr std::array<Stat, 5> BatterRows = {Stat::B_Contact, Stat::B_Power, Stat::B_RunningSpeed, Stat::B_Defense,
                                            Stat::B_Throw};
constexpr std::array<Stat, 5> PitcherRows = {Stat::P_Control, Stat::P_Stuff, Stat::P_Movement, Stat::P_Stamina,
                                             Stat::P_Mental};

// Runs during static initialisation, so the handler is registered by name before any card is used.
// The comma expression supplies the value for the constant.
[[maybe_unused]] const bool backCardMethods =
    (Engine::Methods<PlayerBackCard>::Register("OnClickCard", &PlayerBackCard::OnClickCard), true);

// Uses each category's enum number as the index to switch on, so renumbering the enum changes
// which flags are set.
Bit32Flag FlagOf(std::initializer_list<Category> categories) {
    Bit32Flag flag;
    for (Category c : categories) flag.Active(static_cast<int>(c));
    return flag;
}

}  // namespace

void PlayerBackCard::Init() {
    PlayerCardUI::Init();
    baseFlag = FlagOf({Category::Base, Category::Tendency, Category::Stuff, Category::StuffSet});
    addflag = FlagOf({Category::TeamBuff, Category::UniformBadgeSet});
}

void PlayerBackCard::Apply(const std::shared_ptr<PlayerBase>& card) {
    PlayerCardUI::Apply(card);
    if (uiUnitPlayer) uiUnitPlayer->Apply(card.get());
    PlayerStatUI* panel = uiPlayerStat.get();
    if (!panel) return;
    // A card without its player row counts as a batter.
    const bool pitcher = card && card->playerData() && card->isPitcher();
    const auto& rows = pitcher ? PitcherRows : BatterRows;
    // The kinds go in before the values, because the panel picks each value by its row's kind.
    // Entry 0 goes to row 0 and so on; SetType ignores an index beyond the template's rows.
    for (size_t i = 0; i < rows.size(); ++i) panel->SetType(static_cast<int>(i), rows[i]);
    const PlayerBase::Status* status = card ? card->playerStatus() : nullptr;
    if (!status) return;
    const StatUnit base = status->GetStatUnit(baseFlag, false);
    const StatUnit added = status->GetStatUnit(addflag, false);
    // The panel reads the units during these calls and keeps no pointer to them, so locals are
    // enough.
    panel->Apply(&base);
    panel->SetAddStat(&added);
}

void PlayerBackCard::SetRaycast(bool isRaycast) {
    if (img_Raycast) img_Raycast->SetRaycastTarget(isRaycast);
}

void PlayerBackCard::OnClickCard() {
    if (onClickCard) onClickCard(playerBase);
}
