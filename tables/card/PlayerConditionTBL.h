#pragma once

#include "base/ConditionState.h"
#include "base/KeyedTable.h"
#include "base/OrderedMap.h"
#include "engine/platform/DateTime.h"

#include <array>
#include <string>
#include <string_view>

// A condition row that a card's day condition points to. Only its presence matters: nothing
// reads the rates.
struct PlayerConditionData {
    // A condition for one weekday. Loading never makes one.
    struct Weekly {
        explicit Weekly(int weekday) : day(static_cast<Engine::DayOfWeek>(weekday)) {}

        ConditionState condition = ConditionState::Worst;
        Engine::DayOfWeek day = Engine::DayOfWeek::Sunday;
    };

    int tID = 0;
    std::array<int, 7> rate{};  // the file fills entries 0 to 4
};

// "PlayerCondition" by id. Refilled at every login.
class PlayerConditionTBL : public KeyedTable<PlayerConditionTBL, int, PlayerConditionData> {
public:
    static constexpr std::string_view fileName = "PlayerCondition";
    static constexpr std::string_view description = "PlayerConditionTBL({0})";
    static constexpr std::string_view missFormat = "[TBL] {0} : id({1}) is not exists!";

    const OrderedMap<int, PlayerConditionData>& dicData() const { return rows_; }

    PlayerConditionData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlayerConditionData& data) { return data.tID; }

protected:
    PlayerConditionTBL() = default;
};
