#pragma once

#include "base/GroupedTable.h"
#include "base/OrderedMap.h"
#include "tables/presentation/IngameDirectionType.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One row of a cut-scene group: its shot, field clearing, motion, conditions and follow-up.
struct IngameDirectionConditionData {
    static constexpr int conditionCount = 3;

    IngameDirectionType type = IngameDirectionType::None;
    int directionLink = 0;  // the group key; negative for the common group
    int stadium = 0;        // 0 or less: any stadium
    std::string camType;    // a CameraType name or number; one character or none: no shot
    int camTarget = 0;
    float directionTime = 0.0f;
    bool SetAllDeactive = false;
    int motionPlayer = 0;
    std::string motion;
    DirectionPlayerPartsType partsType = DirectionPlayerPartsType::Default;
    DirectionSetPositionType SetPositionType = DirectionSetPositionType::Default;
    int situationID = 0;  // 0 or less: any situation
    std::array<int, conditionCount> condition{};
    std::array<int, conditionCount> conditionValue{};
    IngameDirectionType nextDirection = IngameDirectionType::None;
    int probability = 0;  // read from a group's first row
};

// The design table "IngameDirectionCondition": per cut-scene type, its groups by link, groups in
// the order their link first occurs and rows in file order. A malformed cell ends the load.
class IngameDirectionConditionTBL
    : public GroupedTable<IngameDirectionConditionTBL, IngameDirectionType,
                          OrderedMap<int, std::vector<IngameDirectionConditionData>>> {
public:
    using Group = std::vector<IngameDirectionConditionData>;
    using Groups = OrderedMap<int, Group>;
    static constexpr std::string_view fileName = "IngameDirectionCondition";
    static constexpr std::string_view description = "IngameDirectionConditionTBL({0})";  // the types held

    static IngameDirectionConditionData ReadRow(const TableRow& row);
    static IngameDirectionType KeyOf(const IngameDirectionConditionData& row) { return row.type; }
    static void Join(Groups& groups, IngameDirectionConditionData&& row) {
        groups[row.directionLink].push_back(std::move(row));
    }

    // Null when the type has no rows.
    static const Groups* GetData(IngameDirectionType type) { return Find(type); }

protected:
    IngameDirectionConditionTBL() = default;
};
