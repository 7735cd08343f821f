#include "mechanism/offense/RunnerAIRunPath.h"

#include "engine/math/SameBits.h"
#include "mechanism/field/CalculateUtility.h"
#include "tables/rules/OffenseConstTBL.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Mechanism {

using Engine::Vector3;

namespace {

Vector3 Bezier(Vector3 a, Vector3 b, Vector3 c, float t) {
    const float m = 1.0f - t;
    return a * (m * m) + b * (2.0f * t * m) + c * (t * t);
}

// One step of a value toward 0 by `step`, stopping at 0 when asked.
float TowardZero(float value, float step, bool stopAtZero) {
    if (value > 0.0f) {
        const float v = value - step;
        return stopAtZero && v < 0.0f ? 0.0f : v;
    }
    if (value < 0.0f) {
        const float v = value + step;
        return stopAtZero && v > 0.0f ? 0.0f : v;
    }
    return value;
}

using Engine::SameBits;

// A row's fields before its section list are 4-byte words with no padding between them: the
// type, two bases, then floats only.
static_assert(sizeof(runPathType) == sizeof(float) && sizeof(int) == sizeof(float));
static_assert(sizeof(Vector3) == 3 * sizeof(float) && alignof(Vector3) == alignof(float));
static_assert(sizeof(RunPathData) == 26 * sizeof(float) + sizeof(std::vector<float>),
              "a field added to a run path row must be compared below");

// Every field but the section list, floats by their bits, so that -0 and 0 or two NaNs are told
// apart as a build would: one run of bytes from the type to the reach time.
bool SameFieldBits(const RunPathData& a, const RunPathData& b) {
    const auto* first = reinterpret_cast<const unsigned char*>(&a.type);
    const auto bytes = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&a.reachTime + 1) - first);
    return std::memcmp(first, &b.type, bytes) == 0;
}

}  // namespace

void RunnerAIRunPath::Initialize(float curve, float line, float speed) {
    runSpeed = speed;
    curveBlend = curve;
    linearBlend = line;
}

void RunnerAIRunPath::Restore() {
    built_ = true;
    const Table& table = RunPathTBL::GetHashData();
    if (RestoreInPlace(table)) return;
    pathHash.clear();
    kept_.clear();
    keptSections_.clear();
    std::size_t rowCount = 0;
    for (const auto& [type, byBase] : table) {
        auto& mine = pathHash[type];
        for (const auto& [stdBase, rows] : byBase) {
            PathList& list = mine[stdBase];
            list.reserve(rows.size());
            for (const RunPathData& row : rows) list.push_back(Build_Path(row, -1.0f));
            rowCount += rows.size();
        }
    }
    // Room for keeping every row at once, so the first refreshes do not grow it row by row.
    kept_.reserve(rowCount);
    keptSections_.reserve(rowCount * static_cast<std::size_t>(std::max(CurrentKey().sections, 0)));
}

// Every runner is reset between plays: paths already built are built again in place, which
// keeps their rows' addresses and their section lists' storage. Built from the table, they list
// its kinds and bases in its order, so both are walked side by side instead of looking each list
// up; paths of another shape (a new table) answer false and are built anew, whatever this
// rebuilt of them before it found out.
bool RunnerAIRunPath::RestoreInPlace(const Table& table) {
    if (pathHash.size() != table.size()) return false;
    const BuildKey key = CurrentKey();
    std::size_t index = 0;
    auto mine = pathHash.begin();
    for (const auto& [type, byBase] : table) {
        if (mine->first != type || mine->second.size() != byBase.size()) return false;
        auto built = mine->second.begin();
        for (const auto& [stdBase, rows] : byBase) {
            PathList& list = built->second;
            if (built->first != stdBase || list.size() != rows.size()) return false;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                CopyTableFields(list[i], rows[i]);
                Rebuild(list[i], index++, key);
            }
            ++built;
        }
        ++mine;
    }
    return true;
}

RunnerAIRunPath::BuildKey RunnerAIRunPath::CurrentKey() const {
    return {runSpeed, curveBlend, linearBlend,
            static_cast<int>(OffenseConstTBL::GetData(OffenseConst::DefaultBazierSectionCount))};
}

void RunnerAIRunPath::Rebuild(RunPathData& row, std::size_t index, const BuildKey& key) {
    if (index >= kept_.size()) kept_.resize(index + 1);
    Kept& kept = kept_[index];
    const bool sameKey = kept.valid && SameBits(kept.key.speed, key.speed) && SameBits(kept.key.curve, key.curve) &&
                         SameBits(kept.key.line, key.line) && kept.key.sections == key.sections;
    if (sameKey && SameAsKept(row, kept)) return;
    Build(row, key.curve, key.line);
    Keep(row, key, kept);
}

bool RunnerAIRunPath::SameAsKept(const RunPathData& row, const Kept& kept) const {
    if (!SameFieldBits(row, kept.row) || row.curveSectionList.size() != kept.sectionCount) return false;
    return kept.sectionCount == 0 || std::memcmp(row.curveSectionList.data(), keptSections_.data() + kept.sectionsAt,
                                                 kept.sectionCount * sizeof(float)) == 0;
}

// The fields are copied one by one and the lengths into the shared list, so keeping a row
// allocates nothing once its room is there.
void RunnerAIRunPath::Keep(const RunPathData& row, const BuildKey& key, Kept& kept) {
    kept.valid = true;
    kept.key = key;
    CopyTableFields(kept.row, row);
    kept.row.bazierCurvePos = row.bazierCurvePos;
    kept.row.startCurvePos = row.startCurvePos;
    kept.row.totalDist = row.totalDist;
    kept.row.linearMoveTime = row.linearMoveTime;
    kept.row.reachTime = row.reachTime;
    const std::size_t count = row.curveSectionList.size();
    if (count > kept.sectionCount) {
        kept.sectionsAt = keptSections_.size();
        keptSections_.resize(keptSections_.size() + count);
    }
    kept.sectionCount = count;
    std::copy(row.curveSectionList.begin(), row.curveSectionList.end(), keptSections_.begin() + kept.sectionsAt);
}

RunPathData RunnerAIRunPath::Build_Path(const RunPathData& pathData, float forceScale) const {
    RunPathData row;
    CopyTableFields(row, pathData);
    const bool forced = forceScale != -1.0f;
    Build(row, forced ? forceScale : curveBlend, forced ? forceScale : linearBlend);
    return row;
}

void RunnerAIRunPath::CopyTableFields(RunPathData& row, const RunPathData& pathData) {
    row.type = pathData.type;
    row.stdBase = pathData.stdBase;
    row.sectionStartBase = pathData.sectionStartBase;
    row.startPos = pathData.startPos;
    row.endPos = pathData.endPos;
    row.curveAngleMin = pathData.curveAngleMin;
    row.curveDistMin = pathData.curveDistMin;
    row.linearDistMin = pathData.linearDistMin;
    row.linearAngleMin = pathData.linearAngleMin;
    row.curveAngleMax = pathData.curveAngleMax;
    row.curveDistMax = pathData.curveDistMax;
    row.linearDistMax = pathData.linearDistMax;
    row.linearAngleMax = pathData.linearAngleMax;
}

void RunnerAIRunPath::Build(RunPathData& row, float curve, float line) const {
    auto scaled = [&](bool isCurve) { return ScaledPoint(row, isCurve, isCurve ? curve : line); };
    // A speed of 0 or less would time every section as infinite: such rows take no time.
    const float speed = runSpeed;
    auto timeOf = [speed](float dist) { return speed > 0.0f ? dist / speed : 0.0f; };

    row.bazierCurvePos = scaled(true);
    if (row.linearDistMin != 0.0f || row.linearDistMax != 0.0f) {
        row.startCurvePos = scaled(false);
        row.totalDist = Vector3::Distance(row.startPos, row.startCurvePos);
        row.linearMoveTime = timeOf(row.totalDist);
    } else {
        row.startCurvePos = row.startPos;
        row.totalDist = 0.0f;
        row.linearMoveTime = 0.0f;
    }
    const int n = static_cast<int>(OffenseConstTBL::GetData(OffenseConst::DefaultBazierSectionCount));
    row.curveSectionList.clear();
    Vector3 prev = row.startCurvePos;
    for (int i = 1; i <= n; ++i) {
        const Vector3 p = Bezier(row.startCurvePos, row.bazierCurvePos, row.endPos,
                                 static_cast<float>(i) / static_cast<float>(n));
        const float len = Vector3::Distance(prev, p);
        row.curveSectionList.push_back(len);
        row.totalDist += len;
        prev = p;
    }
    row.reachTime = timeOf(row.totalDist);
}

Vector3 RunnerAIRunPath::GetScalingPosition(const RunPathData& data, bool isCurve) const {
    return ScaledPoint(data, isCurve, isCurve ? curveBlend : linearBlend);
}

Vector3 RunnerAIRunPath::ScaledPoint(const RunPathData& data, bool isCurve, float b) {
    const float angleMin = isCurve ? data.curveAngleMin : data.linearAngleMin;
    const float angleMax = isCurve ? data.curveAngleMax : data.linearAngleMax;
    const float distMin = isCurve ? data.curveDistMin : data.linearDistMin;
    const float distMax = isCurve ? data.curveDistMax : data.linearDistMax;
    const float angle = angleMin + (angleMax - angleMin) * b;
    const float dist = distMin + (distMax - distMin) * b;
    Vector3 p = CalculateUtility::CalcCurveMarkPoint(data.startPos, data.endPos, angle, dist);
    p.y = 0.0f;
    return p;
}

RunPathData* RunnerAIRunPath::GetPath(runPathType type, int stdBase, int sectionStartBase) {
    PathList* list = GetPathList(type, stdBase);
    if (!list) return nullptr;
    for (RunPathData& row : *list) {
        if (row.sectionStartBase == sectionStartBase) return &row;
    }
    return nullptr;
}

RunnerAIRunPath::PathList* RunnerAIRunPath::GetPathList(runPathType type, int stdBase) {
    if (!built_) Restore();
    auto byType = pathHash.find(type);
    if (byType == pathHash.end()) return nullptr;
    auto list = byType->second.find(stdBase);
    return list == byType->second.end() ? nullptr : &list->second;
}

void RunnerAIRunPath::SetRunSpeed(float speed, int /*stdBase*/) {
    runSpeed = speed;
    Refresh();
}

void RunnerAIRunPath::Refresh() {
    // A first build already uses the current speed and blends.
    if (!built_) {
        Restore();
        return;
    }
    const BuildKey key = CurrentKey();
    std::size_t index = 0;
    for (auto& [type, byBase] : pathHash) {
        for (auto& [stdBase, rows] : byBase) {
            // Rebuilt in place: the rows keep their addresses and their section lists' storage.
            for (RunPathData& row : rows) Rebuild(row, index++, key);
        }
    }
}

template <class F>
bool RunnerAIRunPath::ForFirstSections(int stdBase, int startBase, F&& change) {
    if (!built_) Restore();
    bool any = false;
    for (auto& [type, byBase] : pathHash) {
        auto list = byBase.find(stdBase);
        if (list == byBase.end()) continue;
        for (RunPathData& row : list->second) {
            if (row.sectionStartBase != startBase) continue;
            change(row);
            any = true;
            break;
        }
    }
    return any;
}

void RunnerAIRunPath::SetStartPos(Vector3 newPos, int stdBase, int startBase) {
    if (ForFirstSections(stdBase, startBase, [&](RunPathData& row) { row.startPos = newPos; })) Refresh();
}

void RunnerAIRunPath::ApplyAccelDist(Vector3 newPos, float distance, int stdBase, int startBase, bool isCurve) {
    const bool any = ForFirstSections(stdBase, startBase, [&](RunPathData& row) {
        if (isCurve) {
            row.curveDistMax = TowardZero(row.curveDistMax, distance, true);
            row.curveDistMin = TowardZero(row.curveDistMin, distance, true);
            row.linearDistMax = 0.0f;
            row.linearDistMin = 0.0f;
        } else {
            row.linearDistMax = TowardZero(row.linearDistMax, distance, false);
            row.linearDistMin = TowardZero(row.linearDistMin, distance, false);
        }
        row.startPos = newPos;
    });
    if (any) Refresh();
}

}  // namespace Vesk::Mechanism
