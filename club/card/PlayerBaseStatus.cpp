/*
 * Adds up a card's stat units per category and caches the overalls and powers derived from them.
 * Plain sums are computed on every call from the categories the flags select. The four derived
 * values share one cache, which is rebuilt on the next query after isUpdate was set or when the
 * flags differ from the last ones used. The getters are const yet write that cache.
 */
#include "club/card/PlayerBaseStatus.h"

#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"
#include "tables/define/PlayerDefineOverallValueTBL.h"
#include "tables/rules/DefaultCommonTBL.h"

#include <cmath>

void PlayerBase::Status::Add(int key, bool bOver) {
    // A unit that already exists keeps its values; the call then only switches flags on.
    auto it = dicStatus.find(key);
    if (it == dicStatus.end()) {
        // A card TID without its rows still gets a category, so no caller meets a missing one.
        it = dicStatus.emplace(key, StatUnit::Build(cardTID).value_or(StatUnit{})).first;
        // The callback holds this object's address, so a unit must not be used with it after this
        // Status is gone.
        it->second.onRefresh = [this] { OnRefresh(); };
    }
    statFlag.Active(key);
    // Passing false does not clear an over mark set by an earlier call.
    if (bOver) overFlag.Active(key);
    isUpdate = true;
}

void PlayerBase::Status::Remove(int key) {
    // Only the over mark goes. The unit and its stat flag stay, so sums whose flags include the
    // key still count it.
    overFlag.Remove(key);
    isUpdate = true;
}

void PlayerBase::Status::Discard(int key) {
    // This destroys the unit, so pointers that Item returned for the key become invalid.
    dicStatus.erase(key);
    statFlag.Remove(key);
    overFlag.Remove(key);
    isUpdate = true;
}

StatUnit* PlayerBase::Status::Item(int key) {
    auto it = dicStatus.find(key);
    return it == dicStatus.end() ? nullptr : &it->second;
}

const StatUnit* PlayerBase::Status::Item(int key) const {
    auto it = dicStatus.find(key);
    return it == dicStatus.end() ? nullptr : &it->second;
}

int PlayerBase::Status::MinLimit() { return static_cast<int>(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Min)); }

int PlayerBase::Status::MaxLimit() { return static_cast<int>(DefaultCommonTBL::GetData(DefaultCommonData::Stat_Max)); }

int PlayerBase::Status::LimitStat(int value) {
    const int min = MinLimit();
    // Only the lower bound applies: with a minimum of 1, -4 becomes 1 while 500 stays 500.
    return value > min ? value : min;
}

int PlayerBase::Status::GetStat(PlayerStat stat, Bit32Flag flags, bool force) const {
    int sum = 0;
    for (const auto& [key, unit] : dicStatus) {
        if (flags.IsActive(key)) sum += unit.Get(stat);
    }
    // The limit acts on the total, not on each category, so 40 and -15 give 25 before it is
    // checked.
    return force ? LimitStat(sum) : sum;
}

int PlayerBase::Status::GetStat(PitchType slot, Bit32Flag flags, bool force) const {
    int sum = 0;
    for (const auto& [key, unit] : dicStatus) {
        if (flags.IsActive(key)) sum += unit.Get(slot);
    }
    return force ? LimitStat(sum) : sum;
}

int PlayerBase::Status::GetStat(PitchType slot, PitchStatType type, Bit32Flag flags, bool force) const {
    int sum = 0;
    for (const auto& [key, unit] : dicStatus) {
        if (flags.IsActive(key)) sum += unit.Get(slot, type);
    }
    return force ? LimitStat(sum) : sum;
}

StatUnit PlayerBase::Status::GetStatUnit(Bit32Flag flags, bool force) const {
    StatUnit unit;
    for (int i = 0; i < static_cast<int>(PlayerStat::Max); ++i) {
        unit.stats[static_cast<std::size_t>(i)] = GetStat(static_cast<PlayerStat>(i), flags, force);
    }
    return unit;
}

void PlayerBase::Status::Refresh(Bit32Flag flags) const {
    // The cache holds one flag set at a time, so callers alternating between two sets cause a
    // rebuild at each switch.
    if (isUpdate || !flags.Equals(adjustFlag)) RefreshStatus(flags);
}

int PlayerBase::Status::GetBatterOverall(Bit32Flag flags) const {
    Refresh(flags);
    return batterOverall;
}

int PlayerBase::Status::GetPitcherOverall(Bit32Flag flags) const {
    Refresh(flags);
    return pitcherOverall;
}

int PlayerBase::Status::GetBatterPower(Bit32Flag flags) const {
    Refresh(flags);
    return batterPower;
}

int PlayerBase::Status::GetPitcherPower(Bit32Flag flags) const {
    Refresh(flags);
    return pitcherPower;
}

void PlayerBase::Status::RefreshStatus(Bit32Flag flags) const {
    adjustFlag = flags;
    pitcherOverall = batterOverall = pitcherPower = batterPower = 0;
    // Powers are plain unweighted sums. Both loops walk the enum, so each stat group must stay
    // contiguous between its first and last name.
    for (int i = static_cast<int>(PlayerStat::P_Control); i <= static_cast<int>(PlayerStat::P_Mental); ++i) {
        pitcherPower += GetStat(static_cast<PlayerStat>(i), flags, false);
    }
    for (int i = static_cast<int>(PlayerStat::B_Contact); i <= static_cast<int>(PlayerStat::B_Throw); ++i) {
        batterPower += GetStat(static_cast<PlayerStat>(i), flags, false);
    }
    const int overall = CulcOverall(flags);
    const int max = MaxLimit();
    pitcherOverall = overall < max ? overall : max;
    // CulcOverall has already chosen the pitcher or batter formula by main position, so both
    // fields hold the same number.
    batterOverall = pitcherOverall;
    isUpdate = false;
}

int PlayerBase::Status::CulcOverall(Bit32Flag flags) const {
    const PlayerData* player = PlayerTBL::GetData(cardTID);
    const PlayerDefineOverallValueData* weights =
        player ? PlayerDefineOverallValueTBL::GetData(player->mainposition) : nullptr;
    // A card without a player row or weights for its position gets the minimum instead of zero.
    if (!weights) return MinLimit();
    const auto& w = weights->statWeight;
    // The stats go in unlimited, so a negative total lowers the weighted sum.
    auto stat = [&](PlayerStat s) { return static_cast<float>(GetStat(s, flags, false)); };
    float sum = 0.0f;
    if (Manage::Utility::IsPitcherPosition(static_cast<PlayerPosition>(player->mainposition))) {
        // The fourth weight goes with mental and the fifth with physical, unlike the batter order.
        sum += w[0] * stat(PlayerStat::P_Control);
        sum += w[1] * stat(PlayerStat::P_Stuff);
        sum += w[2] * stat(PlayerStat::P_Movement);
        sum += w[4] * stat(PlayerStat::P_Physical);
        sum += w[3] * stat(PlayerStat::P_Mental);
    } else {
        sum += w[0] * stat(PlayerStat::B_Contact);
        sum += w[1] * stat(PlayerStat::B_Power);
        sum += w[2] * stat(PlayerStat::B_Running);
        sum += w[3] * stat(PlayerStat::B_Defense);
        sum += w[4] * stat(PlayerStat::B_Throw);
    }
    // Rounding happens once, after the whole sum: 71.9 gives 71, and -0.5 gives -1 where a bare
    // cast would give 0.
    return static_cast<int>(std::floor(sum));
}
