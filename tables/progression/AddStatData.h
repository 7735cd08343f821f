#pragma once

#include "tables/card/AddStatType.h"
#include "tables/card/PlayerStat.h"

#include <span>
#include <string>

class StatUnit;

// One statistic bonus: one of the ten statistics, or all ten. Set bonuses, team buffs,
// uniforms, tendency totals and equipment bonuses are all made of these; a plain value.
class AddStatData {
public:
    AddStatData() = default;
    AddStatData(AddStatType statType, int statValue) : statType(statType), statValue(statValue) {}
    // Kinds 0 to 9 stay, Max becomes AllStat, anything else None.
    AddStatData(PlayerStat kind, int statValue);

    bool isValid() const { return static_cast<int>(statType) >= 0 && statValue > 0; }

    // Adds the value to the statistic (to all ten for AllStat); false, logged, when the bonus
    // is invalid, the unit is missing or the kind is none of the ten nor AllStat.
    bool AddStatUnit(StatUnit* unit) const;
    // The same, setting the statistic to the value.
    bool SetStatUnit(StatUnit* unit) const;
    // Merges a bonus of the same kind into this one.
    bool Add(const AddStatData* other);
    // Applies the bonus to exactly ten statistic values.
    bool ApplyToPlayer(std::span<int> stats) const;

    // "-" when invalid, else "[B_Power] +5".
    std::string ToString() const;

    AddStatType statType = AddStatType::None;
    int statValue = 0;

private:
    bool Apply(StatUnit* unit, bool set) const;
    void LogInvalid() const;
    void LogKindError() const;
};
