#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "base/UnitEnum.h"

#include <string_view>
#include <vector>

class PlayerBase;
class StatUnit;

namespace Engine {
class Text;
}

// A column of statistic rows (name, value, bonus), filled from a card or from one status
// category. The rows and their kinds are the template's; a row of kind None stays empty.
class PlayerStatUI : public UIBase {
public:
    struct StatUI {
        UnitEnum::PlayerStat statType = UnitEnum::PlayerStat::None;
        Engine::Ref<Engine::Text> txtName;
        Engine::Ref<Engine::Text> txtStat;
        Engine::Ref<Engine::Text> addStat;
    };

    // Ignored for an index past the last row.
    void SetType(int index, UnitEnum::PlayerStat statType);
    // A value below 1 shows as an empty text.
    void Apply(const PlayerBase* card, std::string_view desc = {});
    // Values below 1 show too; a description is the format of the value's digits.
    void Apply(const StatUnit* unit, std::string_view desc = {});
    void SetAddStat(const StatUnit* unit);
    void ApplyStatByIndex(int index, UnitEnum::PlayerStat statType, const PlayerBase* card);
    void ApplyStatByIndex(int index, UnitEnum::PlayerStat statType, const StatUnit* unit);

    std::vector<StatUI> stats;

private:
    static void ApplyRow(const StatUI& row, const PlayerBase* card);
    static void ApplyRow(const StatUI& row, const StatUnit* unit, std::string_view desc);
    bool HasRow(int index) const { return index >= 0 && index < static_cast<int>(stats.size()); }
};
