#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/presentation/IngameDirectionType.h"

#include <array>
#include <string>
#include <string_view>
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
// the order their link first occurs and rows in file order.
class IngameDirectionConditionTBL : public Singleton<IngameDirectionConditionTBL>, public ITable {
public:
    using Group = std::vector<IngameDirectionConditionData>;
    using Groups = OrderedMap<int, Group>;

    std::string ToString() const override;  // "IngameDirectionConditionTBL(5)", the number of types
    bool Initialize() override;             // false when the file is missing
    void Destroy() override { dicData.clear(); }

    // A malformed cell throws TableLoadError and ends the load.
    bool LoadData(std::string_view path, std::string_view file);
    void AddData(IngameDirectionConditionData data);

    // Null when the type has no rows.
    static const Groups* GetData(IngameDirectionType type);

protected:
    IngameDirectionConditionTBL() = default;

private:
    OrderedMap<IngameDirectionType, Groups> dicData;
};
