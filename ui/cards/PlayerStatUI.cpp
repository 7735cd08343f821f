/*
 * Writes rows of statistics, where a row's kind selects both its name and the value taken from a
 * card or a stat unit. The kind has to be set, by the template or SetType, before values are
 * applied. Apply goes through all rows and ApplyStatByIndex handles one, and both end in ApplyRow.
 * The bonus texts are separate: only SetAddStat writes them.
 */
#include "ui/cards/PlayerStatUI.h"

#include "base/Format.h"
#include "club/card/PlayerBase.h"
#include "tables/Utility.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "tables/card/StatUnit.h"
#include "ui/framework/UIUtil.h"

#include <optional>
#include <string>

VESK_TYPE(PlayerStatUI::StatUI, "PlayerStatUI.StatUI", void) {
    f.Field("statType", &PlayerStatUI::StatUI::statType);
    f.Field("txtName", &PlayerStatUI::StatUI::txtName);
    f.Field("txtStat", &PlayerStatUI::StatUI::txtStat);
    f.Field("addStat", &PlayerStatUI::StatUI::addStat);
}

VESK_COMPONENT(PlayerStatUI, "PlayerStatUI", UIBase) { f.Field("stats", &PlayerStatUI::stats); }

namespace {

// The card's statistic behind a 1-based row kind; none for None and for kinds past the ten,
// which a template may hold by mistake.
std::optional<PlayerStat> StatOf(UnitEnum::PlayerStat type) {
    const int n = static_cast<int>(type);
    if (n < 1 || n > 10) return std::nullopt;
    // Row kinds count from 1 and card statistics from 0, so kind 1 becomes 0 and kind 10 becomes
    // 9. Both enums have to keep the same order for this to hold.
    return static_cast<PlayerStat>(n - 1);
}

// A missing unit and a kind without a statistic both give 0, which callers cannot tell from a real
// 0.
int ValueOf(const StatUnit* unit, UnitEnum::PlayerStat type) {
    const auto stat = StatOf(type);
    return unit && stat ? unit->Get(*stat) : 0;
}

void WriteName(const PlayerStatUI::StatUI& row) {
    UIUtil::SetText(row.txtName.get(), Manage::Utility::GetPlayerStatName(row.statType));
}

}  // namespace

// Changes the kind only; the row's texts stay as they were until values are applied again.
void PlayerStatUI::SetType(int index, UnitEnum::PlayerStat statType) {
    if (HasRow(index)) stats[static_cast<size_t>(index)].statType = statType;
}

void PlayerStatUI::Apply(const PlayerBase* card, std::string_view) {
    for (const StatUI& row : stats) ApplyRow(row, card);
}

void PlayerStatUI::Apply(const StatUnit* unit, std::string_view desc) {
    for (const StatUI& row : stats) ApplyRow(row, unit, desc);
}

void PlayerStatUI::SetAddStat(const StatUnit* unit) {
    for (const StatUI& row : stats) {
        const int value = ValueOf(unit, row.statType);
        // The text is written even when it is then hidden: 12 shows as "+12", while 0 leaves "+0"
        // in an inactive text.
        UIUtil::SetText(row.addStat.get(), Text::Format("+{0}", value));
        UIUtil::SetActive(row.addStat.get(), value >= 1);
    }
}

void PlayerStatUI::ApplyStatByIndex(int index, UnitEnum::PlayerStat statType, const PlayerBase* card) {
    // Tested here although SetType tests too, because the row is indexed directly afterwards.
    if (!HasRow(index)) return;
    SetType(index, statType);
    ApplyRow(stats[static_cast<size_t>(index)], card);
}

void PlayerStatUI::ApplyStatByIndex(int index, UnitEnum::PlayerStat statType, const StatUnit* unit) {
    if (!HasRow(index)) return;
    SetType(index, statType);
    ApplyRow(stats[static_cast<size_t>(index)], unit, {});
}

void PlayerStatUI::ApplyRow(const StatUI& row, const PlayerBase* card) {
    WriteName(row);
    const auto stat = StatOf(row.statType);
    // A missing card or a kind without a statistic counts as 0 and so ends as an empty text.
    const int value = card && stat ? card->GetStat(*stat) : 0;
    UIUtil::SetText(row.txtStat.get(), value < 1 ? std::string() : Text::Format("{0}", value));
}

void PlayerStatUI::ApplyRow(const StatUI& row, const StatUnit* unit, std::string_view desc) {
    WriteName(row);
    const std::string digits = Text::Format("{0}", ValueOf(unit, row.statType));
    // The digits fill the description's placeholder: "({0})" with 85 gives "(85)". An empty
    // description shows the digits alone.
    UIUtil::SetText(row.txtStat.get(), desc.empty() ? digits : Text::Format(desc, digits));
}
