/*
 * Shows one statistic of a card split by where it comes from, one row for each source. Init writes
 * the captions and Apply fills the rows; unitStatType picks the statistic and is the same for all
 * three.
 */
#include "ui/player/PlayerDetailStatItemUI.h"

#include "club/card/PlayerBase.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/Utility.h"
#include "tables/card/StatUnit.h"
#include "ui/cards/PlayerStatUI.h"
#include "ui/framework/UIUtil.h"

VESK_COMPONENT(PlayerDetailStatItemUI, "PlayerDetailStatItemUI", UIBase) {
    f.Field("label_Property", &PlayerDetailStatItemUI::label_Property);
    f.Field("label_Equip", &PlayerDetailStatItemUI::label_Equip);
    f.Field("unitStatType", &PlayerDetailStatItemUI::unitStatType);
    f.Field("uiBaseStat", &PlayerDetailStatItemUI::uiBaseStat);
    f.Field("uiTendencyStat", &PlayerDetailStatItemUI::uiTendencyStat);
    f.Field("uiStuffStat", &PlayerDetailStatItemUI::uiStuffStat);
}

namespace {

// The same IDs as MainGroupPropertyString and MainGroupEquipString on the main page, so a change
// of ID has to be made in both places.
constexpr int StatItemPropertyString = 1050009;
constexpr int StatItemEquipString = 1050008;
constexpr int AddedFormatString = 1050018;

void ApplyRow(PlayerStatUI* row, UnitEnum::PlayerStat statType, const StatUnit* unit, std::string_view desc) {
    if (!row) return;
    row->SetType(0, statType);
    row->Apply(unit, desc);
}

}  // namespace

void PlayerDetailStatItemUI::Init() {
    UIUtil::SetText(label_Property.get(), StatItemPropertyString);
    UIUtil::SetText(label_Equip.get(), StatItemEquipString);
}

void PlayerDetailStatItemUI::Apply(const PlayerBase* card) {
    if (!card) return;
    const std::string added = Manage::Utility::GetString(AddedFormatString);
    // The card's own value goes out with an empty description; the two rows that add to it get the
    // added format.
    ApplyRow(uiBaseStat.get(), unitStatType, card->baseStatus(), {});
    ApplyRow(uiTendencyStat.get(), unitStatType, card->tendencyStatus(), added);
    // Pieces and sets count as one equipment row.
    StatUnit stuff;
    stuff.AddTo(card->stuffStatus());
    stuff.AddTo(card->stuffSetStatus());
    // stuff is a local, so the pointer handed to the row is good only until this method returns.
    ApplyRow(uiStuffStat.get(), unitStatType, &stuff, added);
}
