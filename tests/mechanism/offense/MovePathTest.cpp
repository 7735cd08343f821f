/*
 * Checks the legs a runner moves along and the prepared paths behind the curved ones. A leg gets a
 * start time and a duration and turns the clock into a position: accelerating, straight, or a
 * lead-in followed by a quadratic curve. A curved leg writes its duration into the path row it
 * points to, so leg and row share state and the row has to be built first. RunnerAIRunPath holds
 * such rows, built from the path table; Refresh brings them into line with their own fields, and
 * Restore goes back to the table's.
 */
#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/GUI.h"
#include "mechanism/offense/RMovePath.h"
#include "mechanism/offense/RunnerAIRunPath.h"
#include "tables/rules/OffenseConstTBL.h"
#include "tests/tables/MatchTableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace MovePathTestLocal {

namespace {

using namespace Vesk::Mechanism;
using Engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.y, b.y, eps) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.z, b.z, eps) << a.ToString() << " vs " << b.ToString();
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The reference curve for the arc length test: t = 0 gives startCurvePos and t = 1 gives endPos,
// with bazierCurvePos pulling in between. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
Vector3 Bezier(const RunPathData& r, float t) {
    const float m = 1.0f - t;
    return r.startCurvePos * (m * m) + r.bazierCurvePos * (2.0f * t * m) + r.endPos * (t * t);
}

// Built from the table at a runner's speed and blends, and refreshed once: every row is kept as
// built.
void BuildAndKeep(RunnerAIRunPath& set) {
    // Initialize only takes the blends and the speed; Restore does the first build. Refresh then
    // meets rows that nothing has changed, which is the state the later tests disturb.
    set.Initialize(0.5f, 0.5f, 8.0f);
    set.Restore();
    set.Refresh();
}

RMoveInfo Record(RMoveType type, Vector3 a, Vector3 b, float start, float duration) {
    return RMoveInfo(type, MBaseType::Base1, a, b, start, duration, true);
}

class MovePathTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        ProvideSample("OffenseConstTBL");
        // A fatal failure here keeps the test body from running, so the tests can rely on the
        // constants being loaded. RunPathTBL is not loaded here; the tests that need it load and
        // destroy it themselves.
        ASSERT_TRUE(OffenseConstTBL::Inst().Initialize());
    }
    void TearDown() override {
        OffenseConstTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }

    // The home-to-first section: a 4 m lead-in, then a curve bulging toward foul ground.
    static RunPathData Section(float speed, bool leadIn = true) {
        RunPathData row;
        row.type = runPathType::OutField;
        row.endPos = {19.1f, 0.0f, 19.4f};
        // The lowest and highest values are set equal, so the blend between them has no say and
        // the section comes out the same for any blend.
        row.curveAngleMin = row.curveAngleMax = 20.0f;
        row.curveDistMin = row.curveDistMax = 12.0f;
        if (leadIn) {
            row.linearAngleMin = row.linearAngleMax = 5.0f;
            row.linearDistMin = row.linearDistMax = 4.0f;
        }
        RunnerAIRunPath set;
        set.runSpeed = speed;
        return set.Build_Path(row, 0.0f);
    }
};

TEST_F(MovePathTest, AcceleratingLegCoversItsDistanceOnTheFormula) {
    RAccelMovePath leg(Record(RMoveType::Accel, {0, 0, 0}, {10, 0, 0}, 1.0f, 2.0f), 3.0f);
    // The power follows from the distance: 10 = 3 * 2 + a * 2 * 2 / 2 gives a = 2. One second in,
    // at clock 2.0, the runner is therefore at 3 + 1 = 4.
    EXPECT_FLOAT_EQ(leg.accelData.accelPower, 2.0f);
    struct Case { float t; float x; bool ended; };
    // Before the start time the position stays at the start. At 3.0 the end is reached but moveEnd
    // is still false; this kind of leg reports its end only once the clock is past it.
    const Case cases[] = {{0.5f, 0.0f, false}, {1.0f, 0.0f, false}, {2.0f, 4.0f, false},
                          {2.5f, 6.75f, false}, {3.0f, 10.0f, false}, {3.5f, 10.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(leg.GetPathPos(c.t), {c.x, 0, 0});
        EXPECT_EQ(leg.moveEnd, c.ended);
    }
}

TEST_F(MovePathTest, StraightLegMarksItsEndExactlyAtTheEndTime) {
    RLinearMovePath leg(Record(RMoveType::Linear, {0, 0, 0}, {0, 0, 8}, 2.0f, 4.0f));
    ExpectNear(leg.GetPathPos(1.0f), {0, 0, 0});
    ExpectNear(leg.GetPathPos(3.0f), {0, 0, 2});
    EXPECT_FALSE(leg.moveEnd);
    // The end time is 2 + 4 = 6, and a straight leg sets moveEnd at that very moment, where the
    // other two kinds need a later clock.
    ExpectNear(leg.GetPathPos(6.0f), {0, 0, 8});
    EXPECT_TRUE(leg.moveEnd);
    EXPECT_EQ(leg.ToString(),
              "Linear Path Start Time : 2, End Time 6, Start Position : (0.0, 0.0, 0.0), End Position : (0.0, 0.0, 8.0)");
}

TEST_F(MovePathTest, RemainingTimeOfEveryKindCountsFromTheAbsoluteClock) {
    RunPathData row = Section(8.0f);
    RAccelMovePath accel(Record(RMoveType::Accel, {0, 0, 0}, {5, 0, 0}, 1.0f, 2.0f), 3.0f);
    RLinearMovePath linear(Record(RMoveType::Linear, {0, 0, 0}, {5, 0, 0}, 1.0f, 2.0f));
    RCurveMovePath curve(nullptr, &row, 1.0f, 2.0f);
    for (RMovePath* leg : std::initializer_list<RMovePath*>{&accel, &linear, &curve}) {
        SCOPED_TRACE(static_cast<int>(leg->moveType));
        EXPECT_FLOAT_EQ(leg->GetRemainTime(2.5f), 0.5f);
        EXPECT_FLOAT_EQ(leg->endTime(), 3.0f);
    }
}

TEST_F(MovePathTest, CurvedLegIsFittedToItsDurationInTheSharedRow) {
    RunPathData row = Section(8.0f);
    // Copied first, because building the leg overwrites these fields in the row. The lead-in is
    // stretched by the same factor as the whole, so its share of the run stays the same.
    const float oldReach = row.reachTime;
    const float oldLead = row.linearMoveTime;
    ASSERT_GT(oldLead, 0.0f);
    RCurveMovePath leg(nullptr, &row, 0.0f, oldReach * 2.0f);
    EXPECT_FLOAT_EQ(row.reachTime, oldReach * 2.0f);
    EXPECT_FLOAT_EQ(row.linearMoveTime, oldLead * 2.0f);
    EXPECT_EQ(leg.currPath, &row);
    // Half-way through the lead-in, half-way to where the curve starts.
    ExpectNear(leg.GetPathPos(row.linearMoveTime * 0.5f), (row.startPos + row.startCurvePos) * 0.5f);
}

TEST_F(MovePathTest, CurveIsRunAtUniformSpeedByArcLength) {
    RunPathData row = Section(8.0f);
    RCurveMovePath leg(nullptr, &row, 10.0f, row.reachTime);
    const float leadIn = Vector3::Distance(row.startPos, row.startCurvePos);
    // totalDist covers lead-in and curve together, so the lead-in is taken off to leave the length
    // that the ten sections add up to.
    const float curveLength = row.totalDist - leadIn;
    const int n = static_cast<int>(row.curveSectionList.size());
    ASSERT_EQ(n, 10);
    float sum = 0.0f;
    for (int k = 0; k <= n; ++k) {
        SCOPED_TRACE(k);
        // The time at which the runner has covered the first k sections lands on parameter k / n.
        const float s = row.linearMoveTime + (row.reachTime - row.linearMoveTime) * (sum / curveLength);
        // Equal times give equal distances along the curve, not equal steps of the parameter.
        // Where sections differ in length the runner spends more time on a long one, so the
        // running sum of lengths says when parameter k / n is due.
        ExpectNear(leg.GetPathPos(10.0f + s), Bezier(row, static_cast<float>(k) / n), 2e-3f);
        if (k < n) sum += row.curveSectionList[k];
    }
}

TEST_F(MovePathTest, CurvedLegEndRules) {
    RunPathData row = Section(8.0f);
    RCurveMovePath leg(nullptr, &row, 1.0f, row.reachTime);
    ExpectNear(leg.GetPathPos(0.5f), row.startPos);
    ExpectNear(leg.GetPathPos(1.0f + row.reachTime), row.endPos);
    // The end time itself, 1.0 plus reachTime, already gives the end position but not moveEnd; 0.1
    // later both hold. Before its start the leg answers with startPos.
    EXPECT_FALSE(leg.moveEnd);
    ExpectNear(leg.GetPathPos(1.1f + row.reachTime), row.endPos);
    EXPECT_TRUE(leg.moveEnd);
}

TEST_F(MovePathTest, CurveWithoutLeadInStartsOnTheCurveAtOnce) {
    RunPathData row = Section(8.0f, false);
    EXPECT_EQ(row.linearMoveTime, 0.0f);
    ExpectNear(row.startCurvePos, row.startPos);
    RCurveMovePath leg(nullptr, &row, 0.0f, row.reachTime);
    const float s = row.reachTime * 0.5f;
    const Vector3 p = leg.GetPathPos(s);
    // On the curve, not on the chord from start to end.
    const Vector3 chordMid = (row.startPos + row.endPos) * 0.5f;
    EXPECT_GT(Vector3::Distance(p, chordMid), 1.0f);
}

TEST_F(MovePathTest, DegenerateLegsAnswerTheirEndAtOnceWithoutNaN) {
    RunPathData noTime = Section(8.0f);
    noTime.reachTime = 0.0f;  // an old duration of 0
    RunPathData leadOnly = Section(8.0f);
    RunPathData flat = Section(8.0f, false);
    // The points of the curve coincide and its lengths are 0, so the share of the curve covered
    // would be 0 divided by 0.
    flat.endPos = flat.startCurvePos = flat.bazierCurvePos = flat.startPos;
    flat.curveSectionList.assign(10, 0.0f);
    flat.totalDist = 0.0f;

    RLinearMovePath linear(Record(RMoveType::Linear, {0, 0, 0}, {5, 0, 0}, 1.0f, 0.0f));
    RAccelMovePath accelNoTime(Record(RMoveType::Accel, {0, 0, 0}, {5, 0, 0}, 1.0f, 0.0f), 3.0f);
    RAccelMovePath accelNoLength(Record(RMoveType::Accel, {2, 0, 2}, {2, 0, 2}, 1.0f, 1.0f), 3.0f);
    RCurveMovePath curveNoTime(nullptr, &noTime, 1.0f, 2.0f);
    RCurveMovePath curveLeadOnly(nullptr, &leadOnly, 0.0f, leadOnly.linearMoveTime);
    // The leg reads the row through its pointer, so this later change reaches it. Whole time and
    // lead-in time are now equal, which leaves the curve no time at all, and the leg must answer
    // with the end instead of dividing by 0.
    leadOnly.reachTime = leadOnly.linearMoveTime;
    RCurveMovePath curveFlat(nullptr, &flat, 1.0f, 1.0f);

    // Fitting scales the lead-in by new time over old time; with an old time of 0 that ratio has
    // no usable value and must not end up in the row.
    EXPECT_FALSE(std::isnan(noTime.linearMoveTime));
    struct Case { const char* name; RMovePath* leg; float t; Vector3 expected; };
    const Case cases[] = {
        {"linear, zero duration", &linear, 1.5f, {5, 0, 0}},
        {"accel, zero duration", &accelNoTime, 1.5f, {5, 0, 0}},
        {"accel, zero length", &accelNoLength, 1.5f, {2, 0, 2}},
        {"curve, old reachTime 0", &curveNoTime, 2.0f, curveNoTime.GetEndPos()},
        {"curve, reachTime = lead-in", &curveLeadOnly, leadOnly.linearMoveTime, leadOnly.endPos},
        {"curve, zero sections", &curveFlat, 1.5f, flat.endPos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 p = c.leg->GetPathPos(c.t);
        EXPECT_TRUE(Finite(p)) << p.ToString();
        // For that row clock 2.0 is in the middle of a run from 1.0 to 3.0, so it is checked for
        // being finite and not for standing at the end; its end is checked after the loop.
        if (std::string(c.name) != "curve, old reachTime 0") ExpectNear(p, c.expected);
    }
    // The fitted row without an old duration walks its curve alone and ends on the base.
    ExpectNear(curveNoTime.GetPathPos(3.5f), noTime.endPos);
}

TEST_F(MovePathTest, CurvedLegDevelopersDisplaysShowTheCurrentRow) {
    Engine::Screen::SetSize(1280, 720);
    std::vector<RunPathData> forecast{Section(8.0f, false), Section(8.0f)};
    RunPathData row = Section(8.0f);
    row.stdBase = 2;
    row.sectionStartBase = 1;
    RCurveMovePath leg(&forecast, &row, 0.0f, 2.5f);

    const auto& labels = Engine::GUI::RunPass([&] { leg.OnGUI(); });
    std::vector<std::string> texts;
    for (const auto& c : labels) {
        EXPECT_EQ(c.kind, Engine::GUIControlKind::Label);
        EXPECT_EQ(c.rect.x, 980.0f);
        EXPECT_EQ(c.rect.width, 300.0f);
        EXPECT_EQ(c.rect.height, 25.0f);
        texts.push_back(c.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"totalDist\t\t: " + Text::Format("{0}", row.totalDist),
                                               "direction\t\t: 1 - 2", "reachTime\t\t: 2.5",
                                               "linear_moveTime\t: " + Text::Format("{0}", row.linearMoveTime)}));
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].rect.y, 520.0f);
    EXPECT_EQ(labels[3].rect.y, 620.0f);

    // Forecast rows in the run's base colour (red for 2), then the current lead-in white and its curve yellow.
    const auto& lines = Engine::Gizmos::RunPass([&] { leg.OnGizmos(); });
    // A curve is drawn as 100 lines and a lead-in as one more. The first forecast row has no
    // lead-in and takes 0 to 99, the second takes 100 to 200, and the current row begins at 201.
    ASSERT_EQ(lines.size(), 100u + 101u + 101u);
    EXPECT_EQ(lines[0].color, Engine::Color::red);
    EXPECT_EQ(lines[199].color, Engine::Color::red);
    EXPECT_EQ(lines[201].color, Engine::Color::white);
    EXPECT_EQ(lines[201].from, row.startPos);
    EXPECT_EQ(lines[201].to, row.startCurvePos);
    EXPECT_EQ(lines[202].color, Engine::Color::yellow);
    EXPECT_EQ(lines[202].from, row.startCurvePos);
    ExpectNear(lines.back().to, row.endPos);

    // With neither forecast nor row, both displays must draw nothing instead of reading through a
    // null pointer.
    RCurveMovePath empty(nullptr, nullptr, 0.0f, 0.0f);
    EXPECT_TRUE(Engine::GUI::RunPass([&] { empty.OnGUI(); }).empty());
    EXPECT_TRUE(Engine::Gizmos::RunPass([&] { empty.OnGizmos(); }).empty());
    Engine::Screen::Reset();
}

}  // namespace

// A runner's reset builds his paths again where they are: a curved leg's row pointer stays
// good, and a row a leg fitted to its duration is as the first build made it.
TEST_F(MovePathTest, AResetBuildsThePathsAgainInPlace) {
    ProvideSample("RunPathTBL");
    ASSERT_TRUE(RunPathTBL::Inst().Initialize());
    RunnerAIRunPath set;
    set.Initialize(0.5f, 0.5f, 8.0f);
    EXPECT_TRUE(set.pathHash.empty());  // built when a path is first asked for
    set.Restore();
    ASSERT_FALSE(set.pathHash.empty());
    // These bindings refer into the path map itself, so they and the row pointer below stay good
    // only because Restore rebuilds in place.
    auto& [type, byBase] = *set.pathHash.begin();
    auto& [stdBase, rows] = *byBase.begin();
    ASSERT_FALSE(rows.empty());
    RunPathData* row = &rows.front();
    // A copy of the first build, taken before the leg stretches the row to twice its time. The
    // comparisons are exact, since the rebuild repeats the same calculation on the same table
    // values.
    const RunPathData built = *row;
    RCurveMovePath leg(nullptr, row, 0.0f, built.reachTime * 2.0f);
    ASSERT_NE(row->reachTime, built.reachTime);
    set.Restore();
    EXPECT_EQ(set.GetPath(type, stdBase, built.sectionStartBase), row);
    EXPECT_EQ(row->reachTime, built.reachTime);
    EXPECT_EQ(row->linearMoveTime, built.linearMoveTime);
    EXPECT_EQ(row->totalDist, built.totalDist);
    EXPECT_EQ(row->curveSectionList, built.curveSectionList);
    RunPathTBL::Inst().Destroy();
}

// A refresh answers unchanged rows from their last build, so after any change each row must
// still be exactly what a fresh build of its fields makes.
TEST_F(MovePathTest, ARefreshLeavesEveryRowAsAFreshBuildOfItsFields) {
    ProvideSample("RunPathTBL");
    ASSERT_TRUE(RunPathTBL::Inst().Initialize());
    struct Case {
        std::string name;
        std::function<void(RunnerAIRunPath&, RunPathData&)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", [](RunnerAIRunPath&, RunPathData&) {}},
        {"a leg refitted the row's times",
         [](RunnerAIRunPath&, RunPathData& row) { RCurveMovePath leg(nullptr, &row, 0.0f, row.reachTime * 2.0f); }},
        {"a section length was overwritten", [](RunnerAIRunPath&, RunPathData& row) { row.curveSectionList[0] += 1.0f; }},
        {"the start moved", [](RunnerAIRunPath&, RunPathData& row) { row.startPos.x += 0.25f; }},
        {"a curve distance changed", [](RunnerAIRunPath&, RunPathData& row) { row.curveDistMax += 1.0f; }},
        {"a lead-in was added", [](RunnerAIRunPath&, RunPathData& row) { row.linearDistMax = 2.0f; }},
        {"the runner got faster", [](RunnerAIRunPath& set, RunPathData&) { set.runSpeed = 9.0f; }},
        {"the curve blend changed", [](RunnerAIRunPath& set, RunPathData&) { set.curveBlend = 0.9f; }},
        {"the lead-in blend changed", [](RunnerAIRunPath& set, RunPathData&) { set.linearBlend = 0.1f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAIRunPath set;
        BuildAndKeep(set);
        auto& [type, byBase] = *set.pathHash.begin();
        auto& [stdBase, rows] = *byBase.begin();
        ASSERT_FALSE(rows.empty());
        // Either the first row or a setting of the whole set changes here, and Refresh has to
        // notice by itself, as nothing tells it which row is out of date.
        c.change(set, rows.front());
        set.Refresh();
        // Goes through the whole map and not just the changed row: a new speed or blend concerns
        // the others too, and a change to one row must leave the rest right.
        for (const auto& [t, lists] : set.pathHash) {
            for (const auto& [base, list] : lists) {
                for (const RunPathData& row : list) {
                    const RunPathData fresh = set.Build_Path(row, -1.0f);
                    EXPECT_EQ(row.reachTime, fresh.reachTime);
                    EXPECT_EQ(row.linearMoveTime, fresh.linearMoveTime);
                    EXPECT_EQ(row.totalDist, fresh.totalDist);
                    EXPECT_EQ(row.curveSectionList, fresh.curveSectionList);
                    for (auto [a, b] : {std::pair{row.bazierCurvePos, fresh.bazierCurvePos},
                                        std::pair{row.startCurvePos, fresh.startCurvePos}}) {
                        EXPECT_EQ(a.x, b.x);
                        EXPECT_EQ(a.z, b.z);
                    }
                }
            }
        }
        // A reset takes the table's fields again and builds from them, changed or not.
        rows.front().curveDistMin += 3.0f;
        // Refresh keeps a row's altered fields and builds from them, while this discards them: the
        // 3.0 just added to curveDistMin is gone afterwards.
        set.Restore();
        const RunPathData& table = RunPathTBL::GetHashData().find(type)->second.find(stdBase)->second.front();
        const RunPathData fresh = set.Build_Path(table, -1.0f);
        EXPECT_EQ(rows.front().curveDistMin, table.curveDistMin);
        EXPECT_EQ(rows.front().reachTime, fresh.reachTime);
        EXPECT_EQ(rows.front().curveSectionList, fresh.curveSectionList);
    }
    RunPathTBL::Inst().Destroy();
}

// A reset rebuilds the rows in place only while the paths have the table's kinds, bases and
// row counts in its order; paths of any other shape are built anew, so every list holds the
// table's rows for its own kind and base.
TEST_F(MovePathTest, AResetOfPathsShapedOtherwiseBuildsThemFromTheTable) {
    ProvideSample("RunPathTBL");
    ASSERT_TRUE(RunPathTBL::Inst().Initialize());
    using Paths = decltype(RunnerAIRunPath::pathHash);
    // Moves a key's entry to the end, so the same entries come in another order.
    auto toEnd = [](auto& map, auto key) {
        // The key is taken by value because callers pass a reference into the very entry that is
        // erased here. The entry is moved out first and put back under the same key, which places
        // it last as long as the map keeps insertion order.
        auto entry = std::move(map.at(key));
        map.erase(key);
        map[key] = std::move(entry);
    };
    struct Case {
        std::string name;
        std::function<void(Paths&)> change;
    };
    const std::vector<Case> cases = {
        {"a row went missing", [](Paths& p) { p.begin()->second.begin()->second.pop_back(); }},
        {"a row too many", [](Paths& p) { p.begin()->second.begin()->second.emplace_back(); }},
        {"a base went missing", [](Paths& p) { p.begin()->second.erase(p.begin()->second.begin()->first); }},
        {"a base too many", [](Paths& p) { p.begin()->second[99].emplace_back(); }},
        {"a kind went missing", [](Paths& p) { p.erase(p.begin()->first); }},
        {"a kind too many", [](Paths& p) { p[runPathType::total][0].emplace_back(); }},
        {"the kinds in another order", [&](Paths& p) { toEnd(p, p.begin()->first); }},
        {"the bases in another order", [&](Paths& p) { toEnd(p.begin()->second, p.begin()->second.begin()->first); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAIRunPath set;
        BuildAndKeep(set);
        c.change(set.pathHash);
        set.Restore();
        const auto& table = RunPathTBL::GetHashData();
        // Kinds and bases are collected in the order the maps give them, so a wrong order fails
        // just as a missing or extra key does.
        std::vector<std::pair<runPathType, int>> want, got;
        for (const auto& [type, byBase] : table)
            for (const auto& [base, rows] : byBase) want.emplace_back(type, base);
        for (const auto& [type, byBase] : set.pathHash)
            for (const auto& [base, rows] : byBase) got.emplace_back(type, base);
        EXPECT_EQ(got, want);
        for (const auto& [type, byBase] : table) {
            for (const auto& [base, rows] : byBase) {
                const RunnerAIRunPath::PathList* list = set.GetPathList(type, base);
                ASSERT_NE(list, nullptr);
                ASSERT_EQ(list->size(), rows.size());
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    const RunPathData& row = (*list)[i];
                    // Built from the table's own row, so a list that holds another base's rows is
                    // found out even when its length is right.
                    const RunPathData fresh = set.Build_Path(rows[i], -1.0f);
                    EXPECT_EQ(row.type, type);
                    EXPECT_EQ(row.stdBase, base);
                    EXPECT_EQ(row.sectionStartBase, rows[i].sectionStartBase);
                    EXPECT_EQ(row.endPos, fresh.endPos);
                    EXPECT_EQ(row.reachTime, fresh.reachTime);
                    EXPECT_EQ(row.totalDist, fresh.totalDist);
                    EXPECT_EQ(row.curveSectionList, fresh.curveSectionList);
                }
            }
        }
    }
    RunPathTBL::Inst().Destroy();
}

}  // namespace MovePathTestLocal
