#pragma once

#include "base/ConditionState.h"
#include "engine/platform/DateTime.h"
#include "tables/card/PlayerConditionTBL.h"

#include <optional>

// A player card's condition of the day, which scales the player's statistics in a match. Each
// card owns one. It keeps a copy of its condition row, so it stays whole across table reloads.
class Condition {
public:
    Condition() = default;

    // Back to the fresh state, without a row.
    void Reset();
    // Binds the condition row of tID (none for an id below 1, without asking the table), then
    // Refresh.
    void Apply(int tID, int addCount, int today);
    // Normal moved by addCount steps, held between Worst and Best.
    void Refresh(int addCount, int today);
    // The state moved by addCount steps, held between Worst and Best; addCount replaces the
    // stored count.
    void AddCount(int addCount);
    void SetState(ConditionState value) { state = value; }

    int today() const { return dayOfWeek; }
    bool IsToday(int day) const { return day == dayOfWeek; }
    bool IsToday(Engine::DayOfWeek day) const { return IsToday(static_cast<int>(day)); }
    bool isVaild() const { return conditionData.has_value(); }
    bool isMax() const { return state == ConditionState::Best; }
    // At or below the need-up threshold and not yet Best.
    bool isNeedUp() const;
    bool isUseUp() const { return false; }
    // No condition is kept per weekday.
    const PlayerConditionData::Weekly* GetDayCondition(int) const { return nullptr; }
    const PlayerConditionData::Weekly* GetDayCondition(Engine::DayOfWeek) const { return nullptr; }

    ConditionState state = ConditionState::Normal;
    std::optional<PlayerConditionData> conditionData;
    int dayOfWeek = -1;
    int addCount = 0;
};
