#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "tables/motion/RunPathTBL.h"

#include <vector>

namespace Vesk::Mechanism {

// A runner's own copy of the run-path table, its curves and lead-ins blended for him and timed
// at his speed. Rows are rebuilt in place, so a curved leg may keep a pointer to its row.
class RunnerAIRunPath {
public:
    using PathList = std::vector<RunPathData>;

    // The table is copied when a path is first asked for, at the speed and blends of that time:
    // a runner who never runs (a simulated match's) builds none.
    void Initialize(float curve, float line, float speed);
    // The table copied again at the current speed and blends.
    void Restore();
    // A copy of the row's table fields with its curve, lead-in and times computed; forceScale
    // other than -1 replaces both blends.
    RunPathData Build_Path(const RunPathData& pathData, float forceScale) const;
    RunPathData* GetPath(runPathType type, int stdBase, int sectionStartBase);
    PathList* GetPathList(runPathType type, int stdBase);
    Engine::Vector3 GetScalingPosition(const RunPathData& data, bool isCurve) const;
    void SetRunSpeed(float speed, int stdBase);
    void Refresh();
    void SetStartPos(Engine::Vector3 newPos, int stdBase, int startBase);
    void ApplyAccelDist(Engine::Vector3 newPos, float distance, int stdBase, int startBase, bool isCurve);

    float runSpeed = 0.0f;
    float curveBlend = 0.0f;
    float linearBlend = 0.0f;
    // Empty until the first path is asked for.
    OrderedMap<runPathType, OrderedMap<int, PathList>> pathHash;

private:
    using Table = OrderedMap<runPathType, RunPathTBL::PathLists>;

    static Engine::Vector3 ScaledPoint(const RunPathData& data, bool isCurve, float blend);
    // Rebuilds the rows where they are; false when the paths are not shaped like the table.
    bool RestoreInPlace(const Table& table);
    // The computed fields of a row from its own table fields.
    void Build(RunPathData& row, float curve, float line) const;
    // The first row of stdBase whose section starts at startBase, in every path type.
    template <class F>
    bool ForFirstSections(int stdBase, int startBase, F&& change);

    // What a row was built from besides its own fields.
    struct BuildKey {
        float speed = 0.0f;
        float curve = 0.0f;
        float line = 0.0f;
        int sections = 0;
    };
    // A row's fields but its section list, whose lengths are kept in keptSections_.
    struct Kept {
        bool valid = false;
        BuildKey key;
        RunPathData row;
        std::size_t sectionsAt = 0;
        std::size_t sectionCount = 0;
    };
    BuildKey CurrentKey() const;
    static void CopyTableFields(RunPathData& row, const RunPathData& pathData);
    bool SameAsKept(const RunPathData& row, const Kept& kept) const;
    void Keep(const RunPathData& row, const BuildKey& key, Kept& kept);
    // Builds the row unless it is, to the bit, what the last build of that row made under the
    // same key: a row whose inputs did not change and that no leg refitted comes out the same.
    void Rebuild(RunPathData& row, std::size_t index, const BuildKey& key);

    bool built_ = false;
    // Each row as last built, in the order of pathHash.
    std::vector<Kept> kept_;
    std::vector<float> keptSections_;
};

}  // namespace Vesk::Mechanism
