/*
 * Adds up what the equipment and set layers give a card and shows the total beside a rating. Init
 * switches both layers on in categories, and Apply adds only the layers it finds active there, so
 * Init has to run first or the total stays without any contribution. Apply leaves the old display
 * standing when the info carries no card.
 */
#include "ui/stuff/StuffEffectGroupUI.h"

#include "club/card/PlayerBase.h"
#include "club/card/PlayerBaseStuffment.h"
#include "club/enchant/PlayerDetailStuffInfo.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/card/StatUnit.h"
#include "ui/cards/PlayerStatUI.h"
#include "ui/framework/UIUtil.h"
#include "base/UnitEnum.h"

#include <array>

VESK_COMPONENT(StuffEffectGroupUI, "StuffEffectGroupUI", UIBase) {
    f.Field("uiStat", &StuffEffectGroupUI::uiStat);
    f.Field("label_Title", &StuffEffectGroupUI::label_Title);
    f.Field("label_Rating", &StuffEffectGroupUI::label_Rating);
}

namespace {

constexpr int EffectTitleString = 1050121;
constexpr int ValueString = 1050018;
constexpr int EffectRatingString = 1050122;

using Stat = UnitEnum::PlayerStat;
// The order is the display order: entry i becomes the type of slot i in uiStat. Both arrays share
// one type and length, which lets Apply bind either to one reference.
constexpr std::array<Stat, 5> pitcherStats = {Stat::P_Control, Stat::P_Stuff, Stat::P_Movement, Stat::P_Stamina,
                                              Stat::P_Mental};
constexpr std::array<Stat, 5> batterStats = {Stat::B_Contact, Stat::B_Power, Stat::B_RunningSpeed, Stat::B_Defense,
                                             Stat::B_Throw};

}  // namespace

void StuffEffectGroupUI::Init() {
    categories.Active(static_cast<int>(PlayerBase::StatusCategory::Stuff));
    categories.Active(static_cast<int>(PlayerBase::StatusCategory::StuffSet));
    UIUtil::SetText(label_Title.get(), EffectTitleString);
}

void StuffEffectGroupUI::Apply(const PlayerDetail::StuffInfo& info) {
    const PlayerBase* card = info.playerBase.get();
    if (!card) return;
    StatUnit sum;
    for (const auto category : {PlayerBase::StatusCategory::Stuff, PlayerBase::StatusCategory::StuffSet}) {
        if (categories.IsActive(static_cast<int>(category))) sum.AddTo(card->GetStatus(category));
    }
    if (uiStat) {
        const auto& shown = card->isPitcher() ? pitcherStats : batterStats;
        for (size_t i = 0; i < shown.size(); ++i) uiStat->SetType(static_cast<int>(i), shown[i]);
        uiStat->Apply(&sum, Manage::Utility::GetString(ValueString));
    }
    // A card without stuffment is shown with rating 0.
    UIUtil::SetText(label_Rating.get(), EffectRatingString, card->stuffment() ? card->stuffment()->GetRating() : 0);
}
