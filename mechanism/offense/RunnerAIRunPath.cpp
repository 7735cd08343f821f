#include "mechanism/offense/RunnerAIRunPath.h"

#include "engine/math/SameBits.h"
#include "mechanism/field/CalculateUtility.h"
#include "tables/OffenseConstTBL.h"

#include <algorithm>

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

// Every field but the section list, floats by their bits, so that -0 and 0 or two NaNs are told
// apart as a build would.
bool SameFieldBits(const RunPathData& a, const RunPathData& b) {
    if (a.type != b.type || a.stdBase != b.stdBase || a.sectionStartBase != b.sectionStartBase) return false;
    if (!SameBits(a.startPos, b.startPos) || !SameBits(a.endPos, b.endPos) ||
        !SameBits(a.bazierCurvePos, b.bazierCurvePos) || !SameBits(a.startCurvePos, b.startCurvePos)) {
        return false;
    }
    const float fa[] = {a.curveAngleMin, a.curveDistMin, a.linearDistMin, a.linearAngleMin, a.curveAngleMax,
                        a.curveDistMax,  a.linearDistMax, a.linearAngleMax, a.totalDist,     a.linearMoveTime,
                        a.reachTime};
    const float fb[] = {b.curveAngleMin, b.curveDistMin, b.linearDistMin, b.linearAngleMin, b.curveAngleMax,
                        b.curveDistMax,  b.linearDistMax, b.linearAngleMax, b.totalDist,     b.linearMoveTime,
                        b.reachTime};
    for (std::size_t i = 0; i < std::size(fa); ++i) {
        if (!SameBits(fa[i], fb[i])) return false;
    }
    return true;
}

}  // namespace

void RunnerAIRunPath::Initialize(float curve, float line, float speed) {
    runSpeed = speed;
    curveBlend = curve;
    linearBlend = line;
}

// Whether the built paths have the table's kinds, bases and row counts, as they do once built.
bool RunnerAIRunPath::ShapedLike(const Table& table) const {
    if (pathHash.size() != table.size()) return false;
    for (const auto& [type, byBase] : table) {
        const auto mine = pathHash.find(type);
        if (mine == pathHash.end() || mine->second.size() != byBase.size()) return false;
        for (const auto& [stdBase, rows] : byBase) {
            const auto list = mine->second.find(stdBase);
            if (list == mine->second.end() || list->second.size() != rows.size()) return false;
        }
    }
    return true;
}

void RunnerAIRunPath::Restore() {
    built_ = true;
    const Table& table = RunPathTBL::GetHashData();
    // Every runner is reset between plays: paths already built are built again in place, which
    // keeps their section lists' storage.
    if (ShapedLike(table)) {
        const BuildKey key = CurrentKey();
        std::size_t index = 0;
        for (const auto& [type, byBase] : table) {
            auto& mine = pathHash.at(type);
            for (const auto& [stdBase, rows] : byBase) {
                PathList& list = mine.at(stdBase);
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    CopyTableFields(list[i], rows[i]);
                    Rebuild(list[i], index++, key);
                }
            }
        }
        return;
    }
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
    for (std::size_t i = 0; i < kept.sectionCount; ++i) {
        if (!SameBits(row.curveSectionList[i], keptSections_[kept.sectionsAt + i])) return false;
    }
    return true;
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
