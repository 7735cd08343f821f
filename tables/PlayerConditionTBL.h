#pragma once

#include "base/ConditionState.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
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
class PlayerConditionTBL : public Singleton<PlayerConditionTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerConditionTBL(5)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const PlayerConditionData* GetData(int tID);

    const OrderedMap<int, PlayerConditionData>& dicData() const { return dicData_; }

protected:
    PlayerConditionTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerConditionData> dicData_;
};
