#pragma once

#include "base/EnumNames.h"
#include "base/GroupedTable.h"
#include "base/OrderedMap.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <utility>
#include <vector>

VESK_ENUM(runPathType, int, (Infield, 0), (Infield2OutField, 1), (OutField, 2), (total, 3))

// One section of a curved run between bases, in field metres. The runner blends the control
// point and the straight lead-in between the minimum and maximum ranges; both straight distances
// 0 means no lead-in. The derived fields are the runner's to fill on its own copies.
struct RunPathData {
    runPathType type = runPathType::Infield;
    int stdBase = 0;           // the base the run started from
    int sectionStartBase = 0;  // the base this section starts at
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    float curveAngleMin = 0.0f;
    float curveDistMin = 0.0f;
    float linearDistMin = 0.0f;
    float linearAngleMin = 0.0f;
    float curveAngleMax = 0.0f;
    float curveDistMax = 0.0f;
    float linearDistMax = 0.0f;
    float linearAngleMax = 0.0f;

    Engine::Vector3 bazierCurvePos;
    Engine::Vector3 startCurvePos;
    float totalDist = 0.0f;
    float linearMoveTime = 0.0f;
    float reachTime = 0.0f;
    std::vector<float> curveSectionList;
};

// The run paths by kind, then by the base the run started from, each list in file order.
class RunPathTBL : public GroupedTable<RunPathTBL, runPathType, OrderedMap<int, std::vector<RunPathData>>> {
public:
    using PathLists = OrderedMap<int, std::vector<RunPathData>>;

    static constexpr std::string_view fileName = "RunPathTBL";
    static constexpr std::string_view description = "RunPathTBL({0})";  // the kinds present

    RunPathData ReadRow(const TableRow& row) const;
    static runPathType KeyOf(const RunPathData& row) { return row.type; }
    static void Join(PathLists& lists, RunPathData&& row) { lists[row.stdBase].push_back(std::move(row)); }

    // The runners copy it; nobody changes it.
    static const OrderedMap<runPathType, PathLists>& GetHashData() { return rows(); }

protected:
    RunPathTBL() = default;
};
